#include "colours/colour_panel_form.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

#include <array>
#include <string>
#include <string_view>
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

// No caption: the face shows the colour, the spoken name says it; the
// colour in use is marked. The names and marks are those of the start; the
// window presents them as the colours change.
void AddButtons(std::vector<ControlSpec>& c, Tramolux& w, const ColourRow& row,
                const RowClicks& clicks, const char* tooltip, bool bright, int current) {
  for (int colour = 0; colour < 8; ++colour) {
    c.push_back({.kind = Kind::CommandButton,
                 .name = row.buttons[colour],
                 .tooltip = tooltip,
                 .accessible_name = ColourButtonName(row, colour, bright, colour == current),
                 .back_colour = ButtonFace(colour),
                 .marked = colour == current,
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
  const model::Attributes start;
  const bool bright = start.Bright == 1;
  c.push_back(Caption(kPaperRow.label, N_("PAPER:"), kPaperTip));
  AddButtons(c, w, kPaperRow, kPaperClicks, kPaperTip, bright, start.PaperColour);
  // The PAPER and INK rows' boxes are one BRIGHT: the window ticks both.
  c.push_back({.kind = Kind::CheckBox,
               .name = kPaperRow.bright,
               .caption = N_("BRIGHT"),
               .tooltip = kPaperTip,
               .accessible_name = N_("BRIGHT de PAPER"),
               .value = start.Bright,
               .on = Click(w, &Tramolux::Check1_Click)});

  c.push_back(Caption(kBorderRow.label, N_("BORDER:")));
  AddButtons(c, w, kBorderRow, kBorderClicks, kBorderTip, false, start.BorderColour);
  // The border has no brightness: this box is there for the look only.
  c.push_back({.kind = Kind::CheckBox,
               .name = kBorderRow.bright,
               .caption = N_("BRIGHT"),
               .accessible_name = N_("BRIGHT de BORDER"),
               .enabled = false});

  c.push_back(Caption(kInkRow.label, N_("INK:"), kInkTip));
  AddButtons(c, w, kInkRow, kInkClicks, kInkTip, bright, start.InkColour);
  c.push_back({.kind = Kind::CheckBox,
               .name = kInkRow.bright,
               .caption = N_("BRIGHT"),
               .accessible_name = N_("BRIGHT de INK"),
               .value = start.Bright,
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

std::string ColourButtonName(const ColourRow& row, int colour, bool bright, bool current) {
  // The Spectrum's colours 0 to 7, as the row's BRIGHT box has them.
  static const std::array<const char*, 8> kNames{N_("negro"),    N_("azul"),  N_("rojo"),
                                                 N_("magenta"),  N_("verde"), N_("cian"),
                                                 N_("amarillo"), N_("blanco")};
  static const std::array<const char*, 8> kBrightNames{
      N_("negro brillante"),    N_("azul brillante"),  N_("rojo brillante"),
      N_("magenta brillante"),  N_("verde brillante"), N_("cian brillante"),
      N_("amarillo brillante"), N_("blanco brillante")};
  // The border has no BRIGHT.
  const bool shown_bright = bright && std::string_view(row.label) != kBorderRow.label;
  const char* name = (shown_bright ? kBrightNames : kNames).at(static_cast<std::size_t>(colour));
  const std::string spoken = texts::Fill(texts::Tr(row.spoken), {texts::Tr(name)});
  // TRANSLATORS: %1 is a colour button's name ("PAPER azul"): the colour in use.
  return current ? texts::Fill(texts::Tr(N_("%1 (actual)")), {spoken}) : spoken;
}

void PresentColourButtons(ui::Window& window, const model::Attributes& attributes) {
  const bool bright = attributes.Bright == 1;
  const std::pair<const ColourRow*, int> rows[] = {{&kPaperRow, attributes.PaperColour},
                                                   {&kBorderRow, attributes.BorderColour},
                                                   {&kInkRow, attributes.InkColour}};
  for (const auto& [row, current] : rows) {
    for (int colour = 0; colour < 8; ++colour) {
      auto* button = dynamic_cast<ui::CommandButton*>(window.Find(row->buttons[colour]));
      if (button == nullptr) continue;
      const std::string name = ColourButtonName(*row, colour, bright, colour == current);
      if (button->AccessibleName() != name) button->SetAccessibleName(name);
      if (button->Marked() != (colour == current)) button->SetMarked(colour == current);
    }
  }
}

}  // namespace colours
