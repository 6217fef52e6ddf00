// What a screen reader finds in every window of the editor: each control
// says what it is, and the controls a user acts on are told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "colours/colour_buttons.h"
#include "core/test_editor.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

// Controls a user acts on, whose names must tell them apart. A menu entry
// may say what its button says: both do the same.
bool Acted(ui::Kind kind) {
  return kind != ui::Kind::Label && kind != ui::Kind::Frame && kind != ui::Kind::Shape &&
         kind != ui::Kind::Timer && kind != ui::Kind::Menu && kind != ui::Kind::MenuItem;
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasOne) {
  TestEditor t;
  t.OpenEveryWindow();
  ASSERT_EQ(t.platform.Windows().size(), 6u);
  for (const auto& window : t.platform.Windows()) {
    std::map<std::string, std::string> acted;  // spoken name -> the control that has it
    for (const auto& held : window->Controls()) {
      const ui::Kind kind = held->GetKind();
      const ui::Control* control = &held->AsControl();
      if (kind == ui::Kind::Timer) continue;  // never seen
      const std::string spoken = control->AccessibleName();
      const std::string where = window->Name() + "." + control->Name();
      EXPECT_FALSE(spoken.empty()) << where;
      if (!Acted(kind) || spoken.empty()) continue;
      const auto [other, fresh] = acted.emplace(spoken, control->Name());
      EXPECT_TRUE(fresh) << where << " says \"" << spoken << "\" as " << other->second << " does";
    }
  }
}

// The colour buttons say their row and colour, BRIGHT on the PAPER and INK
// rows while it is ticked, and which colour of each row is in use; that
// button is marked. The tooltip stays the row's.
TEST(AccessibleNames, ColourButtonsSayTheirColourBrightAndTheColourInUse) {
  TestEditor t;
  const auto spoken = [&t](const char* name) {
    return t.window.Get<ui::Control>(name).AccessibleName();
  };
  const auto marked = [&t](const char* name) {
    return t.window.Get<ui::CommandButton>(name).Marked();
  };
  EXPECT_EQ(spoken("Command2"), "PAPER azul brillante");
  EXPECT_EQ(spoken("Command7"), "PAPER blanco brillante (actual)");
  EXPECT_EQ(spoken("Command10"), "INK rojo brillante");
  EXPECT_EQ(spoken("Command8"), "INK negro brillante (actual)");
  EXPECT_EQ(spoken("Command22"), "BORDER magenta");
  EXPECT_EQ(spoken("Command24"), "BORDER azul (actual)");
  EXPECT_EQ(t.window.Get<ui::Control>("Command10").ToolTip(),
            t.window.Get<ui::Control>("Command8").ToolTip());
  // Exactly the current colour of each row is marked.
  for (const colours::ColourRow& row : colours::kColourRows) {
    int marks = 0;
    for (const char* button : row.buttons) marks += marked(button);
    EXPECT_EQ(marks, 1) << row.label;
  }
  EXPECT_TRUE(marked("Command7") && marked("Command24") && marked("Command8"));

  t.window.Click("Check2");     // BRIGHT off
  t.window.Click("Command2");   // PAPER 1
  t.window.Click("Command22");  // BORDER 3
  t.window.Click("Command10");  // INK 2
  EXPECT_EQ(spoken("Command2"), "PAPER azul (actual)");
  EXPECT_EQ(spoken("Command7"), "PAPER blanco");
  EXPECT_EQ(spoken("Command10"), "INK rojo (actual)");
  EXPECT_EQ(spoken("Command22"), "BORDER magenta (actual)");
  EXPECT_EQ(spoken("Command24"), "BORDER azul");
  EXPECT_TRUE(marked("Command2") && marked("Command22") && marked("Command10"));
  EXPECT_FALSE(marked("Command7") || marked("Command24") || marked("Command8"));
  // Undo takes the mark back with the colour.
  t.window.Click("CommandUndo");
  EXPECT_TRUE(marked("Command8"));
  EXPECT_FALSE(marked("Command10"));
  EXPECT_EQ(spoken("Command8"), "INK negro (actual)");
}

// The names composed of a row and a colour, or a box and whose colour it
// sets, are whole phrases of the language in use, also once renamed by a
// BRIGHT box; the colour lists say their colours in it too.
TEST(AccessibleNames, ComposedNamesAreWholeInEitherLanguage) {
  const struct {
    const char* control;
    const char* spanish;
    const char* english;
  } cases[] = {
      {"Command2", "PAPER azul brillante", "PAPER bright blue"},
      {"Command8", "INK negro brillante (actual)", "INK bright black (current)"},
      {"Command25", "BORDER negro", "BORDER black"},
      {"Command24", "BORDER azul (actual)", "BORDER blue (current)"},
      {"Check5", "BRIGHT de fondo del código", "Code background BRIGHT"},
      {"Combo1", "Color de fondo del código", "Code background colour"},
      {"Check6", "BRIGHT de letras del código", "Code text BRIGHT"},
      {"Combo2", "Color de letras del código", "Code text colour"},
  };
  for (const texts::Language language : {texts::Language::kSpanish, texts::Language::kEnglish}) {
    const bool english = language == texts::Language::kEnglish;
    const texts::ScopedLanguage in(language);
    TestEditor t;
    const auto spoken = [&t](const char* name) {
      return t.window.Get<ui::Control>(name).AccessibleName();
    };
    for (const auto& c : cases) EXPECT_EQ(spoken(c.control), english ? c.english : c.spanish);
    t.window.Click("Check2");  // BRIGHT off
    EXPECT_EQ(spoken("Command7"), english ? "PAPER white (current)" : "PAPER blanco (actual)");
    EXPECT_EQ(spoken("Command13"), english ? "INK cyan" : "INK cian");
    // The code-box colour lists name the same colours.
    EXPECT_EQ(t.window.Get<ui::ListControl>("Combo1").Items()[5], english ? "Cyan" : "Cian");
  }
}

// The labels whose text changes as the user works are heard by that text
// once they have one, and their tooltip explains them: the program's size,
// the Spectrum's report and the editor's notices.
TEST(AccessibleNames, ChangingLabelsSayTheirTextAndExplainIt) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "plumio-spoken-labels.asc";
  std::ofstream(file, std::ios::binary) << "10 PLOT 1,2\r\n";
  TestEditor t;
  ASSERT_TRUE(t.editor.OpenListing(file.string()));
  std::filesystem::remove(file);
  const struct {
    const char* name;
    const char* explanation;
  } labels[] = {
      {"LabelProgramSize",
       "Tamaño del programa BASIC y memoria que le queda libre en un Spectrum 48K"},
      {"LabelSpectrumReport",
       "Lo que el Spectrum informa al ejecutar el programa; pulse sobre un error para ir a su "
       "línea"},
      {"LabelStatusMessage", "Avisos del editor"},
  };
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "Abierto plumio-spoken-labels.asc");
  for (const auto& label : labels) {
    const ui::Control& control = t.window.Get<ui::Control>(label.name);
    const std::string text = control.Caption();
    EXPECT_EQ(control.AccessibleName(), text.empty() ? label.explanation : text) << label.name;
    EXPECT_EQ(control.AccessibleDescription(), label.explanation) << label.name;
  }
  EXPECT_FALSE(t.Caption("LabelProgramSize").empty());
}

}  // namespace
}  // namespace core
