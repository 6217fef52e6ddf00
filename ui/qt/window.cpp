#include "ui/qt/window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <stdexcept>

#include "ui/qt/control_factory.h"
#include "ui/qt/convert.h"
#include "ui/qt/handler.h"
#include "ui/qt/layout.h"
#include "ui/qt/menus.h"
#include "ui/shortcut.h"

namespace ui::qt {

void FormWidget::closeEvent(QCloseEvent* event) {
  if (on_close_request && !on_close_request()) {
    event->ignore();
    return;
  }
  event->accept();
  if (on_close_box) on_close_box();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    const bool escape = event->key() == Qt::Key_Escape;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((escape && on_escape && on_escape()) || (enter && on_enter && on_enter())) {
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (on_resized && event->size() != event->oldSize()) on_resized(event->size());
}

namespace {

// Moves `window` so that its frame is centred on the frame of `main`, inside
// the available area of the screen `main` is on. A window not shown yet has
// no frame of its own: it will get one like the main window's.
void CentreOn(QWidget& window, const QWidget& main) {
  if (!main.isVisible() || main.isMinimized() || main.screen() == nullptr) return;
  QSize outer = window.frameGeometry().size();
  if (outer == window.size()) outer += main.frameGeometry().size() - main.size();
  QRect place(QPoint(), outer);
  place.moveCenter(main.frameGeometry().center());
  const QRect area = main.screen()->availableGeometry();
  if (place.right() > area.right()) place.moveRight(area.right());
  if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
  if (place.left() < area.left()) place.moveLeft(area.left());
  if (place.top() < area.top()) place.moveTop(area.top());
  window.move(place.topLeft());  // a window's position is its frame's
}

}  // namespace

QtWindow::QtWindow(const WindowSpec& spec, FocusTracker& focus)
    : name_(spec.name),
      unload_(spec.unload),
      query_unload_(spec.query_unload),
      resized_(spec.resize),
      specs_(spec.controls),
      focus_(focus),
      widget_(std::make_unique<FormWidget>()) {
  widget_->setObjectName(ToQString(spec.name));
  widget_->setWindowTitle(ToQString(spec.caption));
  // A question that fails keeps the window, and whatever it holds, open.
  widget_->on_close_request = [this] { return !query_unload_ || RunQuery(query_unload_, false); };
  widget_->on_close_box = [this] { Closed(); };
  widget_->on_resized = [this](QSize size) { Resized(size); };
  const auto group_of = [this](const std::string& container) -> QButtonGroup& {
    return GroupOf(container);
  };
  escape_closes_ = spec.escape_closes;
  window_shortcuts_ = spec.shortcuts;
  for (const ControlSpec& control : spec.controls) {
    if (controls_.count(control.name) != 0) {
      throw std::logic_error("window " + name_ + " declares " + control.name + " twice");
    }
    auto core = control.kind == Kind::Menu || control.kind == Kind::MenuItem
                    ? CreateMenuControl(control)
                    : CreateControl(control, widget_.get(), focus_, group_of);
    order_.push_back(core.get());
    controls_.emplace(control.name, std::move(core));
  }
  shortcuts_ = new WindowShortcuts(name_, spec.shortcuts, spec.letter_keys, *widget_);
  for (const std::string& keys : entry_keys_) shortcuts_->Reserve(keys);
  // Esc and Enter reach the window when the control with the focus leaves them.
  widget_->on_escape = [this] {
    if (!escape_closes_) return false;
    widget_->close();  // as the close box: the close question first
    return true;
  };
  widget_->on_enter = [this] { return PressDefaultButton(); };
  for (ControlCore* control : order_) {
    QWidget* widget = control->Widget();
    if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) shortcuts_->Guard(*widget);
  }
  LayOut(*this);
}

std::unique_ptr<ControlCore> QtWindow::CreateMenuControl(const ControlSpec& spec) {
  if (menu_bar_ == nullptr) {
    menu_bar_ = new QMenuBar(widget_.get());
    menu_bar_->setObjectName("MenuBar");
  }
  if (spec.kind == Kind::Menu) return std::make_unique<QtMenu>(spec, *menu_bar_);
  auto* menu = dynamic_cast<QtMenu*>(Core(spec.container));
  if (menu == nullptr) {
    throw std::logic_error("window " + name_ + " declares the menu entry " + spec.name +
                           " outside a menu declared before it");
  }
  std::string keys;
  if (!spec.shortcut.empty()) {
    const std::optional<std::string> normal = NormalShortcut(spec.shortcut);
    if (!normal) {
      throw std::logic_error("window " + name_ + " declares a shortcut '" + spec.shortcut +
                             "' for " + spec.name + " that names no key combination");
    }
    keys = *normal;
  }
  bool windows = false;  // the window's shortcut, only shown at the entry
  for (const Shortcut& shortcut : window_shortcuts_) {
    windows = windows || (!keys.empty() && NormalShortcut(shortcut.keys) == keys);
  }
  if (!keys.empty() && !windows) entry_keys_.push_back(keys);
  return std::make_unique<QtMenuItem>(spec, *menu, keys, windows);
}

bool QtWindow::PressDefaultButton() {
  for (const ControlSpec& spec : specs_) {
    if (spec.kind != Kind::CommandButton || !spec.default_button) continue;
    auto* button = qobject_cast<QPushButton*>(Core(spec.name)->Widget());
    if (button == nullptr) return false;
    // Only Enter that no control took comes here: a multi-line box the user
    // types in keeps its own, a locked one leaves it to the window.
    if (button->isEnabled() && button->isVisibleTo(widget_.get())) button->click();
    return true;
  }
  return false;
}

QtWindow::~QtWindow() {
  // Nothing the widgets do while they are taken down reaches the logic.
  Silence();
  widget_->on_close_request = nullptr;
  widget_->on_close_box = nullptr;
  widget_->on_resized = nullptr;
  widget_->on_escape = nullptr;
  widget_->on_enter = nullptr;
  const FocusTracker::Quiet quiet(focus_);
  widget_.reset();
}

void QtWindow::Silence() {
  for (ControlCore* control : order_) control->Silence();
  shortcuts_->Silence();
  unload_ = nullptr;
  query_unload_ = nullptr;
  resized_ = nullptr;
}

std::string QtWindow::Caption() const {
  return ToStd(widget_->windowTitle());
}

void QtWindow::SetCaption(const std::string& caption) {
  widget_->setWindowTitle(ToQString(caption));
}

void QtWindow::Show(bool modal) {
  // Qt gives a window being shown a focus widget of its own choice; that is
  // no move of the logic's focus.
  const FocusTracker::Quiet quiet(focus_);
  const bool opening = !widget_->isVisible();
  const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (widget_->windowModality() != wanted) {
    // Qt takes a new modality only while the window is hidden.
    if (widget_->isVisible()) widget_->hide();
    widget_->setWindowModality(wanted);
  }
  if (opening && centred_on_ != nullptr) CentreOn(*widget_, *centred_on_->widget_);
  widget_->show();
  BringToFront();
}

void QtWindow::Hide() {
  const FocusTracker::Quiet quiet(focus_);
  widget_->hide();
}

bool QtWindow::IsShown() const {
  return widget_->isVisible();
}

void QtWindow::BringToFront() {
  widget_->raise();
  widget_->activateWindow();
}

void QtWindow::Close() {
  widget_->hide();
  Closed();
}

void QtWindow::Closed() {
  if (closing_) return;  // a Close from inside the unload handler
  closing_ = true;
  RunHandler(unload_);
  closing_ = false;
  if (closed_hook_) closed_hook_();
}

int QtWindow::Width() const {
  return widget_->frameGeometry().width();
}

int QtWindow::Height() const {
  return widget_->frameGeometry().height();
}

void QtWindow::Resize(int width, int height) {
  const QSize frame = widget_->frameGeometry().size() - widget_->geometry().size();
  const QSize inside(width - frame.width(), height - frame.height());
  // The size the logic asks for is no resize by the user; it may arrive later.
  asked_size_ = inside == widget_->size() ? QSize() : inside;
  widget_->resize(inside);
}

int QtWindow::InnerWidth() const {
  return widget_->width();
}

int QtWindow::InnerHeight() const {
  return widget_->height();
}

void QtWindow::Resized(QSize size) {
  if (size == asked_size_) {
    asked_size_ = QSize();
    return;
  }
  // Only a shown window is resized by its user (showing one lays it out).
  if (widget_->isVisible()) RunHandler(resized_);
}

Control* QtWindow::Find(const std::string& name) {
  ControlCore* core = Core(name);
  return core == nullptr ? nullptr : &core->Interface();
}

ControlCore* QtWindow::Core(const std::string& name) {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

const ControlSpec* QtWindow::Spec(const std::string& name) const {
  for (const ControlSpec& spec : specs_) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

QButtonGroup& QtWindow::GroupOf(const std::string& container) {
  QButtonGroup*& group = groups_[container];
  if (group == nullptr) group = new QButtonGroup(widget_.get());
  return *group;
}

}  // namespace ui::qt
