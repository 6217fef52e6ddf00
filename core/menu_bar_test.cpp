// The main window's menu bar: entries that do what their buttons do, ticks
// that follow their check boxes both ways, Salir and Acerca de.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/interface_language.h"
#include "core/test_editor.h"
#include "texts/catalogue.h"

namespace core {
namespace {

ui::MenuItem& Entry(TestEditor& t, const std::string& name) {
  return t.window.Get<ui::MenuItem>(name);
}

TEST(MenuBar, TicksFollowTheirCheckBoxesBothWays) {
  TestEditor t;
  for (const auto& [entry, box] : {std::pair{"MenuViewGrid", "CheckGrid"},
                                   std::pair{"MenuViewTemplateVisible", "CheckTemplateVisible"}}) {
    EXPECT_EQ(Entry(t, entry).Value(), t.Check(box).Value()) << entry;
    t.window.Click(entry);
    EXPECT_EQ(Entry(t, entry).Value(), t.Check(box).Value()) << entry;
    t.window.Click(box);
    EXPECT_EQ(Entry(t, entry).Value(), t.Check(box).Value()) << entry;
  }
  t.window.Click("MenuViewGrid");
  EXPECT_TRUE(t.window.Get<ui::ScreenControl>("Picture1").Grid());
}

// Greyed like the buttons: nothing to undo at the start, a stroke later there is.
TEST(MenuBar, UndoAndRedoAreGreyedLikeTheirButtons) {
  TestEditor t;
  EXPECT_FALSE(Entry(t, "MenuEditUndo").Enabled());
  t.window.Click("Check3");  // code generation on: one step
  EXPECT_TRUE(Entry(t, "MenuEditUndo").Enabled());
  EXPECT_FALSE(Entry(t, "MenuEditRedo").Enabled());
  t.window.Click("MenuEditUndo");
  EXPECT_EQ(t.Check("Check3").Value(), 0);
  EXPECT_TRUE(Entry(t, "MenuEditRedo").Enabled());
  EXPECT_EQ(Entry(t, "MenuEditUndo").Enabled(), t.window.Find("CommandUndo")->Enabled());
}

TEST(MenuBar, SaveAndHelpOpenTheirWindowsByMouseAndKey) {
  TestEditor t;
  t.window.PressShortcut("Ctrl+S");
  ASSERT_NE(t.platform.FindWindow("Formsave"), nullptr);
  EXPECT_TRUE(t.platform.FindWindow("Formsave")->IsShown());
  t.platform.Window("Formsave").PressShortcut("Esc");
  EXPECT_FALSE(t.platform.FindWindow("Formsave")->IsShown());
  t.window.PressShortcut("F1");
  ASSERT_NE(t.platform.FindWindow("Form2"), nullptr);
  EXPECT_TRUE(t.platform.FindWindow("Form2")->IsShown());
}

// Salir asks about unsaved work as the close box does: Cancel keeps the editor.
TEST(MenuBar, QuitAsksAboutUnsavedWork) {
  TestEditor t;
  t.TypeListing("Text3", "10 PRINT 1");
  t.platform.QueueAnswer(ui::kCancel);
  t.window.PressShortcut("Ctrl+Q");
  EXPECT_TRUE(t.window.IsShown());
  ASSERT_FALSE(t.platform.Messages().empty());
  t.platform.QueueAnswer(ui::kDiscard);
  t.window.Click("MenuFileQuit");
  EXPECT_FALSE(t.window.IsShown());
}

TEST(MenuBar, AboutNamesVersionLicenceAndRom) {
  TestEditor t;
  t.window.Click("MenuHelpAbout");
  ASSERT_FALSE(t.platform.Messages().empty());
  const std::string text = t.platform.Messages().back().text;
  EXPECT_NE(text.find("Plumio 1.01"), std::string::npos) << text;
  EXPECT_NE(text.find("Software libre bajo la GNU GPL, versión 3 o posterior"), std::string::npos);
  EXPECT_NE(text.find("ROM"), std::string::npos);
}

TEST(MenuBar, AboutIsWholeInEnglish) {
  texts::UseLanguage(texts::Language::kEnglish, texts::CatalogueFolder());
  TestEditor t;
  t.window.Click("MenuHelpAbout");
  texts::UseLanguage(texts::Language::kSpanish, texts::CatalogueFolder());
  ASSERT_FALSE(t.platform.Messages().empty());
  const std::string text = t.platform.Messages().back().text;
  EXPECT_EQ(text.rfind("Plumio 1.01\nA ZX Spectrum drawing editor", 0), 0u) << text;
  EXPECT_NE(text.find("version 3 or later"), std::string::npos) << text;
  EXPECT_NE(text.find("No Spectrum ROM"), std::string::npos) << "no ROM in this editor: " << text;
}

// The choice is kept for the next start and outweighs the locale; the
// ticks follow it; a note says when it takes effect.
TEST(MenuBar, LanguageChoiceIsKeptForTheNextStart) {
  ::setenv("LC_ALL", "en_GB.UTF-8", 1);
  TestEditor t;
  EXPECT_EQ(Entry(t, "MenuHelpSpanish").Value(), 1) << "the editor runs in Spanish";
  EXPECT_EQ(core::InterfaceLanguage(t.platform), texts::Language::kEnglish) << "the locale's";
  t.window.Click("MenuHelpSpanish");
  EXPECT_TRUE(t.platform.Messages().empty()) << "already in use: nothing to tell";
  EXPECT_EQ(core::InterfaceLanguage(t.platform), texts::Language::kSpanish) << "the kept choice";
  t.window.Click("MenuHelpEnglish");
  EXPECT_EQ(Entry(t, "MenuHelpEnglish").Value(), 1);
  EXPECT_EQ(Entry(t, "MenuHelpSpanish").Value(), 0);
  ASSERT_EQ(t.platform.Messages().size(), 1u);
  EXPECT_EQ(t.platform.Messages()[0].text, "Plumio will be in English the next time it starts.");
  EXPECT_EQ(t.platform.Setting(core::kLanguageSetting), "en");
  t.platform.SetSetting(core::kLanguageSetting, "klingon");
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(core::InterfaceLanguage(t.platform), texts::Language::kSpanish)
      << "a mistyped choice leaves the locale's";
  ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace core
