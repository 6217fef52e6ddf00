// The generator settings: the step buttons beside the three settings boxes,
// the checks made when a box is left, and the code font size.
#include <string>
#include <utility>

#include "model/generator.h"
#include "model/number_format.h"
#include "output/code_panel.h"

namespace output {

using model::FormatNumber;
using model::FormatPadded;
using model::TextValue;

namespace {

// One step button: the guard on the box's value, the step, the clamp test on
// the new value and the text the box takes when the clamp applies.
struct StepRule {
  bool (*guard)(double value);
  double step;
  bool (*clamp)(double value);
  const char* clamp_text;
};

constexpr StepRule kStartDown{[](double v) { return v > 0; }, -10, [](double v) { return v <= 0; },
                              "10"};
constexpr StepRule kStartUp{[](double v) { return v < 8990; }, 10,
                            [](double v) { return v >= 8990; }, "8990"};
constexpr StepRule kIncrementDown{[](double v) { return v > 0; }, -1,
                                  [](double v) { return v <= 0; }, "10"};
constexpr StepRule kIncrementUp{[](double v) { return v < 500; }, 1,
                                [](double v) { return v >= 500; }, "500"};
constexpr StepRule kSubroutineDown{[](double v) { return v > 0; }, -100,
                                   [](double v) { return v <= 0; }, "100"};
// The guard lets 9900 through; the clamp brings 10000 back to 9900.
constexpr StepRule kSubroutineUp{[](double v) { return v < 9990; }, 100,
                                 [](double v) { return v >= 9900; }, "9900"};

// Names of undo steps: the history keeps them, the interface never shows them.
const char* const kIncrement = "Incremento";
const char* const kSubroutineStart = "Línea de subrutinas";

// A box that fails the guard keeps its text.
void Step(ui::TextBox& box, const StepRule& rule) {
  const double value = TextValue(box.Text());
  if (!rule.guard(value)) return;
  box.SetText(FormatNumber(value + rule.step));
  if (rule.clamp(TextValue(box.Text()))) box.SetText(rule.clamp_text);
}

// The subroutine start as a marker line in the subroutine listing. The
// counter itself takes the new start only at the next reset.
void AppendMarker(model::Listing& listing, const ui::TextBox& start) {
  listing.Append(model::ListingPart::kSubroutines, FormatPadded(TextValue(start.Text())) + "\r\n");
}

// A box outside its range when it is left falls back to "10".
void KeepInRange(ui::TextBox& box, double low, double high) {
  const double value = TextValue(box.Text());
  if (value < low || value > high) box.SetText("10");
}

}  // namespace

void CodePanel::Command31_Click() {
  Step(*text1_, kStartDown);
  text1_->SetFocus();
}

void CodePanel::Command33_Click() {
  Step(*text1_, kStartUp);
  text1_->SetFocus();
}

void CodePanel::Command32_Click() {
  Step(*text2_, kIncrementDown);
  context_.document.Edit(kIncrement,
                         [this] { Doc().generator.LineIncrement = TakeSetting(*text2_); });
  text2_->SetFocus();
}

void CodePanel::Command34_Click() {
  Step(*text2_, kIncrementUp);
  context_.document.Edit(kIncrement,
                         [this] { Doc().generator.LineIncrement = TakeSetting(*text2_); });
  text2_->SetFocus();
}

void CodePanel::Command39_Click() {
  Step(*text5_, kSubroutineDown);
  context_.document.Edit(kSubroutineStart, [this] {
    TakeSetting(*text5_);
    AppendMarker(Doc().listing, *text5_);
  });
  text5_->SetFocus();
}

void CodePanel::Command38_Click() {
  Step(*text5_, kSubroutineUp);
  context_.document.Edit(kSubroutineStart, [this] {
    TakeSetting(*text5_);
    AppendMarker(Doc().listing, *text5_);
  });
  text5_->SetFocus();
}

// The settings give the start: the generator takes the first number from
// there that the main listing does not hold yet.
void CodePanel::Text1_LostFocus() {
  if (LeftAlready(*text1_)) return;
  KeepInRange(*text1_, 1, 9999);
  context_.document.Edit("Línea inicial", [this] {
    Doc().generator.LineNumber = TakeSetting(*text1_);
    model::ListingWriter{Doc().listing, Doc().generator}.ForgetLastStartedLine();
  });
}

void CodePanel::Text2_LostFocus() {
  if (LeftAlready(*text2_)) return;
  KeepInRange(*text2_, 1, 100);
  context_.document.Edit(kIncrement,
                         [this] { Doc().generator.LineIncrement = TakeSetting(*text2_); });
}

// The subroutine start has no check and sets no counter: the document
// takes its text, which the reset and the step buttons read.
void CodePanel::Text5_LostFocus() {
  if (LeftAlready(*text5_)) return;
  context_.document.Edit(kSubroutineStart, [this] { TakeSetting(*text5_); });
}

double CodePanel::TakeStartLine() {
  return TakeSetting(*text1_);
}

double CodePanel::TakeIncrement() {
  return TakeSetting(*text2_);
}

double CodePanel::TakeSubroutineStart() {
  return TakeSetting(*text5_);
}

double CodePanel::TakeSetting(const ui::TextBox& box) {
  HeldText(box) = box.Text();
  return TextValue(box.Text());
}

std::string model::SettingsTexts::*CodePanel::HeldField(const ui::TextBox& box) const {
  using model::SettingsTexts;
  return &box == text1_   ? &SettingsTexts::start
         : &box == text2_ ? &SettingsTexts::increment
                          : &SettingsTexts::subroutine_start;
}

std::string& CodePanel::HeldText(const ui::TextBox& box) {
  return Doc().settings.*HeldField(box);
}

// A box shows its text again when the document's changed (an undo), never
// over what the user is typing into it.
void CodePanel::PresentSettings() {
  for (ui::TextBox* box : {text1_, text2_, text5_}) {
    const std::string& held = HeldText(*box);
    if (held != context_.document.Shown().settings.*HeldField(*box) && box->Text() != held)
      box->SetText(held);
  }
}

void CodePanel::LeaveSettingsBox() {
  const std::pair<ui::TextBox*, void (CodePanel::*)()> boxes[] = {
      {text1_, &CodePanel::Text1_LostFocus},
      {text2_, &CodePanel::Text2_LostFocus},
      {text5_, &CodePanel::Text5_LostFocus}};
  for (const auto& [box, leave] : boxes) {
    if (!box->HasFocus()) continue;
    (this->*leave)();
    settings_left_ = box;
    return;
  }
}

bool CodePanel::LeftAlready(const ui::TextBox& box) {
  const bool left = settings_left_ == &box && box.Text() == HeldText(box);
  settings_left_ = nullptr;
  return left;
}

void CodePanel::SetCodeFontSize(double points) {
  text3_->SetFontSize(points);
  text4_->SetFontSize(points);
  if (!restoring_font_size_) {
    context_.platform.SetSetting(kFontSizeSetting, std::to_string(static_cast<int>(points)));
  }
}

void CodePanel::RestoreFontSize(int points) {
  restoring_font_size_ = true;
  for (ui::OptionButton* option : font_sizes_) {
    if (option->Caption() == std::to_string(points)) {
      option->SetValue(true);
      SetCodeFontSize(points);
    }
  }
  restoring_font_size_ = false;
}

void CodePanel::Option13_Click() {
  SetCodeFontSize(7);
}
void CodePanel::Option6_Click() {
  SetCodeFontSize(8);
}
void CodePanel::Option7_Click() {
  SetCodeFontSize(10);
}
void CodePanel::Option8_Click() {
  SetCodeFontSize(12);
}
void CodePanel::Option9_Click() {
  SetCodeFontSize(14);
}

}  // namespace output
