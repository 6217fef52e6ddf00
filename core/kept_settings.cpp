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

constexpr char kBackground[] = "code/background";
constexpr char kBackgroundBright[] = "code/background-bright";
constexpr char kLetters[] = "code/letters";
constexpr char kLettersBright[] = "code/letters-bright";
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

void Tramolux::KeepSetting(const char* key, int value) {
  if (restoring_settings_) return;
  platform_.SetSetting(key, std::to_string(value));
}

void Tramolux::RestoreSettings() {
  restoring_settings_ = true;
  if (const std::optional<int> size = Number(platform_, output::CodePanel::kFontSizeSetting)) {
    code_.RestoreFontSize(*size);
  }
  const auto colour = [this](ui::ListControl& list, ui::CheckBox& bright, const char* list_key,
                             const char* bright_key, void (ui::Control::*set)(ui::Rgb)) {
    const std::optional<int> entry = Number(platform_, list_key);
    const std::optional<int> lit = Number(platform_, bright_key);
    if (lit) bright.SetValue(*lit != 0 ? 1 : 0);
    if (entry && *entry >= 0 && *entry < static_cast<int>(list.Items().size())) {
      list.SetSelectedIndex(*entry);
    }
    if (entry || lit) PaintCodeBoxes(list, bright, set);
  };
  colour(Combo1, Check5, kBackground, kBackgroundBright, &ui::Control::SetBackColour);
  colour(Combo2, Check6, kLetters, kLettersBright, &ui::Control::SetForeColour);
  if (const std::optional<int> zoom = Number(platform_, kZoom)) screen_.SetZoom(*zoom);
  // Their boxes and entries show them once the window presents.
  if (const std::optional<int> grid = Number(platform_, kGrid)) screen_.ShowGrid(*grid != 0);
  if (const std::optional<int> view = Number(platform_, kSpectrumView)) {
    session_.SpectrumView = *view != 0;
  }
  restoring_settings_ = false;
}

void Tramolux::KeepCodeBoxColours() {
  KeepSetting(kBackground, Combo1.SelectedIndex());
  KeepSetting(kBackgroundBright, Check5.Value());
  KeepSetting(kLetters, Combo2.SelectedIndex());
  KeepSetting(kLettersBright, Check6.Value());
}

void Tramolux::KeepView() {
  KeepSetting(kZoom, screen_.Zoom());
  KeepSetting(kGrid, screen_.Grid() ? 1 : 0);
  KeepSetting(kSpectrumView, session_.SpectrumView ? 1 : 0);
}

}  // namespace core
