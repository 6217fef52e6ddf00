#include "colours/colour_panel_form.h"

#include <string>
#include <utility>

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
const char* const kBorderTip = " Establece valor del color del brode de la pantalla ";
const char* const kInkTip =
    " Los valores de INK solo se incluyen al inicio del código generado. Edite el código "
    "manualmente para insertar cambios ";

struct ColourButton {
  const char* name;
  Handler click;
};

// Each row's buttons for Spectrum colours 0 to 7, left to right.
const ColourButton kPaperButtons[8] = {
    {"Command1", &Tramolux::Command1_Click},   {"Command2", &Tramolux::Command2_Click},
    {"Command3", &Tramolux::Command3_Click},   {"Command4", &Tramolux::Command4_Click},
    {"Command5", &Tramolux::Command5_Click},   {"Command6", &Tramolux::Command6_Click},
    {"Command17", &Tramolux::Command17_Click}, {"Command7", &Tramolux::Command7_Click}};
const ColourButton kBorderButtons[8] = {
    {"Command25", &Tramolux::Command25_Click}, {"Command24", &Tramolux::Command24_Click},
    {"Command23", &Tramolux::Command23_Click}, {"Command22", &Tramolux::Command22_Click},
    {"Command21", &Tramolux::Command21_Click}, {"Command20", &Tramolux::Command20_Click},
    {"Command26", &Tramolux::Command26_Click}, {"Command19", &Tramolux::Command19_Click}};
const ColourButton kInkButtons[8] = {
    {"Command8", &Tramolux::Command8_Click},   {"Command9", &Tramolux::Command9_Click},
    {"Command10", &Tramolux::Command10_Click}, {"Command11", &Tramolux::Command11_Click},
    {"Command12", &Tramolux::Command12_Click}, {"Command13", &Tramolux::Command13_Click},
    {"Command18", &Tramolux::Command18_Click}, {"Command14", &Tramolux::Command14_Click}};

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
void AddButtons(std::vector<ControlSpec>& c, Tramolux& w, const ColourButton (&row)[8],
                const char* tooltip) {
  for (int colour = 0; colour < 8; ++colour) {
    c.push_back({.kind = Kind::CommandButton,
                 .name = row[colour].name,
                 .tooltip = tooltip,
                 .back_colour = ButtonFace(colour),
                 .on = Click(w, row[colour].click)});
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
  c.push_back(Caption("Label21", "PAPER:", kPaperTip));
  AddButtons(c, w, kPaperButtons, kPaperTip);
  c.push_back({.kind = Kind::CheckBox,
               .name = "Check1",
               .caption = "BRIGHT",
               .tooltip = kPaperTip,
               .on = Click(w, &Tramolux::Check1_Click)});

  c.push_back(Caption("Label22", "BORDER:"));
  AddButtons(c, w, kBorderButtons, kBorderTip);
  // The border has no brightness: this box is there for the look only.
  c.push_back({.kind = Kind::CheckBox, .name = "Check4", .caption = "BRIGHT", .enabled = false});

  c.push_back(Caption("Label23", "INK:", kInkTip));
  AddButtons(c, w, kInkButtons, kInkTip);
  c.push_back({.kind = Kind::CheckBox,
               .name = "Check2",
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
