// The Qt 6 Widgets window system. A QApplication must exist before the
// platform is made and outlive it.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "ui/platform.h"
#include "ui/qt/focus.h"
#include "ui/qt/window.h"

namespace ui::qt {

class QtPlatform : public Platform {
 public:
  // Sets the decoders' memory limit (ui::picture::kMemoryLimitMb) for the
  // whole program, the clipboard's pictures included.
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // Window names are unique: a second window of the same name is a fault
  // (std::logic_error). The first window made is the main window: every
  // later one opens centred on it while it is shown.
  Window& CreateWindow(const WindowSpec& spec) override;
  Window* FindWindow(const std::string& name) override;
  QtWindow* FindQtWindow(const std::string& name);

  Answer MessageBox(const std::string& text, const std::string& title, Buttons buttons,
                    Icon icon) override;

  void ClearClipboard() override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() const override;
  void SetClipboardPicture(const Image& picture) override;
  std::optional<Image> ClipboardPicture() const override;

  // Through the picture decoder that the headless platform uses too.
  PictureRead ReadPicture(const std::string& path) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& working_folder) override;
  // The folder of the running program file.
  std::string ProgramFolder() const override;
  // The primary screen's, unless SetAvailableDisplayArea gave another (a
  // test of a display of another size).
  std::optional<Extent> AvailableDisplayArea() const override;
  void SetAvailableDisplayArea(std::optional<Extent> area) { display_area_ = area; }
  bool OpenWebPage(const std::string& address) override;
  void ProcessPendingEvents() override;
  double Random() override;  // the standard library's generator, seeded by the system
  // In SettingsFile(), written through at once.
  std::optional<std::string> Setting(const std::string& key) const override;
  void SetSetting(const std::string& key, const std::string& value) override;

 private:
  std::optional<Extent> display_area_;
  FocusTracker focus_;  // one holder of the focus for every window
  std::vector<std::unique_ptr<QtWindow>> windows_;
  std::mt19937_64 random_{std::random_device{}()};
};

// The settings' ini file: plumio/plumio.ini in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), as the environment says now.
std::string SettingsFile();

// Whether `address` is one the editor hands to the browser: http or https.
bool IsWebAddress(const std::string& address);

}  // namespace ui::qt
