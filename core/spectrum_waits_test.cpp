// Work that needs the Spectrum's run never holds up the window: a spray, an
// opened listing and a saved screen go on in the background while the run
// is under way and finish once it ended, with what they would have given
// had the window waited (the same RND dots, colours and bytes). The runs are
// held at a gate the test opens, so every press below returns while its run
// cannot have ended.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/embedded_spectrum.h"
#include "core/test_editor.h"
#include "core/test_gated_runner.h"
#include "output/test_folder.h"
#include "spectrum/test_roms.h"

namespace core {
namespace {

using output::testing::ReadBytes;
using output::testing::TestFolder;
using output::testing::WriteBytes;
using std::chrono::milliseconds;

struct Background : ::testing::Test {
  void SetUp() override {
    const std::optional<std::string> rom = spectrum::testing::RomPath("original");
    if (!rom) GTEST_SKIP() << "no original 48K ROM here";
    std::string error;
    std::unique_ptr<EmbeddedSpectrum> spectrum = EmbeddedSpectrum::StartOn(*rom, error);
    ASSERT_TRUE(spectrum) << error;
    t.editor.Spectrum().SetSpectrum(std::make_unique<GatedRunner>(std::move(spectrum), gate),
                                    SpectrumWaits::kBriefly);
    // The same work in an editor that waits for every run.
    ASSERT_EQ(waited.UseSpectrum(*rom), "");
  }
  // Opens the gate and lets the timer take every result.
  void Finish() {
    EXPECT_FALSE(gate->Forced()) << "the window waited for a run";
    gate->Set(true);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (t.editor.Spectrum().SpectrumWaitsPending() || t.editor.Spectrum().SpectrumBusy()) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "the runs did not end";
      std::this_thread::sleep_for(milliseconds(1));
      t.window.FireTimer("TimerSpectrum", 1);
    }
  }
  // Both editors alike; the waiting one first, so that its runs do not
  // count against the gate's time.
  void Both(const std::function<void(TestEditor&)>& work) {
    work(waited);
    work(t);
  }
  static void Spray(TestEditor& e, int x, int y) {
    e.window.Click("Option14");
    e.window.MouseDown(x, y);
    e.window.MouseUp(x, y);
  }
  static void Line(TestEditor& e, int x1, int y1, int x2, int y2) {
    e.window.Click("Option10");
    e.window.MouseDown(x1, y1);
    e.window.MouseUp(x2, y2);
  }
  // The editor's own picture: the view unticked.
  static std::vector<ui::Rgb> Picture(TestEditor& e) { return e.editor.Document().canvas.Frame(); }
  static int InkCount(TestEditor& e) {
    int ink = 0;
    for (int y = 0; y < model::Canvas::kHeight; ++y)
      for (int x = 0; x < model::Canvas::kWidth; ++x) ink += e.editor.Document().canvas.Ink(x, y);
    return ink;
  }

  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
  TestEditor t;
  TestEditor waited;
  TestFolder folder;
};

// Two sprays while the runs are held: their lines are written at once, the
// window shows the run under way, and the dots come when the runs end, the
// same as the waiting editor's.
TEST_F(Background, ASprayWritesItsLineAtOnceAndItsDotsWhenTheRunEnds) {
  Both([](TestEditor& e) {
    e.window.Click("Check3");
    Spray(e, 100, 80);
    Spray(e, 30, 30);
  });
  EXPECT_EQ(t.Box("Text3").Text(), waited.Box("Text3").Text()) << "the lines at once";
  EXPECT_EQ(InkCount(t), 0) << "no dot before the run";
  EXPECT_TRUE(t.editor.Spectrum().SpectrumWaitsPending());
  std::this_thread::sleep_for(milliseconds(250));
  t.window.FireTimer("TimerSpectrum", 1);
  EXPECT_TRUE(t.window.Get<ui::ProgressBar>("ProgressSpectrumRun").Visible());
  EXPECT_NE(t.Caption("LabelSpectrumReport").find("ejecutando"), std::string::npos);
  Finish();
  EXPECT_GT(InkCount(waited), 10);
  EXPECT_EQ(Picture(t), Picture(waited));
  EXPECT_EQ(t.Screen().Pixels(), waited.Screen().Pixels());
  EXPECT_FALSE(t.window.Get<ui::ProgressBar>("ProgressSpectrumRun").Visible());
  // Each spray stays one step: undo takes back the second, dots and all.
  Both([](TestEditor& e) { e.window.Click("CommandUndo"); });
  EXPECT_EQ(Picture(t), Picture(waited));
}

// Meanwhile the user goes on: a LINE across the first spray, a second spray
// taken back by undo and replaced by another stroke. The dots land in the
// steps they belong to, under the later line, and the dropped spray's never.
TEST_F(Background, StrokesAndUndoWhileTheDotsWaitLoseNothing) {
  Both([](TestEditor& e) {
    e.window.Click("Check3");
    e.window.Click("Command10");  // INK 2
    Spray(e, 100, 80);
    e.window.Click("Command9");  // INK 1
    Line(e, 80, 80, 120, 80);
    Spray(e, 200, 40);
    e.window.Click("CommandUndo");
    Line(e, 10, 150, 60, 120);
  });
  Finish();
  EXPECT_EQ(Picture(t), Picture(waited));
  EXPECT_EQ(t.Box("Text3").Text(), waited.Box("Text3").Text());
  for (int step = 0; step < 3; ++step) {
    Both([](TestEditor& e) { e.window.Click("CommandUndo"); });
    EXPECT_EQ(Picture(t), Picture(waited)) << "undo " << step + 1;
  }
  Both([](TestEditor& e) {
    e.window.Click("CommandRedo");
    e.window.Click("CommandRedo");
  });
  EXPECT_EQ(Picture(t), Picture(waited)) << "redone";
}

// An open waits for its run in the background: the old drawing stays (and
// takes strokes) until then, a second open takes the first one's place, and
// the opened listing's colours and picture are those the run left.
TEST_F(Background, AnOpenFinishesWhenTheRunEndsAndALaterOpenWins) {
  const std::string first = folder / "uno.asc";
  const std::string second = folder / "dos.asc";
  WriteBytes(folder / "uno.asc", "10 BORDER 2: PAPER 5: INK 3: CLS\r\n");
  WriteBytes(folder / "dos.asc",
             "10 BORDER 1: PAPER 6: INK 2: CLS\r\n20 PLOT 10,10: DRAW 100,60\r\n");
  Both([](TestEditor& e) {
    e.window.Click("Check3");
    Line(e, 5, 5, 60, 30);
  });
  const std::string before = t.Box("Text3").Text();
  EXPECT_TRUE(t.editor.OpenListing(first));
  EXPECT_TRUE(t.editor.OpenListing(second));
  EXPECT_EQ(t.Box("Text3").Text(), before) << "not opened before its run";
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "Abriendo dos.asc…");
  Line(t, 100, 100, 150, 120);  // the old drawing goes on meanwhile
  Line(waited, 100, 100, 150, 120);
  Finish();
  waited.editor.OpenListing(second);
  EXPECT_EQ(t.Box("Text3").Text(), waited.Box("Text3").Text());
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "Abierto dos.asc");
  EXPECT_EQ(t.editor.Document().attributes, waited.editor.Document().attributes);
  EXPECT_EQ(Picture(t), Picture(waited));
  EXPECT_GT(InkCount(t), 50) << "the program's line";
  // One undo gives back the drawing as it was, the stroke made meanwhile too.
  Both([](TestEditor& e) { e.window.Click("CommandUndo"); });
  EXPECT_EQ(t.Box("Text3").Text(), waited.Box("Text3").Text());
  EXPECT_EQ(Picture(t), Picture(waited));
}

// The .scr is written once its run ended; the listing at once. A close
// meanwhile waits for it and then closes.
TEST_F(Background, TheSavedScreenIsWrittenWhenTheRunEndsAndACloseWaitsForIt) {
  const auto save = [&](TestEditor& e, const std::string& name) {
    e.window.Click("Command27");
    auto& dialog = e.platform.Window("Formsave");
    dialog.Select("Dir1", folder.Path().string());
    if (dialog.Get<ui::CheckBox>("CheckSaveScreen").Value() == 0) dialog.Click("CheckSaveScreen");
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  };
  Both([](TestEditor& e) {
    e.window.Click("Check3");
    e.window.Click("Command10");  // INK 2
    Line(e, 10, 40, 120, 90);
    Spray(e, 60, 60);
  });
  save(t, "prog");
  EXPECT_TRUE(std::filesystem::exists(folder / "prog.asc"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prog.scr"));
  EXPECT_NE(t.Caption("LabelStatusMessage").find("prog.scr se guardará"), std::string::npos)
      << t.Caption("LabelStatusMessage");
  Finish();
  const std::array<std::uint8_t, 6912> screen = waited.editor.Spectrum().SpectrumScreenFile();
  EXPECT_EQ(ReadBytes(folder / "prog.scr"), std::string(screen.begin(), screen.end()));
  EXPECT_EQ(t.Caption("LabelStatusMessage").rfind("Guardado prog.asc y prog.scr (", 0), 0u)
      << t.Caption("LabelStatusMessage");
  EXPECT_TRUE(t.platform.Messages().empty());

  gate->Set(false);
  Line(t, 20, 150, 200, 150);
  save(t, "otro");
  t.window.UserClose();
  EXPECT_TRUE(t.window.IsShown()) << "the close waits for the screen";
  EXPECT_FALSE(std::filesystem::exists(folder / "otro.scr"));
  Finish();
  EXPECT_TRUE(std::filesystem::exists(folder / "otro.scr"));
  EXPECT_FALSE(t.window.IsShown()) << "closed once it was written";
}

// A hand edit of the colours whose run ends after the user went on: the
// colours the program leaves go into the typing's step only while it is
// the last step still; after another step, an undo or a redo they go
// nowhere, and an undo then brings back exactly the document before its
// step.
TEST(BackgroundColours, AHandEditsColoursComeOnlyWhileItsStepIsTheLast) {
  const std::optional<std::string> rom = spectrum::testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no original 48K ROM here";
  struct Case {
    const char* meanwhile;
    std::vector<const char*> clicks;
    bool follows;
  };
  const Case cases[] = {
      {"nothing", {}, true},
      {"an INK click", {"Command9"}, false},
      {"an undo and a redo", {"CommandUndo", "CommandRedo"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    TestEditor t;
    const auto gate = std::make_shared<Gate>();
    std::string error;
    std::unique_ptr<EmbeddedSpectrum> spectrum = EmbeddedSpectrum::StartOn(*rom, error);
    ASSERT_TRUE(spectrum) << error;
    t.editor.Spectrum().SetSpectrum(std::make_unique<GatedRunner>(std::move(spectrum), gate),
                                    SpectrumWaits::kBriefly);
    const auto runs_end = [&] {
      gate->Set(true);
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (t.editor.Spectrum().SpectrumBusy()) {
        ASSERT_LT(std::chrono::steady_clock::now(), until) << "the runs did not end";
        std::this_thread::sleep_for(milliseconds(1));
        t.window.FireTimer("TimerSpectrum", 1);
      }
      EXPECT_FALSE(gate->Forced()) << "the window waited for a run";
    };
    t.window.Click("Check3");
    runs_end();
    gate->Set(false);
    const model::Attributes panel = t.editor.Document().attributes;
    std::string edited = t.Box("Text3").Text();
    const std::string from = "12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS";
    ASSERT_NE(edited.find(from), std::string::npos) << edited;
    edited.replace(edited.find(from), from.size(), "12 PAPER 5: BORDER 2: INK 3: BRIGHT 0: CLS");
    t.TypeListing("Text3", edited);
    const model::Drawing typed = t.editor.Document();
    for (const char* click : c.clicks) t.window.Click(click);
    const model::Drawing before_run = t.editor.Document();
    runs_end();
    if (c.follows) {
      EXPECT_EQ(t.editor.Document().attributes.PaperColour, 5);
      EXPECT_EQ(t.editor.Document().attributes.BorderColour, 2);
      t.window.Click("CommandUndo");
      EXPECT_EQ(t.editor.Document().attributes, panel) << "the colours go with the typing";
      t.window.Click("CommandRedo");
      EXPECT_EQ(t.editor.Document().attributes.PaperColour, 5);
      continue;
    }
    EXPECT_TRUE(t.editor.Document() == before_run) << "the panel took the colours late";
    EXPECT_EQ(t.editor.Document().attributes.PaperColour, panel.PaperColour);
    t.window.Click("CommandUndo");
    const model::Drawing undone = t.editor.Document();
    runs_end();
    EXPECT_TRUE(t.editor.Document() == undone) << "the undone document changed after the undo";
    if (c.clicks.size() == 1) {
      EXPECT_TRUE(undone == typed) << "the undo of the later step";
    }
  }
}

// A program that runs for ever: a spray and an open return while the run
// is still under way, long before its budget.
TEST(BackgroundForEver, ASprayAndAnOpenOfTenGoToTenReturnWhileItRuns) {
  const std::optional<std::string> rom = spectrum::testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no original 48K ROM here";
  TestFolder folder;
  WriteBytes(folder / "bucle.asc", "10 GO TO 10\r\n");
  TestEditor t;
  std::string error;
  std::unique_ptr<EmbeddedSpectrum> spectrum = EmbeddedSpectrum::StartOn(*rom, error);
  ASSERT_TRUE(spectrum) << error;
  t.editor.Spectrum().SetSpectrum(std::move(spectrum), SpectrumWaits::kBriefly);
  EXPECT_TRUE(t.editor.OpenListing(folder / "bucle.asc"));
  EXPECT_TRUE(t.editor.Spectrum().SpectrumWaitsPending()) << "the open waits in the background";
  t.window.Click("Check3");
  t.TypeListing("Text3", "\r\n10 GO TO 10");
  t.window.Click("Option14");
  t.window.MouseDown(100, 80);
  t.window.MouseUp(100, 80);
  EXPECT_NE(t.Box("Text3").Text().find("GOSUB 9000"), std::string::npos) << "the line at once";
  EXPECT_TRUE(t.editor.Spectrum().SpectrumWaitsPending()) << "the dots wait for the run";
  EXPECT_TRUE(t.editor.Spectrum().SpectrumBusy());
}

}  // namespace
}  // namespace core
