// The zoom window: the template alone, stretched over the window, which
// opens at twice the screen's size and can be resized at will.
#pragma once

#include <optional>

#include "base/image.h"
#include "ui/platform.h"

namespace templates {

class Form1 {
 public:
  // The window is built at once but not shown. Its opening size is twice
  // the screen's, `screen_width` by `screen_height` pixels.
  Form1(ui::Platform& platform, int screen_width, int screen_height);
  // The window stays with the platform; its handlers, which call this
  // object, go with it.
  ~Form1() { window_.Silence(); }
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  ui::Window& Window() { return window_; }

  // Shows `picture` (none: an empty window) on `paper` where it is
  // transparent. A window that is open already only comes to the front and
  // keeps the picture it was opened with.
  void Zoom(const std::optional<ui::Image>& picture, ui::Rgb paper);

  void Form_Load();
  void Form_Unload();
  void Form_Resize();
  void Timer1_Timer();

 private:
  ui::WindowSpec Declaration();
  void FitImage();

  int screen_width_;
  int screen_height_;
  std::optional<ui::Image> picture_;  // handed over for the next loading
  ui::Window& window_;
  ui::PictureControl& Image1 = window_.Get<ui::PictureControl>("Image1");
  ui::Timer& Timer1 = window_.Get<ui::Timer>("Timer1");
};

}  // namespace templates
