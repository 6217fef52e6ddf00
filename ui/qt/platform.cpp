#include "ui/qt/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImageReader>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

#include "ui/picture_decoder/picture_decoder.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/convert.h"
#include "ui/qt/message_box.h"
#include "ui/translated.h"

namespace ui::qt {

QtPlatform::QtPlatform() {
  QImageReader::setAllocationLimit(picture::kMemoryLimitMb);
}

QtPlatform::~QtPlatform() {
  // Later windows (dialogs) go first; every window silences its controls
  // before its widgets go.
  while (!windows_.empty()) windows_.pop_back();
}

Window& QtPlatform::CreateWindow(const WindowSpec& spec) {
  if (FindWindow(spec.name) != nullptr) {
    throw std::logic_error("a second window named " + spec.name);
  }
  auto window = std::make_unique<QtWindow>(Translated(spec), focus_);
  // The first window is the main one; the others open centred on it.
  if (!windows_.empty()) window->SetCentredOn(windows_.front().get());
  windows_.push_back(std::move(window));
  return *windows_.back();
}

Window* QtPlatform::FindWindow(const std::string& name) {
  return FindQtWindow(name);
}

QtWindow* QtPlatform::FindQtWindow(const std::string& name) {
  for (const auto& window : windows_) {
    if (window->Name() == name) return window.get();
  }
  return nullptr;
}

Answer QtPlatform::MessageBox(const std::string& text, const std::string& title, Buttons buttons,
                              Icon icon) {
  return ShowMessageBox(QApplication::activeWindow(), TranslatedMessage(text),
                        TranslatedMessage(title), buttons, icon);
}

void QtPlatform::ClearClipboard() {
  qt::ClearClipboard();
}
void QtPlatform::SetClipboardText(const std::string& text) {
  qt::SetClipboardText(text);
}
std::string QtPlatform::ClipboardText() const {
  return qt::ClipboardText();
}
void QtPlatform::SetClipboardPicture(const Image& picture) {
  qt::SetClipboardPicture(picture);
}
std::optional<Image> QtPlatform::ClipboardPicture() const {
  return qt::ClipboardPicture();
}

PictureRead QtPlatform::ReadPicture(const std::string& path) {
  return picture::Decode(path);
}

bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& working_folder) {
  QStringList list;
  for (const std::string& argument : arguments) list << ToQString(argument);
  return QProcess::startDetached(ToQString(program), list, ToQString(working_folder));
}

std::optional<Extent> QtPlatform::AvailableDisplayArea() const {
  if (display_area_) return display_area_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QRect area = screen->availableGeometry();
  return Extent{area.width(), area.height()};
}

std::string QtPlatform::ProgramFolder() const {
  return ToStd(QCoreApplication::applicationDirPath());
}

bool IsWebAddress(const std::string& address) {
  const QUrl url(ToQString(address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

bool QtPlatform::OpenWebPage(const std::string& address) {
  if (!IsWebAddress(address)) return false;
  return QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
}

void QtPlatform::ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

double QtPlatform::Random() {
  return static_cast<double>(random_() >> 11) * 0x1.0p-53;  // 53 random bits: [0, 1)
}

std::string SettingsFile() {
  return ToStd(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               "/plumio/plumio.ini");
}

// The file's path is worked out at each use, so that a test's
// XDG_CONFIG_HOME counts from the moment it is set.
std::optional<std::string> QtPlatform::Setting(const std::string& key) const {
  const QSettings settings(ToQString(SettingsFile()), QSettings::IniFormat);
  const QVariant value = settings.value(ToQString(key));
  if (!value.isValid()) return std::nullopt;
  return ToStd(value.toString());
}

void QtPlatform::SetSetting(const std::string& key, const std::string& value) {
  QSettings settings(ToQString(SettingsFile()), QSettings::IniFormat);
  settings.setValue(ToQString(key), ToQString(value));
  settings.sync();
}

}  // namespace ui::qt
