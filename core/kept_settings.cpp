// The settings the editor keeps between sessions through the platform (the
// user's settings file in the window, memory in tests): the code boxes'
// font size and colours, the screen's zoom, grid and view. They are read
// when the window's session begins and written when the user changes them.
// Nothing of the drawing is kept: it lives in the document and its files.
#include <charconv>
#include <optional>
#include <string>

#include "core/tramolux.h"

namespace core {

namespace {

constexpr char kZoom[] = "view/zoom";
constexpr char kGrid[] = "view/grid";
constexpr char kSpectrumView[] = "view/spectrum";

// A kept whole number; nothing for a missing or mistyped one (a file edited
// by hand), which leaves the window's own start.
std::optional<int> Number(const ui::Platform& platform, const char* key) {
  const std::optional<std::string> text = platform.Setting(key);
  if (!text) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> Tramolux::KeptNumber(const char* key) const {
  return Number(platform_, key);
}

void Tramolux::KeepSetting(const char* key, int value) {
  if (restoring_settings_) return;
  platform_.SetSetting(key, std::to_string(value));
}

void Tramolux::RestoreSettings() {
  restoring_settings_ = true;
  if (const std::optional<int> size = Number(platform_, output::CodePanel::kFontSizeSetting)) {
    code_.RestoreFontSize(*size);
  }
  colours_.RestoreCodeBoxColours();
  if (const std::optional<int> zoom = Number(platform_, kZoom)) screen_.SetZoom(*zoom);
  // Their boxes and entries show them once the window presents.
  if (const std::optional<int> grid = Number(platform_, kGrid)) screen_.ShowGrid(*grid != 0);
  if (const std::optional<int> view = Number(platform_, kSpectrumView)) {
    session_.SpectrumView = *view != 0;
  }
  restoring_settings_ = false;
}

void Tramolux::KeepView() {
  KeepSetting(kZoom, screen_.Zoom());
  KeepSetting(kGrid, screen_.Grid() ? 1 : 0);
  KeepSetting(kSpectrumView, session_.SpectrumView ? 1 : 0);
}

}  // namespace core
