// The INK row's FLASH box: the document's FLASH, and the FLASH items the
// colour lines write.
#include <gtest/gtest.h>

#include <string>

#include "colours/colour_buttons.h"
#include "core/test_editor.h"

namespace core {
namespace {

const std::string kComment = " REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project";

// The listing's lines after the header, each "number statements".
std::string After(TestEditor& t, const std::string& start) {
  const std::string text = t.Box("Text3").Text();
  return text.substr(text.find(start) + start.size());
}

TEST(FlashBox, TakesTheDocumentsFlashAndUndoTakesItBack) {
  TestEditor t;
  EXPECT_EQ(t.Check(colours::kFlashBox).Value(), 0);
  t.window.Click(colours::kFlashBox);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.Flash, 1);
  EXPECT_EQ(t.Box("Text3").Text(), "") << "nothing is written while not generating";
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.Flash, 0);
  EXPECT_EQ(t.Check(colours::kFlashBox).Value(), 0) << "the box shows the document's FLASH";
}

// INK lines state FLASH 1 as they state BRIGHT, and FLASH 0 once after
// lines that left FLASH 1; the box itself writes nothing.
TEST(FlashBox, InkLinesStateIt) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kInkRow.buttons[2]);
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kInkRow.buttons[3]);
  t.window.Click(colours::kInkRow.buttons[4]);
  EXPECT_EQ(After(t, "12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS"),
            "\r\n16 BRIGHT 1: FLASH 1: INK 2: PAPER 7\r\n20 BRIGHT 1: FLASH 0: INK 3: PAPER 7"
            "\r\n24 BRIGHT 1: INK 4: PAPER 7");
}

// A header or an attribute line states FLASH after BRIGHT, before its CLS:
// the Spectrum's CLS then makes every cell flash, and so does the editor's.
TEST(FlashBox, HeadersAndAttributeLinesStateItBeforeTheirCls) {
  TestEditor t;
  t.window.Click(colours::kFlashBox);
  t.window.Click("Check3");
  EXPECT_TRUE(t.editor.DocumentInPlace().canvas.PaperFlash()) << "the header's CLS flashes";
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kPaperRow.buttons[5]);
  EXPECT_FALSE(t.editor.DocumentInPlace().canvas.AnyFlash());
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kPaperRow.buttons[6]);
  EXPECT_TRUE(t.editor.DocumentInPlace().canvas.AnyFlash());
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10" + kComment +
                                       "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: FLASH 1: CLS"
                                       "\r\n14 BORDER 1:  PAPER 5:  BRIGHT 1: FLASH 0: INK 0: CLS"
                                       "\r\n16 BORDER 1:  PAPER 6:  BRIGHT 1: FLASH 1: INK 0: CLS");
  // A later header after FLASH 1 was left, with FLASH 0 now: it states it.
  t.window.Click("Check3");
  t.window.Click(colours::kFlashBox);
  t.window.Click("Check3");
  EXPECT_EQ(After(t, "16 BORDER 1:  PAPER 6:  BRIGHT 1: FLASH 1: INK 0: CLS"),
            "\r\n18" + kComment + "\r\n20 PAPER 6: BORDER 1: INK 0: BRIGHT 1: FLASH 0");
}

}  // namespace
}  // namespace core
