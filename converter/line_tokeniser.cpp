#include "converter/line_tokeniser.h"

#include <cctype>
#include <cstdint>

#include "converter/characters.h"
#include "converter/excerpt.h"
#include "converter/keywords.h"
#include "converter/spectrum_number.h"

namespace converter {

namespace {

constexpr char kNumberMarker = 0x0E;

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}

// A character of the listing (single-byte Latin-1, as the editor saves it)
// in the Spectrum's character set: its pound and copyright signs sit at
// 0x60 and 0x7F; any other byte from 0x80 up is the Spectrum's character of
// that code (a block graphic, a UDG or a keyword), as zmakebas takes it; a
// tab is a blank.
char SpectrumCharacter(char c) {
  switch (static_cast<unsigned char>(c)) {
    case '\t':
      return ' ';
    case 0xA3:
      return 0x60;
    case 0xA9:
      return 0x7F;
    default:
      return c;
  }
}

constexpr std::uint8_t kFirstUdg = 0x90;    // \a
constexpr std::uint8_t kFirstBlock = 0x80;  // "\  ", no quarter inked

// The quarters one character of a block graphic's drawing inks, on the
// left or the right half: "'" the top one, "." the bottom one, ":" both, a
// blank none; -1 for a character that draws none.
int BlockQuarters(char c, bool right) {
  const int top = right ? 1 : 2, bottom = right ? 4 : 8;
  switch (c) {
    case ' ':
      return 0;
    case '\'':
      return top;
    case '.':
      return bottom;
    case ':':
      return top + bottom;
    default:
      return -1;
  }
}

// The value of the number in \{...} as C's strtoul reads it with base 0,
// which zmakebas uses: blanks, a sign, then 0x and hex digits, 0 and octal
// ones, or decimal ones, as far as they go (none: 0); -1 beyond 255.
int CharacterCode(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '0') {
    base = 8;
    if (i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      base = 16;
      i += 2;
    }
  }
  unsigned value = 0;
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int digit = std::isdigit(c)    ? c - '0'
                      : std::isxdigit(c) ? std::tolower(c) - 'a' + 10
                                         : base;
    if (digit >= base) break;
    value = value * base + digit;
    if (value > 255) return -1;
  }
  return negative && value != 0 ? -1 : static_cast<int>(value);
}

std::string ControlProblem(char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto code = static_cast<unsigned char>(c);
  return std::string("it holds the control character 0x") + kHex[code >> 4] + kHex[code & 0xF] +
         ", which has no place in a listing";
}

class Tokeniser {
 public:
  // out null: the bytes are counted, not kept.
  Tokeniser(std::string_view text, std::string* out, std::size_t longest)
      : text_(text), out_(out), longest_(longest), written_(out ? out->size() : 0) {}

  std::string Run() {
    while (i_ < text_.size() && problem_.empty() && !Full()) Step();
    return problem_;
  }

  // The bytes appended, with those out held before.
  std::size_t Written() const { return written_; }

 private:
  // The DEF FN statement being read: its name, then its parameter list.
  enum class DefFn { kNone, kName, kParameters };

  void Step() {
    const char c = text_[i_];
    if (IsBlank(c)) {
      ++i_;
    } else if (IsControl(c)) {
      problem_ = ControlProblem(c);
    } else if (c == '"') {
      CopyString();
    } else if (c == '\\') {
      Escape();
      parameter_pending_ = false;
    } else if (IsLetter(c) || c == '<' || c == '>') {
      if (const KeywordMatch k = MatchKeyword(text_, i_); k.length > 0) {
        i_ += k.length;
        Token(k.token);
      } else if (IsLetter(c)) {
        CopyName();
      } else {
        Other(c);
      }
    } else if (const std::size_t end = NumeralEnd(text_, i_); end > i_) {
      Number(end);
    } else {
      Other(c);
    }
  }

  void Put(char c) {
    if (out_ != nullptr) *out_ += c;
    ++written_;
  }
  void Put(std::string_view bytes) {
    if (out_ != nullptr) out_->append(bytes);
    written_ += bytes.size();
  }

  void Token(std::uint8_t token) {
    Put(static_cast<char>(token));
    if (token == kTokenRem) {
      CopyRemark();
    } else if (token == kTokenBin) {
      Binary();
    } else if (token == kTokenThen) {
      NewStatement();
    } else if (token == kTokenDefFn) {
      def_fn_ = DefFn::kName;
    }
  }

  void NewStatement() {
    if (++statements_ > kMostStatements) {
      problem_ = "it has more than the " + std::to_string(kMostStatements) +
                 " statements a Spectrum line can hold (each \":\" and THEN starts one)";
    }
  }

  bool Full() const { return written_ > longest_; }

  // One character as it stands, or the escape it starts; true when it was
  // the character `stop`.
  bool CopyCharacter(char stop) {
    const char c = text_[i_];
    if (c == '\\') {
      Escape();
      return false;
    }
    if (IsControl(c)) problem_ = ControlProblem(c);
    Put(SpectrumCharacter(c));
    ++i_;
    return c == stop;
  }

  void CopyRemark() {
    if (i_ < text_.size() && text_[i_] == ' ') ++i_;
    while (i_ < text_.size() && problem_.empty() && !Full()) CopyCharacter('\0');
  }

  // From the opening quote to the closing one, or to the end of the line.
  void CopyString() {
    Put('"');
    ++i_;
    while (i_ < text_.size() && problem_.empty() && !Full() && !CopyCharacter('"')) {
    }
    parameter_pending_ = false;
  }

  // zmakebas's escapes, at the backslash: \a to \u (either case) the UDGs,
  // \ and a two-character drawing of blanks, "'", "." and ":" a block
  // graphic, \* the copyright sign, \{n} the byte n as it is (decimal, 0x
  // hex or 0 octal: a colour control code, say; not CR nor the number
  // marker), any other character that character (\\ a backslash, \@ an at
  // sign).
  void Escape() {
    const std::string_view rest = text_.substr(i_ + 1);
    if (rest.empty()) {  // nothing to escape: the backslash itself
      Put('\\');
      ++i_;
      return;
    }
    const char c = rest[0];
    if (IsLetter(c) && Upper(c) <= 'U') {
      Put(static_cast<char>(kFirstUdg + (Upper(c) - 'A')));
      i_ += 2;
    } else if (c == '*') {
      Put(static_cast<char>(0x7F));
      i_ += 2;
    } else if (BlockQuarters(c, false) >= 0) {
      const int right = rest.size() > 1 ? BlockQuarters(rest[1], true) : -1;
      if (right < 0) {
        problem_ = "the escape " + Quoted(text_.substr(i_, 3)) +
                   " is no block graphic (a backslash and two of blank, ', . and :)";
        return;
      }
      Put(static_cast<char>(kFirstBlock + BlockQuarters(c, false) + right));
      i_ += 3;
    } else if (c == '{') {
      const std::size_t close = rest.find('}');
      if (close == std::string_view::npos) {
        problem_ = "the escape \\{ has no closing } (\\{n} is the character of code n)";
        return;
      }
      const int code = CharacterCode(rest.substr(1, close - 1));
      const std::string escape = Quoted(text_.substr(i_, close + 2));
      if (code < 0) {
        problem_ = "the escape " + escape + " is no character code (they go from 0 to 255)";
        return;
      }
      // What zmakebas writes for these breaks the line on a Spectrum.
      if (code == '\r' || code == kNumberMarker) {
        problem_ = "the escape " + escape + " gives the code " + std::to_string(code) +
                   (code == '\r' ? ", which would end the line there"
                                 : ", which would hide the next five bytes as a number's");
        return;
      }
      Put(static_cast<char>(code));
      i_ += close + 2;
    } else {
      if (IsControl(c)) problem_ = ControlProblem(c);
      Put(SpectrumCharacter(c));
      i_ += 2;
    }
  }

  // A name: a letter, then letters and digits.
  void CopyName() {
    const std::size_t start = i_;
    while (i_ < text_.size() && (IsLetter(text_[i_]) || IsDigit(text_[i_]))) ++i_;
    Put(text_.substr(start, i_ - start));
    parameter_pending_ = def_fn_ == DefFn::kParameters;
  }

  void AppendForm(const NumberForm& form) {
    Put(kNumberMarker);
    for (std::uint8_t b : form) Put(static_cast<char>(b));
  }

  // A number as typed, then its hidden form.
  void Number(std::size_t end) {
    const std::string_view numeral = text_.substr(i_, end - i_);
    i_ = end;
    Put(numeral);
    const EncodedNumber number = EncodeDecimal(numeral);
    if (number.range == NumberRange::kTooBig) {
      problem_ = "the number " + Quoted(numeral) +
                 " is too big for a Spectrum (its numbers stay below 1.7E38)";
    } else if (number.range == NumberRange::kTooSmall) {
      problem_ = "the number " + Quoted(numeral) +
                 " is too small for a Spectrum (the smallest above 0 is about 2.94E-39)";
    }
    AppendForm(number.form);
    parameter_pending_ = false;
  }

  // The 0s and 1s after BIN (blanks between them are dropped, as a
  // Spectrum skips them), then the form of their value; none at all is 0.
  void Binary() {
    std::uint32_t value = 0;
    for (; i_ < text_.size() && (text_[i_] == '0' || text_[i_] == '1' || IsBlank(text_[i_]));
         ++i_) {
      if (IsBlank(text_[i_])) continue;
      value = value * 2 + (text_[i_] - '0');
      if (value > 0xFFFF) {
        problem_ = "BIN has more than 16 binary digits after its first 1 (it goes up to 65535)";
        return;
      }
      Put(text_[i_]);
    }
    AppendForm(SmallIntegerForm(static_cast<std::uint16_t>(value)));
  }

  void Other(char c) {
    if (c == ':') NewStatement();
    if (def_fn_ != DefFn::kNone) DefFnPunctuation(c);
    Put(SpectrumCharacter(c));
    ++i_;
  }

  // DEF FN f(x,y$)=...: the Spectrum's editor makes room for an argument
  // after each parameter name, before the "," or ")" that follows it.
  void DefFnPunctuation(char c) {
    if (def_fn_ == DefFn::kParameters && parameter_pending_ && (c == ',' || c == ')')) {
      AppendForm({});
    }
    parameter_pending_ = def_fn_ == DefFn::kParameters && c == '$' && parameter_pending_;
    if (c == '(' && def_fn_ == DefFn::kName) {
      def_fn_ = DefFn::kParameters;
    } else if (c == ')' || c == '=' || c == ':') {
      def_fn_ = DefFn::kNone;
    }
  }

  std::string_view text_;
  std::string* const out_;
  const std::size_t longest_;
  std::size_t written_;
  std::size_t i_ = 0;
  int statements_ = 1;
  DefFn def_fn_ = DefFn::kNone;
  bool parameter_pending_ = false;  // a parameter name was just read
  std::string problem_;
};

}  // namespace

std::string TokeniseStatements(std::string_view statements, std::string& out, std::size_t longest) {
  return Tokeniser(statements, &out, longest).Run();
}

StatementsLength MeasureStatements(std::string_view statements) {
  Tokeniser tokeniser(statements, nullptr, std::string::npos);
  std::string problem = tokeniser.Run();
  return {tokeniser.Written(), std::move(problem)};
}

}  // namespace converter
