// The code boxes' background and letter colours chosen in Frame2.
#include <gtest/gtest.h>

#include <string>

#include "core/test_editor.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kBlack{0, 0, 0};

// The lists start on the colours in use, white paper and black letters,
// both BRIGHT, and name every colour alike, in each language.
TEST(CodeBoxColours, StartOnTheColoursInUseNamedAlike) {
  for (const texts::Language language : {texts::Language::kSpanish, texts::Language::kEnglish}) {
    const bool english = language == texts::Language::kEnglish;
    const texts::ScopedLanguage in(language);
    TestEditor t;
    const std::vector<std::string> texts =
        english ? std::vector<std::string>{"Black", "Blue", "Red",    "Magenta",
                                           "Green", "Cyan", "Yellow", "White"}
                : std::vector<std::string>{"Negro", "Azul", "Rojo",     "Magenta",
                                           "Verde", "Cian", "Amarillo", "Blanco"};
    for (const char* list : {"Combo1", "Combo2"}) {
      EXPECT_EQ(t.window.Get<ui::ListControl>(list).Items(), texts) << list;
    }
    EXPECT_EQ(t.window.Get<ui::ListControl>("Combo1").SelectedText(), texts[7]);
    EXPECT_EQ(t.window.Get<ui::ListControl>("Combo2").SelectedText(), texts[0]);
    EXPECT_EQ(t.Check("Check5").Value(), 1);
    EXPECT_EQ(t.Check("Check6").Value(), 1);
    for (const char* box : {"Text3", "Text4"}) {
      EXPECT_EQ(t.Box(box).BackColour(), kWhite);
      EXPECT_EQ(t.Box(box).ForeColour(), kBlack);
    }
  }
  TestEditor t;
  EXPECT_EQ(t.Caption("Label24"), "Fondo:");
  EXPECT_EQ(t.Caption("Label25"), "Letras:");
}

// Each entry with its BRIGHT box ticked and not, for the background
// (Combo1, Check5) and for the letters (Combo2, Check6).
TEST(CodeBoxColours, EachEntryGivesBothBoxesItsColour) {
  const struct {
    const char* entry;
    int bright;
    ui::Rgb colour;
  } cases[] = {
      {"Negro", 1, {0, 0, 0}},        {"Negro", 0, {0, 0, 0}},
      {"Azul", 1, {0, 0, 255}},       {"Azul", 0, {0, 0, 128}},
      {"Rojo", 1, {255, 0, 0}},       {"Rojo", 0, {128, 0, 0}},
      {"Magenta", 1, {255, 0, 255}},  {"Magenta", 0, {128, 0, 128}},
      {"Verde", 1, {0, 255, 0}},      {"Verde", 0, {0, 128, 0}},
      {"Cian", 1, {0, 255, 255}},     {"Cian", 0, {0, 128, 128}},
      {"Amarillo", 1, {255, 255, 0}}, {"Amarillo", 0, {128, 128, 0}},
      {"Blanco", 1, {255, 255, 255}}, {"Blanco", 0, {192, 192, 192}},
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
                  letters ? kWhite : kBlack)
            << box << ": the other colour stays";
      }
      EXPECT_TRUE(t.Box("Text3").HasFocus());
    }
  }
}

TEST(CodeBoxColours, TheBrightBoxReappliesTheChosenEntry) {
  TestEditor t;
  t.window.Select("Combo1", "Blanco");
  t.window.Select("Combo2", "Azul");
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

// The BRIGHT boxes at once act on the colours the lists start on.
TEST(CodeBoxColours, ABrightBoxAtTheStartActsOnTheColoursInUse) {
  TestEditor t;
  t.Box("Text1").SetFocus();
  t.window.Click("Check5");
  t.window.Click("Check6");
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(t.Box(box).BackColour(), (ui::Rgb{192, 192, 192})) << "white without BRIGHT";
    EXPECT_EQ(t.Box(box).ForeColour(), kBlack) << "black stays black";
  }
  EXPECT_TRUE(t.Box("Text3").HasFocus());
}

TEST(CodeBoxColours, AreOnlyForTheLook) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  const auto before = t.editor.StateLines();
  t.window.Select("Combo1", "Rojo");
  t.window.Select("Combo2", "Amarillo");
  t.window.Click("Check5");
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.editor.StateLines(), before);
}

}  // namespace
}  // namespace core
