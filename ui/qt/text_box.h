// Text boxes. Positions are byte offsets into Text() (UTF-8), where a line
// break is CR LF: two bytes. Setting the text puts the caret at 0; appending
// leaves the caret and the selection where they were. MaxLength limits only
// what the user types, in characters (text_limit_qt.h).
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "ui/qt/control_base.h"

namespace ui::qt {

// One-line text box.
class QtLineTextBox : public QtControl<TextBox> {
 public:
  QtLineTextBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Text(); }
  void SetCaption(const std::string& caption) override { SetText(caption); }
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void Append(const std::string& text) override;
  void Truncate(std::size_t length) override;
  std::size_t Length() const override;
  std::size_t Caret() const override;
  void SetCaret(std::size_t position) override;
  void MoveCaretToEnd() override;
  bool ScrolledAway() const override { return false; }
  std::size_t SelectionLength() const override;
  void Select(std::size_t start, std::size_t length) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  int MaxLength() const override { return max_length_; }

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  void SetLogicText(const QString& text);  // beyond the limit too

  QLineEdit* edit_;
  int max_length_;
  class CharacterLimit* limit_ = nullptr;
  QString shown_;  // the text after the last change
};

// Multi-line text box. Qt keeps paragraphs, not line breaks, so the box
// keeps the text exactly as it was set and appended (CR LF byte for byte)
// beside the document, and rebuilds it from the document only after the
// user edited. Append inserts at the end of the document and costs what it
// appends.
class QtMultiLineTextBox : public QtControl<TextBox> {
 public:
  QtMultiLineTextBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Text(); }
  void SetCaption(const std::string& caption) override { SetText(caption); }
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void Append(const std::string& text) override;
  void Truncate(std::size_t length) override;
  std::size_t Length() const override;
  std::size_t Caret() const override;
  void SetCaret(std::size_t position) override;
  void MoveCaretToEnd() override;
  bool ScrolledAway() const override { return scrolled_away_; }
  std::size_t SelectionLength() const override;
  void Select(std::size_t start, std::size_t length) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  int MaxLength() const override { return max_length_; }

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  // While one lives, the view moves for the logic, not for the user.
  struct LogicMovesView {
    explicit LogicMovesView(QtMultiLineTextBox& box) : box(box) { ++box.logic_moves_view_; }
    ~LogicMovesView() { --box.logic_moves_view_; }
    QtMultiLineTextBox& box;
  };
  void Sync() const;  // the kept text follows the user's edits
  // Drops what does not fit of the user's insertion of `added` units at
  // `position`; returns how many units went.
  int DropTyped(int position, int added);
  int ToDocument(std::size_t position) const;
  std::size_t FromDocument(int position) const;

  QPlainTextEdit* edit_;
  int max_length_;
  bool setting_ = false;        // the logic is changing the document
  int logic_moves_view_ = 0;    // LogicMovesView objects alive
  bool scrolled_away_ = false;  // by the user, from the end
  // MoveCaretToEnd showed the end: the view follows it as the document
  // grows (its layout comes later than the change) while the caret is there.
  bool keep_end_ = false;
  mutable bool edited_ = false;  // the user changed the document since the last Sync
  mutable std::string text_;
  // text_ is ASCII and its line breaks are all CR LF: a document position
  // then converts without walking the text.
  mutable bool simple_ = true;
};

}  // namespace ui::qt
