// The help window: seven sections of help text, the BASin download and
// the links to the editor's and the project's pages.
#pragma once

#include <string>

#include "ui/platform.h"

namespace help {

class Form2 {
 public:
  // The window is built at once but not shown; `web_page_address` is the
  // editor's own page.
  Form2(ui::Platform& platform, std::string web_page_address);
  // The window stays with the platform; its handlers, which call this
  // object, go with it.
  ~Form2() { window_.Silence(); }
  Form2(const Form2&) = delete;
  Form2& operator=(const Form2&) = delete;

  ui::Window& Window() { return window_; }

  // Shows the window beside the main window, or brings it to the front
  // when it is open already: there is only one.
  void ShowHelp();

  void Command1_Click();
  void Image1_Click();
  void Label6_Click();
  void Image15_Click();
  void Image2_Click();
  void Label32_Click();

 private:
  ui::WindowSpec Declaration();

  ui::Platform& platform_;
  std::string web_page_address_;
  ui::Window& window_;
};

}  // namespace help
