// The listing picker's window as a form file declares it.
#include "input/formopenlisting.h"
#include "texts/marker.h"

namespace input {

const templates::FilePicker::Form Formopenlisting::kForm{
    .name = "Formopenlisting",
    .caption = N_(" Plumio - Abrir listado ..."),
    .frame_caption = N_("Seleccione el listado .asc con el que desea seguir dibujando"),
    .pattern = kListingPattern,
    .choose_caption = N_("&Abrir")};

}  // namespace input
