/*
 * Checks the path of a script from text to actions, from actions to window events, and from the
 * resulting state back to text. The parser tests compare the fields of the actions, or look for a
 * fragment in the message of the ScriptError thrown. The runner tests use a fixture with two
 * headless windows whose handlers write into one log, so the order of the log shows what ran and
 * when. GoogleTest builds a new fixture for each TEST_F, but the cases of a table inside one test
 * share it and see what earlier cases left. The output tests compare whole strings, so blanks,
 * order and line breaks count.
 */
#include "scenario/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenario {
namespace {

using ui::headless::HeadlessPlatform;
using ui::headless::HeadlessWindow;

TEST(ParseScript, ReadsEveryCommand) {
  // The point -1,180 lies outside the 256 x 176 screen and is read as it stands: the parser does
  // not clip coordinates.
  const auto actions = ParseScript(
      "click Option3\n"
      "dblclick Formsave.File1\n"
      "down 10 20.5\n"
      "move -1 180\n"
      "up 255 175\n"
      "drag 1 2 3.25 4\n"
      "scroll HScroll1 -3\n"
      "answer Cancel\n"
      "timer Timer2 3\n"
      "close Formsave\n");
  ASSERT_EQ(actions.size(), 10u);
  EXPECT_EQ(actions[0].verb, Verb::Click);
  EXPECT_EQ(actions[0].window, "");
  EXPECT_EQ(actions[0].control, "Option3");
  EXPECT_EQ(actions[1].verb, Verb::DblClick);
  EXPECT_EQ(actions[1].window, "Formsave");
  EXPECT_EQ(actions[1].control, "File1");
  EXPECT_EQ(actions[2].verb, Verb::Down);
  EXPECT_DOUBLE_EQ(actions[2].y1, 20.5);
  EXPECT_DOUBLE_EQ(actions[3].x1, -1);
  EXPECT_DOUBLE_EQ(actions[3].y1, 180);
  EXPECT_EQ(actions[4].verb, Verb::Up);
  EXPECT_EQ(actions[5].verb, Verb::Drag);
  EXPECT_DOUBLE_EQ(actions[5].x2, 3.25);
  EXPECT_DOUBLE_EQ(actions[5].y2, 4);
  EXPECT_EQ(actions[6].number, -3);
  // The word is capitalised here and lower case in the runner tests; both are read as the same
  // answer.
  EXPECT_EQ(actions[7].answer, ui::kCancel);
  EXPECT_EQ(actions[8].verb, Verb::Timer);
  EXPECT_EQ(actions[8].number, 3);
  EXPECT_EQ(actions[9].verb, Verb::Close);
  EXPECT_EQ(actions[9].window, "Formsave");
  for (std::size_t i = 0; i < actions.size(); ++i) EXPECT_EQ(actions[i].line, int(i) + 1);
}

// One blank after the control name separates it from the text; further blanks belong to the text,
// so two blanks before "two" leave " two". Blanks before the verb and before the control name are
// skipped, a carriage return at the end of the line is dropped, and a # inside the text starts no
// comment. A missing text reads as an empty one.
TEST(ParseScript, TextIsTheRestOfTheLineAfterOneBlank) {
  struct Case {
    const char* line;
    const char* text;
  };
  for (const Case& c :
       {Case{"type Text2 abc", "abc"}, Case{"type Text2  two  blanks ", " two  blanks "},
        Case{"type Text2", ""}, Case{"type Text2 ", ""}, Case{"  type   Text2 20\r", "20"},
        Case{"type Text2 a # b", "a # b"}, Case{"select Combo1 Lila-Magenta", "Lila-Magenta"},
        Case{"select List1 two words", "two words"}}) {
    const auto actions = ParseScript(c.line);
    ASSERT_EQ(actions.size(), 1u) << c.line;
    EXPECT_EQ(actions[0].text, c.text) << c.line;
  }
  EXPECT_EQ(ParseScript("type Formsave.Text1 prog.asc")[0].window, "Formsave");
}

TEST(ParseScript, SkipsCommentsAndBlankLinesButCountsThem) {
  const auto actions = ParseScript("# fresh start\n\n   \n  # indented comment\r\nclick Option2\n");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].line, 5);
}

TEST(ParseScript, RejectsBadLinesNamingThem) {
  // A script, the line its error must name, and a fragment its message must hold. Matching a
  // fragment leaves the rest of the wording free to change.
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  // Some cases mark a limit. 1000000000 fits an int but exceeds kMaxTimerTicks, while 99999999999
  // does not fit 32 bits and is refused as out of range. In "click A\r\r\n" one carriage return
  // belongs to the line break, and the other is the error. The byte-order mark is a literal of its
  // own because the c of "click" is a hex digit and would be taken into the \xBF escape.
  for (const Case& c :
       {Case{"click A\npress 1 2", 2, "unknown command 'press'"},
        Case{"click", 1, "takes 1 argument, not 0"},
        Case{"click A B", 1, "takes 1 argument"},
        Case{"#\ndown 1", 2, "takes 2 arguments, not 1"},
        Case{"drag 1 2 3", 1, "takes 4 arguments"},
        Case{"move 1 x", 1, "'x' is not a number"},
        Case{"move 1 2.5.5", 1, "not a number"},
        Case{"down nan 1", 1, "not a number"},
        Case{"scroll H 2.5", 1, "not a whole number"},
        Case{"timer Timer2 -1", 1, "negative"},
        Case{"answer maybe", 1, "not an answer"},
        Case{"click .Text1", 1, "not NAME or Window.Control"},
        Case{"click A.B.C", 1, "not NAME or Window.Control"},
        Case{"type", 1, "no control name"},
        Case{"close Formsave.Text1", 1, "a window has no dot"},
        Case{"move +5 1", 1, "no plus sign"},
        Case{"move 1e999 1", 1, "'1e999' is out of range"},
        Case{"scroll H 99999999999", 1, "'99999999999' is out of range (-2147483648"},
        Case{"scroll H +5", 1, "no plus sign"},
        Case{"timer Timer2 1000000000", 1, "at most 100000 times"},
        Case{"key", 1, "'key' takes 1 or 2 arguments, not 0"},
        Case{"key Formsave ctrl+z ctrl+y", 1, "'key' takes 1 or 2 arguments, not 3"},
        Case{"key 1", 1, "'1' is no key combination"},
        Case{"key ctrl+shift", 1, "'ctrl+shift' is no key combination"},
        Case{"key Formsave.Text1 ctrl+z", 1, "a window has no dot"},
        Case{"click Option1\rclick Option2\r", 1, "carriage return that ends no line"},
        Case{"# ok\r\nclick A\r\r\n", 2, "carriage return"},
        Case{"\xEF\xBB\xBF"
             "click Option1",
             1, "byte-order mark"}}) {
    try {
      ParseScript(c.script);
      // ADD_FAILURE records the failure and goes on, so one accepted script does not hide the
      // cases after it.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.script;
      EXPECT_NE(error.Message().find(c.says), std::string::npos)
          << c.script << ": " << error.what();
    }
  }
}

// A bad word's bytes reach the message escaped as printed values are, and
// a long one shortened.
TEST(ParseScript, MessagesQuoteBadWordsEscapedAndShort) {
  // The scripts are std::string because the first holds a NUL: the length 10 keeps the bytes after
  // it, where a plain literal would end at "cl". In the second, \xFF can start no UTF-8 character,
  // and \xC2\x9B is valid UTF-8 for a C1 control character, so both are escaped. The third has a
  // name of 10 << 20, or 10485760, letters.
  const struct {
    std::string script;
    std::string says;
  } cases[] = {
      {std::string("cl\0ick\x1B[2J", 10), "'cl\\x00ick\\x1B[2J'"},
      {"move \xFF\xC2\x9B 1", "'\\xFF\\xC2\\x9B' is not a number"},
      {"click " + std::string(10 << 20, 'A') + ".B.C", "'AAAA"},
  };
  for (const auto& c : cases) {
    try {
      ParseScript(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& error) {
      EXPECT_NE(error.Message().find(c.says), std::string::npos) << error.Message();
      // The bound leaves room for the wording around a shortened quote, but not for the long name
      // quoted in full.
      EXPECT_LT(error.Message().size(), 400u);
      for (char byte : error.Message()) {
        // Without the cast, a platform with signed char would see the bytes of UTF-8 characters as
        // negative, below 0x20, and take them for control characters.
        EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) << error.Message();
      }
    }
  }
  // 100 bytes exceed the default limit of 60, so the full length is added.
  EXPECT_NE(Printable(std::string(100, 'x')).find("... (100 bytes)"), std::string::npos);
  // The literals are split because the a of "and" is a hex digit and would otherwise become part
  // of the \xB1 escape.
  EXPECT_EQ(Printable("\xC3\xB1"
                      "and\xC3\xBA"),
            "\xC3\xB1"
            "and\xC3\xBA");  // UTF-8 stays
}

// The handlers capture this and write into log, so a test reads from one list which handlers ran,
// in which order and with what arguments.
class RunScriptTest : public ::testing::Test {
 protected:
  RunScriptTest() {
    ui::ControlSpec check{ui::Kind::CheckBox, "Check1"};
    check.on.click = [this] { log.push_back("click"); };
    ui::ControlSpec text{ui::Kind::TextBox, "Text1"};
    ui::ControlSpec screen{ui::Kind::Screen, "Picture1"};
    screen.on.mouse_down = [this](const ui::MouseEvent& e) { Note("down", e); };
    screen.on.mouse_move = [this](const ui::MouseEvent& e) { Note("move", e); };
    screen.on.mouse_up = [this](const ui::MouseEvent& e) { Note("up", e); };
    // A long operation letting pending events run three times.
    ui::ControlSpec pump{ui::Kind::CommandButton, "Pump"};
    // One click makes three calls of the event pump. Each row is logged before its call, so what a
    // pending action logs at call 2 stands between "row 2" and "row 3".
    pump.on.click = [this] {
      for (int row = 1; row <= 3; ++row) {
        log.push_back("row " + std::to_string(row));
        platform.ProcessPendingEvents();
      }
    };
    ui::ControlSpec ok{ui::Kind::CommandButton, "Ok"};
    // Logs the answer as its number: 1 for OK, 2 for Cancel.
    ok.on.click = [this] {
      log.push_back(
          std::to_string(platform.MessageBox("?", "Q", ui::Buttons::OkCancel, ui::Icon::None)));
    };
    // The resize handler reads main when it runs, not when it is made. The pointer is null until
    // CreateWindow has returned, so no resize may reach the handler before then.
    ui::WindowSpec main_spec{"Main", "", {check, text, screen, pump}, {}, [this] {
                               log.push_back("resize " + std::to_string(main->Width()) + "x" +
                                             std::to_string(main->Height()));
                             }};
    main_spec.shortcuts = {{"Ctrl+Z", [this] { log.push_back("undo"); }},
                           {"Ctrl+Shift+Z", [this] { log.push_back("redo"); }}};
    main = &static_cast<HeadlessWindow&>(platform.CreateWindow(main_spec));
    // Other is created but not shown, and a test that acts on it must show it first; other tests
    // rely on its being refused. It has a Ctrl+Z of its own, with a different log text, to tell
    // which window took the keys.
    ui::WindowSpec other_spec{"Other", "", {ok}, [this] { log.push_back("unload"); }};
    other_spec.shortcuts = {{"Ctrl+Z", [this] { log.push_back("undo in Other"); }}};
    other = &static_cast<HeadlessWindow&>(platform.CreateWindow(other_spec));
    main->Show(false);
  }

  // std::to_string writes a floating-point value with six decimals, which is why the expected logs
  // say 1.500000 for 1.5.
  void Note(const char* what, const ui::MouseEvent& e) {
    log.push_back(std::string(what) + " " + std::to_string(e.button) + " " + std::to_string(e.x) +
                  "," + std::to_string(e.y));
  }

  HeadlessPlatform platform;
  // Both pointers refer to windows made by platform; the fixture does not delete them.
  HeadlessWindow* main = nullptr;
  HeadlessWindow* other = nullptr;
  std::vector<std::string> log;
};

// Closing the main window ends the program: a timer after it cannot fire.
TEST_F(RunScriptTest, NothingRunsAfterTheMainWindowIsClosed) {
  try {
    RunScript(ParseScript("click Check1\nclose Main\n\n# done\nclick Check1\n"), platform, "Main");
    ADD_FAILURE() << "ran after the close";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.Line(), 5);
    EXPECT_NE(error.Message().find("closed at line 2"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(RunScriptTest, ClicksAndTypesOnTheMainWindow) {
  RunScript(ParseScript("click Check1\ntype Text1  padded\n"), platform, "Main");
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
  EXPECT_EQ(main->Get<ui::CheckBox>("Check1").Value(), 1);
  EXPECT_EQ(main->Get<ui::TextBox>("Text1").Text(), " padded");
}

TEST_F(RunScriptTest, DragPressesMovesWithTheButtonHeldAndReleases) {
  // The drag becomes a press at its start, a single move to its end with button 1 held, and a
  // release there. The separate move afterwards reports button 0, which shows that the button did
  // not stay down.
  RunScript(ParseScript("drag 1.5 2 30 40\nmove 5 6\n"), platform, "Main");
  EXPECT_EQ(log,
            (std::vector<std::string>{"down 1 1.500000,2.000000", "move 1 30.000000,40.000000",
                                      "up 1 30.000000,40.000000", "move 0 5.000000,6.000000"}));
}

TEST_F(RunScriptTest, AnswersReachTheNextMessageBox) {
  other->Show(false);
  // The queued answer serves one box: the first click logs 2, and the second finds nothing queued
  // and gets 1, the OK. The close then runs the unload handler.
  RunScript(ParseScript("answer cancel\nclick Other.Ok\nclick Other.Ok\nclose Other\n"), platform,
            "Main");
  EXPECT_EQ(log, (std::vector<std::string>{"2", "1", "unload"}));
  EXPECT_FALSE(other->IsShown());
}

TEST_F(RunScriptTest, StopsAtTheFirstLineThatCannotRun) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  for (const Case& c : {Case{"click Check1\nclick Nothing\nclick Check1", 2, "no control Nothing"},
                        Case{"click Nowhere.Ok", 1, "no window Nowhere"},
                        Case{"type Check1 x", 1, "cannot type into Main.Check1"},
                        Case{"click Other.Ok", 1, "Other is not shown"},
                        Case{"close Other", 1, "Other is not shown"}}) {
    // The first case checks the box before it fails. Without this reset the value would stay 1,
    // the check for 0 after the loop would fail, and the click after that would clear the box
    // instead of setting it.
    main->Get<ui::CheckBox>("Check1").SetValue(0);
    try {
      RunScript(ParseScript(c.script), platform, "Main");
      ADD_FAILURE() << "ran: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.script;
      EXPECT_NE(error.Message().find(c.says), std::string::npos)
          << c.script << ": " << error.what();
    }
  }
  // The line before the failing one has taken effect.
  EXPECT_EQ(main->Get<ui::CheckBox>("Check1").Value(), 0);
  EXPECT_THROW(RunScript(ParseScript("click Check1\nclick Nothing"), platform, "Main"),
               ScriptError);
  EXPECT_EQ(main->Get<ui::CheckBox>("Check1").Value(), 1);
}

// A key line presses the keys where the focus is: the main window's
// shortcut, or the named window's; a box holding the focus leaves them to
// the window. A window under a modal one takes none.
TEST_F(RunScriptTest, KeyPressesAShortcutOfTheMainWindowOrOfTheOneNamed) {
  other->Show(false);
  // The click moves the focus into Text1, yet the next keys still reach the shortcut of the
  // window. Modifiers may come in any order and case. Ctrl+Y belongs to no shortcut here and
  // passes without a log entry or an error.
  RunScript(
      ParseScript("key ctrl+z\nclick Text1\nkey Shift+CTRL+z\nkey Other Ctrl+Z\nkey ctrl+y\n"),
      platform, "Main");
  EXPECT_EQ(log, (std::vector<std::string>{"undo", "redo", "undo in Other"}));
  EXPECT_TRUE(main->Get<ui::TextBox>("Text1").HasFocus());
  // Other is now modal: the first key line, which names it, still works, and the second, meant for
  // Main, is refused. The last log entry stays as it was.
  other->Show(true);
  try {
    RunScript(ParseScript("key Other ctrl+z\nkey ctrl+z\n"), platform, "Main");
    ADD_FAILURE() << "the main window took keys under a modal one";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.Line(), 2);
    EXPECT_NE(error.Message().find("Other is shown modally"), std::string::npos) << error.what();
  }
  EXPECT_EQ(log.back(), "undo in Other");
}

// The keys of the text box holding the focus: select all, cut, paste.
TEST_F(RunScriptTest, KeyCutsAndPastesInTheFocusedBox) {
  main->Get<ui::TextBox>("Text1").SetText("10 PLOT");
  // The click gives the focus that the keys need. Ctrl+A and Ctrl+X move the whole text to the
  // clipboard and empty the box; pasting does not use the clipboard up, so two pastes give the
  // text twice.
  RunScript(ParseScript("click Text1\nkey ctrl+a\nkey ctrl+x\nkey ctrl+v\nkey ctrl+v\n"), platform,
            "Main");
  EXPECT_EQ(main->Get<ui::TextBox>("Text1").Text(), "10 PLOT10 PLOT");
  EXPECT_EQ(platform.ClipboardText(), "10 PLOT");
}

TEST_F(RunScriptTest, ResizeIsTheUsersDragOfTheFrame) {
  // Negative sizes are read as written and become 0 when the resize runs, so -1 0 is logged as
  // 0x0.
  RunScript(ParseScript("resize Main 300 200\nresize Main -1 0\n"), platform, "Main");
  EXPECT_EQ(log, (std::vector<std::string>{"resize 300x200", "resize 0x0"}));
  EXPECT_THROW(RunScript(ParseScript("resize Other 1 1"), platform, "Main"), ScriptError);
}

TEST_F(RunScriptTest, PendingActionsRunAtTheirCallOfTheEventPump) {
  // The call number decides when a pending line runs, not its place in the script: the third line,
  // for call 1, runs before the first two, for call 2. They belong to the next action alone, so
  // the second click on Pump logs just its three rows.
  RunScript(ParseScript("pending 2 click Check1\npending 2 type Text1 x\npending 1 "
                        "down 1 2\nclick Pump\nclick Pump\n"),
            platform, "Main");
  EXPECT_EQ(log, (std::vector<std::string>{"row 1", "down 1 1.000000,2.000000", "row 2", "click",
                                           "row 3", "row 1", "row 2", "row 3"}));
  EXPECT_EQ(main->Get<ui::TextBox>("Text1").Text(), "x");
}

TEST_F(RunScriptTest, APendingActionThatFailsOrNeverRunsNamesItsLine) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  // Clicking Check1 calls the pump 0 times and Pump calls it three times, so a line waiting for
  // call 1 or call 4 is left over, and the error names that line rather than the action. The case
  // that closes Main has to stay last: the cases share the fixture, and a window that is not shown
  // takes no clicks.
  for (const Case& c :
       {Case{"pending 1 click Check1\nclick Check1", 1, "called 0 times"},
        Case{"click Check1\npending 4 click Check1\nclick Pump", 2, "called 3 times"},
        Case{"pending 1 click Nothing\nclick Pump", 1, "no control Nothing"},
        Case{"pending 1 close Main\npending 2 click Check1\nclick Pump", 2, "closed at line 1"}}) {
    try {
      RunScript(ParseScript(c.script), platform, "Main");
      ADD_FAILURE() << "ran: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.script;
      EXPECT_NE(error.Message().find(c.says), std::string::npos)
          << c.script << ": " << error.what();
    }
  }
  // The pump runs the operation to its end regardless.
  EXPECT_EQ(log.back(), "row 3");
}

TEST(FormatAction, WritesLinesThatReadBackAsTheSameAction) {
  // These lines are already in the form FormatAction writes: shortest numbers, lower-case answers
  // and keys. "type Text1 " keeps its blank before an empty text. The escaped forms are expected
  // for control characters, for bytes that are no UTF-8 and also for a backslash.
  for (const char* line : {"click Option3",
                           "dblclick Formsave.File1",
                           "down 10.5 -3",
                           "move 1e+300 0.1",
                           "up 255.999 175",
                           "drag -1 2 300 4",
                           "type Text1  two  blanks ",
                           "type Text1 ",
                           "type Text2 ñandú €",
                           "select Combo1 Lila-Magenta",
                           "scroll HScroll1 -2147483648",
                           "timer Timer2 3",
                           "answer retry",
                           "close Formsave",
                           "resize Form1 0 -5",
                           "key ctrl+z",
                           "key Formsave ctrl+shift+z",
                           "pending 3 key f1",
                           "pending 7 click Command37",
                           "pending 1 typex Text1 a\\\\b",
                           "typex Text3 1\\r\\n2\\t\\x00\\x1B",
                           "typex Text1 \\xE9t\\xE9",
                           "typex Text1 ñ\\xFF",
                           "typex Text1 \\xC2\\x85",
                           "selectx Formsave.File1 a\\nb.asc"}) {
    const auto parsed = ParseScript(line);
    ASSERT_EQ(parsed.size(), 1u) << line;
    EXPECT_EQ(FormatAction(parsed[0]), line);
  }
  EXPECT_EQ(ParseScript("typex Text1 \\xE9t\\xE9")[0].text, "\xE9t\xE9");
  // The length 6 counts the NUL at the end, which a plain literal would lose.
  EXPECT_EQ(ParseScript("typex Text1 1\\r\\n2\\t\\x00")[0].text, std::string("1\r\n2\t\0", 6));
  EXPECT_EQ(ParseScript("pending 7 click Command37")[0].pump_call, 7);
  // Parsing puts the modifiers and the case into one spelling, and formatting writes it in lower
  // case; the text read back is the same, though the line is not.
  const Action key = ParseScript("key Shift+CTRL+z")[0];
  EXPECT_EQ(key.text, "Ctrl+Shift+Z");
  EXPECT_EQ(FormatAction(key), "key ctrl+shift+z");
  const Action letter = ParseScript("key p")[0];  // a letter key, as a mode's
  EXPECT_EQ(letter.text, "P");
  EXPECT_EQ(ParseScript(FormatAction(letter))[0].text, "P");
}

// A control byte in a line is refused with the whole line shown, escaped:
// a message that quoted a name holding a NUL used to stop at it.
TEST(ParseScript, AControlByteIsShownWithTheRestOfTheLine) {
  // The byte position is counted from 1 within the line, not the script: "click Option10" has 14
  // bytes, so the NUL is byte 15. The length 22 is those 14, the NUL and the 7 of "garbage".
  const struct {
    std::string script;
    int line;
    std::string says;
  } cases[] = {
      {std::string("click Option10\0garbage", 22), 1,
       "the control byte \\x00 at byte 15 of 'click Option10\\x00garbage'"},
      {"click Check1\n  type Text1 a\x1B[2Jb", 2, "\\x1B at byte 15 of '  type Text1 a\\x1B[2Jb'"},
      {"# fine\ndrag 1 2 3 4\x7F", 2, "\\x7F at byte 13 of 'drag 1 2 3 4\\x7F'"},
      {"click\x01 Check1", 1, "\\x01 at byte 6"},
  };
  for (const auto& c : cases) {
    try {
      ParseScript(c.script);
      ADD_FAILURE() << "accepted: " << Escape(c.script);
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << Escape(c.script);
      EXPECT_NE(error.Message().find(c.says), std::string::npos) << error.Message();
    }
  }
  // Tabs separate words; a comment may hold anything.
  EXPECT_EQ(ParseScript("click\tCheck1\t\n# \x01\x00")[0].control, "Check1");
}

TEST(ParseScript, RejectsBadEscapesAndPendingLines) {
  // The escapes fail as a lone backslash at the end, an unknown letter, one hex digit instead of
  // two, and digits that are not hex. Pending calls count from 1, need an action after the number,
  // and can hold neither an answer nor another pending line.
  for (const char* line : {"typex Text1 a\\", "typex Text1 \\q", "typex Text1 \\x4",
                           "selectx List1 \\xZZ", "pending 0 click A", "pending click A",
                           "pending 2", "pending 1 answer ok", "pending 1 pending 1 click A"}) {
    EXPECT_THROW(ParseScript(line), ScriptError) << line;
  }
}

TEST(Escape, ShowsLineBreaksAndControlCharacters) {
  EXPECT_EQ(Escape("plain text, ñ"), "plain text, ñ");
  EXPECT_EQ(Escape("  Se ha producido\r\rPrueba"), "  Se ha producido\\r\\rPrueba");
  EXPECT_EQ(Escape("\r\n10 PLOT 1,2"), "\\r\\n10 PLOT 1,2");
  EXPECT_EQ(Escape("C:\\dir\ta"), "C:\\\\dir\\ta");
  // Hex digits are written in upper case, whatever the source used.
  EXPECT_EQ(Escape(std::string("\x01\x7f", 2)), "\\x01\\x7F");
}

// A frame of the paper colour with these pixels set.
ui::Screen ScreenWith(std::vector<std::pair<int, ui::Rgb>> pixels) {
  ui::Screen screen;
  const ui::Rgb paper{192, 192, 192};
  std::vector<ui::Rgb> frame(static_cast<std::size_t>(ui::Screen::kWidth) * ui::Screen::kHeight,
                             paper);
  // The index is not checked, so it has to come from At() with a point on the screen.
  for (const auto& [at, colour] : pixels) frame[static_cast<std::size_t>(at)] = colour;
  screen.ShowFrame(frame, paper);
  return screen;
}

// The frame is stored row by row: At(255, 175) is 175 * 256 + 255 = 45055, the last of its 45056
// pixels.
int At(int x, int y) {
  return y * ui::Screen::kWidth + x;
}

TEST(ScreenPpm, IsABinaryP6OfTheWholeScreen) {
  const ui::Screen screen = ScreenWith({{At(0, 0), {1, 2, 3}}, {At(255, 175), {250, 251, 252}}});
  const std::string ppm = ScreenPpm(screen);
  const std::string header = "P6\n256 176\n255\n";
  // Stops the test on a wrong size, since the substr calls below count on a full header and at
  // least one pixel.
  ASSERT_EQ(ppm.size(), header.size() + 256 * 176 * 3);
  EXPECT_EQ(ppm.substr(0, header.size()), header);
  // The first pixel as set, then its neighbour in the paper colour: 0xC0 is 192.
  EXPECT_EQ(ppm.substr(header.size(), 6), std::string("\x01\x02\x03\xC0\xC0\xC0"));
  EXPECT_EQ(ppm.substr(ppm.size() - 3), std::string("\xFA\xFB\xFC"));
}

TEST(StateText, PrintsFieldsThenMessages) {
  const std::vector<ui::headless::ShownMessage> messages{
      {"Advertencia - Plumio", "  uno\r\rdos", ui::Buttons::Ok, ui::Icon::None, ui::kOk}};
  // The three blanks after the bar are one from the separator and two from the text itself, which
  // is not trimmed.
  EXPECT_EQ(StateText({{"LineNumber", "10"}, {"PlotButtonDown", "0"}}, messages),
            "LineNumber=10\nPlotButtonDown=0\nmessage: Advertencia - Plumio |   uno\\r\\rdos\n");
}

TEST(StateText, PrintsOnlyTheNamedFieldsInTheirOrder) {
  const std::vector<std::pair<std::string, std::string>> fields{
      {"LineNumber", "10"}, {"ChainState", "3"}, {"PlotButtonDown", "0"}};
  // The order of the names wins over that of the fields, and ChainState, not named, is left out.
  EXPECT_EQ(StateText(fields, {}, {"PlotButtonDown", "LineNumber"}),
            "PlotButtonDown=0\nLineNumber=10\n");
  EXPECT_THROW(StateText(fields, {}, {"LineNumber", "Nothing"}), std::runtime_error);
}

TEST(InkText, ListsThePixelsThatAreNotPaperRowByRow) {
  EXPECT_EQ(InkText(ScreenWith({})), "");
  // The pixels are given out of order to show that the output follows the rows: 3,0 comes first
  // and 255,175 last.
  const ui::Screen screen =
      ScreenWith({{At(255, 175), {0, 0, 0}},
                  {At(3, 0), {0, 0, 192}},
                  {At(1, 2), {192, 192, 192}},  // the paper's colour does not show
                  {At(0, 2), {192, 0, 0}}});
  EXPECT_EQ(InkText(screen), "3,0\n0,2\n255,175\n");
}

TEST_F(RunScriptTest, ControlsTextListsTheNamedControlsOrAll) {
  main->Get<ui::TextBox>("Text1").SetText("a\r\nb");
  main->Get<ui::CheckBox>("Check1").SetEnabled(false);
  EXPECT_EQ(ControlsText(*main, {"Text1"}),
            "Text1.text=a\\r\\nb\nText1.back=255,255,255\nText1.fore=0,0,0\n"
            "Text1.font_size=8.25\nText1.caret=0\n");
  EXPECT_EQ(ControlsText(*main, {"Check1"}), "Check1.caption=\nCheck1.value=0\nCheck1.enabled=0\n");
  const std::string all = ControlsText(*main, {});
  // Position 0 shows that the list starts with Check1, the first control declared in the fixture.
  EXPECT_EQ(all.find("Check1.caption="), 0u);
  EXPECT_NE(all.find("Picture1.pointer=custom\n"), std::string::npos);
  EXPECT_EQ(ControlsText(*main, {"Text1.caret", "Check1.value"}),
            "Text1.caret=0\nCheck1.value=0\n");
  EXPECT_THROW(ControlsText(*main, {"Nothing"}), std::runtime_error);
  // The control exists but has no such property, which throws just as an unknown control does.
  EXPECT_THROW(ControlsText(*main, {"Check1.colour"}), std::runtime_error);
}

}  // namespace
}  // namespace scenario
