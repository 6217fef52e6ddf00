/*
 * Plays both the user and the program's logic against a headless window platform, and checks what
 * each side causes. The fixture builds a shown window and a hidden dialog whose handlers write to
 * one shared log, so comparing the log proves which handlers ran and in what order. User actions
 * such as Click, Type and Scroll are expected to run handlers, while setters called by the logic
 * are expected to change state silently. Tests that need a special handler add a further window to
 * the same platform. The last three tests leave the fixture out and check the services, the file
 * pattern matching and the folder listings directly.
 */
#include "ui/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace ui::headless {
namespace {

using Log = std::vector<std::string>;

// A small window with one control of most kinds; every handler writes what
// it saw to the log.
class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    WindowSpec spec{"Main", "Main window", {}, [this] { log.push_back("Main.unload"); }};
    // The order matters, because the lines below reach controls by position: 6 is Text1, 11 is
    // List1, 12 is Bar and 13 is Tick. Opt1 and Opt2 sit in Frame1, Opt3 and Opt4 directly in the
    // window, which gives two option groups, each starting with its first button selected.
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
    };
    spec.controls[6].max_length = 4;
    // A text box takes its starting text from the caption field.
    spec.controls[6].caption = "10";
    spec.controls[11].items = {"A", "B", "C"};
    // A range of 2 to 26 that starts at neither end lets the tests push the value past both
    // limits.
    spec.controls[12].minimum = 2;
    spec.controls[12].maximum = 26;
    spec.controls[12].value = 10;
    spec.controls[13].interval_ms = 500;
    // The platform hands back the general window type; the cast gives the tests the user actions,
    // such as Click and Type, that the headless window adds.
    main = &static_cast<HeadlessWindow&>(platform.CreateWindow(spec));

    WindowSpec dialog{"Dlg", "Dialog", {Spec(Kind::CommandButton, "Ok")}, {}};
    dlg = &static_cast<HeadlessWindow&>(platform.CreateWindow(dialog));
    // Main is shown and Dlg is not, so user actions on Dlg are refused until a test shows it.
    main->Show(false);
  }

  // Builds a control description whose handlers all log under the control's name. An empty
  // container puts the control directly in the window. Tests may replace single handlers before
  // they create a window from it.
  ControlSpec Spec(Kind kind, const std::string& name, const std::string& container = "",
                   int value = 0) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.container = container;
    spec.value = value;
    // The handlers outlive this call, so they hold their own copy of the name. The event is kept
    // as a bare pointer, which works because the callers pass string literals.
    auto note = [this, name](const char* event) {
      return [this, name, event] { log.push_back(name + "." + event); };
    };
    // ValueOf runs when the handler does, not here, so an entry such as "Check1.click=1" shows
    // that the box was ticked before its handler ran.
    spec.on.click = [this, name] { log.push_back(name + ".click" + ValueOf(name)); };
    spec.on.dbl_click = note("dblclick");
    spec.on.change = [this, name] { log.push_back(name + ".change" + ValueOf(name)); };
    spec.on.got_focus = note("got");
    spec.on.lost_focus = note("lost");
    spec.on.timer = note("timer");
    // std::to_string writes six decimals, so a press at x 10.5 is logged as "10.500000".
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
    // The lookup covers the main window alone. A control of another window, such as Ok, is not
    // found, the casts below then give null, and its entry ends without a value: "Ok.click".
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
  // A screen whose declaration names no pointer shape starts with the custom one.
  EXPECT_EQ(Get<ScreenControl>("Scr").PointerShape(), Pointer::Custom);
  EXPECT_EQ(main->Find("Nothing"), nullptr);
  // Asking for a control as the wrong type is a programming mistake and gives a logic_error,
  // whereas a refused user action gives a runtime_error.
  EXPECT_THROW(main->Get<TextBox>("Lab"), std::logic_error);
  // Neither creating the windows nor showing Main may run a handler, although the declaration sets
  // values.
  EXPECT_TRUE(log.empty());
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
  // A refused SetFocus must also leave the present holder alone, so Go still has the focus.
  EXPECT_EQ(platform.Focused(), main->FindControl("Go"));

  // One focus for the whole platform: a control of another window takes it.
  dlg->Get<CommandButton>("Ok").SetFocus();
  // The dialog is still hidden here: the logic can give focus to its button even though a user
  // could not click it.
  EXPECT_EQ(log, (Log{"Go.lost", "Ok.got"}));
}

TEST_F(HeadlessTest, LostFocusHandlerMayMoveTheFocusOn) {
  // First's lost-focus handler sends the focus to Third: Second, which was
  // to get it, never runs its got-focus handler.
  HeadlessWindow* chain = nullptr;
  // The handler captures the window pointer by reference, since the window does not exist yet. The
  // pointer is filled in before the first focus change can run the handler.
  ControlSpec first = Spec(Kind::TextBox, "First");
  first.on.lost_focus = [&] {
    log.push_back("First.lost");
    chain->Get<TextBox>("Third").SetFocus();
  };
  chain = &static_cast<HeadlessWindow&>(platform.CreateWindow(
      {"Chain", "", {first, Spec(Kind::TextBox, "Second"), Spec(Kind::TextBox, "Third")}, {}}));
  chain->Get<TextBox>("First").SetFocus();
  // Drops the entry First wrote when it got the focus, so that the log holds just the chained
  // move.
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
    // Clearing the focus first, and the log after it, keeps the previous control's lost-focus
    // entry out of this case. The first entry can then be the clicked control's own.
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
    // Searching with rfind from position 0 is a prefix test. It is needed because some click
    // entries carry a value, as in "Check1.click=1".
    EXPECT_EQ(log.back().rfind(name + ".click", 0), 0u) << name << ": " << log.back();
  }
  // A timer has nothing to click, so the action is refused.
  EXPECT_THROW(main->Click("Tick"), std::runtime_error);
}

TEST_F(HeadlessTest, CheckBoxTogglesBeforeItsHandler) {
  main->Click("Check1");
  main->Click("Check1");
  // One got-focus entry for two clicks: the second click finds the focus already there.
  EXPECT_EQ(log, (Log{"Check1.got", "Check1.click=1", "Check1.click=0"}));
  Get<CheckBox>("Check1").SetValue(2);  // greyed: a click unticks
  main->Click("Check1");
  EXPECT_EQ(Get<CheckBox>("Check1").Value(), 0);
}

TEST_F(HeadlessTest, OptionButtonsAreExclusiveWithinTheirContainer) {
  // Opt1 starts selected in the same frame, so this click has to clear it and leave Opt3, outside
  // the frame, as it was.
  main->Click("Opt2");
  EXPECT_EQ(log.back(), "Opt2.click=1");
  EXPECT_FALSE(Get<OptionButton>("Opt1").Value());
  EXPECT_TRUE(Get<OptionButton>("Opt3").Value());  // another group

  main->Click("Opt2");  // selected already: the handler still runs
  EXPECT_EQ(log.back(), "Opt2.click=1");

  // The same from the other side: Opt4 clears Opt3, while Opt2 in the frame stays selected.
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
  // The limit of 4 counts characters, not bytes. The last case types five characters in eight
  // bytes and keeps four of them in six bytes, without cutting a two-byte character in half. Its
  // literals are split because a hex escape would otherwise take the following "a" as another
  // digit.
  for (const Case& c : {Case{"abcdef", "abcd"}, Case{"20", "20"}, Case{"", ""},
                        Case{"\xC3\xB1"
                             "a\xC3\xB1"
                             "a\xC3\xB1",
                             "\xC3\xB1"
                             "a\xC3\xB1"
                             "a"}}) {
    log.clear();
    main->Type("Text1", c.typed);
    // The whole text arrives as one change, not one per character, and the handler already sees
    // the shortened text. Type gives up the focus at the end, so each round starts with a
    // got-focus entry again.
    EXPECT_EQ(log, (Log{"Text1.got", std::string("Text1.change=") + c.kept, "Text1.lost"}));
    EXPECT_EQ(Get<TextBox>("Text1").Text(), c.kept);
    // The caret is a byte position, so it stands at 6 after the four characters of the last case.
    EXPECT_EQ(Get<TextBox>("Text1").Caret(), std::string(c.kept).size());
    EXPECT_EQ(platform.Focused(), nullptr);
  }
  // Text2 declares no maximum length, which means no limit.
  main->Type("Text2", "no limit here, blanks kept ");
  EXPECT_EQ(Get<TextBox>("Text2").Text(), "no limit here, blanks kept ");
  EXPECT_THROW(main->Type("Lab", "x"), std::runtime_error);
}

TEST_F(HeadlessTest, ValuesSetByTheLogicRunNoHandler) {
  Get<TextBox>("Text1").SetText("123456");  // the limit is the user's, not the logic's
  // Append passes the limit too: the text ends up nine bytes long in a box that lets the user type
  // four characters.
  Get<TextBox>("Text1").Append("\r\n7");
  Get<CheckBox>("Check1").SetValue(1);
  Get<OptionButton>("Opt2").SetValue(true);
  Get<ListControl>("List1").SetSelectedIndex(1);
  Get<ScrollBar>("Bar").SetValue(100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Get<TextBox>("Text1").Text(), "123456\r\n7");
  // Unlike the text limit, the bar's range binds the logic as well: 100 becomes the maximum, 26.
  EXPECT_EQ(Get<ScrollBar>("Bar").Value(), 26);
  EXPECT_EQ(Get<ListControl>("List1").SelectedText(), "B");
}

TEST_F(HeadlessTest, TextBoxKeepsBytesAndCountsPositionsInBytes) {
  auto& box = Get<TextBox>("Text2");
  box.Append("\r\n10 PLOT 1,2");
  box.SetCaret(2);
  box.Append("\r\n12 PLOT 3,4");
  EXPECT_EQ(box.Text(), "\r\n10 PLOT 1,2\r\n12 PLOT 3,4");
  // Each appended line has 2 bytes of line break and 11 of text, so two of them make 26.
  EXPECT_EQ(box.Length(), 26u);
  EXPECT_EQ(box.Caret(), 2u);  // an append leaves the caret
  box.MoveCaretToEnd();
  EXPECT_EQ(box.Caret(), 26u);
  // A selection that runs past the end is cut there: from position 2, 24 of the 100 bytes asked
  // for remain.
  box.Select(2, 100);
  EXPECT_EQ(box.SelectionLength(), 24u);
  EXPECT_EQ(static_cast<HeadlessTextBox&>(box).SelectedText(), "10 PLOT 1,2\r\n12 PLOT 3,4");
  // A caret past the end stops at the end, and setting it drops the selection.
  box.SetCaret(1000);
  EXPECT_EQ(box.Caret(), 26u);
  EXPECT_EQ(box.SelectionLength(), 0u);
  // New text sends the caret back to the start, unlike Append, which leaves it where it was.
  box.SetText("x");
  EXPECT_EQ(box.Caret(), 0u);
}

TEST_F(HeadlessTest, SelectScrollAndTimer) {
  main->Select("List1", "B");
  EXPECT_EQ(log, (Log{"List1.got", "List1.click=B"}));
  // Choosing an item that is not in the list is refused, and the earlier choice stays.
  EXPECT_THROW(main->Select("List1", "Z"), std::runtime_error);
  EXPECT_EQ(Get<ListControl>("List1").SelectedText(), "B");

  log.clear();
  // Values outside 2 to 26 are moved to the nearer end, so 30 becomes 26 and 1 becomes 2. Each
  // call gives one change entry, and the focus moves at the first one alone.
  main->Scroll("Bar", 30);
  main->Scroll("Bar", 1);
  main->Scroll("Bar", 14);
  EXPECT_EQ(log, (Log{"List1.lost", "Bar.got", "Bar.change=26", "Bar.change=2", "Bar.change=14"}));

  log.clear();
  // The count is a number of ticks; the test waits for no real time.
  main->FireTimer("Tick", 3);
  EXPECT_EQ(log, (Log{"Tick.timer", "Tick.timer", "Tick.timer"}));
  log.clear();
  Get<Timer>("Tick").SetEnabled(false);
  // Firing a disabled timer is not an error, it just runs nothing. Firing a control that is not a
  // timer does throw.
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
    // The second tick disables the timer in the middle of a run of ten. Ending at 2 shows that the
    // timer's state is looked at before each tick and not once at the start.
    if (++ticks == 2) w->Get<Timer>("T").SetEnabled(false);
  };
  w = &static_cast<HeadlessWindow&>(platform.CreateWindow({"W", "", {timer}, {}}));
  w->FireTimer("T", 10);
  EXPECT_EQ(ticks, 2);
}

TEST_F(HeadlessTest, MouseReachesTheScreenWithHeldButtons) {
  Get<TextBox>("Text1").SetFocus();
  log.clear();
  // A move reports the buttons held at that moment: 0 before the press, 1 while the left button is
  // down and 0 again after the release. The release itself still reports the button that went up.
  main->MouseMove(1, 2);
  main->MouseDown(10.5, 20.25);
  main->MouseMove(11, 20.25);
  main->MouseUp(12, 21);
  main->MouseMove(13, 21);
  // This press has no release after it, so the right button, logged as 2, is still held at the
  // end.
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

  // Hidden controls refuse input just as disabled ones do.
  Get<TextBox>("Text2").SetVisible(false);
  EXPECT_THROW(main->Type("Text2", "x"), std::runtime_error);

  Get<Frame>("Frame1").SetEnabled(false);  // its option buttons go with it
  EXPECT_THROW(main->Click("Opt2"), std::runtime_error);
  EXPECT_FALSE(Get<OptionButton>("Opt2").Value());

  Get<ScreenControl>("Scr").SetEnabled(false);
  EXPECT_THROW(main->MouseDown(1, 1), std::runtime_error);

  // An unknown name in a user action gives a runtime_error like other refusals, while Find answers
  // it with null.
  EXPECT_THROW(main->Click("Nothing"), std::runtime_error);
  EXPECT_THROW(main->Scroll("Go", 3), std::runtime_error);
  EXPECT_THROW(main->FireTimer("Go", 1), std::runtime_error);
  EXPECT_THROW(dlg->Click("Ok"), std::runtime_error);  // not shown
  // The log covers all the refusals above: none of them ran a handler or moved the focus.
  EXPECT_TRUE(log.empty());

  try {
    main->Click("Check1");
  } catch (const std::runtime_error& error) {
    // The message has to name the control together with its window, so that a failed action can be
    // traced when several windows have controls of the same name.
    EXPECT_NE(std::string(error.what()).find("Main.Check1"), std::string::npos) << error.what();
  }
}

TEST_F(HeadlessTest, ModalWindowAloneTakesInput) {
  // Showing Dlg as modal makes it accept clicks and at the same time shuts Main out, closing by
  // the user included.
  dlg->Show(true);
  EXPECT_EQ(platform.ModalWindow(), dlg);
  EXPECT_THROW(main->Click("Go"), std::runtime_error);
  EXPECT_THROW(main->MouseDown(1, 1), std::runtime_error);
  EXPECT_THROW(main->UserClose(), std::runtime_error);
  dlg->Click("Ok");
  main->FireTimer("Tick", 1);  // time still passes
  EXPECT_EQ(log, (Log{"Ok.got", "Ok.click", "Tick.timer"}));

  // Hiding the modal window ends the modal state, and Main takes input again without being shown
  // anew.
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
  // The unload handler closes its own window again. Without a guard in Close this would recurse
  // without end; the two outer calls must give two unloads and no more.
  w = &static_cast<HeadlessWindow&>(
      platform.CreateWindow({"Self", "", {}, [&] { ++unloads, w->Close(); }}));
  w->Show(false);
  w->Close();
  w->Close();  // hidden already: unload still runs
  EXPECT_EQ(unloads, 2);
  // Window names must be unique within a platform, even when the earlier window of that name is
  // hidden.
  EXPECT_THROW(platform.CreateWindow({"Self", "", {}, {}}), std::logic_error);
}

TEST_F(HeadlessTest, MessageBoxesTakeQueuedAnswersOrTheirDefault) {
  EXPECT_EQ(platform.MessageBox("t1", "T", Buttons::Ok, Icon::None), kOk);
  EXPECT_EQ(platform.MessageBox("t2", "T", Buttons::OkCancel, Icon::None), kOk);
  EXPECT_EQ(platform.MessageBox("t3", "T", Buttons::RetryCancel, Icon::Exclamation), kRetry);
  platform.QueueAnswer(kCancel);
  platform.QueueAnswer(kRetry);
  // Cancel stands for closing the box, so a box with a lone OK button turns it into OK.
  platform.QueueAnswer(kCancel);  // an OK box closed: OK
  EXPECT_EQ(platform.MessageBox("t4", "T", Buttons::RetryCancel, Icon::None), kCancel);
  EXPECT_EQ(platform.MessageBox("t5", "T", Buttons::RetryCancel, Icon::None), kRetry);
  EXPECT_EQ(platform.MessageBox("t6", "T", Buttons::Ok, Icon::None), kOk);
  platform.QueueAnswer(kRetry);
  // An OK and Cancel box has no retry button, so the queued answer does not fit and the call
  // throws.
  EXPECT_THROW(platform.MessageBox("t7", "T", Buttons::OkCancel, Icon::None), std::runtime_error);

  const auto& shown = platform.Messages();
  // The seventh box counts although its call threw, because a box is recorded before its answer is
  // refused. The answer that did not fit has left the queue as well, as the last check shows.
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[2].text, "t3");
  EXPECT_EQ(shown[2].icon, Icon::Exclamation);
  EXPECT_EQ(shown[2].buttons, Buttons::RetryCancel);
  EXPECT_EQ(shown[3].answer, kCancel);
  EXPECT_EQ(shown[6].title, "T");
  EXPECT_EQ(platform.QueuedAnswers(), 0u);
}

TEST_F(HeadlessTest, EndlessRetryLoopEnds) {
  int boxes = 0;
  EXPECT_THROW(
      while (platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None) == kRetry) {
        ++boxes;
      },
      std::runtime_error);
  // The first 1000 unanswered boxes give Retry and the 1001st throws, before the loop body can
  // count it.
  EXPECT_EQ(boxes, 1000);
  // The count starts again with the next user action.
  main->Click("Go");
  EXPECT_EQ(platform.MessageBox("drive", "T", Buttons::RetryCancel, Icon::None), kRetry);
}

TEST(HeadlessPlatformServices, ClipboardPicturesProgramsPagesAndEvents) {
  HeadlessPlatform platform;
  platform.SetClipboardText("\r\n10 PLOT 1,2\r\n");
  EXPECT_EQ(platform.ClipboardText(), "\r\n10 PLOT 1,2\r\n");
  // The clipboard holds one kind of content at a time, so setting a picture drops the text.
  platform.SetClipboardPicture(SolidImage(2, 1, {1, 2, 3}));
  EXPECT_EQ(platform.ClipboardText(), "");
  EXPECT_EQ(platform.ClipboardPicture(), SolidImage(2, 1, {1, 2, 3}));
  platform.ClearClipboard();
  EXPECT_FALSE(platform.ClipboardPicture());

  EXPECT_FALSE(platform.LoadPicture("a.bmp"));
  platform.SetPictureLoader([](const std::string& path) -> std::optional<Image> {
    if (path == "b.bmp") return SolidImage(1, 1, {});
    return std::nullopt;
  });
  EXPECT_TRUE(platform.LoadPicture("b.bmp"));
  // Requests are recorded whether or not a picture came back.
  EXPECT_EQ(platform.PictureRequests(), (std::vector<std::string>{"a.bmp", "b.bmp"}));

  // Arguments stay separate strings, so a blank within a file name does not split it.
  EXPECT_TRUE(platform.StartProgram("lintap.dll", {"a b.asc", "a b.tap"}, "/tmp/x"));
  platform.SetStartProgramResult(false);
  EXPECT_FALSE(platform.StartProgram("other", {}, ""));
  // A start that is told to fail is recorded too, with its result.
  ASSERT_EQ(platform.StartedPrograms().size(), 2u);
  EXPECT_EQ(platform.StartedPrograms()[0].arguments[0], "a b.asc");
  EXPECT_EQ(platform.StartedPrograms()[0].working_folder, "/tmp/x");
  EXPECT_FALSE(platform.StartedPrograms()[1].started);

  // The first pair sets the element type for the braced ones after it. The scheme decides, in
  // upper or lower case alike: web addresses open, while ftp, file and empty ones are refused.
  for (auto [address, opens] : {std::pair{"http://example.org", true},
                                {"HTTPS://x.y", true},
                                {"ftp://x.y", false},
                                {"file:///etc", false},
                                {"", false}}) {
    EXPECT_EQ(platform.OpenWebPage(address), opens) << address;
  }
  EXPECT_EQ(platform.WebPageRequests().size(), 5u);

  int calls_seen = 0;
  platform.SetPendingEventsCallback([&] {
    ++calls_seen;
    platform.ProcessPendingEvents();  // nested: only counted
  });
  platform.ProcessPendingEvents();
  platform.ProcessPendingEvents();
  EXPECT_EQ(calls_seen, 2);
  // Each of the two outer calls runs the callback, and each callback makes one nested call: 2 + 2
  // = 4 calls counted, but 2 callbacks run.
  EXPECT_EQ(platform.PendingEventsCalls(), 4);
}

TEST(HeadlessPattern, MatchesAnyGlobIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A semicolon separates patterns, and a blank after it is ignored. "*.*" and an empty pattern
  // also match a name without a dot, and "?" stands for exactly one character, so "?b.bmp" fits
  // "ab.bmp" but not "abc.bmp".
  for (const Case& c :
       {Case{"prog.asc", "*.asc;*.tap", true}, Case{"PROG.TAP", "*.asc;*.tap", true},
        Case{"prog.asc.txt", "*.asc;*.tap", false}, Case{"a.jpg", "*.jpg; *.gif", true},
        Case{"a.gif", "*.jpg; *.gif", true}, Case{"readme", "*.*", true}, Case{"readme", "", true},
        Case{"ab.bmp", "?b.bmp", true}, Case{"abc.bmp", "?b.bmp", false},
        Case{"x.asc", "*.tap", false}}) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(HeadlessFileSystem, ListsFoldersAndMatchingFiles) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const fs::path root =
      fs::temp_directory_path() / ("plumio_headless_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sub");
  // The temporary folder may be reached through a link. The tests compare paths as text, so they
  // use the resolved form throughout.
  const fs::path real = fs::canonical(root);
  for (const char* name : {"b.tap", "A.ASC", "c.txt", "z.asc"}) std::ofstream(root / name) << "x";

  HeadlessPlatform platform;
  ControlSpec drive{Kind::DriveList, "Drive1"}, dir{Kind::DirList, "Dir1"},
      file{Kind::FileList, "File1"};
  // A file list takes its pattern from the caption field.
  file.caption = "*.asc;*.tap";
  int changes = 0;
  dir.on.change = [&] { ++changes; };
  auto& w = static_cast<HeadlessWindow&>(platform.CreateWindow({"F", "", {drive, dir, file}, {}}));
  w.Show(false);
  auto& files = w.Get<FileList>("File1");
  auto& folders = w.Get<DirList>("Dir1");
  EXPECT_EQ(w.Get<DriveList>("Drive1").Drive(), "/");
  EXPECT_EQ(folders.Path(), fs::current_path().string());

  folders.SetPath(real.string());
  files.SetPath(real.string());
  EXPECT_EQ(folders.Folders(), (std::vector<std::string>{"sub"}));
  // The names come sorted, A.ASC matches in spite of its capitals, and c.txt fits neither pattern.
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"A.ASC", "b.tap", "z.asc"}));

  w.Select("File1", "b.tap");
  EXPECT_EQ(files.SelectedName(), "b.tap");
  // The file exists on disk but the pattern hides it, so a user cannot choose it.
  EXPECT_THROW(w.Select("File1", "c.txt"), std::runtime_error);
  std::ofstream(root / "new.asc") << "x";
  EXPECT_EQ(files.Files().size(), 3u);  // until it reads the folder again
  files.Refresh();
  EXPECT_EQ(files.Files().size(), 4u);
  // Reading the folder again keeps the selection, found by name, although new.asc has joined the
  // list.
  EXPECT_EQ(files.SelectedName(), "b.tap");
  // The logic may name a file that is not listed; that clears the selection and does not throw.
  files.SetSelectedName("missing.asc");
  EXPECT_EQ(files.SelectedName(), "");

  w.Select("Dir1", "sub");
  EXPECT_EQ(folders.Path(), (real / "sub").string());
  w.Select("Dir1", "..");
  EXPECT_EQ(folders.Path(), real.string());
  EXPECT_THROW(w.Select("Dir1", "nowhere"), std::runtime_error);
  // The two successful selections ran the handler. SetPath, called by the logic, and the refused
  // selection did not.
  EXPECT_EQ(changes, 2);

  files.SetPath((real / "nowhere").string());  // unreadable: empty, no failure
  EXPECT_TRUE(files.Files().empty());
  fs::remove_all(root);
}

}  // namespace
}  // namespace ui::headless
