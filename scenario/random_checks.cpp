#include "scenario/random_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "colours/colour_buttons.h"
#include "core/template_view.h"
#include "ui/screen.h"

namespace scenario::random {

namespace {

constexpr std::string_view kBreak = "\r\n";

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

std::string Shown(std::string_view line) {
  constexpr std::size_t kMost = 80;
  return "\"" + Escape(line.substr(0, kMost)) + (line.size() > kMost ? "...\"" : "\"");
}

// Whether the user typed into the main window's box of this name.
bool TypedInto(const ActionFacts& facts, const std::string& box) {
  return std::any_of(facts.actions.begin(), facts.actions.end(), [&](const Action& a) {
    return a.verb == Verb::Type && a.window.empty() && a.control == box;
  });
}

bool Clicked(const ActionFacts& facts, const char* control) {
  return std::any_of(facts.actions.begin(), facts.actions.end(), [&](const Action& a) {
    return a.verb == Verb::Click && a.window.empty() && a.control == control;
  });
}

// An undo or a redo, by its button or its keys.
bool UndoneOrRedone(const ActionFacts& facts) {
  const bool keys = std::any_of(facts.actions.begin(), facts.actions.end(),
                                [](const Action& a) { return a.verb == Verb::Key; });
  return Clicked(facts, "CommandUndo") || Clicked(facts, "CommandRedo") ||
         Clicked(facts, "MenuEditUndo") || Clicked(facts, "MenuEditRedo") || keys;
}

// An action in the listing picker, which may open a listing: the code boxes
// then hold the file's lines, as if the user had typed them.
bool InListingPicker(const ActionFacts& facts) {
  return std::any_of(facts.actions.begin(), facts.actions.end(),
                     [](const Action& a) { return a.window == "Formopenlisting"; });
}

// Clear code, a reset whose question was answered OK, or an undo or redo
// (HistoryWatch checks what they bring back).
bool Cleared(const ActionFacts& facts) {
  const bool accepted = std::any_of(facts.boxes.begin(), facts.boxes.end(),
                                    [](const auto& box) { return box.answer == ui::kOk; });
  const bool reset = Clicked(facts, "Command30") || Clicked(facts, "MenuFileReset");
  return Clicked(facts, "Command15") || Clicked(facts, "MenuEditClearCode") ||
         (reset && accepted) || UndoneOrRedone(facts);
}

// The lines of `text` from byte `from` on, each checked: a line of the main
// listing begins with its number, followed by the end, a blank or a colon (a
// shade fill row continues a line that holds only its number with ": FOR",
// an empty first statement that a Spectrum takes); the first
// line of the whole text is the empty one before the first break. In the
// subroutine listing the start markers stand alone after one blank, and a
// marker's break leaves an empty line.
std::string CheckLines(std::string_view text, std::size_t from, bool subroutines,
                       const std::string& box) {
  std::size_t start = from;
  for (int index = 0; start <= text.size(); ++index) {
    const std::size_t end = std::min(text.find(kBreak, start), text.size());
    std::string_view line = text.substr(start, end - start);
    const bool first_of_text = start == 0;
    start = end + kBreak.size();
    if (line.find_first_of("\r\n") != std::string_view::npos) {
      return box + " holds a line break that is not CR LF in " + Shown(line);
    }
    if (first_of_text && !subroutines) {
      if (!line.empty()) return box + " does not begin with a line break: " + Shown(line);
      continue;
    }
    if (subroutines) {
      if (line.empty()) continue;
      if (line.front() == ' ') line.remove_prefix(1);
    }
    const std::string number = LeadingNumeral(line);
    const bool separated = line.size() == number.size() || line[number.size()] == ' ' ||
                           (!subroutines && line[number.size()] == ':');
    if (number.empty() || !separated) {
      return box + " has a line that does not begin with its line number: " + Shown(line);
    }
  }
  return {};
}

// Where the last line of `text` begins.
std::size_t LastLineStart(std::string_view text) {
  const std::size_t found = text.rfind(kBreak);
  return found == std::string_view::npos ? 0 : found + kBreak.size();
}

}  // namespace

std::string LeadingNumeral(std::string_view line) {
  std::size_t i = 0;
  if (i < line.size() && line[i] == '-') ++i;
  const std::size_t digits_from = i;
  while (i < line.size() && Digit(line[i])) ++i;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && Digit(line[i])) ++i;
  }
  if (i == digits_from || (i == digits_from + 1 && line[digits_from] == '.')) return {};
  if (i < line.size() && line[i] == 'E') {
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    const std::size_t exponent_from = j;
    while (j < line.size() && Digit(line[j])) ++j;
    if (j > exponent_from) i = j;
  }
  return std::string(line.substr(0, i));
}

std::string ListingWatch::Check(const std::string& text, const ActionFacts& facts) {
  // An undo or redo may bring back what the user typed (HistoryWatch checks
  // that it brings back exactly what was there).
  const bool typed_now = TypedInto(facts, box_) || UndoneOrRedone(facts) ||
                         InListingPicker(facts) || facts.open_applied;
  const bool was_typed = typed_;
  if (typed_now) typed_ = true;
  if (typed_ && !typed_now && text.empty()) typed_ = false;
  std::string failure;
  if (!typed_ && !was_typed) {
    const bool grew = text.size() >= last_.size() && text.compare(0, last_.size(), last_) == 0;
    if (!grew && !Cleared(facts)) {
      failure = box_ + " lost text without clear code or an accepted reset: it held " +
                std::to_string(last_.size()) + " bytes, now " + std::to_string(text.size());
    } else {
      failure = CheckLines(text, grew ? LastLineStart(last_) : 0, subroutines_, box_);
    }
  }
  last_ = text;
  return failure;
}

std::string HistoryWatch::Check(const core::Tramolux& editor, const ActionFacts& facts) {
  const model::Drawing& now = editor.Document();
  const std::size_t undo = editor.UndoSteps(), redo = editor.RedoSteps();
  // A new step after an undo moves the counts as a redo does.
  const bool redone =
      Clicked(facts, "CommandRedo") ||
      std::any_of(facts.actions.begin(), facts.actions.end(), [](const Action& a) {
        return a.verb == Verb::Key && (a.text == "Ctrl+Y" || a.text == "Ctrl+Shift+Z");
      });
  std::string failure;
  if (!started_) {
    started_ = true;
  } else if (undo + 1 == undo_ && redo == redo_ + 1) {
    if (entries_[undo] && !(*entries_[undo] == now)) {
      failure = "an undo did not bring back the document as it was before the step";
    }
  } else if (redone && undo == undo_ + 1 && redo + 1 == redo_) {
    if (entries_[undo] && !(*entries_[undo] == now)) {
      failure = "a redo did not bring back the document as the step left it";
    }
  } else if (redo == 0 && (undo == undo_ + 1 || undo == undo_) && !redone) {
    // A new step, or the document's changes joined into the step under way.
    // One action may also have run an edit that joined the step before the
    // new one (a settings box checked as it lost the focus, after a mode
    // click): that step then holds what no action end showed, and is not
    // checked.
    entries_.resize(undo + 1);
    if (undo == undo_ + 1) {
      const bool kept = editor.UndoHistory().At(undo_) == last_;
      entries_[undo_] = kept ? std::optional(last_) : std::nullopt;
    }
  } else {
    // The oldest steps were dropped, or the history began anew.
    entries_.assign(undo + redo + 1, std::nullopt);
  }
  if (entries_.size() < undo + redo + 1) entries_.resize(undo + redo + 1);
  entries_[undo] = now;
  last_ = now;
  undo_ = undo;
  redo_ = redo;
  return failure;
}

Invariants::Invariants(core::Tramolux& editor, ui::headless::HeadlessPlatform& platform,
                       const Sandbox& sandbox)
    : editor_(editor), platform_(platform), sandbox_(sandbox) {}

std::vector<std::string> Invariants::Check(const ActionFacts& facts) {
  std::vector<std::string> failures;
  CheckFields(failures);
  ui::Window& window = editor_.Window();
  for (ListingWatch* watch : {&main_, &subroutines_}) {
    const std::string box = watch == &main_ ? "Text3" : "Text4";
    std::string failure = watch->Check(window.Get<ui::TextBox>(box).Text(), facts);
    if (!failure.empty()) failures.push_back(std::move(failure));
  }
  const ui::Screen& screen = window.Get<ui::ScreenControl>("Picture1").Surface();
  if (screen.Pixels().size() != std::size_t{ui::Screen::kWidth} * ui::Screen::kHeight) {
    failures.push_back("the screen holds " + std::to_string(screen.Pixels().size()) +
                       " pixels, not 256 x 176");
  }
  // The widgets show the document.
  // With the Spectrum view, the screen shows the last run's display (over
  // the template, which the view may show in several ways: then only the
  // plain case is checked).
  const model::Drawing& document = editor_.Document();
  const auto& run = editor_.Spectrum().LastSpectrumRun();
  const bool second_phase = editor_.Screen().FlashSecondPhase();
  // The editor's picture: its paper pixels as the template's view has
  // them, then the flashing cells in the phase the timer left.
  std::vector<ui::Rgb> canvas_frame = document.canvas.Frame();
  const core::TemplateView view = editor_.Screen().ShownTemplateView();
  std::vector<model::TilePosition> tiles;
  for (int row = 0; row < model::Canvas::kTilesDown; ++row) {
    for (int column = 0; column < model::Canvas::kTilesAcross; ++column) {
      tiles.push_back({column, row});
    }
  }
  if (!view.AsDrawn()) core::ApplyTemplateView(document.canvas, view, tiles, canvas_frame);
  if (second_phase) {
    for (const model::TilePosition tile : tiles) {
      if (document.canvas.TileFlash(tile)) document.canvas.CopyFlashedTileTo(tile, canvas_frame);
    }
  }
  if (editor_.Spectrum().SpectrumViewShown() && run) {
    if (document.canvas.Template() == nullptr &&
        screen.Pixels() != core::SpectrumFrame(run->display, document.canvas, {}, second_phase)) {
      failures.push_back("the screen does not show the Spectrum's display");
    }
  } else if (screen.Pixels() != canvas_frame) {
    failures.push_back("the screen does not show the document's canvas");
  }
  for (const auto& [box, part] : {std::pair{"Text3", model::ListingPart::kMain},
                                  std::pair{"Text4", model::ListingPart::kSubroutines}}) {
    const std::string shown = window.Get<ui::TextBox>(box).Text();
    const std::string held = document.listing.Text(part);
    if (shown != held) {
      const std::size_t at = static_cast<std::size_t>(
          std::mismatch(shown.begin(), shown.end(), held.begin(), held.end()).first -
          shown.begin());
      failures.push_back(std::string(box) + " does not show the document's listing: it shows " +
                         Shown(shown.substr(at)) + " where the document holds " +
                         Shown(held.substr(at)) + ", from byte " + std::to_string(at));
    }
  }
  // Both BRIGHT boxes show the one BRIGHT, the FLASH box the FLASH; each
  // colour row marks the colour in use and no other.
  if (window.Get<ui::CheckBox>("CheckFlash").Value() != document.attributes.Flash) {
    failures.push_back("CheckFlash does not show FLASH " +
                       std::to_string(document.attributes.Flash));
  }
  for (const char* box : {"Check1", "Check2"}) {
    if (window.Get<ui::CheckBox>(box).Value() != document.attributes.Bright) {
      failures.push_back(std::string(box) + " does not show BRIGHT " +
                         std::to_string(document.attributes.Bright));
    }
  }
  const model::Attributes& a = document.attributes;
  for (const auto& [row, current] : {std::pair{&colours::kPaperRow, int{a.PaperColour}},
                                     std::pair{&colours::kBorderRow, int{a.BorderColour}},
                                     std::pair{&colours::kInkRow, int{a.InkColour}}}) {
    for (int colour = 0; colour < 8; ++colour) {
      if (window.Get<ui::CommandButton>(row->buttons[colour]).Marked() != (colour == current)) {
        failures.push_back(std::string(row->buttons[colour]) +
                           (colour == current ? " is not marked" : " is marked") + " with " +
                           row->label + " " + std::to_string(current));
      }
    }
  }
  if (std::string failure = history_.Check(editor_, facts); !failure.empty()) {
    failures.push_back(std::move(failure));
  }
  CheckFolders(failures);
  return failures;
}

void Invariants::CheckFields(std::vector<std::string>& failures) const {
  const core::Tramolux& e = editor_;
  auto range = [&](const char* name, double value, double low, double high) {
    if (!(value >= low && value <= high)) {
      failures.push_back(std::string(name) + " is " + std::to_string(value) + ", outside " +
                         std::to_string(static_cast<int>(low)) + "-" +
                         std::to_string(static_cast<int>(high)));
    }
  };
  range("PaperPalette", e.Document().attributes.PaperPalette, 0, 7);
  range("PaperColour", e.Document().attributes.PaperColour, 0, 7);
  range("BorderPalette", e.Document().attributes.BorderPalette, 0, 7);
  range("BorderColour", e.Document().attributes.BorderColour, 0, 7);
  range("InkPalette", e.Document().attributes.InkPalette, 0, 7);
  range("InkColour", e.Document().attributes.InkColour, 0, 7);
  range("FillInkPalette", e.Gesture().FillInkPalette, 0, 15);
  range("Bright", e.Document().attributes.Bright, 0, 1);
  range("Flash", e.Document().attributes.Flash, 0, 1);
  range("BannerBlink", e.SessionState().BannerBlink, 0, 1);
  range("ChainState", e.Document().generator.ChainState, 0, 14);
  range("LineModeSegments", e.Document().generator.LineModeSegments, 0, 8);
  auto finite = [&](const char* name, double value) {
    if (!std::isfinite(value)) failures.push_back(std::string(name) + " is not finite");
  };
  finite("LineNumber", e.Document().generator.LineNumber);
  finite("LineIncrement", e.Document().generator.LineIncrement);
  finite("SubLineNumber", e.Document().generator.SubLineNumber);
  finite("StartX", e.Gesture().StartX);
  finite("StartY", e.Gesture().StartY);
  finite("PointerSpectrumY", e.SessionState().PointerSpectrumY);
  finite("SprayAperture", e.SessionState().SprayAperture);
  finite("SprayRoutineLine", e.Document().generator.SprayRoutineLine);
  const core::ProgramValues& program = editor_.Program();
  if (program.ScreenWidth != ui::Screen::kWidth || program.ScreenHeight != ui::Screen::kHeight) {
    failures.push_back("ScreenWidth x ScreenHeight is not 256 x 176");
  }
}

// The file dialogs stay inside the throw-away folder: a fault of the driver
// if not, and one that must stop it before it writes anywhere else.
void Invariants::CheckFolders(std::vector<std::string>& failures) {
  for (const auto& window : platform_.Windows()) {
    for (const auto& control : window->Controls()) {
      std::string path;
      if (control->GetKind() == ui::Kind::DirList) {
        path = static_cast<const ui::DirList&>(control->AsControl()).Path();
      } else if (control->GetKind() == ui::Kind::FileList) {
        path = static_cast<const ui::FileList&>(control->AsControl()).Path();
      } else {
        continue;
      }
      std::string& checked = folders_[control.get()];
      if (path == checked) continue;
      checked = path;
      if (!sandbox_.Holds(path)) {
        failures.push_back(window->Name() + "." + control->Spec().name +
                           " shows a folder outside the throw-away folder: " + path);
      }
    }
  }
}

}  // namespace scenario::random
