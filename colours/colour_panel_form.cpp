#include "colours/colour_panel_form.h"

#include <array>
#include <string>
#include <utility>

#include "colours/colour_buttons.h"
#include "colours/palette.h"
#include "core/tramolux.h"

namespace colours {

namespace {

using core::Tramolux;
using ui::ControlSpec;
using ui::Kind;
using Handler = void (Tramolux::*)();

const char* const kPaperTip =
    " ¡OJO! cualquier cambio de este parámetro borra el dibujo realizado ";
const char* const kBorderTip = " Establece valor del color del borde de la pantalla ";
const char* const kInkTip =
    " Los valores de INK solo se incluyen al inicio del código generado. Edite el código "
    "manualmente para insertar cambios ";

// Each row's click handlers, in the order of its buttons.
using RowClicks = std::array<Handler, 8>;
const RowClicks kPaperClicks{&Tramolux::Command1_Click,  &Tramolux::Command2_Click,
                             &Tramolux::Command3_Click,  &Tramolux::Command4_Click,
                             &Tramolux::Command5_Click,  &Tramolux::Command6_Click,
                             &Tramolux::Command17_Click, &Tramolux::Command7_Click};
const RowClicks kBorderClicks{&Tramolux::Command25_Click, &Tramolux::Command24_Click,
                              &Tramolux::Command23_Click, &Tramolux::Command22_Click,
                              &Tramolux::Command21_Click, &Tramolux::Command20_Click,
                              &Tramolux::Command26_Click, &Tramolux::Command19_Click};
const RowClicks kInkClicks{&Tramolux::Command8_Click,  &Tramolux::Command9_Click,
                           &Tramolux::Command10_Click, &Tramolux::Command11_Click,
                           &Tramolux::Command12_Click, &Tramolux::Command13_Click,
                           &Tramolux::Command18_Click, &Tramolux::Command14_Click};

ui::Handlers Click(Tramolux& w, Handler handler) {
  return {.click = [&w, handler] { (w.*handler)(); }};
}

ControlSpec Caption(std::string name, std::string caption, std::string tooltip = "",
                    std::string container = "") {
  return {.kind = Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip),
          .container = std::move(container)};
}

// No caption: the face shows the colour.
void AddButtons(std::vector<ControlSpec>& c, Tramolux& w, const ColourRow& row,
                const RowClicks& clicks, const char* tooltip) {
  for (int colour = 0; colour < 8; ++colour) {
    c.push_back({.kind = Kind::CommandButton,
                 .name = row.buttons[colour],
                 .tooltip = tooltip,
                 .back_colour = ButtonFace(colour),
                 .on = Click(w, clicks[colour])});
  }
}

// A code-box colour: its caption, the BRIGHT box above its list, the list.
void AddCodeBoxColour(std::vector<ControlSpec>& c, Tramolux& w, const char* label,
                      const char* caption, const char* bright, Handler bright_click,
                      const char* list, Handler list_click) {
  c.push_back(Caption(label, caption, "", "Frame2"));
  c.push_back({.kind = Kind::CheckBox,
               .name = bright,
               .caption = "BRIGHT",
               .container = "Frame2",
               .value = 1,
               .on = Click(w, bright_click)});
  const auto& texts = ColourListTexts();
  c.push_back({.kind = Kind::ComboBox,
               .name = list,
               .container = "Frame2",
               .items = {texts.begin(), texts.end()},
               .on = Click(w, list_click)});
}

}  // namespace

void AddColourPanel(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back(Caption(kPaperRow.label, "PAPER:", kPaperTip));
  AddButtons(c, w, kPaperRow, kPaperClicks, kPaperTip);
  c.push_back({.kind = Kind::CheckBox,
               .name = kPaperRow.bright,
               .caption = "BRIGHT",
               .tooltip = kPaperTip,
               .on = Click(w, &Tramolux::Check1_Click)});

  c.push_back(Caption(kBorderRow.label, "BORDER:"));
  AddButtons(c, w, kBorderRow, kBorderClicks, kBorderTip);
  // The border has no brightness: this box is there for the look only.
  c.push_back(
      {.kind = Kind::CheckBox, .name = kBorderRow.bright, .caption = "BRIGHT", .enabled = false});

  c.push_back(Caption(kInkRow.label, "INK:", kInkTip));
  AddButtons(c, w, kInkRow, kInkClicks, kInkTip);
  c.push_back({.kind = Kind::CheckBox,
               .name = kInkRow.bright,
               .caption = "BRIGHT",
               .value = 1,
               .on = Click(w, &Tramolux::Check2_Click)});
}

void AddCodeBoxColours(std::vector<ControlSpec>& c, Tramolux& w) {
  AddCodeBoxColour(c, w, "Label24", "Fondo:", "Check5", &Tramolux::Check5_Click, "Combo1",
                   &Tramolux::Combo1_Click);
  AddCodeBoxColour(c, w, "Label25", "Letras:", "Check6", &Tramolux::Check6_Click, "Combo2",
                   &Tramolux::Combo2_Click);
}

}  // namespace colours
