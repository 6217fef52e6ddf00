// The main window with every control it is planned to hold, as the other
// subsystems will declare them: the layout must place them all and still fit a
// 1366 x 768 display. Captions are those the window shows; handlers none.
#pragma once

#include <string>
#include <vector>

#include "colours/palette.h"
#include "ui/form.h"

namespace ui::qt::testing {

// Builds the description from top to bottom by appending to one vector. Each frame is added before
// the controls that name it as their container, and a control without a container name leaves that
// field empty.
inline WindowSpec FullMainWindow() {
  WindowSpec spec{.name = "Tramolux", .caption = "Plumio 1.01 - Brezomar Project"};
  auto& c = spec.controls;
  // Appends one control and returns a pointer to it, so that callers can set the less common
  // fields. The pointer is good only until the next add: push_back may move the whole vector.
  // Every caller below therefore finishes with one control before adding another.
  const auto add = [&c](Kind kind, std::string name, std::string caption = "",
                        std::string container = "") {
    c.push_back({.kind = kind,
                 .name = std::move(name),
                 .caption = std::move(caption),
                 .container = std::move(container)});
    return &c.back();
  };
  // Colour panel.
  const char* const rows[3][8] = {{"Command1", "Command2", "Command3", "Command4", "Command5",
                                   "Command6", "Command17", "Command7"},
                                  {"Command25", "Command24", "Command23", "Command22", "Command21",
                                   "Command20", "Command26", "Command19"},
                                  {"Command8", "Command9", "Command10", "Command11", "Command12",
                                   "Command13", "Command18", "Command14"}};
  const char* const row_labels[3][2] = {
      {"Label21", "PAPER:"}, {"Label22", "BORDER:"}, {"Label23", "INK:"}};
  // In the order of the rows above: Check1 goes with PAPER, Check4 with BORDER and Check2 with
  // INK.
  const char* const brights[3] = {"Check1", "Check4", "Check2"};
  // Each pass adds ten controls: a label, eight colour buttons and a check box. The three rows
  // fill indices 0 to 29.
  for (int r = 0; r < 3; ++r) {
    add(Kind::Label, row_labels[r][0], row_labels[r][1]);
    // The colour depends on the column alone, so Command1, Command25 and Command8 all get
    // ButtonFace(0).
    for (int n = 0; n < 8; ++n)
      add(Kind::CommandButton, rows[r][n])->back_colour = colours::ButtonFace(n);
    add(Kind::CheckBox, brights[r], "BRIGHT");
  }
  // back() is Check2 only because the INK row comes last and ends with its check box. Adding a
  // control between the loop and this line would set the value of the wrong one.
  c.back().value = 1;  // Check2
  // Check4 closes the second row, at index 19, so back() can't reach it and it is looked up by
  // name.
  for (auto& control : c) {
    if (control.name == "Check4") control.enabled = false;
  }
  // Picture buttons, screen, readout and status line.
  for (const char* name : {"Command28", "Command29", "Command16", "Command30"}) {
    add(Kind::CommandButton, name);
  }
  add(Kind::Shape, "Shape1")->back_colour = colours::DisplayPalette(1);
  add(Kind::Screen, "Picture1");
  // Only the first entry spells out std::pair. It fixes the element type as a pair of const char*,
  // and the entries in plain braces convert to it. The other lists of pairs and tuples below work
  // the same way.
  for (auto [name, caption] : {std::pair{"Label3", "xxx"},
                               {"Label4", "yyy"},
                               {"Label8", "0"},
                               {"Label9", "255"},
                               {"Label7", "0"},
                               {"Label10", "175"},
                               {"Label13", "PAPER"},
                               {"Label16", "0"},
                               {"Label27", "BRIGHT"},
                               {"Label26", "0"},
                               {"Label14", "BORDER"},
                               {"Label17", "0"},
                               {"Label20", "INK"},
                               {"Label19", "0"},
                               {"Label15", "BRIGHT"},
                               {"Label18", "0"}}) {
    add(Kind::Label, name, caption);
  }
  // Drawing modes.
  add(Kind::Frame, "Frame1", "Modos de dibujo:");
  for (auto [name, caption] : {std::pair{"Option1", "PLOT"},
                               {"Option10", "LINE"},
                               {"Option2", "DRAW"},
                               {"Option3", "CIRCLE"},
                               {"Option4", "BOX"},
                               {"Option5", "Relleno liso"},
                               {"Option11", "Sombra oscura"},
                               {"Option12", "Sombra clara"},
                               {"Option14", "Aerógrafo"}}) {
    add(Kind::OptionButton, name, caption, "Frame1");
  }
  add(Kind::Label, "Label34", "Modos artísticos:", "Frame1");
  // The pointer is used for both colours before the STOP button is added, which could make it
  // dangle.
  ControlSpec* finish = add(Kind::CommandButton, "Command43", "x", "Frame1");
  finish->back_colour = Rgb{255, 0, 0};
  finish->fore_colour = Rgb{255, 255, 255};
  add(Kind::CommandButton, "Command37", "STOP", "Frame1");
  // Each bar gets a caption label before it and a value label after it. Both bars run from 2 and
  // start at 10; only the maximum differs, 26 for the first and 48 for the second.
  for (auto [bar, caption_name, caption, value_name, maximum] :
       {std::tuple{"HScroll1", "Label36", "Radio:", "Label35", 26},
        {"HScroll2", "Label38", "Dens.:", "Label37", 48}}) {
    add(Kind::Label, caption_name, caption, "Frame1");
    ControlSpec* scroll = add(Kind::HScrollBar, bar, "", "Frame1");
    scroll->minimum = 2;
    scroll->maximum = maximum;
    scroll->value = 10;
    // The text repeats the bar's starting value set just above, so the two have to be changed
    // together.
    add(Kind::Label, value_name, "10", "Frame1");
  }
  // Adjacent literals join with nothing between them, so each piece but the last ends in its own
  // space. The five leading spaces are part of the caption.
  add(Kind::Label, "Label28",
      "     TRAZADO CONTINUO. Dibuja figuras conectando líneas. Para trazar pinche en el punto de "
      "origen y arrastre el ratón hasta punto final de la línea, luego suelte botón para trazar "
      "línea y vuelva a pulsar EXACTAMENTE en ese mismo punto. Para figuras inconexas finalice "
      "trazado pulsando el botoncito rojo X.");
  // Code boxes.
  add(Kind::CheckBox, "Check3", "Generar código BASIC:");
  for (const char* name : {"Text3", "Text4"}) {
    ControlSpec* box = add(Kind::TextBox, name);
    box->multi_line = true;
    box->font = "Source Code Pro";
    box->font_size = 8.25;
  }
  add(Kind::Label, "Label39", "Código de SUBrutinas recursivas:");
  // Generator settings.
  add(Kind::Frame, "Frame2", "Ajustes del Generador de Código");
  // A text box receives its starting text through the caption argument of add, so "10", "2" and
  // "9000" are contents and not labels.
  for (auto [label, caption, box, text] : {std::tuple{"Label1", "Línea inicial", "Text1", "10"},
                                           {"Label2", "Incremento contador líneas:", "Text2", "2"},
                                           {"Label5", "Lín.inic. SubRut.", "Text5", "9000"}}) {
    add(Kind::Label, label, caption, "Frame2");
    add(Kind::TextBox, box, text, "Frame2")->centred = true;
  }
  for (const char* name : {"Command31", "Command33", "Command32", "Command34", "Command39",
                           "Command38", "Command15"}) {
    add(Kind::CommandButton, name, "", "Frame2");
  }
  // Built once and copied into the items of both combo boxes below.
  const std::vector<std::string> colour_names(colours::ColourListTexts().begin(),
                                              colours::ColourListTexts().end());
  for (auto [label, caption, bright, list] : {std::tuple{"Label24", "Fondo:", "Check5", "Combo1"},
                                              {"Label25", "Letras:", "Check6", "Combo2"}}) {
    add(Kind::Label, label, caption, "Frame2");
    add(Kind::CheckBox, bright, "BRIGHT", "Frame2")->value = 1;
    add(Kind::ComboBox, list, "", "Frame2")->items = colour_names;
  }
  // A frame inside a frame: Frame3 names Frame2 as its container, and the five size options name
  // Frame3.
  add(Kind::Frame, "Frame3", "Tamaño letra", "Frame2");
  for (auto [name, caption] : {std::pair{"Option13", "7"},
                               {"Option6", "8"},
                               {"Option7", "10"},
                               {"Option8", "12"},
                               {"Option9", "14"}}) {
    // name is a const char*, so it is wrapped in a std::string to compare the text and not the
    // pointers. The result is true for Option6 alone, which leaves size 8 as the one chosen.
    add(Kind::OptionButton, name, caption, "Frame3")->value = std::string(name) == "Option6";
  }
  // UDG editor.
  for (const char* name : {"Command41", "Command42", "Command40"}) add(Kind::CommandButton, name);
  add(Kind::CheckBox, "Check7", "Dec");
  // An 8 x 8 grid of white buttons named by row and bit value, from f1_128, f1_64 and so on to
  // f8_1. The inner loop halves 128 down to 1 and stops when 1 / 2 gives 0.
  for (int row = 1; row <= 8; ++row) {
    for (int bit = 128; bit >= 1; bit /= 2) {
      add(Kind::CommandButton, "f" + std::to_string(row) + "_" + std::to_string(bit))->back_colour =
          Rgb{255, 255, 255};
    }
  }
  ControlSpec* letters = add(Kind::ListBox, "List1");
  // Makes 21 one-letter strings, "A" to "U"; the arguments mean one copy of the letter. Nothing is
  // added to the window inside the loop, so the pointer stays good.
  for (char letter = 'A'; letter <= 'U'; ++letter) letters->items.emplace_back(1, letter);
  // Output, help and links.
  for (const char* name : {"Command27", "Command35", "Command36"}) add(Kind::CommandButton, name);
  for (auto [name, picture] : {std::pair{"Image4", "logo-plumio"},
                               {"Image2", "logo-brezomar"},
                               {"Image8", "logo-tarvex"},
                               {"Image15", "banner-brezomar"}}) {
    add(Kind::Picture, name)->picture = picture;
  }
  add(Kind::Label, "Label32",
      "¡¡ Descubre el renacimiento del ordenador milagroso desde el proyecto Brezomar y adéntrate "
      "en el apasionante universo del desarrollo homebrew para la computadora del futuro "
      "ZX-SPECTRUM !! ...");
  // Two ticks a second would be its pace; it has no handler here.
  add(Kind::Timer, "Timer2")->interval_ms = 500;
  return spec;
}

}  // namespace ui::qt::testing
