#include "ui/qt/shortcuts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/qt/handler.h"
#include "ui/shortcut.h"

namespace ui::qt {

namespace {

// The combination a key event stands for, as a shortcut would see it.
QKeySequence Pressed(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
}

}  // namespace

QKeySequence ToKeySequence(const std::string& normal) {
  // Enter is the main one, which Qt calls Return (its Enter is the keypad's).
  if (normal == "Enter" || normal.ends_with("+Enter")) {
    return QKeySequence::fromString(
        QString::fromStdString(normal.substr(0, normal.size() - 5) + "Return"),
        QKeySequence::PortableText);
  }
  // Qt spells these keys as their signs.
  for (const auto& [word, sign] : {std::pair{"+Plus", "++"}, std::pair{"+Minus", "+-"}}) {
    const std::string w(word);
    if (normal.size() > w.size() && normal.ends_with(w)) {
      return QKeySequence::fromString(
          QString::fromStdString(normal.substr(0, normal.size() - w.size()) + sign),
          QKeySequence::PortableText);
    }
  }
  return QKeySequence::fromString(QString::fromStdString(normal), QKeySequence::PortableText);
}

WindowShortcuts::WindowShortcuts(const std::string& window_name,
                                 const std::vector<Shortcut>& shortcuts,
                                 const std::vector<Shortcut>& letter_keys, QWidget& window)
    : QObject(&window), window_name_(window_name) {
  for (const Shortcut& letter_key : letter_keys) {
    const std::optional<std::string> letter = NormalLetterKey(letter_key.keys);
    if (!letter) {
      throw std::logic_error("window " + window_name + " declares a letter key '" +
                             letter_key.keys + "' that is no letter");
    }
    const QKeySequence keys = ToKeySequence(*letter);
    for (const QKeySequence& other : letters_) {
      if (other == keys) {
        throw std::logic_error("window " + window_name + " declares the letter key " + *letter +
                               " twice");
      }
    }
    letters_.push_back(keys);
    auto* qt_shortcut = new QShortcut(keys, &window);
    qt_shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(qt_shortcut, &QShortcut::activated, this,
                     [this, handler = letter_key.handler] {
                       if (!silenced_) RunHandler(handler);
                     });
  }
  for (const Shortcut& shortcut : shortcuts) {
    const std::optional<std::string> normal = NormalShortcut(shortcut.keys);
    if (!normal) {
      throw std::logic_error("window " + window_name + " declares a shortcut '" + shortcut.keys +
                             "' that names no key combination");
    }
    const QKeySequence keys = ToKeySequence(*normal);
    for (const QKeySequence& other : keys_) {
      if (other == keys) {
        throw std::logic_error("window " + window_name + " declares the shortcut " + *normal +
                               " twice");
      }
    }
    keys_.push_back(keys);
    handlers_.push_back(shortcut.handler);
    auto* qt_shortcut = new QShortcut(keys, &window);
    qt_shortcut->setContext(Qt::WindowShortcut);
    const std::size_t index = handlers_.size() - 1;
    QObject::connect(qt_shortcut, &QShortcut::activated, this,
                     [this, index] { RunHandler(handlers_[index]); });
  }
}

void WindowShortcuts::Reserve(const std::string& normal) {
  const QKeySequence keys = ToKeySequence(normal);
  for (const QKeySequence& other : keys_) {
    if (other == keys) {
      throw std::logic_error("window " + window_name_ + " declares the shortcut " + normal +
                             " twice");
    }
  }
  keys_.push_back(keys);
}

void WindowShortcuts::Guard(QWidget& control) {
  control.installEventFilter(this);
}

void WindowShortcuts::Silence() {
  for (auto& handler : handlers_) handler = nullptr;
  silenced_ = true;
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
    return QObject::eventFilter(watched, event);
  }
  auto& key = static_cast<QKeyEvent&>(*event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Not overridden: the window's shortcut runs instead of the control's key.
    const QKeySequence pressed = Pressed(key);
    for (const QKeySequence& letter : letters_) {
      if (letter != pressed) continue;
      // A text box the user types in takes the letter; elsewhere the key runs.
      const auto* line = qobject_cast<const QLineEdit*>(watched);
      const auto* plain = qobject_cast<const QPlainTextEdit*>(watched);
      const bool typing =
          (line != nullptr && !line->isReadOnly()) || (plain != nullptr && !plain->isReadOnly());
      if (typing) {
        event->accept();
      } else {
        event->ignore();
      }
      return true;
    }
    for (const QKeySequence& keys : keys_) {
      if (keys == pressed) {
        event->ignore();
        return true;
      }
    }
    return false;
  }
  // Undo and redo keys that no shortcut took: no history of the control's own.
  return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
}

}  // namespace ui::qt
