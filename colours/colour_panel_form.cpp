#include "colours/colour_panel_form.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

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
    N_(" ¡OJO! cualquier cambio de este parámetro borra el dibujo realizado ");
const char* const kBorderTip = N_(" Establece valor del color del borde de la pantalla ");
const char* const kInkTip =
    N_(" Elige el color de tinta de los trazos siguientes. Mientras se genera código, "
       "escribe una línea INK en el listado ");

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

// No caption: the face shows the colour, the spoken name says it.
void AddButtons(std::vector<ControlSpec>& c, Tramolux& w, const ColourRow& row,
                const RowClicks& clicks, const char* tooltip, bool bright) {
  for (int colour = 0; colour < 8; ++colour) {
    c.push_back({.kind = Kind::CommandButton,
                 .name = row.buttons[colour],
                 .tooltip = tooltip,
                 .accessible_name = ColourButtonName(row, colour, bright),
                 .back_colour = ButtonFace(colour),
                 .on = Click(w, clicks[colour])});
  }
}

// A code-box colour: its caption, the BRIGHT box above its list, the list;
// their spoken names say whose colour it is.
struct CodeBoxColour {
  const char* label;
  const char* caption;
  const char* bright;
  const char* bright_spoken;
  Handler bright_click;
  const char* list;
  const char* list_spoken;
  Handler list_click;
};

void AddCodeBoxColour(std::vector<ControlSpec>& c, Tramolux& w, const CodeBoxColour& colour) {
  c.push_back(Caption(colour.label, colour.caption, "", "Frame2"));
  c.push_back({.kind = Kind::CheckBox,
               .name = colour.bright,
               .caption = N_("BRIGHT"),
               .accessible_name = colour.bright_spoken,
               .container = "Frame2",
               .value = 1,
               .on = Click(w, colour.bright_click)});
  const auto& texts = ColourListTexts();
  c.push_back({.kind = Kind::ComboBox,
               .name = colour.list,
               .accessible_name = colour.list_spoken,
               .container = "Frame2",
               .items = {texts.begin(), texts.end()},
               .on = Click(w, colour.list_click)});
}

}  // namespace

void AddColourPanel(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back(Caption(kPaperRow.label, N_("PAPER:"), kPaperTip));
  AddButtons(c, w, kPaperRow, kPaperClicks, kPaperTip, false);
  c.push_back({.kind = Kind::CheckBox,
               .name = kPaperRow.bright,
               .caption = N_("BRIGHT"),
               .tooltip = kPaperTip,
               .accessible_name = N_("BRIGHT de PAPER"),
               .on = Click(w, &Tramolux::Check1_Click)});

  c.push_back(Caption(kBorderRow.label, N_("BORDER:")));
  AddButtons(c, w, kBorderRow, kBorderClicks, kBorderTip, false);
  // The border has no brightness: this box is there for the look only.
  c.push_back({.kind = Kind::CheckBox,
               .name = kBorderRow.bright,
               .caption = N_("BRIGHT"),
               .accessible_name = N_("BRIGHT de BORDER"),
               .enabled = false});

  c.push_back(Caption(kInkRow.label, N_("INK:"), kInkTip));
  AddButtons(c, w, kInkRow, kInkClicks, kInkTip, true);
  c.push_back({.kind = Kind::CheckBox,
               .name = kInkRow.bright,
               .caption = N_("BRIGHT"),
               .accessible_name = N_("BRIGHT de INK"),
               .value = 1,
               .on = Click(w, &Tramolux::Check2_Click)});
}

void AddCodeBoxColours(std::vector<ControlSpec>& c, Tramolux& w) {
  AddCodeBoxColour(
      c, w,
      {"Label24", N_("Fondo:"), "Check5", N_("BRIGHT de fondo del código"), &Tramolux::Check5_Click,
       "Combo1", N_("Color de fondo del código"), &Tramolux::Combo1_Click});
  AddCodeBoxColour(c, w,
                   {"Label25", N_("Letras:"), "Check6", N_("BRIGHT de letras del código"),
                    &Tramolux::Check6_Click, "Combo2", N_("Color de letras del código"),
                    &Tramolux::Combo2_Click});
}

std::string ColourButtonName(const ColourRow& row, int colour, bool bright) {
  // The Spectrum's colours 0 to 7, as the row's BRIGHT box has them.
  static const std::array<const char*, 8> kNames{N_("negro"),    N_("azul"),  N_("rojo"),
                                                 N_("magenta"),  N_("verde"), N_("cian"),
                                                 N_("amarillo"), N_("blanco")};
  static const std::array<const char*, 8> kBrightNames{
      N_("negro brillante"),    N_("azul brillante"),  N_("rojo brillante"),
      N_("magenta brillante"),  N_("verde brillante"), N_("cian brillante"),
      N_("amarillo brillante"), N_("blanco brillante")};
  const char* name = (bright ? kBrightNames : kNames).at(static_cast<std::size_t>(colour));
  return texts::Fill(texts::Tr(row.spoken), {texts::Tr(name)});
}

void NameColourButtons(ui::Window& window, bool paper_bright, bool ink_bright) {
  for (auto [row, bright] : {std::pair{&kPaperRow, paper_bright}, {&kInkRow, ink_bright}}) {
    for (int colour = 0; colour < 8; ++colour) {
      ui::Control* button = window.Find(row->buttons[colour]);
      if (button == nullptr) continue;
      std::string name = ColourButtonName(*row, colour, bright);
      if (button->AccessibleName() != name) button->SetAccessibleName(name);
    }
  }
}

}  // namespace colours
