// The main window's template buttons above the screen (load a template, zoom
// it, remove it), their commands and the windows they open.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/image.h"
#include "editor/panel_context.h"
#include "ui/form.h"

namespace templates {

class Formopen;
class Form1;

// Command28, Command16 and Command29 with the menu's "template.open",
// "template.zoom" and "template.remove": a button and its menu entry share
// one command. The picker and the zoom window are made at their first
// showing.
class TemplatePanel {
 public:
  struct Target {
    // The zoom window's opening size is twice this, the screen's, in pixels.
    std::function<std::pair<int, int>()> screen_size;
  };
  TemplatePanel(editor::PanelContext context, Target target);
  ~TemplatePanel();
  TemplatePanel(const TemplatePanel&) = delete;
  TemplatePanel& operator=(const TemplatePanel&) = delete;

  void DeclareCommands();
  void Declare(std::vector<ui::ControlSpec>& c);

  void Command28_Click();  // the template picker
  void Command16_Click();  // the zoom window
  void Command29_Click();  // the template removed
  // Puts a picture behind the drawing (the picker's Abrir).
  void LoadTemplate(ui::Image picture);
  // The template picker once it was made, else nullptr.
  Formopen* TemplatePicker() { return formopen_.get(); }

 private:
  editor::PanelContext context_;
  Target target_;
  // shared_ptr: deleted where they are made.
  std::shared_ptr<Formopen> formopen_;
  std::shared_ptr<Form1> form1_;
};

}  // namespace templates
