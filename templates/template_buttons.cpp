// The main window's template buttons: their commands, declaration and
// handlers.
#include "templates/template_buttons.h"

#include <memory>
#include <optional>

#include "templates/form1.h"
#include "templates/formopen.h"
#include "texts/marker.h"

namespace templates {

TemplatePanel::TemplatePanel(editor::PanelContext context, Target target)
    : context_(context), target_(std::move(target)) {}

TemplatePanel::~TemplatePanel() = default;

void TemplatePanel::DeclareCommands() {
  editor::CommandRegistry& c = context_.commands;
  c.Add("template.open", {.caption = N_("Abrir plantilla…"), .run = [this] { Command28_Click(); }});
  c.Add("template.zoom", {.caption = N_("Ampliar"), .run = [this] { Command16_Click(); }});
  c.Add("template.remove",
        {.caption = N_("Quitar plantilla"), .run = [this] { Command29_Click(); }});
}

void TemplatePanel::Declare(std::vector<ui::ControlSpec>& c) {
  using ui::Kind;
  editor::CommandRegistry& commands = context_.commands;
  c.push_back(commands.Bound(
      {.kind = Kind::CommandButton,
       .name = "Command28",
       .tooltip = N_(" Carga una imagen para usar como plantilla de dibujo y calcar figuras ... "),
       .accessible_name = N_("Abrir plantilla")},
      "template.open"));
  c.push_back(commands.Bound({.kind = Kind::CommandButton,
                              .name = "Command16",
                              .tooltip = N_(" Hace Zoom de la plantilla cargada ... "),
                              .accessible_name = N_("Ampliar plantilla")},
                             "template.zoom"));
  c.push_back(commands.Bound(
      {.kind = Kind::CommandButton,
       .name = "Command29",
       .tooltip =
           N_(" Quita la plantilla cargada; el dibujo y el código ya generado se quedan ..."),
       .accessible_name = N_("Quitar plantilla")},
      "template.remove"));
}

void TemplatePanel::Command28_Click() {
  if (!formopen_) {
    formopen_ = std::make_shared<Formopen>(
        context_.platform,
        Formopen::Target{.paper = [this] { return context_.document.Document().canvas.Paper(); },
                         .take = [this](ui::Image picture) { LoadTemplate(std::move(picture)); }});
  }
  formopen_->ShowModal();
}

// A template loaded is one undo step; it goes under the drawing, which stays.
// The edit keeps its own picture: it may wait for a fill's row to end.
void TemplatePanel::LoadTemplate(ui::Image picture) {
  auto shared = std::make_shared<const ui::Image>(std::move(picture));
  context_.document.Edit(
      "Plantilla", [this, shared] { context_.document.Document().canvas.SetTemplate(shared); });
}

void TemplatePanel::Command16_Click() {
  if (!form1_) {
    const auto [width, height] = target_.screen_size();
    form1_ = std::make_shared<Form1>(context_.platform, width, height);
  }
  const model::Canvas& canvas = context_.document.Document().canvas;
  const auto& picture = canvas.Template();
  form1_->Zoom(picture ? std::optional<ui::Image>(*picture) : std::nullopt, canvas.Paper());
}

// The template removed, the drawing left as it is: one undo step.
void TemplatePanel::Command29_Click() {
  context_.document.Edit("Quitar plantilla", [this] {
    model::Drawing& drawing = context_.document.Document();
    drawing.generator.LineModeSegments = 0;
    drawing.canvas.ClearTemplate();
  });
}

}  // namespace templates
