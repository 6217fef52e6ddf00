#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/qt/text_box.h"
#include "ui/qt/text_limit_qt.h"
#include "ui/qt/text_positions.h"

namespace ui::qt {

QtLineTextBox::QtLineTextBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QLineEdit(parent), focus),
      edit_(static_cast<QLineEdit*>(widget_)),
      max_length_(spec.max_length) {
  if (max_length_ > 0) {
    limit_ = new CharacterLimit(max_length_, edit_);
    edit_->setValidator(limit_);
  }
  if (spec.centred) edit_->setAlignment(Qt::AlignCenter);
  edit_->setReadOnly(spec.locked);
  // The logic keeps the history of what the user does (WindowSpec::shortcuts):
  // the box's menu offers no undo or redo of its own.
  edit_->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(edit_, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
    QMenu* menu = edit_->createStandardContextMenu();
    // The entries are known by the keys they show, whatever the language.
    const auto shows = [](const QAction* action, QKeySequence::StandardKey key) {
      return action->text().endsWith('\t' + QKeySequence(key).toString(QKeySequence::NativeText));
    };
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
      if (!shows(actions[i], QKeySequence::Undo) && !shows(actions[i], QKeySequence::Redo)) {
        continue;
      }
      menu->removeAction(actions[i]);
      // The separator that followed the undo entries goes with them.
      if (i + 1 < actions.size() && actions[i + 1]->isSeparator() &&
          menu->actions().indexOf(actions[i + 1]) == 0) {
        menu->removeAction(actions[i + 1]);
      }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(edit_->mapToGlobal(at));
  });
  SetLogicText(ToQString(spec.caption));
  // textEdited comes from the user only; setText does not send it. A
  // keystroke the limit dropped leaves the text as it was: no change.
  QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    Run(on_.change);
  });
  ApplyStartColours();
}

std::string QtLineTextBox::Text() const {
  return ToStd(edit_->text());
}

void QtLineTextBox::SetLogicText(const QString& text) {
  if (limit_ != nullptr) limit_->SetLogicSetting(true);
  edit_->setText(text);
  if (limit_ != nullptr) limit_->SetLogicSetting(false);
  shown_ = edit_->text();
}

void QtLineTextBox::SetText(const std::string& text) {
  const QSignalBlocker quiet(edit_);
  SetLogicText(ToQString(text));
  edit_->setCursorPosition(0);
}

void QtLineTextBox::Append(const std::string& text) {
  const QSignalBlocker quiet(edit_);
  const int position = edit_->cursorPosition();
  const int start = edit_->selectionStart();
  const int length = edit_->selectionLength();
  SetLogicText(edit_->text() + ToQString(text));
  if (start >= 0) {
    edit_->setSelection(start, length);
  } else {
    edit_->setCursorPosition(position);
  }
}

void QtLineTextBox::Truncate(std::size_t length) {
  const std::string text = ToStd(edit_->text());
  if (length >= text.size()) return;
  const QSignalBlocker quiet(edit_);
  const int position = edit_->cursorPosition();
  SetLogicText(ToQString(text.substr(0, length)));
  edit_->setCursorPosition(std::min(position, static_cast<int>(edit_->text().size())));
}

std::size_t QtLineTextBox::Length() const {
  return Text().size();
}

std::size_t QtLineTextBox::Caret() const {
  return Utf8Offset(edit_->text(), edit_->cursorPosition());
}

void QtLineTextBox::SetCaret(std::size_t position) {
  edit_->deselect();
  edit_->setCursorPosition(Utf16Position(Text(), position));
}

void QtLineTextBox::MoveCaretToEnd() {
  edit_->deselect();
  edit_->end(false);
}

std::size_t QtLineTextBox::SelectionLength() const {
  return static_cast<std::size_t>(edit_->selectedText().toUtf8().size());
}

void QtLineTextBox::Select(std::size_t start, std::size_t length) {
  const std::string text = Text();
  start = std::min(start, text.size());
  length = std::min(length, text.size() - start);
  const int from = Utf16Position(text, start);
  edit_->setSelection(from, Utf16Position(text, start + length) - from);
}

double QtLineTextBox::FontSize() const {
  return edit_->font().pointSizeF();
}

void QtLineTextBox::SetFontSize(double points) {
  QFont font = edit_->font();
  font.setPointSizeF(points);
  edit_->setFont(font);
}

}  // namespace ui::qt
