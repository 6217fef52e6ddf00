// Headless: the user resizing a window, its inner size, and locked text boxes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/headless/headless_platform.h"

namespace ui::headless {
namespace {

TEST(HeadlessWindowSize, OnlyTheUsersResizeRunsTheHandlerAndTheInsideIsTheWindow) {
  HeadlessPlatform platform;
  int resized = 0;
  platform.CreateWindow({.name = "W", .resize = [&] { ++resized; }});
  HeadlessWindow& window = platform.Window("W");
  window.Resize(300, 200);  // the logic's own
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(window.InnerWidth(), 300);
  EXPECT_EQ(window.InnerHeight(), 200);
  EXPECT_THROW(window.UserResize(400, 250), std::runtime_error);  // not shown
  window.Show(false);
  window.UserResize(400, 250);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(window.Width(), 400);
  EXPECT_EQ(window.InnerHeight(), 250);
}

TEST(HeadlessLockedTextBox, RefusesTypingButTakesTheLogicsText) {
  HeadlessPlatform platform;
  platform.CreateWindow(
      {.name = "W",
       .controls = {{.kind = Kind::TextBox, .name = "Text1", .caption = "ayuda", .locked = true}}});
  HeadlessWindow& window = platform.Window("W");
  window.Show(false);
  EXPECT_THROW(window.Type("Text1", "otra"), std::runtime_error);
  EXPECT_EQ(window.Get<TextBox>("Text1").Text(), "ayuda");
  window.Get<TextBox>("Text1").SetText("nueva");
  EXPECT_EQ(window.Get<TextBox>("Text1").Text(), "nueva");
}

}  // namespace
}  // namespace ui::headless
