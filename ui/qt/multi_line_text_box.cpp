#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/qt/text_box.h"
#include "ui/qt/text_limit_qt.h"
#include "ui/qt/text_positions.h"

namespace ui::qt {

namespace {

// The document takes every CR LF, lone CR and lone LF as one paragraph
// break; give it LF only, so that it never has to guess.
QString ForDocument(const std::string& text) {
  QString q = ToQString(text);
  q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// ASCII with CR LF line breaks only. `before` is the character in front of
// `text`, so that a CR LF split over two appends still counts as one.
bool AsciiWithCrLfBreaks(const std::string& text, char before) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return false;
    if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    if (c == '\n' && (i == 0 ? before : text[i - 1]) != '\r') return false;
  }
  return true;
}

bool CrLfAt(const std::string& text, std::size_t i) {
  return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

// One document position further on from byte i: CR LF is one paragraph
// break, a four-byte sequence two UTF-16 units.
void StepOnePosition(const std::string& text, std::size_t& i, int& document) {
  if (CrLfAt(text, i)) {
    i += 2;
    document += 1;
    return;
  }
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
  i += length;
  document += length == 4 ? 2 : 1;
}

}  // namespace

QtMultiLineTextBox::QtMultiLineTextBox(const ControlSpec& spec, QWidget* parent,
                                       FocusTracker& focus)
    : QtControl(spec, new QPlainTextEdit(parent), focus),
      edit_(static_cast<QPlainTextEdit*>(widget_)),
      max_length_(spec.max_length) {
  edit_->setTabChangesFocus(true);
  // The logic keeps the history of what the user does (WindowSpec::shortcuts).
  edit_->setUndoRedoEnabled(false);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Whole lines are laid out once each, never broken up again at every
  // resize: a pasted line of a megabyte stays one line.
  if (spec.whole_lines) edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Every move of the view the logic does not make is the user's (the
  // wheel, the scroll bar, the caret keys, a resize).
  QScrollBar* bar = edit_->verticalScrollBar();
  QObject::connect(bar, &QScrollBar::valueChanged, edit_, [this, bar](int value) {
    if (logic_moves_view_ > 0) return;
    scrolled_away_ = value < bar->maximum();
    if (scrolled_away_) keep_end_ = false;
  });
  QObject::connect(bar, &QScrollBar::rangeChanged, edit_, [this, bar](int, int maximum) {
    if (!keep_end_ || scrolled_away_ || !edit_->textCursor().atEnd()) return;
    const LogicMovesView logic(*this);
    bar->setValue(maximum);
  });
  edit_->setReadOnly(spec.locked);
  SetText(spec.caption);
  QObject::connect(edit_->document(), &QTextDocument::contentsChange,
                   [this](int position, int removed, int added) {
                     if (setting_ || (removed == 0 && added == 0)) return;
                     if (max_length_ > 0) added -= DropTyped(position, added);
                     if (removed == 0 && added == 0) return;  // nothing fitted
                     edited_ = true;
                     Run(on_.change);
                   });
  ApplyStartColours();
}

int QtMultiLineTextBox::DropTyped(int position, int added) {
  QString text = edit_->toPlainText();
  int end = position + added;
  const int dropped = DropOverflow(text, position, end, max_length_);
  if (dropped == 0) return 0;
  setting_ = true;
  QTextCursor cursor(edit_->document());
  cursor.setPosition(end);
  cursor.setPosition(end + dropped, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  setting_ = false;
  return dropped;
}

void QtMultiLineTextBox::Sync() const {
  if (!edited_) return;
  QString text = edit_->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  text_ = ToStd(text);
  simple_ = AsciiWithCrLfBreaks(text_, 0);
  edited_ = false;
}

std::string QtMultiLineTextBox::Text() const {
  Sync();
  return text_;
}

void QtMultiLineTextBox::SetText(const std::string& text) {
  const LogicMovesView logic(*this);
  scrolled_away_ = keep_end_ = false;
  setting_ = true;
  edit_->setPlainText(ForDocument(text));
  setting_ = false;
  QTextCursor start = edit_->textCursor();
  start.movePosition(QTextCursor::Start);
  edit_->setTextCursor(start);
  text_ = text;
  simple_ = AsciiWithCrLfBreaks(text_, 0);
  edited_ = false;
}

void QtMultiLineTextBox::Append(const std::string& text) {
  if (text.empty()) return;
  const LogicMovesView logic(*this);
  Sync();
  const char before = text_.empty() ? 0 : text_.back();
  QString for_document = ForDocument(text);
  // A CR already ended the last paragraph: its LF must not start another.
  if (before == '\r' && text.front() == '\n') for_document.remove(0, 1);
  // Plain numbers: a QTextCursor would itself move along with the insertion.
  const int anchor = edit_->textCursor().anchor();
  const int position = edit_->textCursor().position();
  setting_ = true;
  QTextCursor end(edit_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(for_document);
  setting_ = false;
  // A caret at the end would have moved along with the new text. Putting it
  // back would show it: a user reading elsewhere keeps the view.
  const QTextCursor now = edit_->textCursor();
  if (now.position() != position || now.anchor() != anchor) {
    QScrollBar* bar = edit_->verticalScrollBar();
    const int top = bar->value();
    QTextCursor kept(edit_->document());
    kept.setPosition(anchor);
    kept.setPosition(position, QTextCursor::KeepAnchor);
    edit_->setTextCursor(kept);
    if (scrolled_away_) bar->setValue(top);
  }
  simple_ = simple_ && AsciiWithCrLfBreaks(text, before);
  text_ += text;
}

// The document units of the cut tail are counted from the end, so that the
// cut costs what it cuts. A cut between the CR and the LF of a line break
// keeps the paragraph break, as a CR appended alone makes one.
void QtMultiLineTextBox::Truncate(std::size_t length) {
  const LogicMovesView logic(*this);
  Sync();
  if (length >= text_.size()) return;
  std::size_t i = length;
  if (length > 0 && text_[length - 1] == '\r' && text_[length] == '\n') ++i;
  int tail = 0;
  while (i < text_.size()) StepOnePosition(text_, i, tail);
  const int end = edit_->document()->characterCount() - 1;
  QTextCursor cut(edit_->document());
  cut.setPosition(end - tail);
  cut.setPosition(end, QTextCursor::KeepAnchor);
  setting_ = true;
  cut.removeSelectedText();
  setting_ = false;
  text_.resize(length);
}

std::size_t QtMultiLineTextBox::Length() const {
  Sync();
  return text_.size();
}

int QtMultiLineTextBox::ToDocument(std::size_t position) const {
  if (position >= text_.size()) return edit_->document()->characterCount() - 1;
  std::size_t i = 0;
  int document = 0;
  while (i < position) StepOnePosition(text_, i, document);
  return document;
}

std::size_t QtMultiLineTextBox::FromDocument(int position) const {
  if (simple_) {
    // Every paragraph break before the position stands for two bytes.
    return position + edit_->document()->findBlock(position).blockNumber();
  }
  std::size_t i = 0;
  int document = 0;
  while (document < position && i < text_.size()) StepOnePosition(text_, i, document);
  return std::min(i, text_.size());
}

std::size_t QtMultiLineTextBox::Caret() const {
  Sync();
  return FromDocument(edit_->textCursor().position());
}

void QtMultiLineTextBox::SetCaret(std::size_t position) {
  const LogicMovesView logic(*this);
  keep_end_ = false;
  Sync();
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(ToDocument(position));
  edit_->setTextCursor(cursor);
}

void QtMultiLineTextBox::MoveCaretToEnd() {
  const LogicMovesView logic(*this);
  QTextCursor cursor = edit_->textCursor();
  cursor.movePosition(QTextCursor::End);
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
  QScrollBar* bar = edit_->verticalScrollBar();
  bar->setValue(bar->maximum());
  // Lines kept whole may be wider than the box: the last one is shown from
  // its start, where its number is.
  edit_->horizontalScrollBar()->setValue(0);
  scrolled_away_ = false;
  keep_end_ = true;
}

std::size_t QtMultiLineTextBox::SelectionLength() const {
  Sync();
  const QTextCursor cursor = edit_->textCursor();
  return FromDocument(cursor.selectionEnd()) - FromDocument(cursor.selectionStart());
}

void QtMultiLineTextBox::Select(std::size_t start, std::size_t length) {
  Sync();
  start = std::min(start, text_.size());
  length = std::min(length, text_.size() - start);
  const LogicMovesView logic(*this);
  keep_end_ = false;
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(ToDocument(start));
  cursor.setPosition(ToDocument(start + length), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

double QtMultiLineTextBox::FontSize() const {
  return edit_->font().pointSizeF();
}

void QtMultiLineTextBox::SetFontSize(double points) {
  QFont font = edit_->font();
  font.setPointSizeF(points);
  edit_->setFont(font);
}

}  // namespace ui::qt
