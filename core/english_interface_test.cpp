// With English in use, what the editor shows is English: every window's
// captions, tooltips, spoken names and lists, the help, the mode help and
// status lines as drawing changes them, and its messages.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/test_editor.h"
#include "draw/toolbox.h"
#include "texts/catalogue.h"

namespace core {
namespace {

// Words and letters of Spanish that English texts never have (the letters
// as alternatives: the pattern reads bytes, and "·" shares its first byte
// with "¿"). The BASIC
// the editor writes is Spanish-free too, but its REM header is not: code
// boxes are left out.
bool LooksSpanish(const std::string& text) {
  static const std::regex spanish(
      "(á|é|í|ó|ú|ñ|Á|É|Í|Ó|Ú|Ñ|¿|¡)|\\b(de|del|la|las|los|el|con|para|una|que|por|pantalla|dibujo|"
      "archivo|modo|relleno|plantilla|tinta|borde|brillante|azul|rojo|verde|amarillo|blanco|"
      "negro|sin|letra|código|linea|línea|guardar|abrir|cerrar|salir|ayuda)\\b",
      std::regex::icase);
  return std::regex_search(text, spanish);
}

class EnglishInterface : public ::testing::Test {
 protected:
  void SetUp() override { texts::UseLanguage(texts::Language::kEnglish, texts::CatalogueFolder()); }
  void TearDown() override {
    texts::UseLanguage(texts::Language::kSpanish, texts::CatalogueFolder());
  }

  // A text the user sees: neither a Spanish text of the catalogue left
  // untranslated nor Spanish the catalogue lacks.
  static void ExpectEnglish(const std::string& text, const std::string& where) {
    if (text.empty()) return;
    EXPECT_EQ(texts::Tr(text), text) << where << " shows the catalogue's Spanish: " << text;
    EXPECT_FALSE(LooksSpanish(text)) << where << " shows Spanish: " << text;
  }

  static void ExpectWindowsEnglish(TestEditor& t) {
    for (const auto& window : t.platform.Windows()) {
      ExpectEnglish(window->Caption(), window->Name());
      for (const auto& held : window->Controls()) {
        const ui::Control& control = held->AsControl();
        const std::string where = window->Name() + "." + control.Name();
        const ui::Kind kind = held->GetKind();
        if (control.Name() == "MenuHelpSpanish") continue;  // "Español", by its own name
        if (ui::CaptionNames(kind)) ExpectEnglish(control.Caption(), where);
        ExpectEnglish(control.ToolTip(), where + " tooltip");
        ExpectEnglish(control.AccessibleName(), where + " spoken name");
        if (const auto* list = dynamic_cast<const ui::ListControl*>(&control)) {
          if (kind != ui::Kind::FileList && kind != ui::Kind::DirList &&
              kind != ui::Kind::DriveList) {
            for (const std::string& item : list->Items()) ExpectEnglish(item, where + " item");
          }
        }
        if (window->Name() == "Form2") {
          if (const auto* box = dynamic_cast<const ui::TextBox*>(&control)) {
            ExpectEnglish(box->Text(), where + " text");
          }
        }
      }
    }
    for (const auto& message : t.platform.Messages()) {
      ExpectEnglish(message.title, "a message's title");
      ExpectEnglish(message.text, "a message");
    }
  }
};

TEST_F(EnglishInterface, EveryWindowAndTheModeHelp) {
  TestEditor t;
  t.OpenEveryWindow();
  t.window.Click("MenuHelpAbout");
  ExpectWindowsEnglish(t);
  for (const draw::ToolEntry& mode : draw::Toolbox()) {
    t.window.Click(mode.control);
    ExpectEnglish(t.Caption("Label28"), std::string("the mode help of ") + mode.control);
  }
}

TEST_F(EnglishInterface, StatusLinesAsTheDrawingChanges) {
  TestEditor t;
  t.window.Click("Option10");  // LINE, code generation off: a stroke without code
  t.window.MouseDown(20, 20);
  t.window.MouseUp(60, 40);
  t.window.Click("Check3");  // code generation on
  t.TypeListing("Text3", "10 PRINT 1/0");
  t.window.Click("Command30");  // reset: asks first
  ExpectWindowsEnglish(t);
}

}  // namespace
}  // namespace core
