// A window built from its declaration: one top-level widget holding the
// controls, arranged by the window's layout.
#pragma once

#include <QButtonGroup>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform.h"
#include "ui/qt/control_base.h"
#include "ui/qt/focus.h"
#include "ui/qt/shortcuts.h"

namespace ui::qt {

// The top-level widget; its close box (and Alt+F4, and the session ending,
// which Qt turns into close events) asks the close question, then closes the
// window as Close() does.
class FormWidget : public QWidget {
 public:
  std::function<bool()> on_close_request;  // false keeps the window open
  std::function<void()> on_close_box;
  std::function<void(QSize)> on_resized;  // the inside took this size
  // Esc and Enter that no control of the window took; true when used.
  std::function<bool()> on_escape;
  std::function<bool()> on_enter;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class QtWindow : public Window {
 public:
  // `focus` is the platform's; a repeated control name is a fault (std::logic_error).
  QtWindow(const WindowSpec& spec, FocusTracker& focus);
  ~QtWindow() override;
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  const std::string& Name() const override { return name_; }
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void Show(bool modal) override;
  void Hide() override;
  bool IsShown() const override;
  void BringToFront() override;
  void Close() override;
  int Width() const override;
  int Height() const override;
  void Resize(int width, int height) override;
  int InnerWidth() const override;
  int InnerHeight() const override;
  Control* Find(const std::string& name) override;
  void Silence() override;

  QWidget& Widget() { return *widget_; }
  // The controls in the order of the declaration.
  const std::vector<ControlCore*>& Controls() const { return order_; }
  ControlCore* Core(const std::string& name);
  const ControlSpec* Spec(const std::string& name) const;
  // Runs after every closing, after the unload handler (main() quits here).
  void SetClosedHook(std::function<void()> hook) { closed_hook_ = std::move(hook); }
  // Each time this window opens (is shown from hidden) while `main` is
  // shown, it opens centred on `main`, kept inside the available area of
  // its screen. Without (nullptr, the main window's own case) the window
  // system places it.
  void SetCentredOn(const QtWindow* main) { centred_on_ = main; }
  // The window's menu bar; nullptr when it declares no menu.
  QMenuBar* MenuBar() const { return menu_bar_; }

 private:
  void Closed();
  void Resized(QSize size);
  // Builds a menu or menu entry of the declaration into the menu bar.
  std::unique_ptr<ControlCore> CreateMenuControl(const ControlSpec& spec);
  bool PressDefaultButton();
  QButtonGroup& GroupOf(const std::string& container);

  std::string name_;
  std::function<void()> unload_;
  std::function<bool()> query_unload_;
  std::function<void()> closed_hook_;
  const QtWindow* centred_on_ = nullptr;
  std::function<void()> resized_;
  QSize asked_size_;  // the inside size Resize asked for, until it arrives
  bool closing_ = false;
  std::vector<ControlSpec> specs_;
  FocusTracker& focus_;
  std::map<std::string, std::unique_ptr<ControlCore>> controls_;
  std::vector<ControlCore*> order_;
  std::unique_ptr<FormWidget> widget_;           // taken down before the controls
  std::map<std::string, QButtonGroup*> groups_;  // children of the widget
  WindowShortcuts* shortcuts_ = nullptr;         // a child of the widget
  QMenuBar* menu_bar_ = nullptr;                 // a child of the widget
  std::vector<std::string> entry_keys_;          // the menu entries' own shortcuts
  std::vector<Shortcut> window_shortcuts_;       // while the controls are built
  bool escape_closes_ = false;
};

}  // namespace ui::qt
