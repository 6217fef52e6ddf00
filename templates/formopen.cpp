// The template picker's handlers.
#include "templates/formopen.h"

#include <algorithm>
#include <utility>

#include "model/canvas.h"
#include "templates/picker_paths.h"
#include "templates/screen_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace templates {

namespace {

constexpr char kKeptFolder[] = "folders/template";  // where the last one was opened from

const char* const kWarningTitle = N_("Advertencia - Plumio");

// TRANSLATORS: %1 is the picture's file, %2 why it cannot be read.
std::string UnreadableMessage(const std::string& path, const std::string& reason) {
  return texts::Fill(
      texts::Tr(
          "  No se ha podido leer la imagen:\r\r  %1\r\r  Motivo: %2.\r\r  Elija otra imagen."),
      {path, reason});
}

// The part of a picture that the screen shows: from the top-left corner, at
// most the screen's size, on the paper where the picture is transparent.
ui::Image CutToScreen(const ui::Image& picture, ui::Rgb paper) {
  const int width = std::min(picture.width, model::Canvas::kWidth);
  const int height = std::min(picture.height, model::Canvas::kHeight);
  ui::Image cut{width, height, {}};
  cut.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      cut.pixels.push_back(ui::Over(picture.At(x, y), picture.AlphaAt(x, y), paper));
    }
  }
  return cut;
}

}  // namespace

Formopen::Formopen(ui::Platform& platform, Target target)
    : FilePicker(platform, kForm, OwnControls(), ControlsAfter(this)),
      target_(std::move(target)),
      lists_(platform, window_, kKeptFolder, kPicturePattern) {}

void Formopen::Load() {
  Timer1.SetEnabled(true);
  lists_.Load();
}

void Formopen::Unload() {
  TemplatePath.clear();
  Timer1.SetEnabled(false);
}

void Formopen::Drive1_Change() {
  lists_.DriveChanged();
}

void Formopen::UpdateTemplatePath() {
  TemplatePath = JoinPath(Dir1.Path(), File1.SelectedName());
}

void Formopen::Timer1_Timer() {
  if (loaded_) UpdateTemplatePath();
}

void Formopen::File1_Click() {
  UpdateTemplatePath();
  if (File1.SelectedName().empty()) return;
  // A file that is no readable picture leaves both previews as they were;
  // "&Abrir" says why.
  TemplatePicture read = LoadTemplatePicture(platform_, TemplatePath);
  if (!read.picture) return;
  std::optional<ui::Image>& picture = read.picture;
  // Both previews show the picture as the screen will: on its paper.
  const ui::Rgb paper = target_.paper();
  Picture1.SetPicture(CutToScreen(*picture, paper));
  Image2.SetPicture(ui::Flattened(std::move(*picture), paper));
}

void Formopen::Choose() {
  UpdateTemplatePath();
  if (!File1.SelectedName().empty()) {
    TemplatePicture read = LoadTemplatePicture(platform_, TemplatePath);
    if (!read.picture) {
      // No picture (none to read, or one gone or spoilt since its preview):
      // the reason is said, and the picker stays open for another choice.
      platform_.MessageBox(UnreadableMessage(TemplatePath, read.problem), kWarningTitle,
                           ui::Buttons::Ok, ui::Icon::Exclamation);
      return;
    }
    target_.take(std::move(*read.picture));
    lists_.KeepFolder();
  }
  // Hidden, not closed: the lists stay where they are for the next time.
  window_.Hide();
}

}  // namespace templates
