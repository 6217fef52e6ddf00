// A fresh editor on the headless window system, shown and ready for input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/embedded_spectrum.h"
#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace core {

class TestEditor {
 public:
  TestEditor() : editor(platform), window(platform.Window("Tramolux")) { window.Show(false); }
  // An editor that starts on a display with this available area and these
  // kept settings.
  explicit TestEditor(ui::Extent display, ui::headless::HeadlessServices::SettingsStore kept = {})
      : editor((platform.SetAvailableDisplayArea(display), platform.SetSettings(std::move(kept)),
                platform)),
        window(platform.Window("Tramolux")) {
    window.Show(false);
  }

  std::string Caption(const std::string& name) { return window.Get<ui::Control>(name).Caption(); }
  ui::TextBox& Box(const std::string& name) { return window.Get<ui::TextBox>(name); }
  ui::CheckBox& Check(const std::string& name) { return window.Get<ui::CheckBox>(name); }
  ui::Screen& Screen() { return window.Get<ui::ScreenControl>("Picture1").Surface(); }
  // Runs a procedure of the window as its handlers do: as one edit, shown
  // once it is done.
  void Run(const std::function<void()>& work) { editor.Edit("prueba", work); }
  // The document's template picture; null when there is none.
  const std::shared_ptr<const ui::Image>& Template() const {
    return editor.Document().canvas.Template();
  }
  // Puts something into the document as a step of its own (a dot, a
  // template), as if drawn there.
  void Prepare(const std::function<void(model::Drawing&)>& work) {
    editor.EditDocument("prueba", work);
  }
  // Gives the editor a Spectrum on the ROM at `rom_path`, which it waits
  // for on every run; the reason it cannot boot, else empty.
  std::string UseSpectrum(const std::string& rom_path) {
    std::string error;
    std::unique_ptr<EmbeddedSpectrum> spectrum = EmbeddedSpectrum::StartOn(rom_path, error);
    if (spectrum) editor.Spectrum().SetSpectrum(std::move(spectrum));
    return error;
  }
  // Opens every window of the editor once, so that each has been made: the
  // save dialog and the two pickers are cancelled again, the help and the
  // template's zoom stay open.
  void OpenEveryWindow() {
    for (auto [button, dialog] : {std::pair{"Command27", "Formsave"},
                                  {"CommandOpenListing", "Formopenlisting"},
                                  {"Command28", "Formopen"}}) {
      window.Click(button);
      platform.Window(dialog).Click("Command2");
    }
    window.Click("Command36");  // help
    window.Click("Command16");  // the template's zoom
  }
  // The user's own text in a code box (it runs the box's change handler).
  void TypeListing(const std::string& box, const std::string& text) { window.Type(box, text); }

  ui::headless::HeadlessPlatform platform;
  Tramolux editor;
  ui::headless::HeadlessWindow& window;
};

}  // namespace core
