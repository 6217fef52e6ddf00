#include "core/tramolux.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "colours/palette.h"
#include "core/test_editor.h"
#include "draw/box_circle_tools.h"
#include "draw/chain_tool.h"
#include "draw/line_tool.h"
#include "draw/plot_tool.h"
#include "draw/press_tools.h"
#include "draw/toolbox.h"

namespace core {
namespace {

constexpr ui::Rgb kLightGrey{192, 192, 192};
constexpr ui::Rgb kDarkBlue{0, 0, 128};
constexpr ui::Rgb kWhite{255, 255, 255};

std::map<std::string, std::string> State(const Tramolux& editor) {
  std::map<std::string, std::string> state;
  for (const auto& [name, value] : editor.StateLines()) state[name] = value;
  return state;
}

TEST(FormLoad, StartsWithTheFixedValuesAndTheSettingsBoxes) {
  TestEditor t;
  const std::map<std::string, std::string> expected{
      {"LineNumber", "10"},  {"LineIncrement", "2"},  {"SubLineNumber", "9000"},
      {"PaperPalette", "7"}, {"PaperColour", "7"},    {"BorderPalette", "1"},
      {"BorderColour", "1"}, {"InkPalette", "0"},     {"InkColour", "0"},
      {"PaperBright", "1"},  {"InkBright", "1"},      {"LineModeSegments", "0"},
      {"ChainState", "0"},   {"PlotButtonDown", "0"}, {"SprayRoutineWritten", "0"},
      {"BannerBlink", "0"},  {"ScreenWidth", "256"},  {"ScreenHeight", "176"},
  };
  const auto state = State(t.editor);
  for (const auto& [name, value] : expected) EXPECT_EQ(state.at(name), value) << name;
  EXPECT_FALSE(state.at("WebPageAddress").empty());
  EXPECT_EQ(t.window.Caption(), "Plumio 1.01 - Brezomar Project");
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.Box("Text4").Text(), "");
}

TEST(FormLoad, PaintsScreenBorderAndStatusLine) {
  TestEditor t;
  // BRIGHT is ticked: the white paper is as bright as the header's CLS makes it.
  for (ui::Rgb pixel : t.Screen().Pixels()) ASSERT_EQ(pixel, kWhite);
  EXPECT_EQ(t.window.Get<ui::Shape>("Shape1").FillColour(), kDarkBlue);
  std::string status;
  for (const char* label : {"Label13", "Label16", "Label27", "Label26", "Label14", "Label17",
                            "Label20", "Label19", "Label15", "Label18"}) {
    status += t.Caption(label) + "|";
  }
  EXPECT_EQ(status, "PAPER| 7|BRIGHT| 1|BORDER| 1|INK| 0|BRIGHT|1|");
  EXPECT_EQ(t.Caption("Label28"), std::string(5, ' ') + draw::kPlotTexts.help);
  EXPECT_EQ(t.Caption("Label28").find_first_not_of(' '), 10u);
}

TEST(FormLoad, ReadsWhateverTheSettingsBoxesHold) {
  TestEditor t;
  t.Box("Text1").SetText("12.5");
  t.Box("Text2").SetText("abc");
  t.Box("Text5").SetText(" 1 00x");
  t.editor.Form_Load();
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 12.5);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 0);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 100);
}

TEST(ApplyAttributes, WritesNothingWhileGenerationIsOff) {
  TestEditor t;
  t.Run([&] { t.editor.ApplyAttributes(); });
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
}

// One BRIGHT, written once after PAPER so that the CLS paints the paper as
// the editor shows it; both BRIGHT boxes and both status fields show it.
TEST(ApplyAttributes, AttributeLineWritesTheOneBrightOnce) {
  const struct {
    int bright;
    const char* line;
    ui::Rgb paper;
  } cases[] = {
      {1, "\r\n10 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS", kWhite},
      {0, "\r\n10 BORDER 1:  PAPER 7:  BRIGHT 0: INK 0: CLS", kLightGrey},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.editor.PresetCodeGeneration(true);
    t.Box("Text5").SetFocus();  // a box without a lost-focus check of its own
    t.Run([&] {
      t.editor.DocumentInPlace().attributes.Bright = static_cast<std::int16_t>(c.bright);
      t.editor.ApplyAttributes();
    });
    EXPECT_EQ(t.Box("Text3").Text(), c.line);
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 12);
    EXPECT_EQ(t.Screen().Pixel(0, 0), c.paper);
    EXPECT_TRUE(t.Box("Text3").HasFocus());
    EXPECT_EQ(t.Box("Text3").Caret(), 0u) << "the caret is not moved";
    for (const char* box : {"Check1", "Check2"}) EXPECT_EQ(t.Check(box).Value(), c.bright) << box;
    EXPECT_EQ(t.Caption("Label26"), c.bright ? " 1" : " 0");
    EXPECT_EQ(t.Caption("Label18"), c.bright ? "1" : "0");
  }
}

TEST(ApplyAttributes, ErasesStrokesAndPaintsTheCurrentColours) {
  TestEditor t;
  t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, {0, 0, 0}); });
  t.editor.DocumentInPlace().attributes.PaperPalette = 0;
  t.editor.DocumentInPlace().attributes.InkPalette = 2;
  t.editor.DocumentInPlace().attributes.BorderPalette = 4;
  t.Run([&] { t.editor.ApplyAttributes(); });
  EXPECT_EQ(t.Screen().Pixel(5, 5), (ui::Rgb{0, 0, 0})) << "bright black paper stays black";
  EXPECT_EQ(t.Screen().Pixel(200, 100), (ui::Rgb{0, 0, 0}));
  EXPECT_EQ(t.window.Get<ui::Shape>("Shape1").FillColour(), (ui::Rgb{128, 0, 0}))
      << "the border is never bright";

  t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, {0, 0, 0}); });
  t.editor.DocumentInPlace().attributes.PaperPalette = 7;
  t.editor.DocumentInPlace().attributes.Bright = 0;
  t.Run([&] { t.editor.ApplyAttributes(); });
  EXPECT_EQ(t.Screen().Pixel(5, 5), kLightGrey);
}

TEST(ModeButtons, ShowTheirHelpAndResetWhatTheyOwn) {
  const struct {
    const char* option;
    const char* help;
    int segments_after;
    double line_after;
  } cases[] = {
      {"Option1", draw::kPlotTexts.help, 3, 10},      {"Option10", draw::kLineTexts.help, 3, 10},
      {"Option2", draw::kDrawTexts.help, 3, 12},      {"Option3", draw::kCircleTexts.help, 0, 10},
      {"Option4", draw::kBoxTexts.help, 0, 10},       {"Option5", draw::kFillHelp, 0, 10},
      {"Option11", draw::kFillHelp, 0, 10},           {"Option12", draw::kFillHelp, 0, 10},
      {"Option14", draw::kAirbrushTexts.help, 3, 10},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.editor.DocumentInPlace().generator.LineModeSegments = 3;
    t.editor.DocumentInPlace().generator.ChainState = 5;
    t.window.Click(c.option);
    EXPECT_EQ(t.Caption("Label28"), c.help) << c.option;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, c.segments_after) << c.option;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, c.line_after) << c.option;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState,
              std::string(c.option) == "Option2" ? 0 : 5)
        << c.option;
    EXPECT_EQ(t.Box("Text3").Text(), "") << c.option;
    EXPECT_TRUE(t.window.Get<ui::OptionButton>(c.option).Value());
  }
}

TEST(ModeButtons, OnlyOneModeIsSelected) {
  TestEditor t;
  EXPECT_TRUE(t.window.Get<ui::OptionButton>("Option1").Value());
  t.window.Click("Option12");
  int selected = 0;
  for (const char* option : {"Option1", "Option10", "Option2", "Option3", "Option4", "Option5",
                             "Option11", "Option12", "Option14"}) {
    selected += t.window.Get<ui::OptionButton>(option).Value() ? 1 : 0;
  }
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(t.window.Get<ui::OptionButton>("Option12").Value());
}

// A registry line that repeats a mode's name or button, or names a button
// the window lacks, is caught here rather than by a click.
TEST(Toolbox, NamesEachModeAndItsButtonOnce) {
  TestEditor t;
  std::set<std::string> ids, controls;
  for (const draw::ToolEntry& entry : draw::Toolbox()) {
    EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
    EXPECT_TRUE(controls.insert(entry.control).second) << entry.control;
    EXPECT_NO_THROW(t.window.Get<ui::OptionButton>(entry.control)) << entry.control;
    EXPECT_NE(std::string(entry.texts.help), "") << entry.id;
  }
}

TEST(FinishChain, AdvancesEveryTimeWhetherGeneratingOrNot) {
  TestEditor t;
  t.window.Click("Command43");
  t.window.Click("Command43");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
  t.editor.PresetCodeGeneration(true);
  t.editor.DocumentInPlace().generator.ChainState = 4;
  t.window.Click("Command43");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 16);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 0);
  EXPECT_EQ(t.Box("Text3").Text(), "");
}

TEST(Banner, BlinksBlackThenBlue) {
  TestEditor t;
  auto& banner = t.window.Get<ui::Label>("Label32");
  const ui::Rgb expected[] = {{0, 0, 0}, {0, 0, 128}, {0, 0, 0}, {0, 0, 128}};
  for (ui::Rgb colour : expected) {
    t.window.FireTimer("Timer2", 1);
    EXPECT_EQ(banner.ForeColour(), colour);
  }
  EXPECT_EQ(t.window.Get<ui::Timer>("Timer2").Interval(), 500);
}

TEST(Closing, ClosesTheZoomAndHelpWindowsThatAreOpen) {
  TestEditor t;
  int help_unloads = 0;
  t.platform.CreateWindow({.name = "Form2", .unload = [&help_unloads] { ++help_unloads; }});
  t.platform.CreateWindow({.name = "Form1"});
  t.platform.Window("Form2").Show(false);
  t.window.UserClose();
  EXPECT_FALSE(t.platform.Window("Form2").IsShown());
  EXPECT_EQ(help_unloads, 1);
  EXPECT_FALSE(t.window.IsShown());
}

// The platform keeps the window after the editor is gone: its timer, its
// buttons and its screen reach nothing any more.
TEST(Closing, AnEditorGoneBeforeItsPlatformLeavesASilentWindow) {
  ui::headless::HeadlessPlatform platform;
  auto editor = std::make_unique<Tramolux>(platform);
  auto& window = platform.Window("Tramolux");
  window.Show(false);
  const std::string help = window.Get<ui::Label>("Label28").Caption();
  const ui::Rgb banner = window.Get<ui::Label>("Label32").ForeColour();
  editor.reset();
  window.FireTimer("Timer2", 3);
  window.Click("Option10");
  window.MouseDown(10, 10);
  window.MouseUp(10, 10);
  window.UserClose();
  EXPECT_EQ(window.Get<ui::Label>("Label28").Caption(), help);
  EXPECT_EQ(window.Get<ui::Label>("Label32").ForeColour(), banner);
}

// The save dialog, the picker, the zoom and the help window belong to the
// editor's objects too: once the editor is gone, nothing the user or a timer
// does on them reaches freed memory (the sanitizer build would tell).
TEST(Closing, TheSecondaryWindowsFallSilentWithTheEditor) {
  struct Case {
    std::function<void(Tramolux&)> open;
    const char* window;
  };
  for (const Case& c : {Case{[](Tramolux& t) { t.Files().OpenSaveDialog(); }, "Formsave"},
                        Case{[](Tramolux& t) { t.Templates().Command28_Click(); }, "Formopen"},
                        Case{[](Tramolux& t) { t.Templates().Command16_Click(); }, "Form1"},
                        Case{[](Tramolux& t) { t.Help().Command36_Click(); }, "Form2"}}) {
    SCOPED_TRACE(c.window);
    ui::headless::HeadlessPlatform platform;
    auto editor = std::make_unique<Tramolux>(platform);
    platform.Window("Tramolux").Show(false);
    c.open(*editor);
    editor.reset();
    auto& window = platform.Window(c.window);
    for (const auto& control : window.Controls()) {
      const ui::ControlSpec& spec = control->Spec();
      try {
        if (spec.kind == ui::Kind::Timer) {
          window.FireTimer(spec.name, 2);
        } else {
          window.Click(spec.name);
          window.DblClick(spec.name);
        }
      } catch (const std::runtime_error&) {
        // Refused as the user's action would be (hidden or disabled).
      }
    }
    window.UserClose();
    EXPECT_TRUE(platform.Messages().empty());
  }
}

// Code generation is the document's switch and Check3 only shows it: a
// value put into the box without its click is no input, and the box shows
// the switch again once the next edit is presented; its click and an undo
// switch it.
TEST(CodeGeneration, TheBoxOnlyShowsTheDocumentsSwitch) {
  TestEditor t;
  t.Check("Check3").SetValue(1);
  t.window.Click("Option10");  // LINE
  t.window.MouseDown(10, 10);
  t.window.MouseUp(50, 40);
  EXPECT_FALSE(t.editor.Document().code_generation);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.Check("Check3").Value(), 0);
  t.window.Click("Check3");
  EXPECT_TRUE(t.editor.Document().code_generation);
  EXPECT_EQ(t.Check("Check3").Value(), 1);
  t.window.Click("CommandUndo");
  EXPECT_FALSE(t.editor.Document().code_generation);
  EXPECT_EQ(t.Check("Check3").Value(), 0);
}

}  // namespace
}  // namespace core
