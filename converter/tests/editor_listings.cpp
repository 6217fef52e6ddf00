#include "converter/tests/editor_listings.h"

namespace converter::testing {

namespace {

// The UDG block for letter B (code 145) in binary or in decimal.
std::vector<std::string> UdgBlock(int first, bool decimal) {
  const int rows[] = {0x3C, 0x42, 0xA5, 0x81, 0xA5, 0x99, 0x42, 0x3C};
  std::vector<std::string> lines{std::to_string(first) + " REM GDU EN CARACTER GRAFICO B"};
  for (int r = 0; r < 8; ++r) {
    std::string value;
    if (decimal) {
      value = std::to_string(rows[r]);
    } else {
      for (int bit = 128; bit > 0; bit /= 2) value += rows[r] & bit ? '1' : '0';
    }
    const std::string offset = r == 0 ? ")," : ")+" + std::to_string(r) + ",";
    lines.push_back(std::to_string(first + 10 * (r + 1)) + " POKE USR CHR$(145" + offset +
                    (decimal ? "" : "BIN ") + value);
  }
  return lines;
}

// A DRAW chain line: the opening segment and fourteen steps.
std::string ChainLine(int number) {
  std::string line = std::to_string(number) + " PLOT 10,165: DRAW 20,0";
  for (int step = 0; step < 14; ++step) line += step % 2 ? ": DRAW 0,-3" : ": DRAW -1,2";
  return line;
}

}  // namespace

std::string EditorFile(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) file += "\r\n" + line;
  return file + "\r\n";
}

std::vector<NamedListing> EditorListings() {
  std::vector<NamedListing> listings = {
      {"header",
       {"10 REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project",
        "20 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS",
        "30 REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project",
        "40 PAPER 5: BRIGHT 1: BORDER 2: INK 7: BRIGHT 0: CLS"}},
      {"colours",
       {"10 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS",
        "20 BORDER 5:  BRIGHT 1: PAPER 0:  BRIGHT 0: INK 7: CLS", "40 BRIGHT 1: INK 2: PAPER 7",
        "60 BRIGHT 0: INK 6: PAPER 5"}},
      {"points", {"20 PLOT 5,75", "40 PLOT 0,175", "60 PLOT 255,0"}},
      {"lines",
       {"10 PLOT 10,165: DRAW 20,-5:  PLOT 40,150: DRAW 5,5:  PLOT 0,175: DRAW 255,-175: ",
        "20 PLOT 7,7: DRAW 0,0:  PLOT 1,2: DRAW 3,4:  PLOT 1,2: DRAW 3,4:  PLOT 1,2: "
        "DRAW 3,4:  PLOT 1,2: DRAW 3,4:  PLOT 1,2: DRAW 3,4:  PLOT 1,2: DRAW 3,4:  "
        "PLOT 1,2: DRAW 3,4:  PLOT 9,9: DRAW -9,-9"}},
      {"chain",
       {"10 PLOT 10,165: DRAW 20,0: DRAW 0,-30: DRAW -20,30", ChainLine(20),
        "30 DRAW 1,1: DRAW 2,2"}},
      {"boxes and circles",
       {"10 PLOT 10,155: DRAW 0,-40: DRAW  40,0: DRAW 0, 40: DRAW -40,0", "20 CIRCLE 100,80,20",
        "30 CIRCLE 128,88,87"}},
      {"solid fill",
       {"10 PLOT 120,100: DRAW 15,0:PLOT 119,99: DRAW 17,0: PLOT 118,98: DRAW 19,0: ",
        "20 PLOT 121,101: DRAW 13,0:", "30 PLOT 122,102: DRAW 11,0:"}},
      {"shade fills",
       {"10 FOR U=0 TO 30 STEP 2: PLOT 120+U,100: NEXT U: FOR U=0 TO -8 STEP -2: PLOT 120+U,100: "
        "NEXT U",
        "20 FOR U=0 TO 30 STEP 3: PLOT 120+U,99: NEXT U: FOR U=0 TO -9 STEP -3: PLOT 120+U,99: "
        "NEXT U"}},
      {"airbrush",
       {"10 LET ra=10: LET ds=10: LET x=128: LET y=88: GOSUB 9000",
        "20 LET ra=26: LET ds=48: LET x=13: LET y=13: GOSUB 9000",
        "9000 FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), "
        "y-(INT(ra/2))+INT(RND*ra): NEXT n: RETURN"}},
      {"eraser",
       {"20 PLOT INVERSE 1;30,155: DRAW INVERSE 1;5,-40: DRAW INVERSE 1;15,-10",
        "22 DRAW INVERSE 1;4,20: DRAW INVERSE 1;4,-20", "24 PLOT INVERSE 1;60,135"}},
      {"right button and OVER",
       {"14 PLOT INVERSE 1;70,170: DRAW INVERSE 1;0,-165:  PLOT 5,145: DRAW 245,0: ",
        "16 PLOT OVER 1;40,135: DRAW OVER 1;0,-80: DRAW OVER 1;120,0: DRAW OVER 1;0,80: "
        "DRAW OVER 1;-120,0",
        "22 CIRCLE OVER 1;80,95,50", "26 CIRCLE INVERSE 1;200,115,30"}},
      {"UDG in binary", UdgBlock(100, false)},
      {"UDG in decimal", UdgBlock(100, true)},
  };
  return listings;
}

std::vector<std::string> EveryKeywordListing() {
  return {
      "10 PRINT RND;INKEY$;PI;FN a(1);POINT (1,2);SCREEN$ (1,2);ATTR (1,2);AT 1,2;TAB 3;"
      "CODE \"a\";VAL \"1\";LEN \"a\"",
      "20 PRINT SIN 1;COS 1;TAN 1;ASN 1;ACS 1;ATN 1;LN 1;EXP 1;INT 1;SQR 1;SGN 1;ABS 1;PEEK 1;"
      "IN 1;USR 1;STR$ 1;CHR$ 65;NOT 1;BIN 101",
      "30 IF 1 OR 2 AND 3<=4 AND 5>=6 AND 7<>8 THEN INPUT LINE a$",
      "40 FOR i=1 TO 2 STEP 1: NEXT i",
      "50 DEF FN a()=1",
      "60 CAT 1: FORMAT \"a\": MOVE \"a\",\"b\": ERASE \"a\": OPEN #4,\"s\": CLOSE #4",
      "70 MERGE \"a\": VERIFY \"a\": BEEP 1,2: CIRCLE 1,2,3: INK 1: PAPER 2: FLASH 0: BRIGHT 1: "
      "INVERSE 0: OVER 1",
      "80 OUT 254,1: LPRINT 1: LLIST: STOP: READ a: DATA 1,2: RESTORE: NEW: BORDER 1: CONTINUE: "
      "DIM a(2)",
      "90 GO TO 10: GO SUB 20: INPUT a: LOAD \"a\": LIST: LET a=1: PAUSE 1: POKE 1,2: PLOT 1,2",
      "100 RUN: SAVE \"a\" LINE 10: RANDOMIZE 1: IF 1 THEN CLS: DRAW 1,2: CLEAR: RETURN: COPY",
      "110 REM all of them: PRINT 1",
  };
}

}  // namespace converter::testing
