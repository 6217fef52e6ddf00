// The colour panel on the headless editor: the three families of colour
// buttons, the BRIGHT boxes (one setting), and what each changes on the
// screen, the border, the status line, the listing and the counters.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "colours/colour_buttons.h"
#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kLightGrey{192, 192, 192};
constexpr ui::Rgb kOddDot{255, 0, 0};  // bright red: no normal paper has it

// Palette index of each Spectrum colour, and the RGB of its normal form.
const int kPalette[8] = {0, 1, 4, 5, 2, 3, 6, 7};
const ui::Rgb kNormal[8] = {{0, 0, 0},   {0, 0, 128},   {128, 0, 0},   {128, 0, 128},
                            {0, 128, 0}, {0, 128, 128}, {128, 128, 0}, {192, 192, 192}};
const ui::Rgb kBright[8] = {{0, 0, 0},   {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
                            {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255}};

bool WholeScreenIs(ui::Screen& screen, ui::Rgb colour) {
  for (ui::Rgb pixel : screen.Pixels()) {
    if (pixel != colour) return false;
  }
  return true;
}

std::string Status(TestEditor& t) {
  std::string status;
  for (const char* label : {"Label16", "Label26", "Label17", "Label19", "Label18"}) {
    status += t.Caption(label) + "|";
  }
  return status;
}

TEST(ColourRows, ButtonsShowTheirColoursInSpectrumOrderWithTheirRowsTooltip) {
  TestEditor t;
  const struct {
    const std::array<const char*, 8>& row;
    const char* tooltip;
  } rows[] = {
      {colours::kPaperRow.buttons,
       " ¡OJO! cualquier cambio de este parámetro borra el dibujo realizado "},
      {colours::kBorderRow.buttons, " Establece valor del color del borde de la pantalla "},
      {colours::kInkRow.buttons,
       " Elige el color de tinta de los trazos siguientes. Mientras se genera código, "
       "escribe una línea INK en el listado "},
  };
  for (const auto& r : rows) {
    for (int c = 0; c < 8; ++c) {
      auto& button = t.window.Get<ui::CommandButton>(r.row[c]);
      EXPECT_EQ(button.BackColour(), kBright[c]) << r.row[c];
      EXPECT_EQ(button.Caption(), "") << r.row[c];
      EXPECT_EQ(button.ToolTip(), r.tooltip) << r.row[c];
    }
  }
  EXPECT_EQ(t.window.Get<ui::Control>("Label21").ToolTip(), rows[0].tooltip);
  EXPECT_EQ(t.window.Get<ui::Control>("Label23").ToolTip(), rows[2].tooltip);
  EXPECT_EQ(t.window.Get<ui::Control>("Check1").ToolTip(), rows[0].tooltip);
}

TEST(PaperButtons, RepaintTheScreenCloseTheLineLineAndWriteAnAttributeLine) {
  for (int generating : {0, 1}) {
    for (int c = 0; c < 8; ++c) {
      SCOPED_TRACE(std::string(colours::kPaperRow.buttons[c]) + (generating ? " generating" : ""));
      TestEditor t;
      t.editor.PresetCodeGeneration(generating);
      t.editor.DocumentInPlace().generator.LineModeSegments = 3;
      t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, kOddDot); });
      t.window.Click(colours::kPaperRow.buttons[c]);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperColour, c);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperPalette, kPalette[c]);
      EXPECT_TRUE(WholeScreenIs(t.Screen(), kBright[c])) << "repainted, the dot erased";
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0);
      EXPECT_EQ(Status(t), " " + std::to_string(c) + "| 1| 1| 0|1|");
      const std::string line =
          "\r\n10 BORDER 1:  PAPER " + std::to_string(c) + ":  BRIGHT 1: INK 0: CLS";
      EXPECT_EQ(t.Box("Text3").Text(), generating ? line : "");
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, generating ? 12 : 10);
    }
  }
}

TEST(PaperButtons, TheCurrentColourAgainErasesAndWritesAgain) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  for (int click = 0; click < 2; ++click) {
    t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, kOddDot); });
    t.window.Click("Command7");
    EXPECT_EQ(t.Screen().Pixel(5, 5), kBright[7]);
  }
  EXPECT_EQ(t.Box("Text3").Text(),
            "\r\n10 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS"
            "\r\n12 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
}

TEST(PaperButtons, BrightBlackPaperStaysBlack) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  t.window.Click("Command1");
  EXPECT_TRUE(WholeScreenIs(t.Screen(), {0, 0, 0}));
  EXPECT_EQ(Status(t), " 0| 1| 1| 0|1|");
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 BORDER 1:  PAPER 0:  BRIGHT 1: INK 0: CLS");
}

TEST(InkButtons, ChangeLaterStrokesAndWriteAnInkLineBeyondLineNumber) {
  for (int generating : {0, 1}) {
    for (int c = 0; c < 8; ++c) {
      SCOPED_TRACE(std::string(colours::kInkRow.buttons[c]) + (generating ? " generating" : ""));
      TestEditor t;
      t.editor.PresetCodeGeneration(generating);
      t.editor.DocumentInPlace().generator.LineModeSegments = 3;
      t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, kOddDot); });
      t.window.Click(colours::kInkRow.buttons[c]);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, c);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkPalette, kPalette[c]);
      EXPECT_EQ(t.Screen().Pixel(5, 5), kOddDot) << "not repainted";
      EXPECT_EQ(t.Screen().Pixel(6, 5), kBright[7]);
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 3);
      EXPECT_EQ(Status(t), " 7| 1| 1| " + std::to_string(c) + "|1|");
      const std::string line = "\r\n12 BRIGHT 1: INK " + std::to_string(c) + ": PAPER 7";
      EXPECT_EQ(t.Box("Text3").Text(), generating ? line : "");
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, generating ? 14 : 10);
      if (generating) {
        EXPECT_TRUE(t.Box("Text3").HasFocus());
        EXPECT_EQ(t.Box("Text3").Caret(), line.size());
      }
    }
  }
}

TEST(InkButtons, LineFormsWithBothBrightStatesAndAnyPaper) {
  const struct {
    int ink_bright;
    const char* paper_button;
    const char* ink_button;
    const char* line;
  } cases[] = {
      {0, "Command7", "Command14", "\r\n40 BRIGHT 0: INK 7: PAPER 7"},
      {1, "Command7", "Command10", "\r\n40 BRIGHT 1: INK 2: PAPER 7"},
      {1, "Command6", "Command10", "\r\n40 BRIGHT 1: INK 2: PAPER 5"},
      {0, "Command1", "Command8", "\r\n40 BRIGHT 0: INK 0: PAPER 0"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click(c.paper_button);  // not generating yet: writes nothing
    if (c.ink_bright == 0) t.window.Click("Check2");
    t.editor.PresetCodeGeneration(true);
    t.editor.DocumentInPlace().generator.LineNumber = 30;
    t.editor.DocumentInPlace().generator.LineIncrement = 10;
    t.window.Click(c.ink_button);
    EXPECT_EQ(t.Box("Text3").Text(), c.line);
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 50);
  }
}

TEST(InkButtons, LaterStrokesTakeTheNewInkAndItsBright) {
  TestEditor t;
  t.window.MouseDown(10, 10);
  t.window.MouseUp(10, 10);
  t.window.Click("Command10");  // red
  t.window.MouseDown(20, 10);
  t.window.MouseUp(20, 10);
  t.window.Click("Check2");  // INK not bright
  t.window.MouseDown(30, 10);
  t.window.MouseUp(30, 10);
  EXPECT_EQ(t.Screen().Pixel(10, 10), (ui::Rgb{0, 0, 0})) << "kept its colour";
  EXPECT_EQ(t.Screen().Pixel(20, 10), (ui::Rgb{255, 0, 0}));
  EXPECT_EQ(t.Screen().Pixel(30, 10), (ui::Rgb{128, 0, 0}));
}

// A BORDER click shows at once and, while generating, writes its own
// line at once, so that the Spectrum's border is the editor's; the drawing
// stays and so does the LINE line's count.
TEST(BorderButtons, FillTheBorderAndWriteABorderLineWhileGenerating) {
  for (int generating : {0, 1}) {
    for (int c = 0; c < 8; ++c) {
      SCOPED_TRACE(std::string(colours::kBorderRow.buttons[c]) + (generating ? " generating" : ""));
      TestEditor t;
      t.editor.PresetCodeGeneration(generating);
      t.editor.DocumentInPlace().generator.LineModeSegments = 3;
      t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, kOddDot); });
      t.window.Click(colours::kBorderRow.buttons[c]);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.BorderColour, c);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.BorderPalette, kPalette[c]);
      EXPECT_EQ(t.window.Get<ui::Shape>("Shape1").FillColour(), kNormal[c]);
      EXPECT_EQ(t.Screen().Pixel(5, 5), kOddDot) << "not repainted";
      EXPECT_EQ(Status(t), " 7| 1| " + std::to_string(c) + "| 0|1|");
      const std::string line = "\r\n10 BORDER " + std::to_string(c);
      EXPECT_EQ(t.Box("Text3").Text(), generating ? line : "");
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, generating ? 12 : 10);
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 3);
      if (generating) {
        EXPECT_TRUE(t.Box("Text3").HasFocus());
        EXPECT_EQ(t.Box("Text3").Caret(), line.size());
      }
    }
  }
}

TEST(BorderButtons, TheNextAttributeLineStatesTheBorderToo) {
  TestEditor t;
  t.window.Click("Command22");  // magenta, not generating: nothing written
  t.editor.PresetCodeGeneration(true);
  t.window.Click("Command21");  // green, written at once
  t.window.Click("Command7");
  EXPECT_EQ(t.Box("Text3").Text(),
            "\r\n10 BORDER 4"
            "\r\n12 BORDER 4:  PAPER 7:  BRIGHT 1: INK 0: CLS");
}

// The PAPER and INK rows' boxes are one BRIGHT: a click on either ticks or
// unticks both. The PAPER row's repaints, erasing the drawing, and writes
// an attribute line while generating; the INK row's leaves the picture
// and writes nothing, the next line states it.
TEST(Bright, EitherBoxSetsTheOneBright) {
  const struct {
    const char* box;
    bool repaints;
    const char* generated;
  } cases[] = {
      {"Check1", true,
       "\r\n10 BORDER 1:  PAPER 7:  BRIGHT 0: INK 0: CLS"
       "\r\n12 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS"},
      {"Check2", false, ""},
  };
  for (const auto& c : cases) {
    for (int generating : {0, 1}) {
      SCOPED_TRACE(std::string(c.box) + (generating ? " generating" : ""));
      TestEditor t;
      EXPECT_EQ(t.Check("Check1").Value(), 1) << "ticked at the start";
      EXPECT_EQ(t.Check("Check2").Value(), 1);
      t.editor.PresetCodeGeneration(generating);
      t.editor.DocumentInPlace().generator.LineModeSegments = 3;
      t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(5, 5, kOddDot); });
      t.window.Click(c.box);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.Bright, 0);
      EXPECT_EQ(t.Check("Check1").Value(), 0);
      EXPECT_EQ(t.Check("Check2").Value(), 0);
      EXPECT_EQ(Status(t), " 7| 0| 1| 0|0|");
      EXPECT_EQ(t.Screen().Pixel(5, 5), c.repaints ? kNormal[7] : kOddDot);
      EXPECT_EQ(t.Screen().Pixel(6, 5), c.repaints ? kNormal[7] : kBright[7]);
      t.window.Click(c.box);
      EXPECT_EQ(t.editor.DocumentInPlace().attributes.Bright, 1);
      EXPECT_EQ(t.Check("Check1").Value(), 1);
      EXPECT_EQ(t.Check("Check2").Value(), 1);
      EXPECT_EQ(Status(t), " 7| 1| 1| 0|1|");
      EXPECT_TRUE(!c.repaints || WholeScreenIs(t.Screen(), kBright[7]));
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 3);
      EXPECT_EQ(t.Box("Text3").Text(), generating ? c.generated : "");
      // The next attribute line writes BRIGHT once, as it stands.
      t.window.Click("Check2");
      t.window.Click("Command6");
      const std::string text = t.Box("Text3").Text();
      const std::size_t last = text.rfind("\r\n");
      EXPECT_EQ(last == std::string::npos ? "" : text.substr(last + 2),
                generating ? std::string(c.repaints ? "14" : "10") +
                                 " BORDER 1:  PAPER 5:  BRIGHT 0: INK 0: CLS"
                           : "");
      EXPECT_TRUE(WholeScreenIs(t.Screen(), kNormal[5]));
    }
  }
}

TEST(BorderBright, IsDisabledAndDoesNothing) {
  TestEditor t;
  EXPECT_FALSE(t.Check("Check4").Enabled());
  EXPECT_THROW(t.window.Click("Check4"), std::runtime_error);
  EXPECT_EQ(t.Check("Check4").Value(), 0);
  EXPECT_FALSE(t.window.Control("Check4").Spec().on.click);
}

}  // namespace
}  // namespace core
