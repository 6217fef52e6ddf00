// The clipboard copy of the whole program.
#include <gtest/gtest.h>

#include "core/test_editor.h"

namespace core {
namespace {

// The copy holds what a save writes: the main listing, the STOP line before
// the subroutines and the subroutines, ending in a line break.
TEST(ClipboardCopy, TheWholeProgramAsTheSaveWritesIt) {
  const struct {
    const char* main;
    const char* subroutines;
    const char* copied;
  } cases[] = {
      {"\r\n10 PLOT 1,2", "\r\n9000 RETURN", "\r\n10 PLOT 1,2\r\n8999 STOP\r\n9000 RETURN\r\n"},
      {"\r\n10 PLOT 1,2", "", "\r\n10 PLOT 1,2\r\n"},
      {"", "", "\r\n"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.platform.SetClipboardPicture(ui::SolidImage(2, 2, {1, 2, 3}));
    t.TypeListing("Text3", c.main);
    t.TypeListing("Text4", c.subroutines);
    t.window.Click("Command35");
    EXPECT_EQ(t.platform.ClipboardText(), c.copied);
    EXPECT_FALSE(t.platform.ClipboardPicture().has_value());
    EXPECT_EQ(t.Box("Text3").Caret(), 0u);
    EXPECT_EQ(t.Box("Text3").SelectionLength(), t.Box("Text3").Length());
    EXPECT_EQ(t.Box("Text3").Text(), c.main);
    EXPECT_TRUE(t.platform.Messages().empty());
  }
}

}  // namespace
}  // namespace core
