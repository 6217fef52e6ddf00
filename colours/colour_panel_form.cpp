#include "colours/colour_panel_form.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "colours/colour_buttons.h"
#include "colours/colour_panel.h"
#include "colours/palette.h"

namespace colours {

namespace {

using ui::ControlSpec;
using ui::Kind;
using Handler = void (ColourPanel::*)();
using ColourHandler = void (ColourPanel::*)(int colour);

const char* const kPaperTip =
    N_(" ¡OJO! cualquier cambio de este parámetro borra el dibujo realizado ");
const char* const kBorderTip = N_(" Establece valor del color del borde de la pantalla ");
const char* const kInkTip =
    N_(" Elige el color de tinta de los trazos siguientes. Mientras se genera código, "
       "escribe una línea INK en el listado ");

const char* const kOverTip =
    N_(" OVER 1: los trazos siguientes (PLOT, LINE, DRAW, BOX, CIRCLE) se escriben con OVER 1; y "
       "cambian cada punto que tocan: lo apagado se enciende y lo encendido se apaga. Los "
       "rellenos, el aerógrafo y el botón derecho no lo usan ");

ui::Handlers Click(ColourPanel& w, Handler handler) {
  return {.click = [&w, handler] { (w.*handler)(); }};
}

// The panel's rows leave the container empty, while the code-box captions pass "Frame2".
ControlSpec Caption(std::string name, std::string caption, std::string tooltip = "",
                    std::string container = "") {
  return {.kind = Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip),
          .container = std::move(container)};
}

// A row of the panel as it is declared: its caption, its buttons' tooltip
// and routine, and its BRIGHT box.
struct PanelRow {
  const ColourRow& row;
  const char* caption;
  const char* caption_tip;  // empty: none
  const char* button_tip;
  ColourHandler choose;                      // the row's buttons, for their colour
  std::int16_t model::Attributes::*current;  // the colour in use, marked
  const char* bright_spoken;
  const char* bright_tip;  // empty: none
  Handler bright_click;    // nullptr: the box is there for the look only
};

// A code-box colour: its caption, the BRIGHT box above its list, the list;
// their spoken names say whose colour it is.
struct CodeBoxColour {
  // Filled by position in AddCodeBoxColours, so the order of the fields matters: several
  // neighbours share a type and a swap would compile. Here label, bright and list are control
  // names, not texts to show.
  const char* label;
  const char* caption;
  const char* bright;
  const char* bright_spoken;
  Handler bright_click;
  const char* list;
  const char* list_spoken;
  Handler list_click;
};

void AddCodeBoxColour(std::vector<ControlSpec>& c, ColourPanel& w, const CodeBoxColour& colour) {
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

void ColourPanel::Declare(std::vector<ControlSpec>& c) {
  ColourPanel& w = *this;
  // The PAPER and INK rows' boxes are one BRIGHT: the window ticks both. The
  // border has no brightness: its box is disabled.
  const PanelRow rows[] = {
      {kPaperRow, N_("PAPER:"), kPaperTip, kPaperTip, &ColourPanel::ChoosePaper,
       &model::Attributes::PaperColour, N_("BRIGHT de PAPER"), kPaperTip,
       &ColourPanel::Check1_Click},
      {kBorderRow, N_("BORDER:"), "", kBorderTip, &ColourPanel::ChooseBorder,
       &model::Attributes::BorderColour, N_("BRIGHT de BORDER"), "", nullptr},
      {kInkRow, N_("INK:"), kInkTip, kInkTip, &ColourPanel::ChooseInk,
       &model::Attributes::InkColour, N_("BRIGHT de INK"), "", &ColourPanel::Check2_Click}};
  const model::Attributes start;
  const bool bright = start.Bright == 1;
  for (const PanelRow& panel : rows) {
    c.push_back(Caption(panel.row.label, panel.caption, panel.caption_tip));
    c.back().group = kColourRowsGroup;
    // No caption: the face shows the colour, the spoken name says it; the
    // colour in use is marked. The names and marks are those of the start;
    // the window presents them as the colours change.
    const int current = start.*panel.current;
    for (int colour = 0; colour < 8; ++colour) {
      c.push_back(
          {.kind = Kind::CommandButton,
           .name = panel.row.buttons[colour],
           .tooltip = panel.button_tip,
           .accessible_name = ColourButtonName(panel.row, colour, bright, colour == current),
           .group = kColourRowsGroup,
           .column = 1 + colour,
           .back_colour = ButtonFace(colour),
           .marked = colour == current,
           .on = {.click = [&w, choose = panel.choose, colour] { (w.*choose)(colour); }}});
    }
    ControlSpec box{.kind = Kind::CheckBox,
                    .name = panel.row.bright,
                    .caption = N_("BRIGHT"),
                    .tooltip = panel.bright_tip,
                    .accessible_name = panel.bright_spoken,
                    .group = kColourRowsGroup,
                    .column = kBrightColumn};
    if (panel.bright_click != nullptr) {
      box.value = start.Bright;
      box.on = Click(w, panel.bright_click);
    } else {
      box.enabled = false;
    }
    c.push_back(std::move(box));
    // OVER stands above the INK row's FLASH, at the end of the BORDER row:
    // the INK row holds no more within the window's width at x1.
    if (&panel == &rows[1]) {
      c.push_back({.kind = Kind::CheckBox,
                   .name = kOverBox,
                   .caption = N_("OVER"),
                   .tooltip = kOverTip,
                   .accessible_name = N_("OVER de INK"),
                   .group = kColourRowsGroup,
                   .column = kOverColumn,
                   .value = start.Over,
                   .on = Click(w, &ColourPanel::CheckOver_Click)});
    }
  }
  c.push_back({.kind = Kind::CheckBox,
               .name = kFlashBox,
               .caption = N_("FLASH"),
               .tooltip = N_(" Parpadeo: tinta y papel se intercambian cada 0,32 segundos. "
                             "Las líneas de color siguientes lo escriben; con un cambio de "
                             "PAPER, toda la pantalla parpadea "),
               .accessible_name = N_("FLASH de INK"),
               .group = kColourRowsGroup,
               .column = kFlashColumn,
               .value = start.Flash,
               .on = Click(w, &ColourPanel::CheckFlash_Click)});
}

void ColourPanel::DeclareCodeBoxColours(std::vector<ControlSpec>& c) {
  ColourPanel& w = *this;
  AddCodeBoxColour(c, w,
                   {"Label24", N_("Fondo:"), "Check5", N_("BRIGHT de fondo del código"),
                    &ColourPanel::Check5_Click, "Combo1", N_("Color de fondo del código"),
                    &ColourPanel::Combo1_Click});
  AddCodeBoxColour(c, w,
                   {"Label25", N_("Letras:"), "Check6", N_("BRIGHT de letras del código"),
                    &ColourPanel::Check6_Click, "Combo2", N_("Color de letras del código"),
                    &ColourPanel::Combo2_Click});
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
