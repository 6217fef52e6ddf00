// Clearing the code and the reset of the editor.
#include <gtest/gtest.h>

#include "colours/palette.h"
#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};  // PAPER 7 with BRIGHT, as at the start

// An editor in the middle of its work: listings, open lines, moved counters,
// other colours, a template and a stroke on the screen.
void MakeBusy(TestEditor& t) {
  t.TypeListing("Text3", "\r\n10 PLOT 1,1\r\n20 PLOT 2,2: DRAW 1,1");
  t.TypeListing("Text4", "\r\n9000 REM spray");
  t.editor.DocumentInPlace().generator.ChainState = 3;
  t.editor.DocumentInPlace().generator.LineModeSegments = 4;
  t.editor.DocumentInPlace().generator.SprayRoutineWritten = true;
  t.editor.DocumentInPlace().generator.LineNumber = 60;
  t.editor.DocumentInPlace().generator.SubLineNumber = 9020;
  t.editor.DocumentInPlace().attributes.PaperPalette =
      t.editor.DocumentInPlace().attributes.PaperColour = 2;
  t.editor.DocumentInPlace().attributes.BorderPalette =
      t.editor.DocumentInPlace().attributes.BorderColour = 4;
  t.editor.DocumentInPlace().attributes.InkPalette =
      t.editor.DocumentInPlace().attributes.InkColour = 6;
  t.Prepare([](model::Drawing& d) {
    d.canvas.SetTemplate(std::make_shared<const ui::Image>(ui::SolidImage(20, 20, {255, 0, 0})));
  });
  t.Prepare([&](model::Drawing& d) { d.canvas.SetPixel(100, 100, {0, 0, 0}); });
  t.window.Click("Check2");  // BRIGHT off, from the INK row
  t.editor.ShowStatusMessage("Guardado casa.asc (187 bytes)");
}

TEST(ClearCode, EmptiesBothListingsAndKeepsTheNumbering) {
  TestEditor t;
  MakeBusy(t);
  t.window.Click("Command15");
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.Box("Text4").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 0);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0);
  EXPECT_FALSE(t.editor.DocumentInPlace().generator.SprayRoutineWritten);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 60);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 9020);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperPalette, 2);
  EXPECT_EQ(t.Screen().Pixel(100, 100), (ui::Rgb{0, 0, 0}));
  EXPECT_TRUE((t.Template() != nullptr));
  EXPECT_TRUE(t.platform.Messages().empty());
}

TEST(Reset, AsksFirstAndCancelChangesNothing) {
  TestEditor t;
  MakeBusy(t);
  t.platform.QueueAnswer(ui::kCancel);
  t.window.Click("Command30");
  ASSERT_EQ(t.platform.Messages().size(), 1u);
  const ui::headless::ShownMessage& asked = t.platform.Messages()[0];
  EXPECT_EQ(asked.title, "Plumio - RESETeo de parámetros!");
  EXPECT_EQ(asked.text,
            "¡Atención! Se va a proceder a eliminar todos los datos de PLUMIO y perderá el código "
            "que no ha guardado.");
  EXPECT_EQ(asked.buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(asked.icon, ui::Icon::None);
  EXPECT_EQ(t.editor.SessionState().DialogResult, ui::kCancel);
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 PLOT 1,1\r\n20 PLOT 2,2: DRAW 1,1");
  EXPECT_EQ(t.Box("Text4").Text(), "\r\n9000 REM spray");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 60);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 3);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperPalette, 2);
  EXPECT_EQ(t.Screen().Pixel(100, 100), (ui::Rgb{0, 0, 0}));
  EXPECT_TRUE((t.Template() != nullptr));
}

TEST(Reset, WithGenerationOffStartsAfreshFromTheBoxesCurrentTexts) {
  TestEditor t;
  MakeBusy(t);
  t.Box("Text1").SetText("100");
  t.Box("Text2").SetText("5");
  t.Box("Text5").SetText("9500");
  t.editor.DocumentInPlace().generator.LineIncrement = 7;
  t.window.Click("Option9");
  t.window.Click("Command30");  // answered OK
  EXPECT_EQ(t.editor.SessionState().DialogResult, ui::kOk);
  EXPECT_FALSE((t.Template() != nullptr));
  for (ui::Rgb pixel : t.Screen().Pixels()) ASSERT_EQ(pixel, kWhite);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.Box("Text4").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 0);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0);
  EXPECT_FALSE(t.editor.DocumentInPlace().generator.SprayRoutineWritten);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 100);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 9500);
  const std::pair<std::int16_t, int> colours[] = {
      {t.editor.DocumentInPlace().attributes.PaperPalette, 7},
      {t.editor.DocumentInPlace().attributes.PaperColour, 7},
      {t.editor.DocumentInPlace().attributes.BorderPalette, 1},
      {t.editor.DocumentInPlace().attributes.BorderColour, 1},
      {t.editor.DocumentInPlace().attributes.InkPalette, 0},
      {t.editor.DocumentInPlace().attributes.InkColour, 0},
      {t.editor.DocumentInPlace().attributes.Bright, 1}};
  for (const auto& [field, value] : colours) EXPECT_EQ(field, value);
  // The start state: both BRIGHT boxes ticked, no word of the last save.
  EXPECT_EQ(t.Check("Check1").Value(), 1);
  EXPECT_EQ(t.Check("Check2").Value(), 1);
  EXPECT_EQ(t.Caption("Label26"), " 1");
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "");
  EXPECT_EQ(t.window.Get<ui::Shape>("Shape1").FillColour(), colours::DisplayPalette(1));
  EXPECT_EQ(t.Caption("Label16"), " 7");
  // Left alone: the settings texts, the increment, the font size.
  EXPECT_EQ(t.Box("Text1").Text(), "100");
  EXPECT_EQ(t.Box("Text2").Text(), "5");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 7);
  EXPECT_EQ(t.Box("Text3").FontSize(), 14);
}

TEST(Reset, WithGenerationOnWritesTheAttributeLineIntoTheEmptyListing) {
  TestEditor t;
  MakeBusy(t);
  t.Box("Text1").SetText("100");
  t.editor.DocumentInPlace().generator.LineIncrement = 10;
  t.editor.PresetCodeGeneration(true);
  t.window.Click("Command30");
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n100 BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS");
  EXPECT_EQ(t.Box("Text4").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 110);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.Bright, 1);
  EXPECT_EQ(t.Screen().Pixel(0, 0), colours::ScreenColour(7, 1));
  EXPECT_EQ(t.Check("Check3").Value(), 1);
}

}  // namespace
}  // namespace core
