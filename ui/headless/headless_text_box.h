// The headless text box, one-line or multi-line: the text byte for byte
// (CR LF stays CR LF), caret and selection as byte offsets into Text().
#pragma once

#include <cstddef>
#include <string>

#include "ui/headless/headless_control.h"

namespace ui::headless {

class HeadlessTextBox final : public Basic<ui::TextBox> {
 public:
  // Starts with the caption as its text, at its declared font size (8.25
  // points when it gives none).
  HeadlessTextBox(HeadlessWindow& window, const ControlSpec& spec);

  // A text box's caption is its text.
  std::string Caption() const override { return text_; }
  void SetCaption(const std::string& caption) override { SetText(caption); }

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;  // caret to 0, no selection
  void Append(const std::string& text) override;   // caret and selection stay
  void Truncate(std::size_t length) override;
  std::size_t Length() const override { return text_.size(); }
  std::size_t Caret() const override { return caret_; }
  void SetCaret(std::size_t position) override;
  void MoveCaretToEnd() override {
    SetCaret(text_.size());
    scrolled_away_ = false;
  }
  bool ScrolledAway() const override { return scrolled_away_; }
  std::size_t SelectionLength() const override { return selection_; }
  void Select(std::size_t start, std::size_t length) override;
  double FontSize() const override { return font_size_; }
  void SetFontSize(double points) override { font_size_ = points; }
  int MaxLength() const override { return spec_.max_length; }

  std::string SelectedText() const { return text_.substr(caret_, selection_); }

  // What a user typing `text` leaves in the box: cut at MaxLength()
  // characters (ui/text_limit.h), never inside one.
  std::string Typed(const std::string& text) const;
  // The user's insertion at the caret (a keystroke, a paste): `text`
  // replaces the selection, or goes in at the caret, as far as it fits
  // MaxLength(), and the caret follows it. False when nothing changed.
  bool Insert(const std::string& text);
  // The user scrolls a multi-line box's view to the start of its text, or
  // back to its end.
  void ScrollByUser(bool to_end) { scrolled_away_ = !to_end && spec_.multi_line; }

 private:
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t selection_ = 0;
  bool scrolled_away_ = false;
  double font_size_;
};

}  // namespace ui::headless
