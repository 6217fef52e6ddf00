// The UDG editor on the headless window system: start state, the worked
// example in both bases with the exact bytes, and what may not touch the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/test_editor.h"
#include "texts/scoped_language.h"
#include "udg/udg_cells.h"

namespace core {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kBlack{0, 0, 0};

// The worked example's face, top row first, leftmost cell first.
const std::vector<std::string> kFace{"00111100", "01000010", "10100101", "10000001",
                                     "10100101", "10011001", "01000010", "00111100"};

ui::Rgb Face(TestEditor& t, int row, int bit_value) {
  return t.window.Get<ui::CommandButton>(udg::CellName(row, bit_value)).BackColour();
}

std::string ToolTip(TestEditor& t, const char* name) {
  return t.window.Get<ui::Control>(name).ToolTip();
}

// Clicks the cells of `face` that are "1", as the user would.
void Draw(TestEditor& t, const std::vector<std::string>& face) {
  for (int row = 1; row <= 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (face[row - 1][column] == '1') t.window.Click(udg::CellName(row, udg::kBitValues[column]));
    }
  }
}

// The grid as rows of "1" for black and "0" for any other face.
std::vector<std::string> Grid(TestEditor& t) {
  std::vector<std::string> rows(8);
  for (int row = 1; row <= 8; ++row) {
    for (int bit_value : udg::kBitValues) {
      rows[row - 1] += Face(t, row, bit_value) == kBlack ? '1' : '0';
    }
  }
  return rows;
}

TEST(UdgEditor, StartsAllClearWithNoLetterAndBinary) {
  TestEditor t;
  for (int row = 1; row <= 8; ++row) {
    for (int bit_value : udg::kBitValues) {
      const auto& cell = t.window.Get<ui::CommandButton>(udg::CellName(row, bit_value));
      EXPECT_EQ(cell.BackColour(), kWhite) << cell.Name();
      EXPECT_EQ(cell.Caption(), "") << cell.Name();
      EXPECT_EQ(cell.ToolTip(), "") << cell.Name();
    }
  }
  std::string letters;
  for (const std::string& item : t.window.Get<ui::ListControl>("List1").Items()) letters += item;
  EXPECT_EQ(letters, "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(t.window.Get<ui::ListControl>("List1").SelectedIndex(), -1);
  EXPECT_EQ(t.Check("Check7").Value(), 0);
  EXPECT_EQ(t.Caption("Check7"), "Dec");
  EXPECT_EQ(ToolTip(t, "Check7"), " Pulse para generar código del GDU ");
  EXPECT_EQ(ToolTip(t, "Command40"), " Genera código del GDU ");
  EXPECT_EQ(ToolTip(t, "Command41"), " Rellena todo el GDU con valores CERO ");
  EXPECT_EQ(ToolTip(t, "Command42"), " Rellena todo el GDU con valores 1 ");
  for (const char* button : {"Command40", "Command41", "Command42"}) {
    EXPECT_EQ(t.Caption(button), "") << button;
  }
}

// A cell says where it stands, as one phrase of the language in use: rows
// top down, columns left to right from bit 128.
TEST(UdgEditor, ACellSaysItsRowAndColumnInEitherLanguage) {
  for (const auto& [language, spoken] :
       {std::pair{texts::Language::kSpanish, "Celda de la UDG, fila 3, columna 6"},
        std::pair{texts::Language::kEnglish, "UDG cell, row 3, column 6"}}) {
    const texts::ScopedLanguage in(language);
    TestEditor t;
    EXPECT_EQ(t.window.Get<ui::Control>(udg::CellName(3, 4)).AccessibleName(), spoken);
  }
}

TEST(UdgEditor, WritesTheWorkedExampleInBothBasesWhateverTheCodeSwitch) {
  const struct {
    bool decimal;
    bool generation_on;
    const char* block;
  } cases[] = {
      {false, false,
       "\r\n100 REM GDU EN CARACTER GRAFICO B"
       "\r\n110 POKE USR CHR$(145),BIN 00111100"
       "\r\n120 POKE USR CHR$(145)+1,BIN 01000010"
       "\r\n130 POKE USR CHR$(145)+2,BIN 10100101"
       "\r\n140 POKE USR CHR$(145)+3,BIN 10000001"
       "\r\n150 POKE USR CHR$(145)+4,BIN 10100101"
       "\r\n160 POKE USR CHR$(145)+5,BIN 10011001"
       "\r\n170 POKE USR CHR$(145)+6,BIN 01000010"
       "\r\n180 POKE USR CHR$(145)+7,BIN 00111100"},
      {true, true,
       "\r\n100 REM GDU EN CARACTER GRAFICO B"
       "\r\n110 POKE USR CHR$(145),60"
       "\r\n120 POKE USR CHR$(145)+1,66"
       "\r\n130 POKE USR CHR$(145)+2,165"
       "\r\n140 POKE USR CHR$(145)+3,129"
       "\r\n150 POKE USR CHR$(145)+4,165"
       "\r\n160 POKE USR CHR$(145)+5,153"
       "\r\n170 POKE USR CHR$(145)+6,66"
       "\r\n180 POKE USR CHR$(145)+7,60"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.Check("Check7").SetValue(c.decimal ? 1 : 0);
    t.editor.PresetCodeGeneration(c.generation_on ? 1 : 0);
    t.editor.DocumentInPlace().generator.LineNumber = 100;
    t.editor.DocumentInPlace().generator.LineIncrement = 10;
    t.window.Select("List1", "B");
    Draw(t, kFace);
    t.window.Click("Command40");
    EXPECT_EQ(t.Box("Text3").Text(), c.block) << c.decimal;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 190);
    EXPECT_TRUE(t.Box("Text3").HasFocus());
    EXPECT_EQ(t.Box("Text3").Caret(), t.Box("Text3").Length());
    EXPECT_EQ(Grid(t), kFace) << "the generation only reads the grid";
  }
}

// The grid is the document's; the faces only show it, whatever colour a
// face was given meanwhile.
TEST(UdgEditor, TheFacesShowTheDocumentsGrid) {
  TestEditor t;
  auto& cell = t.window.Get<ui::CommandButton>("f3_16");
  cell.SetBackColour(ui::Rgb{128, 128, 128});
  t.window.Click("f1_1");
  t.window.Click("Command40");
  EXPECT_NE(t.Box("Text3").Text().find("+2,BIN 00000000"), std::string::npos);
  t.window.Click("f3_16");
  EXPECT_EQ(cell.BackColour(), kBlack);
  EXPECT_EQ(Face(t, 1, 1), kBlack);
  t.window.Click("Command40");
  EXPECT_NE(t.Box("Text3").Text().find("+2,BIN 00010000"), std::string::npos);
}

TEST(UdgEditor, NothingElseTouchesTheGridTheLetterOrTheBase) {
  TestEditor t;
  Draw(t, kFace);
  t.window.Select("List1", "K");
  t.window.Click("Check7");
  const std::string tooltip = ToolTip(t, "Command40");
  for (const char* control :
       {"Option10", "Option2", "Option3", "Option4", "Option5", "Option11", "Option12", "Option14",
        "Option1", "Command43", "Check1", "Check2", "Check3"}) {
    t.window.Click(control);
  }
  t.window.MouseDown(20, 20);
  t.window.MouseUp(40, 30);
  t.editor.ApplyAttributes();
  EXPECT_EQ(Grid(t), kFace);
  EXPECT_EQ(t.window.Get<ui::ListControl>("List1").SelectedText(), "K");
  EXPECT_EQ(t.Check("Check7").Value(), 1);
  EXPECT_EQ(ToolTip(t, "Command40"), tooltip);
}

}  // namespace
}  // namespace core
