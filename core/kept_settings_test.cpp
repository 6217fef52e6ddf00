// The settings kept between sessions: what the user set in one editor is
// what the next editor on the same settings starts with, and nothing of the
// drawing goes there.
#include <gtest/gtest.h>

#include <set>

#include "colours/palette.h"
#include "core/test_editor.h"

namespace core {
namespace {

TEST(KeptSettings, WhatTheUserSetIsWhereTheNextSessionStarts) {
  ui::headless::HeadlessServices::SettingsStore store;
  {
    TestEditor first;
    first.window.Click("Option8");  // 12 points
    first.window.Select("Combo1", first.window.Get<ui::ListControl>("Combo1").Items()[1]);
    first.window.Click("Check5");  // the background BRIGHT
    first.window.Select("Combo2", first.window.Get<ui::ListControl>("Combo2").Items()[6]);
    first.window.Click("CheckGrid");
    first.window.Click("Check3");  // a drawing: none of it is kept
    // The view's box, greyed without a Spectrum, as its click leaves it.
    first.Check("CheckSpectrumView").SetValue(0);
    first.editor.Spectrum().CheckSpectrumView_Click();
    first.window.PressShortcut("Ctrl+Plus");
    first.window.MouseDown(10, 10);
    first.window.MouseUp(10, 10);
    store = first.platform.Settings();
  }
  std::set<std::string> keys;
  for (const auto& [key, value] : store) keys.insert(key);
  EXPECT_EQ(keys, (std::set<std::string>{"code/background", "code/background-bright",
                                         "code/font-size", "code/letters", "code/letters-bright",
                                         "view/grid", "view/spectrum", "view/zoom"}));

  // A fresh editor starts as the window declares it; one on the kept
  // settings as the user left the first: a 12-point code in yellow on
  // blue, with the other BRIGHT than at the start.
  TestEditor fresh;
  ui::headless::HeadlessPlatform platform;
  platform.SetSettings(store);
  Tramolux next(platform);
  ui::Window& window = next.Window();
  const int start_bright = fresh.Check("Check5").Value();
  const ui::Rgb blue =
      colours::DisplayPalette(colours::SpectrumToPalette(1) + (start_bright == 1 ? 0 : 8));
  const ui::Rgb yellow = colours::DisplayPalette(colours::SpectrumToPalette(6) +
                                                 (fresh.Check("Check6").Value() == 1 ? 8 : 0));
  for (ui::Window* w : {&fresh.editor.Window(), &window}) {
    const bool kept = w == &window;
    SCOPED_TRACE(kept ? "kept" : "fresh");
    EXPECT_EQ(w->Get<ui::OptionButton>("Option8").Value(), kept);
    EXPECT_EQ(w->Get<ui::TextBox>("Text3").FontSize() == 12, kept);
    EXPECT_EQ(w->Get<ui::TextBox>("Text4").FontSize() == 12, kept);
    EXPECT_EQ(w->Get<ui::ListControl>("Combo1").SelectedIndex() == 1, kept);
    EXPECT_EQ(w->Get<ui::CheckBox>("Check5").Value() != start_bright, kept);
    EXPECT_EQ(w->Get<ui::TextBox>("Text4").BackColour() == blue, kept);
    EXPECT_EQ(w->Get<ui::TextBox>("Text3").ForeColour() == yellow, kept);
    EXPECT_EQ(w->Get<ui::CheckBox>("CheckGrid").Value(), kept ? 1 : 0);
    EXPECT_EQ(w->Get<ui::ScreenControl>("Picture1").Grid(), kept);
    EXPECT_EQ(w->Get<ui::CheckBox>("CheckSpectrumView").Value(), kept ? 0 : 1);
    EXPECT_EQ(w->Get<ui::ScreenControl>("Picture1").Zoom(), kept ? 3 : 2);
  }
  // The kept start is no undo step, and the drawing starts empty.
  EXPECT_FALSE(next.CanUndo());
  EXPECT_EQ(window.Get<ui::TextBox>("Text3").Text(), "");
}

// A settings file edited by hand may hold anything: what makes no sense
// leaves the window's own start.
TEST(KeptSettings, NonsenseLeavesTheWindowsStart) {
  ui::headless::HeadlessPlatform platform;
  platform.SetSettings({{"code/font-size", "9"},
                        {"code/background", "99"},
                        {"view/zoom", "tres"},
                        {"view/grid", "1x"}});
  Tramolux editor(platform);
  ui::Window& window = editor.Window();
  EXPECT_EQ(window.Get<ui::TextBox>("Text3").FontSize(), TestEditor().Box("Text3").FontSize());
  EXPECT_EQ(window.Get<ui::ListControl>("Combo1").SelectedIndex(),
            TestEditor().window.Get<ui::ListControl>("Combo1").SelectedIndex());
  EXPECT_EQ(window.Get<ui::ScreenControl>("Picture1").Zoom(), 2);
  EXPECT_FALSE(window.Get<ui::ScreenControl>("Picture1").Grid());
}

}  // namespace
}  // namespace core
