// The main window's template buttons: their declaration and handlers.
#include "templates/template_buttons.h"
#include "texts/marker.h"

#include <memory>

#include "core/tramolux.h"
#include "templates/form1.h"
#include "templates/formopen.h"

namespace templates {

void AddTemplateButtons(std::vector<ui::ControlSpec>& c, core::Tramolux& w) {
  using ui::Kind;
  c.push_back(
      {.kind = Kind::CommandButton,
       .name = "Command28",
       .tooltip = N_(" Carga una imagen para usar como plantilla de dibujo y calcar figuras ... "),
       .accessible_name = N_("Abrir plantilla"),
       .on = {.click = [&w] { w.Command28_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command16",
               .tooltip = N_(" Hace Zoom de la plantilla cargada ... "),
               .accessible_name = N_("Ampliar plantilla"),
               .on = {.click = [&w] { w.Command16_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command29",
               .tooltip = N_(
                   " Quita la plantilla cargada; el dibujo y el código ya generado se quedan ..."),
               .accessible_name = N_("Quitar plantilla"),
               .on = {.click = [&w] { w.Command29_Click(); }}});
}

}  // namespace templates

namespace core {

void Tramolux::Command28_Click() {
  if (!formopen_) {
    formopen_ = std::make_shared<templates::Formopen>(
        platform_, templates::Formopen::Target{
                       .paper = [this] { return doc_.canvas.Paper(); },
                       .take = [this](ui::Image picture) { LoadTemplate(std::move(picture)); }});
  }
  formopen_->ShowModal();
}

// A template loaded is one undo step; it goes under the drawing, which stays.
// The edit keeps its own picture: it may wait for a fill's row to end.
void Tramolux::LoadTemplate(ui::Image picture) {
  auto shared = std::make_shared<const ui::Image>(std::move(picture));
  Edit("Plantilla", [this, shared] { doc_.canvas.SetTemplate(shared); });
}

void Tramolux::Command16_Click() {
  if (!form1_) {
    form1_ = std::make_shared<templates::Form1>(platform_, static_cast<int>(program_.ScreenWidth),
                                                program_.ScreenHeight);
  }
  const auto& picture = doc_.canvas.Template();
  form1_->Zoom(picture ? std::optional<ui::Image>(*picture) : std::nullopt, doc_.canvas.Paper());
}

// The template removed, the drawing left as it is: one undo step.
void Tramolux::Command29_Click() {
  Edit("Quitar plantilla", [this] {
    doc_.generator.LineModeSegments = 0;
    doc_.canvas.ClearTemplate();
  });
}

}  // namespace core
