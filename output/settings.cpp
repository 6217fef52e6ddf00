// The generator settings: the step buttons beside the three settings boxes,
// the checks made when a box is left, and the code font size.
#include <utility>

#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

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

void Tramolux::Command31_Click() {
  Step(Text1, kStartDown);
  Text1.SetFocus();
}

void Tramolux::Command33_Click() {
  Step(Text1, kStartUp);
  Text1.SetFocus();
}

void Tramolux::Command32_Click() {
  Step(Text2, kIncrementDown);
  Edit(kIncrement, [this] { doc_.generator.LineIncrement = TakeSetting(Text2); });
  Text2.SetFocus();
}

void Tramolux::Command34_Click() {
  Step(Text2, kIncrementUp);
  Edit(kIncrement, [this] { doc_.generator.LineIncrement = TakeSetting(Text2); });
  Text2.SetFocus();
}

void Tramolux::Command39_Click() {
  Step(Text5, kSubroutineDown);
  Edit(kSubroutineStart, [this] {
    TakeSetting(Text5);
    AppendMarker(doc_.listing, Text5);
  });
  Text5.SetFocus();
}

void Tramolux::Command38_Click() {
  Step(Text5, kSubroutineUp);
  Edit(kSubroutineStart, [this] {
    TakeSetting(Text5);
    AppendMarker(doc_.listing, Text5);
  });
  Text5.SetFocus();
}

// The settings give the start: the generator takes the first number from
// there that the main listing does not hold yet.
void Tramolux::Text1_LostFocus() {
  if (LeftAlready(Text1)) return;
  KeepInRange(Text1, 1, 9999);
  Edit("Línea inicial", [this] {
    doc_.generator.LineNumber = TakeSetting(Text1);
    ForgetLastStartedLine();
  });
}

void Tramolux::Text2_LostFocus() {
  if (LeftAlready(Text2)) return;
  KeepInRange(Text2, 1, 100);
  Edit(kIncrement, [this] { doc_.generator.LineIncrement = TakeSetting(Text2); });
}

// The subroutine start has no check and sets no counter: the document
// takes its text, which the reset and the step buttons read.
void Tramolux::Text5_LostFocus() {
  if (LeftAlready(Text5)) return;
  Edit(kSubroutineStart, [this] { TakeSetting(Text5); });
}

double Tramolux::TakeSetting(const ui::TextBox& box) {
  HeldText(box) = box.Text();
  return TextValue(box.Text());
}

std::string model::SettingsTexts::*Tramolux::HeldField(const ui::TextBox& box) const {
  using model::SettingsTexts;
  return &box == &Text1   ? &SettingsTexts::start
         : &box == &Text2 ? &SettingsTexts::increment
                          : &SettingsTexts::subroutine_start;
}

std::string& Tramolux::HeldText(const ui::TextBox& box) {
  return doc_.settings.*HeldField(box);
}

// A box shows its text again when the document's changed (an undo), never
// over what the user is typing into it.
void Tramolux::PresentSettings() {
  for (ui::TextBox* box : {&Text1, &Text2, &Text5}) {
    const std::string& held = HeldText(*box);
    if (held != document_.Shown().settings.*HeldField(*box) && box->Text() != held)
      box->SetText(held);
  }
}

void Tramolux::LeaveSettingsBox() {
  const std::pair<ui::TextBox*, void (Tramolux::*)()> boxes[] = {
      {&Text1, &Tramolux::Text1_LostFocus},
      {&Text2, &Tramolux::Text2_LostFocus},
      {&Text5, &Tramolux::Text5_LostFocus}};
  for (const auto& [box, leave] : boxes) {
    if (!box->HasFocus()) continue;
    (this->*leave)();
    settings_left_ = box;
    return;
  }
}

bool Tramolux::LeftAlready(const ui::TextBox& box) {
  const bool left = settings_left_ == &box && box.Text() == HeldText(box);
  settings_left_ = nullptr;
  return left;
}

void Tramolux::SetCodeFontSize(double points) {
  Text3.SetFontSize(points);
  Text4.SetFontSize(points);
  KeepCodeFontSize(points);
}

void Tramolux::Option13_Click() {
  SetCodeFontSize(7);
}
void Tramolux::Option6_Click() {
  SetCodeFontSize(8);
}
void Tramolux::Option7_Click() {
  SetCodeFontSize(10);
}
void Tramolux::Option8_Click() {
  SetCodeFontSize(12);
}
void Tramolux::Option9_Click() {
  SetCodeFontSize(14);
}

}  // namespace core
