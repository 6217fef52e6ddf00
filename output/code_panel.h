// The main window's code panel: the two code boxes (the main listing in
// Text3, the subroutines in Text4) with the user's typing into them, the
// generator settings (start line, increment and subroutine start, with their
// step buttons), the code's font size, the clearing of the code and the copy
// of both listings to the clipboard.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/panel_context.h"
#include "editor/presenter.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace output {

class CodePanel : public editor::Presenter {
 public:
  // What the panel needs of the rest of the window.
  struct Target {
    // Inside the edit of the user's own typing: the user may have changed
    // the colours the program leaves (the Spectrum view follows them).
    std::function<void()> user_typed;
  };
  CodePanel(editor::PanelContext context, Target target);

  // The setting that keeps the code's font size between sessions.
  static constexpr const char* kFontSizeSetting = "code/font-size";

  // Its commands: clearing the code ("edit.clear-code") and the copy of both
  // listings ("file.copy").
  void DeclareCommands();
  // The code boxes (and the subroutine box's label), the settings frame
  // with its boxes, and the step buttons, the clear-code button and the
  // font sizes, each where the window's declaration has them.
  void DeclareCodeBoxes(std::vector<ui::ControlSpec>& c);
  void DeclareSettings(std::vector<ui::ControlSpec>& c);
  void DeclareButtons(std::vector<ui::ControlSpec>& c);
  void Bind(ui::Window& window);

  // The code boxes' changed tails and the settings boxes after an undo.
  void Present(const model::Drawing& now, const model::Drawing& shown) override;
  // The listing's focus and view, as the edit presented asked.
  void Presented() override;

  // The user's typing in the code boxes: one edit, and one undo step until
  // the box loses the focus.
  void Text3_Change();
  void Text4_Change();
  void Text3_LostFocus();
  void Text4_LostFocus();

  // The generator settings.
  void Command31_Click();  // start line down
  void Command33_Click();  // start line up
  void Command32_Click();  // increment down
  void Command34_Click();  // increment up
  void Command39_Click();  // subroutine start down
  void Command38_Click();  // subroutine start up
  void Text1_LostFocus();
  void Text2_LostFocus();
  void Text5_LostFocus();
  // A settings box's value as the generator takes it: the document keeps
  // the box's text with the counter, and Present shows it again after an
  // undo. Inside an edit.
  double TakeStartLine();
  double TakeIncrement();
  double TakeSubroutineStart();
  // Before an undo or a redo, the settings box that has the focus is left
  // as a click on the undo button leaves it: what the user changed there is
  // a step of its own, the last one. The box counts as left until its text
  // changes again, so the real leaving takes nothing more.
  void LeaveSettingsBox();

  void Command15_Click();  // clear code
  // Empties both listings and forgets every line a generator left open.
  // Inside an edit.
  void ClearListings();
  void Command35_Click();  // both listings to the clipboard

  // The code font sizes 7, 8, 10, 12 and 14 (kept as a setting).
  void Option13_Click();
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option9_Click();
  // The size kept from the last session: its option chosen and both boxes
  // in it, without keeping it again. A size no option offers changes nothing.
  void RestoreFontSize(int points);

  // For the colour lists: `set` (background or letters) with `colour` on
  // both code boxes, without the focus; the colours they show; the focus
  // into the main listing.
  void PaintCodeBoxes(void (ui::Control::*set)(ui::Rgb), ui::Rgb colour);
  ui::Rgb CodeBackColour() const { return text3_->BackColour(); }
  ui::Rgb CodeForeColour() const { return text3_->ForeColour(); }
  void FocusMainBox() { text3_->SetFocus(); }
  // The main listing as its box shows it, and a part of it selected with
  // the focus there (the line a report names).
  std::string MainBoxText() const { return text3_->Text(); }
  void SelectInMainBox(std::size_t from, std::size_t length);

 private:
  model::Drawing& Doc() { return context_.document.Document(); }
  void UserTyped(ui::TextBox& box, model::ListingPart part);
  void PresentText(ui::TextBox& box, model::ListingPart part);
  void PresentSettings();
  double TakeSetting(const ui::TextBox& box);
  std::string model::SettingsTexts::*HeldField(const ui::TextBox& box) const;
  std::string& HeldText(const ui::TextBox& box);
  bool LeftAlready(const ui::TextBox& box);
  void SetCodeFontSize(double points);  // both code boxes, kept

  editor::PanelContext context_;
  Target target_;
  ui::TextBox* text1_ = nullptr;
  ui::TextBox* text2_ = nullptr;
  ui::TextBox* text3_ = nullptr;
  ui::TextBox* text4_ = nullptr;
  ui::TextBox* text5_ = nullptr;
  const ui::TextBox* settings_left_ = nullptr;  // see LeaveSettingsBox
  std::vector<ui::OptionButton*> font_sizes_;   // Option13 .. Option9
  bool restoring_font_size_ = false;            // RestoreFontSize keeps nothing
};

}  // namespace output
