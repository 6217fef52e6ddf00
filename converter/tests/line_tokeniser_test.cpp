/*
 * Checks the bytes that Spectrum BASIC statements are stored as, and the messages for text that is
 * refused. The table tests pair a statement with its expected bytes in a readable notation:
 * Tokenised runs the tokeniser and expects no problem, Spell turns the notation into bytes, and
 * the two strings are compared. Spell asks MatchKeyword for token values, so the rows name
 * keywords and hold no token numbers. Refusals are matched on a part of the message, and the last
 * test covers the length limit that ends the work early.
 */
#include "converter/line_tokeniser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "converter/keywords.h"

namespace converter {
namespace {

// Expected bytes in a short notation: {KEYWORD} is its token, [n] the number
// marker and small-integer form of n, [XX XX XX XX XX] the marker and those
// five bytes, [slot] a DEF FN parameter's marker and five zeros; any other
// character stands for itself.
std::string Spell(std::string_view notation) {
  // The notation has no way to write a literal {, or [, since both open a group. A row that needs
  // such a byte would first need a new form here.
  std::string bytes;
  for (std::size_t i = 0; i < notation.size(); ++i) {
    const char c = notation[i];
    if (c == '{') {
      const std::size_t close = notation.find('}', i);
      const std::string_view keyword = notation.substr(i + 1, close - i - 1);
      const KeywordMatch k = MatchKeyword(keyword, 0);
      // Catches a misspelt keyword in a table: MatchKeyword must use up the whole text between the
      // braces, not just the start of it.
      EXPECT_EQ(k.length, keyword.size()) << keyword;
      bytes += static_cast<char>(k.token);
      // Leaves i on the closing brace, which the loop's own ++i then steps over.
      i = close;
    } else if (c == '[') {
      const std::size_t close = notation.find(']', i);
      const std::string inside(notation.substr(i + 1, close - i - 1));
      bytes += '\x0E';
      if (inside == "slot") {
        // The length is given because the bytes are zeros, which a plain literal would end at.
        bytes += std::string(5, '\0');
      } else if (inside.size() == 14) {
        // Five pairs of hex digits with four blanks between them make the 14 characters, so the
        // pairs start at 0, 3, 6, 9 and 12. A whole number in brackets must therefore not be 14
        // characters long.
        for (std::size_t b = 0; b < 14; b += 3) {
          bytes += static_cast<char>(std::stoi(inside.substr(b, 2), nullptr, 16));
        }
      } else {
        const int n = std::stoi(inside);
        // Small-integer form: zero, sign, low byte, high byte, zero. 9000 is 0x2328, so [9000]
        // gives 00 00 28 23 00. The sign byte stays zero because a minus in a listing is a
        // character of its own before the number, as in -3[3]. The brace list keeps the zero
        // bytes.
        bytes +=
            std::string{'\0', '\0', static_cast<char>(n & 0xFF), static_cast<char>(n >> 8), '\0'};
      }
      i = close;
    } else {
      bytes += c;
    }
  }
  return bytes;
}

std::string Tokenised(std::string_view statements) {
  std::string out;
  const std::string problem = TokeniseStatements(statements, out);
  // An EXPECT rather than an ASSERT, so a refused row still returns its bytes and the rest of the
  // table is run.
  EXPECT_EQ(problem, "") << statements;
  return out;
}

TEST(TokeniseStatements, StoresLinesAsTheEditorWritesThem) {
  // Blanks around keywords, commas and colons are dropped, but a colon that ends the line is kept.
  // After REM the text is kept as it is, less one blank, so the PRINT in the remark gets no token
  // and the 1.01 no number form. The digits of a number stay in front of its form, also for BIN,
  // where 01000010 is followed by the form of 66.
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"PLOT 12,30: DRAW 5,-3: DRAW 0,4", "{PLOT}12[12],30[30]:{DRAW}5[5],-3[3]:{DRAW}0[0],4[4]"},
      {"PLOT 10,165: DRAW 20,-5:  PLOT 40,150: DRAW 5,5: ",
       "{PLOT}10[10],165[165]:{DRAW}20[20],-5[5]:{PLOT}40[40],150[150]:{DRAW}5[5],5[5]:"},
      {"PLOT 10,155: DRAW 0,-40: DRAW  40,0: DRAW 0, 40: DRAW -40,0",
       "{PLOT}10[10],155[155]:{DRAW}0[0],-40[40]:{DRAW}40[40],0[0]:{DRAW}0[0],40[40]:"
       "{DRAW}-40[40],0[0]"},
      {"CIRCLE 100,80,20", "{CIRCLE}100[100],80[80],20[20]"},
      {"PLOT 3,40: DRAW 12,0:PLOT 3,41: DRAW 12,0: ",
       "{PLOT}3[3],40[40]:{DRAW}12[12],0[0]:{PLOT}3[3],41[41]:{DRAW}12[12],0[0]:"},
      {"FOR U=0 TO 1 STEP 2: PLOT 12+U,164: NEXT U",
       "{FOR}U=0[0]{TO}1[1]{STEP}2[2]:{PLOT}12[12]+U,164[164]:{NEXT}U"},
      {"FOR U=0 TO -8 STEP -3: PLOT 120+U,75: NEXT U",
       "{FOR}U=0[0]{TO}-8[8]{STEP}-3[3]:{PLOT}120[120]+U,75[75]:{NEXT}U"},
      {"POKE USR CHR$(145)+1,BIN 01000010", "{POKE}{USR}{CHR$}(145[145])+1[1],{BIN}01000010[66]"},
      {"POKE USR CHR$(164),255", "{POKE}{USR}{CHR$}(164[164]),255[255]"},
      {"POKE USR \"a\"+0,BIN 00111100", "{POKE}{USR}\"a\"+0[0],{BIN}00111100[60]"},
      {"REM GDU EN CARACTER GRAFICO B", "{REM}GDU EN CARACTER GRAFICO B"},
      {"REM ** Codigo BASIC generado por Plumio 1.01: PRINT **",
       "{REM}** Codigo BASIC generado por Plumio 1.01: PRINT **"},
      {"PAPER 7: BRIGHT 1: BORDER 1: INK 0: BRIGHT 1: CLS",
       "{PAPER}7[7]:{BRIGHT}1[1]:{BORDER}1[1]:{INK}0[0]:{BRIGHT}1[1]:{CLS}"},
      {"BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS",
       "{BORDER}1[1]:{PAPER}7[7]:{BRIGHT}1[1]:{INK}0[0]:{CLS}"},
      {"LET ra=10: LET ds=10: LET x=128: LET y=88: GOSUB 9000",
       "{LET}ra=10[10]:{LET}ds=10[10]:{LET}x=128[128]:{LET}y=88[88]:{GO SUB}9000[9000]"},
      {"FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), y-(INT(ra/2))+INT(RND*ra): NEXT n: RETURN",
       "{FOR}n=1[1]{TO}ds:{PLOT}x-({INT}(ra/2[2]))+{INT}({RND}*ra),y-({INT}(ra/2[2]))+"
       "{INT}({RND}*ra):{NEXT}n:{RETURN}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokenised(c.text), Spell(c.bytes)) << c.text;
}

TEST(TokeniseStatements, KeywordsNamesStringsAndNumbers) {
  // A keyword may touch the digits after it (INK2), but letters after it make it part of a name
  // (printer, REMARK), and digits within a name get no form (a12). Fractions use the floating
  // form: an exponent byte biased by 128, then the mantissa with its top bit replaced by the sign.
  // .5 is 0.5 * 2^0, hence 80 00 00 00 00; 0.2 is 0.8 * 2^-2, hence 7E, and 0.8 = CC CC CC CD
  // loses its top bit to become 4C CC CC CD.
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"print at 1,2;\"PLOT: x\";a$", "{PRINT}{AT}1[1],2[2];\"PLOT: x\";a$"},
      {"GO TO 10: GOTO 10: GO  SUB 20: gosub 20",
       "{GO TO}10[10]:{GO TO}10[10]:{GO SUB}20[20]:"
       "{GO SUB}20[20]"},
      {"IF a<>b THEN PRINT a<=b,a>=b", "{IF}a{<>}b{THEN}{PRINT}a{<=}b,a{>=}b"},
      {"LET a12=a1+1: LET printer=INKEY$", "{LET}a12=a1+1[1]:{LET}printer={INKEY$}"},
      {"INK2: GOTO10", "{INK}2[2]:{GO TO}10[10]"},
      {"PRINT VAL$ a$;VAL \"2\";CHR$a", "{PRINT}{VAL$}a$;{VAL}\"2\";{CHR$}a"},
      {"OPEN #2,\"s\": CLOSE #2: OPEN#3", "{OPEN #}2[2],\"s\":{CLOSE #}2[2]:{OPEN #}3[3]"},
      {"RANDOMISE 1: RANDOMIZE", "{RANDOMIZE}1[1]:{RANDOMIZE}"},
      {"PRINT 1e2;2E-1;.5;3.", "{PRINT}1e2[100];2E-1[7E 4C CC CC CD];.5[80 00 00 00 00];3.[3]"},
      {"PRINT 1.2.3", "{PRINT}1.2[81 19 99 99 9A].3[7F 19 99 99 9A]"},
      {"PRINT \"say \"\"hi\"\"\";x", "{PRINT}\"say \"\"hi\"\"\";x"},
      {"PRINT \"unclosed: PRINT", "{PRINT}\"unclosed: PRINT"},
      {"PRINT\t\"a\tb\"", "{PRINT}\"a b\""},
      {"REM  two blanks\tand a tab", "{REM} two blanks and a tab"},
      {"REM", "{REM}"},
      {"PRINT 1: REMARK", "{PRINT}1[1]:REMARK"},
      {"REM Dise\xF1o de Jos\xE9", "{REM}Dise\xF1o de Jos\xE9"},
      {"PRINT \"\xA3"
       "5 \xA9\";\xB7\x80",
       "{PRINT}\"`5 \x7F\";\xB7\x80"},
      {"SAVE \"x\" LINE 10: INPUT LINE a$", "{SAVE}\"x\"{LINE}10[10]:{INPUT}{LINE}a$"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokenised(c.text), Spell(c.bytes)) << c.text;
}

// zmakebas's escapes, in strings, after REM and outside strings alike.
TEST(TokeniseStatements, ZmakebasEscapes) {
  using namespace std::string_view_literals;
  // A letter gives a user graphic in either case: 0x90 plus its place from a, so u, the 21st, is
  // 0xA4. In a block graphic the first sign draws the left half and the second the right, ' for
  // the top, . for the bottom and : for both. Top right counts 1, top left 2, bottom right 4 and
  // bottom left 8 on top of 0x80, so \:' is 0x80 + 2 + 8 + 1 = 0x8B.
  const struct {
    const char* text;
    // A string_view, not a const char*, so that the row of \{} and \{08} can carry its two zero
    // bytes by the sv suffix. Codes in braces are read as C reads them: 0x is hex, a leading 0 is
    // octal (0104 is 68, D), and reading stops at the first character that does not fit, so 08 is
    // 0.
    std::string_view bytes;
  } cases[] = {
      {R"(PRINT "\a\b\U\u\t")", "{PRINT}\"\x90\x91\xA4\xA4\xA3\""},
      {R"(PRINT "\  \ '\' \''\ .\ :\'.\':")", "{PRINT}\"\x80\x81\x82\x83\x84\x85\x86\x87\""},
      {R"(PRINT "\. \.'\: \:'\..\.:\:.\::")", "{PRINT}\"\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\""},
      {R"(PRINT "\*\\\@\v\"";1)", "{PRINT}\"\x7F\\@v\"\";1[1]"},  // \" does not end it
      {R"(PRINT "\{65}\{0x42}\{0X43}\{0104}\{ 69}\{+70}\{71x}\{}\{08}")",
       "{PRINT}\"ABCDEFG\0\0\""sv},
      {R"(PRINT "\{16}\{2}RED\{255}")", "{PRINT}\"\x10\x02RED\xFF\""},
      {R"(REM \a: PRINT \::)", "{REM}\x90: PRINT \x8F"},
      {R"(PRINT \a;\::;\{0x41}: GO TO 1)", "{PRINT}\x90;\x8F;A:{GO TO}1[1]"},
      {"PRINT \\  ;\\ :", "{PRINT}\x80;\x85"},  // the blanks of a drawing stay
      {"PRINT \"a\\", "{PRINT}\"a\\"},          // a backslash that ends the line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tokenised(c.text), Spell(c.bytes)) << c.text;
  }
  const struct {
    const char* text;
    const char* problem;
  } faults[] = {
      {R"(PRINT "\ a")", R"(the escape "\ a" is no block graphic)"},
      {R"(PRINT "\:)", R"(the escape "\:" is no block graphic)"},
      {R"(PRINT "\{12")", "the escape \\{ has no closing }"},
      {R"(PRINT "\{256}")", R"(the escape "\{256}" is no character code)"},
      {R"(PRINT "\{-1}")", R"(the escape "\{-1}" is no character code)"},
      {R"(PRINT "\{99999999999999999999}")", "is no character code"},
      {R"(PRINT "\{13}")", R"(the escape "\{13}" gives the code 13, which would end the line)"},
      {R"(PRINT "\{0xE}")", "gives the code 14, which would hide the next five bytes"},
  };
  for (const auto& f : faults) {
    std::string out;
    EXPECT_NE(TokeniseStatements(f.text, out).find(f.problem), std::string::npos) << f.text;
    // Measuring must refuse the same text with the same message as tokenising, or the size shown
    // for a line could disagree with what converting it reports.
    EXPECT_EQ(MeasureStatements(f.text).problem, TokeniseStatements(f.text, out)) << f.text;
  }
}

TEST(TokeniseStatements, BinLiteralsByTheirValue) {
  // BIN with no digits still gets a form, that of 0, directly after its token. A blank between
  // digits is dropped and the digits are read as one number. Leading zeros do not count towards
  // the 16 digits: three zeros and sixteen ones are accepted as 65535.
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"BIN 00111100", "{BIN}00111100[60]"},
      {"bin 0", "{BIN}0[0]"},
      {"BIN", "{BIN}[0]"},
      {"BIN 0011 1100", "{BIN}00111100[60]"},
      {"BIN 0001111111111111111", "{BIN}0001111111111111111[65535]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokenised(c.text), Spell(c.bytes)) << c.text;
}

// A Spectrum keeps room for FN's argument after each parameter of DEF FN.
TEST(TokeniseStatements, DefFnParametersGetTheirSlots) {
  // The slot comes after the whole parameter, behind the $ of a string name. Only the list in the
  // definition gets slots: a call with FN, an empty list and brackets in a later statement do not.
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"DEF FN f(x,y)=x*y+1", "{DEF FN}f(x[slot],y[slot])=x*y+1[1]"},
      {"DEF FN s$(a$, b)=a$: PRINT FN s$(\"x\",2)",
       "{DEF FN}s$(a$[slot],b[slot])=a$:{PRINT}{FN}s$(\"x\",2[2])"},
      {"DEF FN p()=PI", "{DEF FN}p()={PI}"},
      {"deffn g(t)=t: LET u=(1,2)", "{DEF FN}g(t[slot])=t:{LET}u=(1[1],2[2])"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokenised(c.text), Spell(c.bytes)) << c.text;
}

TEST(TokeniseStatements, EveryKeywordInAnyCase) {
  // An int, because a std::uint8_t is never greater than 0xFF and the loop would not end.
  for (int token = 0xA5; token <= 0xFF; ++token) {
    const std::string keyword(KeywordText(static_cast<std::uint8_t>(token)));
    std::string lower = keyword;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& text : {keyword, lower}) {
      std::string out;
      EXPECT_EQ(TokeniseStatements(text, out), "");
      // ASSERT, since out[0] on the next line needs at least one byte.
      ASSERT_FALSE(out.empty()) << text;
      EXPECT_EQ(static_cast<unsigned char>(out[0]), token) << text;
      // BIN takes 7 bytes: its token, the number marker and the five bytes of the form.
      const std::size_t expected = token == kTokenBin ? 7 : 1;  // BIN alone is BIN 0
      EXPECT_EQ(out.size(), expected) << text;
    }
  }
}

TEST(TokeniseStatements, ReportsWhatASpectrumRefuses) {
  // 126 colons after one statement make 127, the most allowed. With "PRINT:" in front there are
  // 128, and so there are in the IF row, because THEN begins a statement too. Colons in a string
  // or after REM separate nothing.
  const std::string colons_126(126, ':');
  const struct {
    // A std::string, so that the last row can hold a zero byte; its length of 7 is given because
    // the constructor would otherwise stop at that byte.
    std::string text;
    const char* problem;  // a part of the message; empty: no problem
  } cases[] = {
      {"PRINT" + colons_126, ""},
      {"PRINT:" + colons_126, "more than the 127 statements"},
      {"IF 1 THEN PRINT" + colons_126, "more than the 127 statements"},
      {"PRINT \":" + colons_126 + "\"", ""},
      {"REM :" + colons_126, ""},
      {"PRINT 1e39", "the number \"1e39\" is too big for a Spectrum"},
      {"PRINT 1e-50", "the number \"1e-50\" is too small"},
      {"LET a=BIN 10000000000000000", "BIN has more than 16 binary digits"},
      {"PRINT \x01", "control character 0x01"},
      {"PRINT \"\x1F\"", "control character 0x1F"},
      {"REM \x0E", "control character 0x0E"},
      {std::string("PRINT \0", 7), "control character 0x00"},
  };
  for (const auto& c : cases) {
    std::string out;
    const std::string problem = TokeniseStatements(c.text, out);
    // The empty case needs its own check: find("") succeeds in every string, so a line refused by
    // mistake would pass the test below.
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.text;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " gave: " << problem;
    }
  }
}

// A line past the memory need not be read to its end: however long the
// remark, string or sum, the bytes stop just past the longest asked for.
TEST(TokeniseStatements, StopsOnceLongerThanAsked) {
  std::string sum = "PRINT 1";
  while (sum.size() < 1'000'000) sum += "+1";
  for (const std::string& text :
       {"REM " + std::string(1'000'000, 'x'), "PRINT \"" + std::string(1'000'000, 'x'), sum}) {
    std::string out;
    // Stopping early is no fault: the message stays empty, and a caller learns of it by the length
    // of out alone.
    EXPECT_EQ(TokeniseStatements(text, out, 100), "");
    EXPECT_GT(out.size(), 100u);
    // At exactly 100 bytes the limit is not yet passed, so one more number may be added whole: a
    // digit, the marker and five bytes make 107.
    EXPECT_LE(out.size(), 107u);  // the last number: digit, marker, form
  }
}

}  // namespace
}  // namespace converter
