// A fresh editor on the headless window system, shown and ready for input.
#pragma once

#include <string>

#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace core {

class TestEditor {
 public:
  TestEditor() : editor(platform), window(platform.Window("Tramolux")) { window.Show(false); }

  std::string Caption(const std::string& name) { return window.Get<ui::Control>(name).Caption(); }
  ui::TextBox& Box(const std::string& name) { return window.Get<ui::TextBox>(name); }
  ui::CheckBox& Check(const std::string& name) { return window.Get<ui::CheckBox>(name); }
  ui::Screen& Screen() { return window.Get<ui::ScreenControl>("Picture1").Surface(); }

  ui::headless::HeadlessPlatform platform;
  Tramolux editor;
  ui::headless::HeadlessWindow& window;
};

}  // namespace core
