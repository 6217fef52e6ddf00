// The headless window system: controls, focus and the user's actions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/headless/headless_platform.h"
#include "ui/headless/headless_properties.h"

namespace ui::headless {
namespace {

using Log = std::vector<std::string>;

// A small window with one control of most kinds; every handler writes what
// it saw to the log.
class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    WindowSpec spec{"Main", "Main window", {}, [this] { log.push_back("Main.unload"); }};
    spec.controls = {
        Spec(Kind::Frame, "Frame1"),
        Spec(Kind::OptionButton, "Opt1", "Frame1", 1),
        Spec(Kind::OptionButton, "Opt2", "Frame1"),
        Spec(Kind::OptionButton, "Opt3", "", 1),
        Spec(Kind::OptionButton, "Opt4"),
        Spec(Kind::CheckBox, "Check1"),
        Spec(Kind::TextBox, "Text1"),
        Spec(Kind::TextBox, "Text2"),
        Spec(Kind::CommandButton, "Go"),
        Spec(Kind::Label, "Lab"),
        Spec(Kind::Picture, "Pic"),
        Spec(Kind::ListBox, "List1"),
        Spec(Kind::HScrollBar, "Bar"),
        Spec(Kind::Timer, "Tick"),
        Spec(Kind::Screen, "Scr"),
        Spec(Kind::ProgressBar, "Progress"),
    };
    spec.controls[6].max_length = 4;
    spec.controls[6].caption = "10";
    spec.controls[11].items = {"A", "B", "C"};
    spec.controls[12].minimum = 2;
    spec.controls[12].maximum = 26;
    spec.controls[12].value = 10;
    spec.controls[13].interval_ms = 500;
    main = &static_cast<HeadlessWindow&>(platform.CreateWindow(spec));

    WindowSpec dialog{"Dlg", "Dialog", {Spec(Kind::CommandButton, "Ok")}, {}};
    dlg = &static_cast<HeadlessWindow&>(platform.CreateWindow(dialog));
    main->Show(false);
  }

  ControlSpec Spec(Kind kind, const std::string& name, const std::string& container = "",
                   int value = 0) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.container = container;
    spec.value = value;
    auto note = [this, name](const char* event) {
      return [this, name, event] { log.push_back(name + "." + event); };
    };
    spec.on.click = [this, name] { log.push_back(name + ".click" + ValueOf(name)); };
    spec.on.dbl_click = note("dblclick");
    spec.on.change = [this, name] { log.push_back(name + ".change" + ValueOf(name)); };
    spec.on.got_focus = note("got");
    spec.on.lost_focus = note("lost");
    spec.on.timer = note("timer");
    auto mouse = [this, name](const char* event) {
      return [this, name, event](const MouseEvent& e) {
        log.push_back(name + "." + event + " " + std::to_string(e.button) + " " +
                      std::to_string(e.x) + " " + std::to_string(e.y));
      };
    };
    spec.on.mouse_down = mouse("down");
    spec.on.mouse_move = mouse("move");
    spec.on.mouse_up = mouse("up");
    return spec;
  }

  // The value a handler sees, so that the log shows the order of change and handler.
  std::string ValueOf(const std::string& name) {
    Control* control = main->Find(name);
    if (auto* box = dynamic_cast<CheckBox*>(control)) return "=" + std::to_string(box->Value());
    if (auto* option = dynamic_cast<OptionButton*>(control)) return option->Value() ? "=1" : "=0";
    if (auto* text = dynamic_cast<TextBox*>(control)) return "=" + text->Text();
    if (auto* list = dynamic_cast<ListControl*>(control)) return "=" + list->SelectedText();
    if (auto* bar = dynamic_cast<ScrollBar*>(control)) return "=" + std::to_string(bar->Value());
    return "";
  }

  template <class T>
  T& Get(const std::string& name) {
    return main->Get<T>(name);
  }

  HeadlessPlatform platform;
  HeadlessWindow* main = nullptr;
  HeadlessWindow* dlg = nullptr;
  Log log;
};

TEST_F(HeadlessTest, StartsFromTheDeclaration) {
  EXPECT_EQ(Get<TextBox>("Text1").Text(), "10");
  EXPECT_EQ(Get<TextBox>("Text1").MaxLength(), 4);
  EXPECT_EQ(Get<ListControl>("List1").Items(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Get<ListControl>("List1").SelectedIndex(), -1);
  EXPECT_EQ(Get<ScrollBar>("Bar").Value(), 10);
  EXPECT_EQ(Get<Timer>("Tick").Interval(), 500);
  EXPECT_TRUE(Get<OptionButton>("Opt1").Value());
  EXPECT_TRUE(Get<OptionButton>("Opt3").Value());
  EXPECT_EQ(Get<ScreenControl>("Scr").PointerShape(), Pointer::Custom);
  EXPECT_EQ(main->Find("Nothing"), nullptr);
  EXPECT_THROW(main->Get<TextBox>("Lab"), std::logic_error);
  EXPECT_TRUE(log.empty());
}

// What the scenario runner prints of a progress bar: its value, and that
// it is hidden while no long run goes on.
TEST_F(HeadlessTest, AProgressBarPrintsItsValueAndVisibility) {
  auto& bar = Get<ProgressBar>("Progress");
  bar.SetValue(37);
  bar.SetVisible(false);
  EXPECT_EQ(PropertiesOf(main->Control("Progress")),
            (Properties{{"value", "37"}, {"visible", "0"}}));
}

TEST_F(HeadlessTest, FocusMovesWithLostBeforeGot) {
  Get<TextBox>("Text1").SetFocus();
  Get<TextBox>("Text1").SetFocus();  // has it already: nothing runs
  Get<CommandButton>("Go").SetFocus();
  EXPECT_EQ(log, (Log{"Text1.got", "Text1.lost", "Go.got"}));
  EXPECT_TRUE(Get<CommandButton>("Go").HasFocus());
  EXPECT_FALSE(Get<TextBox>("Text1").HasFocus());

  // Kinds that cannot hold the focus, and disabled controls, do not take it.
  log.clear();
  Get<Label>("Lab").SetFocus();
  Get<TextBox>("Text2").SetEnabled(false);
  Get<TextBox>("Text2").SetFocus();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(platform.Focused(), main->FindControl("Go"));

  // One focus for the whole platform: a control of another window takes it.
  dlg->Get<CommandButton>("Ok").SetFocus();
  EXPECT_EQ(log, (Log{"Go.lost", "Ok.got"}));
}

TEST_F(HeadlessTest, LostFocusHandlerMayMoveTheFocusOn) {
  // First's lost-focus handler sends the focus to Third: Second, which was
  // to get it, never runs its got-focus handler.
  HeadlessWindow* chain = nullptr;
  ControlSpec first = Spec(Kind::TextBox, "First");
  first.on.lost_focus = [&] {
    log.push_back("First.lost");
    chain->Get<TextBox>("Third").SetFocus();
  };
  chain = &static_cast<HeadlessWindow&>(platform.CreateWindow(
      {"Chain", "", {first, Spec(Kind::TextBox, "Second"), Spec(Kind::TextBox, "Third")}, {}}));
  chain->Get<TextBox>("First").SetFocus();
  log.clear();
  chain->Get<TextBox>("Second").SetFocus();
  EXPECT_EQ(log, (Log{"First.lost", "Third.got"}));
  EXPECT_TRUE(chain->Get<TextBox>("Third").HasFocus());
}

TEST_F(HeadlessTest, ClickTakesTheFocusOnlyForFocusableKinds) {
  struct Case {
    const char* name;
    bool takes_focus;
  };
  for (const Case& c :
       {Case{"Go", true}, Case{"Check1", true}, Case{"Opt4", true}, Case{"Text2", true},
        Case{"List1", true}, Case{"Bar", true}, Case{"Lab", false}, Case{"Pic", false},
        Case{"Frame1", false}, Case{"Scr", true}}) {
    platform.MoveFocus(nullptr);
    log.clear();
    main->Click(c.name);
    const std::string name = c.name;
    if (c.takes_focus) {
      EXPECT_EQ(log.front(), name + ".got") << name;
      EXPECT_EQ(platform.Focused(), main->FindControl(name)) << name;
    } else {
      EXPECT_EQ(platform.Focused(), nullptr) << name;
    }
    EXPECT_EQ(log.back().rfind(name + ".click", 0), 0u) << name << ": " << log.back();
  }
  for (const char* name : {"Tick", "Progress"}) {
    EXPECT_THROW(main->Click(name), std::runtime_error) << name;
    EXPECT_THROW(main->DblClick(name), std::runtime_error) << name;
  }
  EXPECT_EQ(platform.Focused(), main->FindControl("Scr")) << "a refused click moves no focus";
}

TEST_F(HeadlessTest, CheckBoxTogglesBeforeItsHandler) {
  main->Click("Check1");
  main->Click("Check1");
  EXPECT_EQ(log, (Log{"Check1.got", "Check1.click=1", "Check1.click=0"}));
  Get<CheckBox>("Check1").SetValue(2);  // greyed: a click unticks
  main->Click("Check1");
  EXPECT_EQ(Get<CheckBox>("Check1").Value(), 0);
}

TEST_F(HeadlessTest, OptionButtonsAreExclusiveWithinTheirContainer) {
  main->Click("Opt2");
  EXPECT_EQ(log.back(), "Opt2.click=1");
  EXPECT_FALSE(Get<OptionButton>("Opt1").Value());
  EXPECT_TRUE(Get<OptionButton>("Opt3").Value());  // another group

  main->Click("Opt2");  // selected already: the handler still runs
  EXPECT_EQ(log.back(), "Opt2.click=1");

  main->Click("Opt4");
  EXPECT_FALSE(Get<OptionButton>("Opt3").Value());
  EXPECT_TRUE(Get<OptionButton>("Opt2").Value());

  // From the logic: exclusive as well, and no handler.
  log.clear();
  Get<OptionButton>("Opt1").SetValue(true);
  EXPECT_FALSE(Get<OptionButton>("Opt2").Value());
  EXPECT_TRUE(log.empty());
}

TEST_F(HeadlessTest, TypeReplacesTheTextWithinMaxLengthThenLosesTheFocus) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  for (const Case& c : {Case{"abcdef", "abcd"}, Case{"20", "20"}, Case{"", ""},
                        Case{"abcd\x80\x80", "abcd"}, Case{"ab\x80\x80z", "ab\x80\x80"},
                        Case{"\xC3\xB1"
                             "a\xC3\xB1"
                             "a\xC3\xB1",
                             "\xC3\xB1"
                             "a\xC3\xB1"
                             "a"}}) {
    log.clear();
    main->Type("Text1", c.typed);
    EXPECT_EQ(log, (Log{"Text1.got", std::string("Text1.change=") + c.kept, "Text1.lost"}));
    EXPECT_EQ(Get<TextBox>("Text1").Text(), c.kept);
    EXPECT_EQ(Get<TextBox>("Text1").Caret(), std::string(c.kept).size());
    EXPECT_EQ(platform.Focused(), nullptr);
  }
  main->Type("Text2", "no limit here, blanks kept ");
  EXPECT_EQ(Get<TextBox>("Text2").Text(), "no limit here, blanks kept ");
  EXPECT_THROW(main->Type("Lab", "x"), std::runtime_error);
}

// Keystrokes and pastes go in at the caret, over the selection, as far as
// MaxLength lets them; what does not fit changes nothing and runs nothing.
TEST_F(HeadlessTest, KeystrokesAndPastesGoInAtTheCaretWithinMaxLength) {
  auto& box = Get<TextBox>("Text1");  // "10", at most 4 characters
  box.SetCaret(1);
  main->TypeKeys("Text1", "abc");
  EXPECT_EQ(log, (Log{"Text1.got", "Text1.change=1a0", "Text1.change=1ab0"}));
  EXPECT_EQ(box.Caret(), 3u);
  log.clear();
  platform.SetClipboardText("xyz");
  box.Select(0, 2);
  main->PressShortcut("ctrl+v");
  main->PressShortcut("Ctrl+V");  // nothing fits
  EXPECT_EQ(log, (Log{"Text1.change=xyb0"}));
  EXPECT_EQ(box.Caret(), 2u);
  EXPECT_TRUE(box.HasFocus());
  EXPECT_THROW(main->PressShortcut("Ctrl+"), std::runtime_error);
  EXPECT_THROW(main->TypeKeys("Lab", "a"), std::runtime_error);
}

TEST_F(HeadlessTest, ValuesSetByTheLogicRunNoHandler) {
  Get<TextBox>("Text1").SetText("123456");  // the limit is the user's, not the logic's
  Get<TextBox>("Text1").Append("\r\n7");
  Get<CheckBox>("Check1").SetValue(1);
  Get<OptionButton>("Opt2").SetValue(true);
  Get<ListControl>("List1").SetSelectedIndex(1);
  Get<ScrollBar>("Bar").SetValue(100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Get<TextBox>("Text1").Text(), "123456\r\n7");
  EXPECT_EQ(Get<ScrollBar>("Bar").Value(), 26);
  EXPECT_EQ(Get<ListControl>("List1").SelectedText(), "B");
}

TEST_F(HeadlessTest, TextBoxKeepsBytesAndCountsPositionsInBytes) {
  auto& box = Get<TextBox>("Text2");
  box.Append("\r\n10 PLOT 1,2");
  box.SetCaret(2);
  box.Append("\r\n12 PLOT 3,4");
  EXPECT_EQ(box.Text(), "\r\n10 PLOT 1,2\r\n12 PLOT 3,4");
  EXPECT_EQ(box.Length(), 26u);
  EXPECT_EQ(box.Caret(), 2u);  // an append leaves the caret
  box.MoveCaretToEnd();
  EXPECT_EQ(box.Caret(), 26u);
  box.Select(2, 100);
  EXPECT_EQ(box.SelectionLength(), 24u);
  EXPECT_EQ(static_cast<HeadlessTextBox&>(box).SelectedText(), "10 PLOT 1,2\r\n12 PLOT 3,4");
  box.SetCaret(1000);
  EXPECT_EQ(box.Caret(), 26u);
  EXPECT_EQ(box.SelectionLength(), 0u);
  box.SetText("x");
  EXPECT_EQ(box.Caret(), 0u);
}

TEST_F(HeadlessTest, SelectScrollAndTimer) {
  main->Select("List1", "B");
  EXPECT_EQ(log, (Log{"List1.got", "List1.click=B"}));
  EXPECT_THROW(main->Select("List1", "Z"), std::runtime_error);
  EXPECT_EQ(Get<ListControl>("List1").SelectedText(), "B");

  log.clear();
  main->Scroll("Bar", 30);
  main->Scroll("Bar", 1);
  main->Scroll("Bar", 14);
  EXPECT_EQ(log, (Log{"List1.lost", "Bar.got", "Bar.change=26", "Bar.change=2", "Bar.change=14"}));

  log.clear();
  main->FireTimer("Tick", 3);
  EXPECT_EQ(log, (Log{"Tick.timer", "Tick.timer", "Tick.timer"}));
  log.clear();
  Get<Timer>("Tick").SetEnabled(false);
  main->FireTimer("Tick", 3);
  EXPECT_TRUE(log.empty());
  main->Hide();  // time passes for hidden windows too
  Get<Timer>("Tick").SetEnabled(true);
  main->FireTimer("Tick", 1);
  EXPECT_EQ(log, (Log{"Tick.timer"}));
}

TEST_F(HeadlessTest, TimerThatStopsItselfStopsFiring) {
  HeadlessWindow* w = nullptr;
  ControlSpec timer = Spec(Kind::Timer, "T");
  timer.interval_ms = 100;
  int ticks = 0;
  timer.on.timer = [&] {
    if (++ticks == 2) w->Get<Timer>("T").SetEnabled(false);
  };
  w = &static_cast<HeadlessWindow&>(platform.CreateWindow({"W", "", {timer}, {}}));
  w->FireTimer("T", 10);
  EXPECT_EQ(ticks, 2);
}

// Work in steps: each tick of an idle timer comes after the pending events,
// where a test acts; a click made there starts no ticks of its own.
TEST_F(HeadlessTest, AnIdleTimerTicksAfterThePendingEventsUntilItStops) {
  HeadlessWindow* w = nullptr;
  Log seen;
  ControlSpec steps{.kind = Kind::Timer, .name = "Steps", .enabled = false, .idle = true};
  steps.on.timer = [&] { seen.push_back("tick"); };
  ControlSpec go{.kind = Kind::CommandButton, .name = "Go"};
  go.on.click = [&] { w->Get<Timer>("Steps").SetEnabled(true); };
  ControlSpec stop{.kind = Kind::CommandButton, .name = "Stop"};
  stop.on.click = [&] {
    seen.push_back("stop");
    w->Get<Timer>("Steps").SetEnabled(false);
  };
  w = &static_cast<HeadlessWindow&>(platform.CreateWindow({"W", "", {go, stop, steps}, {}}));
  w->Show(false);
  int calls = 0;
  platform.SetPendingEventsCallback([&] {
    seen.push_back("pending");
    if (++calls == 3) w->Click("Stop");
  });
  w->Click("Go");
  EXPECT_EQ(seen, (Log{"pending", "tick", "pending", "tick", "pending", "stop"}));
}

TEST_F(HeadlessTest, AnIdleTimerThatNeverStopsIsAFault) {
  HeadlessWindow* w = nullptr;
  ControlSpec steps{.kind = Kind::Timer, .name = "Steps", .enabled = false, .idle = true};
  steps.on.timer = [] {};
  ControlSpec go{.kind = Kind::CommandButton, .name = "Go"};
  go.on.click = [&] { w->Get<Timer>("Steps").SetEnabled(true); };
  w = &static_cast<HeadlessWindow&>(platform.CreateWindow({"W", "", {go, steps}, {}}));
  w->Show(false);
  EXPECT_THROW(w->Click("Go"), std::runtime_error);
}

TEST_F(HeadlessTest, MouseReachesTheScreenWithHeldButtons) {
  Get<TextBox>("Text1").SetFocus();
  log.clear();
  main->MouseMove(1, 2);
  main->MouseDown(10.5, 20.25);
  main->MouseMove(11, 20.25);
  main->MouseUp(12, 21);
  main->MouseMove(13, 21);
  main->MouseDown(5, 5, kRightButton);
  EXPECT_EQ(log, (Log{"Scr.move 0 1.000000 2.000000", "Text1.lost", "Scr.got",
                      "Scr.down 1 10.500000 20.250000", "Scr.move 1 11.000000 20.250000",
                      "Scr.up 1 12.000000 21.000000", "Scr.move 0 13.000000 21.000000",
                      "Scr.down 2 5.000000 5.000000"}));
  // A press gives the screen the focus first, as a click does any control
  // that can hold it; moves and releases leave the focus alone.
  EXPECT_TRUE(Get<ScreenControl>("Scr").HasFocus());
  EXPECT_EQ(main->HeldButtons(), kRightButton);
  EXPECT_THROW(dlg->MouseDown(1, 1), std::runtime_error);  // no screen there
}

TEST_F(HeadlessTest, RefusedActionsThrowAndChangeNothing) {
  Get<CheckBox>("Check1").SetEnabled(false);
  EXPECT_THROW(main->Click("Check1"), std::runtime_error);
  EXPECT_EQ(Get<CheckBox>("Check1").Value(), 0);

  Get<TextBox>("Text2").SetVisible(false);
  EXPECT_THROW(main->Type("Text2", "x"), std::runtime_error);

  Get<Frame>("Frame1").SetEnabled(false);  // its option buttons go with it
  EXPECT_THROW(main->Click("Opt2"), std::runtime_error);
  EXPECT_FALSE(Get<OptionButton>("Opt2").Value());

  Get<ScreenControl>("Scr").SetEnabled(false);
  EXPECT_THROW(main->MouseDown(1, 1), std::runtime_error);

  EXPECT_THROW(main->Click("Nothing"), std::runtime_error);
  EXPECT_THROW(main->Scroll("Go", 3), std::runtime_error);
  EXPECT_THROW(main->FireTimer("Go", 1), std::runtime_error);
  EXPECT_THROW(dlg->Click("Ok"), std::runtime_error);  // not shown
  EXPECT_TRUE(log.empty());

  try {
    main->Click("Check1");
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Main.Check1"), std::string::npos) << error.what();
  }
}

TEST_F(HeadlessTest, ModalWindowAloneTakesInput) {
  dlg->Show(true);
  EXPECT_EQ(platform.ModalWindow(), dlg);
  EXPECT_THROW(main->Click("Go"), std::runtime_error);
  EXPECT_THROW(main->MouseDown(1, 1), std::runtime_error);
  EXPECT_THROW(main->UserClose(), std::runtime_error);
  dlg->Click("Ok");
  main->FireTimer("Tick", 1);  // time still passes
  EXPECT_EQ(log, (Log{"Ok.got", "Ok.click", "Tick.timer"}));

  dlg->Hide();
  EXPECT_EQ(platform.ModalWindow(), nullptr);
  main->Click("Go");
  EXPECT_EQ(log.back(), "Go.click");
}

TEST_F(HeadlessTest, ClosingRunsUnloadOnce) {
  main->UserClose();
  EXPECT_FALSE(main->IsShown());
  EXPECT_EQ(log, (Log{"Main.unload"}));
  EXPECT_THROW(main->UserClose(), std::runtime_error);  // hidden now

  int unloads = 0;
  HeadlessWindow* w = nullptr;
  w = &static_cast<HeadlessWindow&>(
      platform.CreateWindow({"Self", "", {}, [&] { ++unloads, w->Close(); }}));
  w->Show(false);
  w->Close();
  w->Close();  // hidden already: unload still runs
  EXPECT_EQ(unloads, 2);
  EXPECT_THROW(platform.CreateWindow({"Self", "", {}, {}}), std::logic_error);
}

}  // namespace
}  // namespace ui::headless
