// The step buttons, the checks made when a settings box is left, and the
// code font sizes.
#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/test_editor.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

struct StepCase {
  const char* box;
  const char* text;
  const char* button;
  const char* result;
  const char* marker;  // appended to the subroutine listing; nullptr for none
};

TEST(StepButtons, StepClampAndGuardAsTheirTableSays) {
  const StepCase cases[] = {
      {"Text1", "10", "Command31", "10", nullptr},  // 0 is clamped back to 10
      {"Text1", "50", "Command31", "40", nullptr},
      {"Text1", "8985", "Command33", "8990", nullptr},
      {"Text1", "8990", "Command33", "8990", nullptr},  // guard
      {"Text1", "9500", "Command33", "9500", nullptr},  // guard
      {"Text1", "9500", "Command31", "9490", nullptr},
      {"Text1", "abc", "Command31", "abc", nullptr},  // 0 fails the guard
      {"Text1", "12.5", "Command33", "22.5", nullptr},
      {"Text2", "1", "Command32", "10", nullptr},  // 0 becomes 10, not 1
      {"Text2", "2", "Command32", "1", nullptr},
      {"Text2", "499", "Command34", "500", nullptr},
      {"Text2", "500", "Command34", "500", nullptr},
      {"Text2", "abc", "Command32", "abc", nullptr},
      {"Text5", "9000", "Command38", "9100", " 9100\r\n"},
      {"Text5", "9900", "Command38", "9900", " 9900\r\n"},  // 10000 clamped
      {"Text5", "9995", "Command38", "9995", " 9995\r\n"},  // guard, marker all the same
      {"Text5", "9000", "Command39", "8900", " 8900\r\n"},
      {"Text5", "100", "Command39", "100", " 100\r\n"},
      {"Text5", "-50", "Command39", "-50", "-50\r\n"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text + " " + c.button);
    TestEditor t;
    t.TypeListing("Text4", "9000 REM");
    t.Box(c.box).SetText(c.text);
    t.window.Click(c.button);
    EXPECT_EQ(t.Box(c.box).Text(), c.result);
    EXPECT_TRUE(t.Box(c.box).HasFocus());
    EXPECT_EQ(t.Box("Text4").Text(), std::string("9000 REM") + (c.marker ? c.marker : ""));
    // The increment buttons set the increment at once; nothing else moves a counter.
    const double increment = std::string(c.box) == "Text2" ? TextValue(c.result) : 2;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, increment);
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
    EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 9000);
  }
}

TEST(StepButtons, TheStartLineTakesEffectWhenItsBoxIsLeft) {
  TestEditor t;
  t.window.Click("Command33");
  EXPECT_EQ(t.Box("Text1").Text(), "20");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
  // The second click takes the focus from the box first.
  t.window.Click("Command33");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 20);
  t.platform.MoveFocus(nullptr);
  EXPECT_EQ(t.Box("Text1").Text(), "30");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 30);
}

TEST(StepButtons, AnIncrementAboveAHundredLastsWhileItsBoxHasTheFocus) {
  TestEditor t;
  t.Box("Text2").SetText("499");
  t.window.Click("Command34");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 500);
  t.platform.MoveFocus(nullptr);
  EXPECT_EQ(t.Box("Text2").Text(), "10");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 10);
}

TEST(StepButtons, CarryTheirBoxesTooltips) {
  TestEditor t;
  const std::string sub = t.Box("Text5").ToolTip();
  EXPECT_EQ(sub, " Establece el número de línea inicial para el código de SUBrutinas recursivas ");
  EXPECT_EQ(t.window.Get<ui::Control>("Command38").ToolTip(), " " + sub);
  EXPECT_EQ(t.window.Get<ui::Control>("Command39").ToolTip(), sub + " ");
  for (const char* button : {"Command31", "Command33"}) {
    EXPECT_EQ(t.window.Get<ui::Control>(button).ToolTip(), t.Box("Text1").ToolTip());
  }
  for (const char* button : {"Command32", "Command34"}) {
    EXPECT_EQ(t.window.Get<ui::Control>(button).ToolTip(), t.Box("Text2").ToolTip());
  }
}

// In English the buttons' spoken names are English, and the subroutine
// buttons' blank goes on their box's English tooltip.
TEST(StepButtons, SpeakEnglish) {
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  TestEditor t;
  const std::pair<const char*, const char*> spoken[] = {
      {"Command31", "Lower the first line"},
      {"Command33", "Raise the first line"},
      {"Command32", "Lower the line number step"},
      {"Command34", "Raise the line number step"},
      {"Command39", "Lower the first SUBroutine line"},
      {"Command38", "Raise the first SUBroutine line"},
      {"Option13", "7-point font"},
      {"Option7", "10-point font"},
      {"Option9", "14-point font"}};
  for (const auto& [button, name] : spoken) {
    EXPECT_EQ(t.window.Get<ui::Control>(button).AccessibleName(), name);
  }
  const std::string sub = " Sets the first line number of the recursive SUBroutines' code ";
  EXPECT_EQ(t.Box("Text5").ToolTip(), sub);
  EXPECT_EQ(t.window.Get<ui::Control>("Command38").ToolTip(), " " + sub);
  EXPECT_EQ(t.window.Get<ui::Control>("Command39").ToolTip(), sub + " ");
}

struct LeaveCase {
  const char* box;
  const char* typed;
  const char* shown;
  double counter;
};

TEST(LeavingASettingsBox, OutOfRangeFallsBackToTen) {
  const LeaveCase cases[] = {
      {"Text1", "abc", "10", 10},   {"Text1", "12.5", "12.5", 12.5},
      {"Text1", "0", "10", 10},     {"Text1", "-5", "10", 10},
      {"Text1", "1", "1", 1},       {"Text1", "9999", "9999", 9999},
      {"Text1", "1 2", "1 2", 12},  {"Text2", "0", "10", 10},
      {"Text2", "101", "10", 10},   {"Text2", "100", "100", 100},
      {"Text2", "abc", "10", 10},   {"Text2", "1", "1", 1},
      {"Text2", "2.5", "2.5", 2.5},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    TestEditor t;
    t.window.Type(c.box, c.typed);
    EXPECT_EQ(t.Box(c.box).Text(), c.shown);
    EXPECT_EQ(std::string(c.box) == "Text1" ? t.editor.DocumentInPlace().generator.LineNumber
                                            : t.editor.DocumentInPlace().generator.LineIncrement,
              c.counter);
  }
}

TEST(LeavingASettingsBox, TheSubroutineStartHasNoCheck) {
  TestEditor t;
  t.window.Type("Text5", "abc");
  EXPECT_EQ(t.Box("Text5").Text(), "abc");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 9000);
}

TEST(LeavingASettingsBox, EnteringAndLeavingTheStartLineRestartsTheNumbering) {
  TestEditor t;
  t.editor.DocumentInPlace().generator.LineNumber = 80;
  t.Box("Text1").SetFocus();
  t.platform.MoveFocus(nullptr);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
}

TEST(CodeFontSize, StartsAtEightAndAQuarterAndEachOptionSetsBothBoxes) {
  TestEditor t;
  EXPECT_TRUE(t.window.Get<ui::OptionButton>("Option6").Value());
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(t.Box(box).FontSize(), 8.25);
    EXPECT_EQ(t.window.Control(box).Spec().font, "Source Code Pro");
  }
  t.TypeListing("Text3", "\r\n10 PLOT 1,1");
  const std::pair<const char*, double> options[] = {
      {"Option9", 14}, {"Option13", 7}, {"Option7", 10}, {"Option8", 12}, {"Option6", 8}};
  for (const auto& [option, points] : options) {
    t.window.Click(option);
    EXPECT_EQ(t.Box("Text3").FontSize(), points) << option;
    EXPECT_EQ(t.Box("Text4").FontSize(), points) << option;
  }
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 PLOT 1,1");
  // The mode buttons are a group of their own.
  EXPECT_TRUE(t.window.Get<ui::OptionButton>("Option1").Value());
}

}  // namespace
}  // namespace core
