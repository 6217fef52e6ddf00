// MaxLength on Qt text boxes: the limit counts characters (code points: a
// surrogate pair is one) and applies to what the user types, pastes or
// composes, never to what the logic sets or appends. What does not fit is
// dropped from the end of the insertion, whole characters only.
#pragma once

#include <QString>
#include <QValidator>

namespace ui::qt {

// The characters of a QString: a surrogate pair counts once.
int CharacterCount(const QString& text);

// Removes characters ending at `end` (a UTF-16 position), going back no
// further than `start`, until `text` holds at most `limit` characters;
// `end` moves back with them. Returns how many UTF-16 units went.
int DropOverflow(QString& text, int start, int& end, int limit);

// The validator of a one-line box: trims each edit of the user to the limit.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int& position) const override;
  // QLineEdit validates what setText sets too; the logic's texts pass.
  void SetLogicSetting(bool setting) { logic_setting_ = setting; }

 private:
  int limit_;
  bool logic_setting_ = false;
};

}  // namespace ui::qt
