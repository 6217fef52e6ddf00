// The spelling of key combinations that windows, users and scripts share.
#include "ui/shortcut.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(NormalShortcut, SpellsEveryCombinationOneWay) {
  const struct {
    const char* keys;
    const char* normal;
  } cases[] = {
      {"Ctrl+Z", "Ctrl+Z"},
      {"ctrl+z", "Ctrl+Z"},
      {"CTRL+SHIFT+z", "Ctrl+Shift+Z"},
      {"shift+ctrl+Z", "Ctrl+Shift+Z"},
      {"Alt+Shift+Ctrl+7", "Ctrl+Alt+Shift+7"},
      {"f12", "F12"},
      {"Shift+F1", "Shift+F1"},
      {"alt+f4", "Alt+F4"},
      {"esc", "Esc"},
      {"Escape", "Esc"},
      {"return", "Enter"},
      {"shift+enter", "Shift+Enter"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalShortcut(c.keys), c.normal) << c.keys;
}

TEST(NormalShortcut, NamesNothingForTextThatIsNoCombination) {
  for (const char* keys :
       {"", "Z", "Shift+Z", "Ctrl+", "+Z", "Ctrl++Z", "Ctrl+Ctrl+Z", "Ctrl+Meta+Z", "Ctrl+ZZ",
        "Ctrl + Z", "Ctrl+F0", "Ctrl+F13", "Ctrl+F01", "Ctrl+Z+Ctrl", "Ctrl+\xC3\xB1"}) {
    EXPECT_EQ(NormalShortcut(keys), std::nullopt) << keys;
  }
}

TEST(NormalKey, SpellsALoneLetterAsItsCapitalBesideTheCombinations) {
  EXPECT_EQ(NormalLetterKey("p"), "P");
  EXPECT_EQ(NormalKey("p"), "P");
  EXPECT_EQ(NormalKey("ctrl+z"), "Ctrl+Z");
  for (const char* keys : {"", "1", "PL", "Ctrl+P", "+"}) {
    EXPECT_EQ(NormalLetterKey(keys), std::nullopt) << keys;
  }
  EXPECT_EQ(NormalKey("1"), std::nullopt);
}

}  // namespace
}  // namespace ui
