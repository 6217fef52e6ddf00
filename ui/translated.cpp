#include "ui/translated.h"

#include "texts/catalogue.h"

namespace ui {

WindowSpec Translated(WindowSpec spec) {
  spec.caption = texts::Tr(spec.caption);
  for (ControlSpec& control : spec.controls) {
    if (control.kind != Kind::FileList) control.caption = texts::Tr(control.caption);
    control.tooltip = texts::Tr(control.tooltip);
    control.accessible_name = texts::Tr(control.accessible_name);
    for (std::string& item : control.items) item = texts::Tr(item);
  }
  return spec;
}

std::string TranslatedMessage(const std::string& text) {
  return texts::Tr(text);
}

}  // namespace ui
