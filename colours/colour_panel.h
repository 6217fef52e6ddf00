// The colour panel of the main window: the PAPER, BORDER and INK buttons
// with their BRIGHT boxes, the status line's attribute labels, the code
// boxes' colours and the code-generation switch with the program header it
// writes. It owns those controls, their handlers and the attribute
// procedure; it reaches the rest of the window through its Target.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "editor/panel_context.h"
#include "editor/presenter.h"
#include "model/attributes.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace colours {

class ColourPanel : public editor::Presenter {
 public:
  // What the panel asks of the rest of the window.
  struct Target {
    // The code boxes: both take a colour through `set` (background or
    // letters); the colours the main listing shows; the focus into it.
    std::function<void(void (ui::Control::*set)(ui::Rgb), ui::Rgb colour)> paint_code_boxes;
    std::function<ui::Rgb()> code_back_colour;
    std::function<ui::Rgb()> code_fore_colour;
    std::function<void()> focus_code_box;
    // A whole number kept from the last session, nothing for a missing or
    // mistyped one; and keeping one for the next (nothing while the window
    // restores the kept ones).
    std::function<std::optional<int>(const char* key)> kept_number;
    std::function<void(const char* key, int value)> keep_setting;
  };

  ColourPanel(editor::PanelContext context, Target target);

  // The code-generation command "code.generate" (Check3 and its menu entry).
  void DeclareCommands();
  // The three rows PAPER, BORDER and INK: each a label, eight colour
  // buttons in Spectrum order 0-7 and a BRIGHT box; the INK row's FLASH box.
  void Declare(std::vector<ui::ControlSpec>& c);
  // The code boxes' background ("Fondo:") and letter ("Letras:") colours in
  // the generator settings frame Frame2, which must be declared before.
  void DeclareCodeBoxColours(std::vector<ui::ControlSpec>& c);
  // The code-generation switch Check3, bound to its command.
  ui::ControlSpec GenerationSwitch();
  // Finds the panel's controls once the window is built.
  void Bind(ui::Window& window);
  // The attribute labels, both BRIGHT boxes and the colour buttons' marks
  // and spoken names.
  void Present(const model::Drawing& now, const model::Drawing& shown) override;

  // What a click on a colour button of the PAPER, BORDER or INK row does,
  // for Spectrum colour 0-7.
  void ChoosePaper(int colour);
  void ChooseBorder(int colour);
  void ChooseInk(int colour);
  // BRIGHT of PAPER and of INK.
  void Check1_Click();
  void Check2_Click();
  // FLASH of INK (CheckFlash): the colour lines written later state it.
  void CheckFlash_Click();
  // OVER: the strokes after it flip the pixels they go over.
  void CheckOver_Click();
  // The code boxes' background and letter colours.
  void Combo1_Click();
  void Combo2_Click();
  void Check5_Click();
  void Check6_Click();
  // The code-generation switch: ticking it writes the program header.
  void Check3_Click();

  // The attribute procedure: the document's colours as a new paper (which
  // erases the drawing) and, while generating, an attribute line.
  void ApplyAttributes();
  void RefreshAttributeLabels();
  // The lists show the entries of the colours the code boxes start in.
  void ShowCodeBoxColoursInUse();
  // The code boxes' colours kept from the last session, shown and painted.
  void RestoreCodeBoxColours();

 private:
  model::Drawing& Doc() { return context_.document.Document(); }
  bool GenerationOn() const { return context_.document.Document().code_generation; }
  void Edit(const char* label, const std::function<void()>& work);
  // Gives both code boxes the colour chosen in `list` (with BRIGHT as
  // `bright` says), through `set` (background or letters), keeps it and
  // gives the main code box the focus.
  void ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                          void (ui::Control::*set)(ui::Rgb));
  // The colour chosen in `list` on both code boxes, without the focus.
  void PaintCodeBoxes(const ui::ListControl& list, const ui::CheckBox& bright,
                      void (ui::Control::*set)(ui::Rgb));
  void KeepCodeBoxColours();

  editor::PanelContext context_;
  Target target_;
  ui::Window* window_ = nullptr;
  ui::CheckBox* check1_ = nullptr;
  ui::CheckBox* check2_ = nullptr;
  ui::CheckBox* check_over_ = nullptr;
  ui::CheckBox* check5_ = nullptr;
  ui::CheckBox* check6_ = nullptr;
  ui::CheckBox* check_flash_ = nullptr;
  ui::ListControl* combo1_ = nullptr;
  ui::ListControl* combo2_ = nullptr;
  ui::Label* label16_ = nullptr;
  ui::Label* label17_ = nullptr;
  ui::Label* label18_ = nullptr;
  ui::Label* label19_ = nullptr;
  ui::Label* label26_ = nullptr;
  std::optional<model::Attributes> colour_buttons_shown_;  // as the colour buttons show them
};

}  // namespace colours
