#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/random_checks.h"
#include "scenario/random_driver.h"
#include "scenario/random_journal.h"
#include "scenario/random_sandbox.h"
#include "scenario/random_texts.h"
#include "scenario/script.h"
#include "spectrum/test_roms.h"

namespace scenario::random {
namespace {

namespace fs = std::filesystem;
using ui::ControlSpec;
using ui::Kind;
using ui::headless::HeadlessPlatform;

std::vector<std::string> Journal(const DriverOptions& base) {
  std::vector<std::string> records;
  DriverOptions options = base;
  options.journal = [&records](const std::string& record) { records.push_back(record); };
  const DriverResult result = RunRandomActions(options);
  EXPECT_FALSE(result.failure) << result.failure->what;
  return records;
}

TEST(RandomActions, TheSameSeedGivesTheSameActions) {
  DriverOptions options;
  options.actions = 3000;
  options.seed = 77;
  const auto first = Journal(options);
  EXPECT_EQ(Journal(options), first);
  options.seed = 78;
  EXPECT_NE(Journal(options), first);
}

// The editor's own fills: the driver acts between their rows, STOP above
// all, and so stops some of them half way.
TEST(RandomActions, ActBetweenTheRowsOfAFill) {
  DriverOptions options;
  options.actions = 3000;
  options.seed = 25;
  int between = 0, stops = 0;
  for (const std::string& record : Journal(options)) {
    if (record.rfind("I pending ", 0) != 0) continue;
    ++between;
    if (record.find(" click Command37") != std::string::npos) ++stops;
  }
  EXPECT_GT(between, stops);
  EXPECT_GT(stops, 0);
}

// A window shown modally that shows itself again when it is closed: every
// action of the run but the timers' is one on it.
void AddModal(ui::Platform& platform, ui::WindowSpec spec, std::function<void()> on_close = {}) {
  const std::string name = spec.name;
  spec.unload = [&platform, name, on_close] {
    if (on_close) on_close();
    platform.FindWindow(name)->Show(true);
  };
  platform.CreateWindow(spec).Show(true);
}

// A window of every kind of control, each handler counting its runs; the
// disabled and the hidden button must never run (the window system would
// refuse the click, and the driver report it).
struct EveryKind {
  std::map<std::string, int> runs;

  void Add(ui::Platform& platform) {
    auto count = [this](const std::string& what) { return [this, what] { ++runs[what]; }; };
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label1", .on = {.click = count("label")}});
    c.push_back(
        {.kind = Kind::TextBox, .name = "Text1", .max_length = 5, .on = {.change = count("text")}});
    c.push_back({.kind = Kind::CheckBox, .name = "Check1", .on = {.click = count("check")}});
    c.push_back({.kind = Kind::OptionButton, .name = "Option1", .on = {.click = count("option")}});
    c.push_back({.kind = Kind::CommandButton,
                 .name = "Button1",
                 .on = {.click = count("button"), .dbl_click = count("button twice")}});
    c.push_back({.kind = Kind::CommandButton,
                 .name = "Off",
                 .enabled = false,
                 .on = {.click = count("disabled")}});
    c.push_back({.kind = Kind::CommandButton, .name = "Hidden", .on = {.click = count("hidden")}});
    c.push_back({.kind = Kind::ListBox,
                 .name = "List1",
                 .items = {"a", "b"},
                 .on = {.click = count("list")}});
    c.push_back({.kind = Kind::ComboBox,
                 .name = "Combo1",
                 .items = {"x"},
                 .on = {.click = count("combo")}});
    c.push_back({.kind = Kind::HScrollBar,
                 .name = "HScroll1",
                 .minimum = -5,
                 .maximum = 5,
                 .on = {.change = count("scroll")}});
    c.push_back({.kind = Kind::Timer,
                 .name = "Timer1",
                 .interval_ms = 100,
                 .on = {.timer = count("timer")}});
    // Only looked at: acting on it would be refused and end the run.
    c.push_back({.kind = Kind::ProgressBar, .name = "Progress1"});
    c.push_back({.kind = Kind::DriveList, .name = "Drive1", .on = {.change = count("drive")}});
    c.push_back({.kind = Kind::DirList, .name = "Dir1", .on = {.change = count("folder")}});
    c.push_back({.kind = Kind::FileList, .name = "File1", .on = {.click = count("file")}});
    // Frames: one shown, one hidden, one disabled, and one inside the hidden one.
    c.push_back({.kind = Kind::Frame, .name = "Shown"});
    c.push_back({.kind = Kind::Frame, .name = "Gone"});
    c.push_back({.kind = Kind::Frame, .name = "Grey", .enabled = false});
    c.push_back({.kind = Kind::Frame, .name = "Deep", .container = "Gone"});
    c.push_back({.kind = Kind::CommandButton,
                 .name = "InShown",
                 .container = "Shown",
                 .on = {.click = count("in a frame")}});
    for (const char* frame : {"Gone", "Grey", "Deep"}) {
      c.push_back({.kind = Kind::CommandButton,
                   .name = std::string("In") + frame,
                   .container = frame,
                   .on = {.click = count("hidden")}});
    }
    ui::WindowSpec spec{"Extra", "", c};
    spec.shortcuts = {{"Ctrl+Y", count("shortcut")}};
    AddModal(platform, spec, [this] { ++runs["unload"]; });
    ui::Window& window = *platform.FindWindow("Extra");
    window.Get<ui::Control>("Hidden").SetVisible(false);
    window.Get<ui::Control>("Gone").SetVisible(false);
  }
};

TEST(RandomActions, ReachEveryKindOfControlOfAWindowAddedLater) {
  EveryKind extra;
  DriverOptions options;
  options.actions = 8000;
  options.seed = 5;
  options.setup = [&extra](ui::Platform& platform, core::Tramolux&) { extra.Add(platform); };
  const DriverResult result = RunRandomActions(options);
  ASSERT_FALSE(result.failure) << result.failure->what << "\n" << result.failure->script;
  for (const char* what :
       {"label", "text", "check", "option", "button", "button twice", "in a frame", "list", "combo",
        "scroll", "timer", "drive", "folder", "file", "unload", "shortcut"}) {
    EXPECT_GT(extra.runs[what], 0) << what;
  }
  EXPECT_EQ(extra.runs["disabled"], 0);
  EXPECT_EQ(extra.runs["hidden"], 0);
}

// A long operation letting pending events run after each of its rows, with
// a STOP button that is enabled only while it runs; once stopped from inside
// the pump, it breaks a field on purpose.
struct LongOperation {
  bool stop = false;
  int stopped = 0;

  void Add(ui::Platform& platform, core::Tramolux& editor, bool break_when_stopped) {
    auto run = [&platform, &editor, this, break_when_stopped] {
      auto& stop_button = platform.FindWindow("Long")->Get<ui::Control>("Command37");
      stop_button.SetEnabled(true);
      stop = false;
      for (int row = 0; row < 100 && !stop; ++row) platform.ProcessPendingEvents();
      stop_button.SetEnabled(false);
      if (stop) ++stopped;
      if (stop && break_when_stopped) editor.DocumentInPlace().generator.ChainState = 15;
    };
    AddModal(platform, {"Long",
                        "",
                        {{.kind = Kind::CommandButton, .name = "Run", .on = {.click = run}},
                         {.kind = Kind::CommandButton,
                          .name = "Command37",
                          .enabled = false,
                          .on = {.click = [this] { stop = true; }}}}});
  }
};

TEST(RandomActions, AFailureComesWithTheActionAndAScriptThatReproducesIt) {
  LongOperation operation;
  DriverOptions options;
  options.actions = 3000;
  options.seed = 11;
  options.setup = [&operation](ui::Platform& platform, core::Tramolux& editor) {
    operation.Add(platform, editor, true);
  };
  const DriverResult result = RunRandomActions(options);
  ASSERT_TRUE(result.failure);
  const DriverFailure& failure = *result.failure;
  EXPECT_EQ(failure.action, result.actions + 1);
  EXPECT_EQ(failure.what, "ChainState is 15.000000, outside 0-14");
  // The stop came from inside the event pump of the operation.
  const std::vector<Action> script = ParseScript(failure.script);
  ASSERT_GE(script.size(), 2u);
  EXPECT_EQ(FormatAction(script.back()), "click Long.Run");
  EXPECT_EQ(FormatAction(script[script.size() - 2]).rfind("pending ", 0), 0u) << failure.script;
  EXPECT_NE(FormatAction(script[script.size() - 2]).find("click Long.Command37"),
            std::string::npos);

  LongOperation again;
  options.setup = [&again](ui::Platform& platform, core::Tramolux& editor) {
    again.Add(platform, editor, true);
  };
  const DriverResult replayed = ReplayScript(script, options);
  ASSERT_TRUE(replayed.failure);
  EXPECT_EQ(replayed.failure->action, failure.script_action);
  EXPECT_NE(replayed.failure->what.find(failure.what), std::string::npos);
  EXPECT_EQ(again.stopped, operation.stopped);
}

// A key shortcut that breaks a field: the failure's script ends with the
// key line, and replaying it breaks the field again.
TEST(RandomActions, ShortcutsArePressedAndReplayed) {
  DriverOptions options;
  options.actions = 3000;
  options.seed = 8;
  options.setup = [](ui::Platform& platform, core::Tramolux& editor) {
    ui::WindowSpec spec{"Keys", "", {{.kind = Kind::CommandButton, .name = "Ok"}}};
    spec.shortcuts = {
        {"Ctrl+Shift+K", [&editor] { editor.DocumentInPlace().generator.ChainState = 15; }}};
    AddModal(platform, spec);
  };
  const DriverResult result = RunRandomActions(options);
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->what, "ChainState is 15.000000, outside 0-14");
  const std::vector<Action> script = ParseScript(result.failure->script);
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(FormatAction(script.back()), "key Keys ctrl+shift+k");
  const DriverResult replayed = ReplayScript(script, options);
  ASSERT_TRUE(replayed.failure);
  EXPECT_EQ(replayed.failure->action, result.failure->script_action);
}

TEST(RandomActions, MessageBoxAnswersAreInTheScript) {
  int retries = 0;
  DriverOptions options;
  options.actions = 3000;
  options.seed = 3;
  options.setup = [&retries](ui::Platform& platform, core::Tramolux& editor) {
    auto ask = [&platform, &editor, &retries] {
      int in_a_row = 0;
      while (platform.MessageBox("?", "Q", ui::Buttons::RetryCancel, ui::Icon::None) ==
             ui::kRetry) {
        ++in_a_row;
      }
      retries += in_a_row;
      if (in_a_row >= 3) editor.DocumentInPlace().generator.LineModeSegments = 9;
    };
    AddModal(platform,
             {"Ask", "", {{.kind = Kind::CommandButton, .name = "Ask", .on = {.click = ask}}}});
  };
  const DriverResult result = RunRandomActions(options);
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->what, "LineModeSegments is 9.000000, outside 0-8");
  const std::string& script = result.failure->script;
  EXPECT_NE(script.find("answer retry\nanswer retry\nanswer retry\n"), std::string::npos);
  const DriverResult replayed = ReplayScript(ParseScript(script), options);
  ASSERT_TRUE(replayed.failure);
  EXPECT_EQ(replayed.failure->action, result.failure->script_action);
}

// Scripts of failures that runs found once (scenario/tests/random/, and in
// its spectrum/ those found with the embedded Spectrum running each
// listing): each replays with every check holding.
void ExpectEveryScriptReplays(const fs::path& folder, const DriverOptions& options) {
  int scripts = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".scn") continue;
    ++scripts;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const DriverResult replayed = ReplayScript(ParseScript(text.str()), options);
    EXPECT_FALSE(replayed.failure) << entry.path().filename().string() << ": action "
                                   << replayed.failure->action << ": " << replayed.failure->what;
  }
  EXPECT_GT(scripts, 0) << "no scripts in " << folder.string();
}

fs::path EarlierFailures() {
  const char* source = std::getenv("PLUMIO_SOURCE_DIR");
  return fs::path(source == nullptr ? "." : source) / "scenario/tests/random";
}

TEST(RandomActions, EarlierFailuresReplayWithEveryCheckHolding) {
  ExpectEveryScriptReplays(EarlierFailures(), DriverOptions{});
}

TEST(RandomActions, EarlierFailuresWithTheSpectrumReplayWithEveryCheckHolding) {
  const std::optional<std::string> rom = spectrum::testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no original 48K ROM here";
  DriverOptions options;
  options.spectrum_rom = *rom;
  ExpectEveryScriptReplays(EarlierFailures() / "spectrum", options);
}

TEST(RandomActions, AFolderListOutsideTheThrowAwayFolderStopsTheRun) {
  DriverOptions options;
  options.actions = 20000;
  options.setup = [](ui::Platform& platform, core::Tramolux&) {
    auto out = [&platform] {
      platform.FindWindow("Escape")->Get<ui::DirList>("Dir1").SetPath("/");
    };
    platform
        .CreateWindow({"Escape",
                       "",
                       {{.kind = Kind::DirList, .name = "Dir1"},
                        {.kind = Kind::CommandButton, .name = "Out", .on = {.click = out}}},
                       {}})
        .Show(false);
  };
  const DriverResult result = RunRandomActions(options);
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(result.failure->what, "Escape.Dir1 shows a folder outside the throw-away folder: /");
}

// A template shown faint, or hidden, changes what the paper pixels show:
// the screen check takes the view as the window shows it. It used to
// compare with the canvas's own colours and failed on any such session.
TEST(RandomActions, AFaintOrHiddenTemplateHoldsTheScreenCheck) {
  for (const bool hidden : {false, true}) {
    DriverOptions options;
    options.actions = 40;
    options.seed = 3;
    options.setup = [hidden](ui::Platform&, core::Tramolux& editor) {
      editor.Templates().LoadTemplate(ui::SolidImage(256, 176, ui::Rgb{200, 30, 30}));
      auto& window = dynamic_cast<ui::headless::HeadlessWindow&>(editor.Window());
      window.Scroll("HScrollTemplateStrength", 40);
      if (hidden) window.Click("CheckTemplateVisible");
    };
    const DriverResult result = RunRandomActions(options);
    EXPECT_FALSE(result.failure) << (hidden ? "hidden: " : "faint: ") << "action "
                                 << result.failure->action << ": " << result.failure->what;
  }
}

ActionFacts Did(std::vector<std::string> lines, std::vector<ui::Answer> answers = {}) {
  ActionFacts facts;
  for (const std::string& line : lines) facts.actions.push_back(ParseScript(line)[0]);
  for (ui::Answer answer : answers) {
    facts.boxes.push_back({"T", "?", ui::Buttons::OkCancel, ui::Icon::None, answer});
  }
  return facts;
}

TEST(ListingWatch, TheListingGrowsByNumberedLinesOnly) {
  struct Step {
    const char* text;
    ActionFacts facts;
    const char* says;  // empty when it holds
  };
  const ActionFacts plot = Did({"down 1 1"});
  ActionFacts opened = Did({"timer TimerSpectrum 1"});
  opened.open_applied = true;
  const std::vector<Step> steps = {
      {"", plot, ""},
      {"\r\n10 PLOT 1,1", plot, ""},
      {"\r\n10 PLOT 1,1: DRAW 2,0", plot, ""},
      {"\r\n10 PLOT 1,1: DRAW 2,0\r\n-.5 PLOT 3,3\r\n1E+15", plot, ""},
      {"\r\n10 PLOT 1,1", plot, "lost text"},
      {"", Did({"click Command30"}, {ui::kCancel}), "lost text"},
      {"", Did({"click Command30"}, {ui::kOk}), ""},
      {"\r\n10 PLOT\n1,1", plot, "not CR LF"},
      {"", Did({"click Command15"}), ""},
      {"PLOT 1,1", plot, "does not begin with a line break"},
      {"", Did({"click Command15"}), ""},
      {"\r\n10 PLOT 1,1\r\nPLOT 2,2", plot, "does not begin with its line number"},
      {"", Did({"click Command15"}), ""},
      {"\r\n10PLOT", plot, "does not begin with its line number"},
      {"", Did({"click Command15"}), ""},
      // A shade fill row after a solid fill's line that holds only its number.
      {"\r\n10 PLOT 1,1: DRAW 2,0:\r\n12", plot, ""},
      {"\r\n10 PLOT 1,1: DRAW 2,0:\r\n12: FOR U=0 TO 1 STEP 2: PLOT 1+U,1: NEXT U", plot, ""},
      {"", Did({"click Command15"}), ""},
      {"\r\n10;PLOT", plot, "does not begin with its line number"},
      // Typed by hand: the user's until it is empty again.
      {"anything", Did({"type Text3 anything"}), ""},
      {"any", plot, ""},
      {"", plot, ""},
      {"oops", plot, "does not begin with a line break"},
      {"", Did({"click Command15"}), ""},
      // An opened listing that waited for its run takes the box from the
      // timer's tick; a tick that applies no open takes nothing.
      {"\r\n10 PLOT 1,1\r\n20 PLOT 2,2", plot, ""},
      {"", Did({"timer TimerSpectrum 1"}), "lost text"},
      {"\r\n10 PLOT 1,1\r\n20 PLOT 2,2", plot, ""},
      {"\r\n5 CLS", opened, ""},
  };
  ListingWatch watch("Text3", false);
  for (const Step& step : steps) {
    const std::string failure = watch.Check(step.text, step.facts);
    if (*step.says == '\0') {
      EXPECT_EQ(failure, "") << Escape(step.text);
    } else {
      EXPECT_NE(failure.find(step.says), std::string::npos) << Escape(step.text) << ": " << failure;
    }
  }
}

TEST(ListingWatch, SubroutineStartMarkersStandAlone) {
  ListingWatch watch("Text4", true);
  const ActionFacts step = Did({"click Command38"});
  EXPECT_EQ(watch.Check(" 9100\r\n", step), "");
  EXPECT_EQ(watch.Check(" 9100\r\n-100\r\n\r\n9000 REM aerografo", step), "");
  EXPECT_NE(watch.Check(" 9100\r\n-100\r\n\r\n9000 REM aerografo\r\n REM", step), "");
}

TEST(LeadingNumeral, ReadsTheFormsOfFormatNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"10 PLOT", "10"},    {"-20 X", "-20"},   {".5 X", ".5"}, {"1.25", "1.25"},
      {"1E+15 X", "1E+15"}, {"1E-06", "1E-06"}, {"1E", "1"},    {"- 1", ""},
      {". 5", ""},          {"PLOT", ""},       {"", ""}};
  for (const auto& [line, numeral] : cases) EXPECT_EQ(LeadingNumeral(line), numeral) << line;
}

TEST(HostileText, NeverNamesAnotherFolderAndOverrunsTheBox) {
  Rng rng(1);
  int longer = 0;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = HostileText(rng, 5);
    EXPECT_EQ(text.find('/'), std::string::npos) << Escape(text);
    if (text.size() > 5) ++longer;
  }
  EXPECT_GT(longer, 100);
}

TEST(Sandbox, HoldsItsOwnPathsOnlyAndGoesAwayWithItsFiles) {
  const fs::path before = fs::current_path();
  fs::path root;
  {
    Sandbox sandbox;
    root = sandbox.Root();
    EXPECT_EQ(fs::current_path(), root);
    for (const char* inside : {"C:", "D:/sub/..", "nuevo.asc", "D:/solo lectura/x.asc"}) {
      EXPECT_TRUE(sandbox.Holds(inside)) << inside;
    }
    EXPECT_TRUE(sandbox.Holds(root.string()));
    for (const char* outside : {"..", "C:/../..", "/", "/tmp"}) {
      EXPECT_FALSE(sandbox.Holds(outside)) << outside;
    }
    EXPECT_TRUE(fs::is_directory("D:/solo lectura"));
  }
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists(root));
}

TEST(ScriptFromJournal, PutsEachActionAfterItsAnswersAndPendingLines) {
  const JournalScript found = ScriptFromJournal(
      "S 9 1\nA 1 click Command15\nD 1\nA 2 close Tramolux\nD 2\n"
      "S 9 3\nA 3 click Option5\nD 3\nA 4 down 10 10\nI answer ok\nI pending 2 click Command37\n");
  EXPECT_EQ(found.seed, "9");
  EXPECT_EQ(found.last_action, 4);
  EXPECT_FALSE(found.last_done);
  EXPECT_EQ(found.script,
            "# random_actions --seed 9: the session from action 3 of the run\n"
            "click Option5\nanswer ok\npending 2 click Command37\ndown 10 10\n");
  EXPECT_TRUE(ScriptFromJournal("S 1 1\nA 1 click X\nD 1\n").last_done);
}

}  // namespace
}  // namespace scenario::random
