// The zoom window: its declaration and handlers.
#include "templates/form1.h"
#include "texts/marker.h"

#include <utility>

namespace templates {

Form1::Form1(ui::Platform& platform, int screen_width, int screen_height)
    : screen_width_(screen_width),
      screen_height_(screen_height),
      window_(platform.CreateWindow(Declaration())) {}

ui::WindowSpec Form1::Declaration() {
  return {.name = "Form1",
          .caption = N_("Plumio - Zoom de la plantilla en uso "),
          .controls = {{.kind = ui::Kind::Picture,
                        .name = "Image1",
                        .accessible_name = N_("Zoom de la plantilla"),
                        .stretch = true},
                       {.kind = ui::Kind::Timer,
                        .name = "Timer1",
                        .enabled = false,  // runs while the window is open
                        .interval_ms = 500,
                        .on = {.timer = [this] { Timer1_Timer(); }}}},
          .unload = [this] { Form_Unload(); },
          .resize = [this] { Form_Resize(); }};
}

void Form1::Zoom(const std::optional<ui::Image>& picture, ui::Rgb paper) {
  if (window_.IsShown()) {
    window_.BringToFront();
    return;
  }
  // The picture is handed over directly: the user's clipboard is left alone.
  picture_.reset();
  if (picture) picture_ = ui::Flattened(*picture, paper);
  Form_Load();
  window_.Show(false);
}

void Form1::Form_Load() {
  // Twice the screen inside the frame, so that the picture shows at 2x.
  const int frame_width = window_.Width() - window_.InnerWidth();
  const int frame_height = window_.Height() - window_.InnerHeight();
  window_.Resize(2 * screen_width_ + frame_width, 2 * screen_height_ + frame_height);
  Image1.SetPicture(std::move(picture_));
  picture_.reset();
  Timer1.SetEnabled(true);
  FitImage();
}

void Form1::Form_Unload() {
  Timer1.SetEnabled(false);
  Image1.SetPicture(std::nullopt);
}

void Form1::Form_Resize() {
  FitImage();
}

void Form1::Timer1_Timer() {
  FitImage();
}

void Form1::FitImage() {
  Image1.SetSize(window_.InnerWidth(), window_.InnerHeight());
}

}  // namespace templates
