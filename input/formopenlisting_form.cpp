// The listing picker's controls as a form file declares them.
#include "input/formopenlisting.h"
#include "texts/marker.h"

namespace input {

// Called from the constructor while window_, lists_, Dir1 and File1 are still unbound, so it only
// stores handlers that capture `this` and reads none of those members.
ui::WindowSpec Formopenlisting::Declaration() {
  using ui::Kind;
  ui::WindowSpec spec{.name = "Formopenlisting", .caption = N_(" Plumio - Abrir listado ...")};
  auto& c = spec.controls;
  c.push_back({.kind = Kind::Frame,
               .name = "Frame1",
               .caption = N_("Seleccione el listado .asc con el que desea seguir dibujando")});
  // "Frame1" has to match the name of the frame declared just above. The constructor passes the
  // same kListingPattern to lists_, so the declared filter and the one used later agree.
  templates::PickerLists::Declare(c, "Frame1", kListingPattern,
                                  {.drive_change = [this] { Drive1_Change(); },
                                   .dir_change = [this] { Dir1_Change(); },
                                   .file_click = [this] { File1_Click(); },
                                   .file_dbl_click = [this] { File1_DblClick(); }});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command1",
               .caption = N_("&Abrir"),
               .default_button = true,  // Enter presses it
               .on = {.click = [this] { Command1_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command2",
               .caption = N_("&Cancelar"),
               .on = {.click = [this] { Command2_Click(); }}});
  // Keeps loaded_ in step with the window: without this a cancelled picker would come back with
  // its old path and without loading.
  spec.unload = [this] { Form_Unload(); };
  spec.escape_closes = true;
  return spec;
}

}  // namespace input
