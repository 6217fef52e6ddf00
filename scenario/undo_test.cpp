// Undo and redo against the golden scripts of every mode: running a script's
// first actions gives the same listings, screen and state as running all of
// it and then undoing the steps that came after them; redo brings each step
// back. Compared as the scenario runner writes them: the code boxes byte
// for byte, the screen's pixels, the document's fields.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "scenario/fidelity.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"
#include "ui/screen.h"

namespace scenario {
namespace {

// What undo must bring back: what the window shows of the document, the
// settings boxes with the counters they set included. The pointer's
// readout, the press position, the gesture's flags and the session's values
// are no part of it.
struct Shown {
  std::string listing;
  std::string subroutines;
  std::vector<ui::Rgb> screen;
  std::string settings;  // the texts of Text1, Text2 and Text5
  std::map<std::string, std::string> state;

  bool operator==(const Shown&) const = default;
};

Shown Show(core::Tramolux& editor) {
  ui::Window& window = editor.Window();
  Shown shown{window.Get<ui::TextBox>("Text3").Text(),
              window.Get<ui::TextBox>("Text4").Text(),
              window.Get<ui::ScreenControl>("Picture1").Surface().Pixels(),
              window.Get<ui::TextBox>("Text1").Text() + " | " +
                  window.Get<ui::TextBox>("Text2").Text() + " | " +
                  window.Get<ui::TextBox>("Text5").Text(),
              {}};
  static const char* const kDocument[] = {
      "LineNumber",          "LineIncrement",   "SubLineNumber",    "PaperPalette",
      "PaperColour",         "BorderPalette",   "BorderColour",     "InkPalette",
      "InkColour",           "PaperBright",     "InkBright",        "InkOver",
      "LineModeSegments",    "ChainState",      "ChainLineWrapped", "FillSegmentsOnLine",
      "SprayRoutineWritten", "SprayRoutineLine"};
  for (const auto& [name, value] : editor.StateLines()) {
    for (const char* field : kDocument) {
      if (name == field) shown.state[name] = value;
    }
  }
  return shown;
}

std::string Difference(const Shown& a, const Shown& b) {
  if (a.listing != b.listing)
    return "Text3 \"" + Escape(a.listing) + "\" against \"" + Escape(b.listing) + "\"";
  if (a.subroutines != b.subroutines) return "Text4 differs";
  if (a.screen != b.screen) return "the screen differs";
  if (a.settings != b.settings)
    return "the settings boxes " + a.settings + " against " + b.settings;
  for (const auto& [name, value] : a.state) {
    if (b.state.at(name) != value) return name + " " + value + " against " + b.state.at(name);
  }
  return "";
}

class UndoRedo : public ::testing::TestWithParam<const char*> {};

TEST_P(UndoRedo, UndoingTheLastStepsGivesWhatTheFirstActionsGave) {
  const std::vector<Action> actions = ParseScript(ScriptText(GetParam()));
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  editor.Window().Show(false);
  ScriptRunner runner(platform, "Tramolux");
  // After each action, what it left and how many steps undo could take back:
  // the last action leaving k steps shows what entry k of the history holds.
  std::map<std::size_t, Shown> after_steps;
  after_steps[editor.UndoSteps()] = Show(editor);
  for (const Action& action : actions) {
    if (action.verb == Verb::Close) break;  // the program ends there
    runner.Run(action);
    ASSERT_EQ(editor.RedoSteps(), 0u) << "line " << action.line;
    after_steps[editor.UndoSteps()] = Show(editor);
  }
  const std::size_t steps = editor.UndoSteps();
  ASSERT_GT(steps, 0u) << GetParam() << " changes nothing";
  for (std::size_t k = steps; k-- > 0;) {
    editor.CommandUndo_Click();
    ASSERT_EQ(editor.UndoSteps(), k);
    const auto expected = after_steps.find(k);
    if (expected == after_steps.end()) continue;  // a step that joined the one after it
    const std::string difference = Difference(Show(editor), expected->second);
    EXPECT_EQ(difference, "") << GetParam() << ": undone to " << k << " steps";
  }
  EXPECT_FALSE(editor.CanUndo());
  for (std::size_t k = 1; k <= steps; ++k) {
    editor.CommandRedo_Click();
    const auto expected = after_steps.find(k);
    if (expected == after_steps.end()) continue;
    EXPECT_EQ(Difference(Show(editor), expected->second), "")
        << GetParam() << ": redone to " << k << " steps";
  }
  EXPECT_FALSE(editor.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, UndoRedo,
    ::testing::Values("plot_example", "plot_freehand", "freehand_paths", "line_example",
                      "chain_connected", "chain_wrap", "circle_example", "fidelity_circle_edges",
                      "box_example", "fill_solid_example", "fill_dark_example", "fill_holes",
                      "fill_solid_then_shade", "spray_example", "spray_edges", "colour_panel",
                      "program_header", "udg_toggles", "udg_worked_decimal", "clear_and_reset",
                      "settings_typed", "open_lines_interrupted", "eraser_paths", "eraser_code_off",
                      "right_button_erasing", "over_crossings"),
    [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace scenario
