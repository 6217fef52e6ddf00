// The code boxes' background and letter colours chosen in Frame2.
#include <gtest/gtest.h>

#include <string>

#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kGrey{128, 128, 128};

TEST(CodeBoxColours, StartWithNothingChosenAndBothBrightBoxesTicked) {
  TestEditor t;
  const std::vector<std::string> texts{"Negro-Black",     "Blue-Azul",   "Red-Rojo",
                                       "Lila-Magenta",   "Green-Verde", "Celeste-Cyan",
                                       "Yellow-Amarillo", "White-Blanco"};
  for (const char* list : {"Combo1", "Combo2"}) {
    auto& combo = t.window.Get<ui::ListControl>(list);
    EXPECT_EQ(combo.Items(), texts) << list;
    EXPECT_EQ(combo.SelectedIndex(), -1) << list;
  }
  EXPECT_EQ(t.Check("Check5").Value(), 1);
  EXPECT_EQ(t.Check("Check6").Value(), 1);
  EXPECT_EQ(t.Caption("Label24"), "Fondo:");
  EXPECT_EQ(t.Caption("Label25"), "Letras:");
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(t.Box(box).BackColour(), kWhite);
    EXPECT_EQ(t.Box(box).ForeColour(), kGrey);
  }
}

// Each entry with its BRIGHT box ticked and not, for the background
// (Combo1, Check5) and for the letters (Combo2, Check6).
TEST(CodeBoxColours, EachEntryGivesBothBoxesItsColour) {
  const struct {
    const char* entry;
    int bright;
    ui::Rgb colour;
  } cases[] = {
      {"Negro-Black", 1, {0, 0, 0}},         {"Negro-Black", 0, {0, 0, 0}},
      {"Blue-Azul", 1, {0, 0, 255}},         {"Blue-Azul", 0, {0, 0, 128}},
      {"Red-Rojo", 1, {255, 0, 0}},          {"Red-Rojo", 0, {128, 0, 0}},
      {"Lila-Magenta", 1, {255, 0, 255}},   {"Lila-Magenta", 0, {128, 0, 128}},
      {"Green-Verde", 1, {0, 255, 0}},       {"Green-Verde", 0, {0, 128, 0}},
      {"Celeste-Cyan", 1, {0, 255, 255}},    {"Celeste-Cyan", 0, {0, 128, 128}},
      {"Yellow-Amarillo", 1, {255, 255, 0}}, {"Yellow-Amarillo", 0, {128, 128, 0}},
      {"White-Blanco", 1, {255, 255, 255}},  {"White-Blanco", 0, {192, 192, 192}},
  };
  for (const auto& c : cases) {
    for (bool letters : {false, true}) {
      SCOPED_TRACE(std::string(c.entry) + (c.bright ? " bright" : "") +
                   (letters ? " letters" : " background"));
      TestEditor t;
      t.Check(letters ? "Check6" : "Check5").SetValue(c.bright);
      t.window.Select(letters ? "Combo2" : "Combo1", c.entry);
      for (const char* box : {"Text3", "Text4"}) {
        EXPECT_EQ(letters ? t.Box(box).ForeColour() : t.Box(box).BackColour(), c.colour) << box;
        EXPECT_EQ(letters ? t.Box(box).BackColour() : t.Box(box).ForeColour(),
                  letters ? kWhite : kGrey)
            << box << ": the other colour stays";
      }
      EXPECT_TRUE(t.Box("Text3").HasFocus());
    }
  }
}

TEST(CodeBoxColours, TheBrightBoxReappliesTheChosenEntry) {
  TestEditor t;
  t.window.Select("Combo1", "White-Blanco");
  t.window.Select("Combo2", "Blue-Azul");
  t.window.Click("Check5");
  EXPECT_EQ(t.Box("Text3").BackColour(), (ui::Rgb{192, 192, 192}));
  EXPECT_EQ(t.Box("Text4").BackColour(), (ui::Rgb{192, 192, 192}));
  EXPECT_TRUE(t.Box("Text3").HasFocus());
  t.window.Click("Check6");
  EXPECT_EQ(t.Box("Text4").ForeColour(), (ui::Rgb{0, 0, 128}));
  t.window.Click("Check6");
  EXPECT_EQ(t.Box("Text3").ForeColour(), (ui::Rgb{0, 0, 255}));
  EXPECT_EQ(t.Box("Text3").BackColour(), (ui::Rgb{192, 192, 192}));
}

TEST(CodeBoxColours, ABrightBoxBeforeAnyChoiceChangesNothingButTheFocus) {
  TestEditor t;
  for (const char* bright : {"Check5", "Check6"}) {
    t.Box("Text1").SetFocus();
    t.window.Click(bright);
    EXPECT_EQ(t.Check(bright).Value(), 0);
    EXPECT_TRUE(t.Box("Text3").HasFocus()) << bright;
  }
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(t.Box(box).BackColour(), kWhite);
    EXPECT_EQ(t.Box(box).ForeColour(), kGrey);
  }
}

TEST(CodeBoxColours, AreOnlyForTheLook) {
  TestEditor t;
  t.Check("Check3").SetValue(1);
  const auto before = t.editor.StateLines();
  t.window.Select("Combo1", "Red-Rojo");
  t.window.Select("Combo2", "Yellow-Amarillo");
  t.window.Click("Check5");
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.editor.StateLines(), before);
}

}  // namespace
}  // namespace core
