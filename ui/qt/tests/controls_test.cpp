// The control families on real widgets: names, exclusivity, which changes
// run handlers, focus, links, timers, fonts and colour faces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "ui/qt/layout.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// Looks each widget up by its control's name and expects the very widget the control holds, so a
// missing or a duplicated name that finds another widget shows up here.
TEST(QtControls, EveryWidgetCarriesItsControlsName) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  // The cast to a reference throws std::bad_cast if the window is of another type, which ends the
  // test at once.
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  for (ControlCore* control : qt_window.Controls()) {
    if (control->Widget() == nullptr) continue;  // the timer
    const std::string& name = control->Interface().Name();
    EXPECT_EQ(WidgetOf(window, name), control->Widget()) << name;
  }
}

// The main window's widgets as a screen reader finds them: a widget without
// a text of its own (a picture button, a code box) carries a name.
TEST(QtControls, WidgetsWithoutTextCarryTheirSpokenName) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  for (ControlCore* control : qt_window.Controls()) {
    QWidget* widget = control->Widget();
    if (widget == nullptr) continue;
    const std::string spoken = control->Interface().AccessibleName();
    QString text;
    // At most one of these three casts succeeds. A widget of another kind leaves the text empty
    // and so counts as having no text of its own.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) text = frame->title();
    const std::string name = control->Interface().Name();
    // A control with neither text nor spoken name is passed over, so the loop does not demand a
    // name from every widget.
    if (text.isEmpty() && !spoken.empty()) {
      EXPECT_EQ(ToStd(widget->accessibleName()), spoken) << name;
    }
  }
  // The loop would also pass if no control had a spoken name. This picks one button and requires
  // its name to be there and not empty.
  EXPECT_EQ(ToStd(WidgetOf(window, "Command27")->accessibleName()),
            window.Get<Control>("Command27").AccessibleName());
  EXPECT_FALSE(WidgetOf(window, "Command27")->accessibleName().isEmpty());
}

// Option buttons of a container exclude each other even when the layout
// puts them next to those of another container: here the frames they name
// do not exist, so all four stand in one column of the same widget.
TEST(QtControls, OptionButtonsAreExclusivePerContainerWhereverTheyStand) {
  int a2_clicks = 0;
  WindowSpec spec{.name = "Options"};
  // A1 and B1 start selected, one in each container, so a click on A2 must clear A1 and leave B1
  // alone.
  for (auto [name, container, value] : {std::tuple{"A1", "GroupA", 1},
                                        {"A2", "GroupA", 0},
                                        {"B1", "GroupB", 1},
                                        {"B2", "GroupB", 0}}) {
    spec.controls.push_back(
        {.kind = Kind::OptionButton, .name = name, .container = container, .value = value});
  }
  // Index 1 is A2, the second entry pushed above.
  spec.controls[1].on.click = [&a2_clicks] { ++a2_clicks; };
  QtPlatform platform;
  Window& window = platform.CreateWindow(spec);
  ASSERT_TRUE(ShowActive(window));
  auto& a1 = window.Get<OptionButton>("A1");
  auto& a2 = window.Get<OptionButton>("A2");
  auto& b1 = window.Get<OptionButton>("B1");
  // Qt's own automatic exclusion works among buttons with the same parent. Checking that A1 and B1
  // share one makes sure that the containers, not the parents, keep the groups apart.
  ASSERT_EQ(WidgetOf(window, "A1")->parentWidget(), WidgetOf(window, "B1")->parentWidget());

  QTest::mouseClick(WidgetOf(window, "A2"), Qt::LeftButton);
  EXPECT_TRUE(a2.Value());
  EXPECT_FALSE(a1.Value());
  EXPECT_TRUE(b1.Value()) << "another container's selection must stay";
  EXPECT_EQ(a2_clicks, 1);
  QTest::mouseClick(WidgetOf(window, "A2"), Qt::LeftButton);
  EXPECT_EQ(a2_clicks, 2) << "a click on the selected button runs its handler again";

  // The count is compared again at the end: it must still be 2 after both SetValue calls.
  a1.SetValue(true);  // the logic: no handler, the other deselected
  EXPECT_FALSE(a2.Value());
  // The logic may clear the selected button, which leaves the group with no selection at all; A2
  // does not come back.
  a1.SetValue(false);
  EXPECT_FALSE(a1.Value());
  EXPECT_FALSE(a2.Value());
  EXPECT_EQ(a2_clicks, 2);
}

// Setting a value from the logic runs nothing; the user's action does.
TEST(QtControls, OnlyTheUsersActionsRunHandlers) {
  // One row per control kind: the declaration, a change made by the logic that must stay silent,
  // and one user action that must run exactly one handler.
  struct Case {
    ControlSpec spec;
    std::function<void(Window&)> logic;
    std::function<void(QWidget*)> user;
  };
  const std::vector<std::string> items{"uno", "dos", "tres"};
  // The user's action has to change the state the logic left, or no handler would be due. The
  // combo box ends on "tres", the last entry, so Up has somewhere to go; the list ends on "uno",
  // so the click goes to item 1.
  std::vector<Case> cases = {
      {{.kind = Kind::CheckBox, .name = "Check"},
       [](Window& w) { w.Get<CheckBox>("Check").SetValue(1); },
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
      {{.kind = Kind::TextBox, .name = "Line"},
       [](Window& w) {
         // Both ways of changing the text are covered, replacing it and adding to it, since each
         // could raise the widget's change signal.
         w.Get<TextBox>("Line").SetText("10");
         w.Get<TextBox>("Line").Append("0");
       },
       [](QWidget* w) { QTest::keyClicks(w, "5"); }},
      {{.kind = Kind::TextBox, .name = "Multi", .multi_line = true},
       [](Window& w) {
         w.Get<TextBox>("Multi").SetText("\r\n10 PLOT 1,2");
         w.Get<TextBox>("Multi").Append("\r\n20 PLOT 3,4");
       },
       [](QWidget* w) { QTest::keyClicks(w, "5"); }},
      {{.kind = Kind::HScrollBar, .name = "Scroll", .minimum = 2, .maximum = 26},
       [](Window& w) { w.Get<ScrollBar>("Scroll").SetValue(12); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right); }},
      {{.kind = Kind::ComboBox, .name = "Combo", .items = items},
       [](Window& w) {
         // Selecting by index and selecting by text are both tried, as either could run the
         // handler.
         w.Get<ListControl>("Combo").SetSelectedIndex(1);
         w.Get<ListControl>("Combo").SelectText("tres");
       },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }},
      {{.kind = Kind::ListBox, .name = "List", .items = items},
       [](Window& w) {
         w.Get<ListControl>("List").SetSelectedIndex(2);
         w.Get<ListControl>("List").SelectText("uno");
       },
       [](QWidget* w) {
         // A list widget takes mouse events on its viewport, and visualItemRect() gives
         // coordinates in that viewport, so the click is sent there and not to the list itself.
         auto* list = static_cast<QListWidget*>(w);
         const QRect item = list->visualItemRect(list->item(1));
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
       }},
  };
  for (Case& c : cases) {
    int runs = 0;
    // Click and change share one counter, so a control that ran both handlers for a single action
    // would give 2 and fail.
    c.spec.on.click = [&runs] { ++runs; };
    c.spec.on.change = [&runs] { ++runs; };
    // The platform is declared after the counter and is therefore destroyed first, while the
    // handlers' reference to the counter still holds.
    QtPlatform platform;
    Window& window = platform.CreateWindow({.name = "W", .controls = {c.spec}});
    ASSERT_TRUE(ShowActive(window));
    c.logic(window);
    EXPECT_EQ(runs, 0) << c.spec.name << ": the logic's change ran a handler";
    QWidget* widget = WidgetOf(window, c.spec.name);
    widget->setFocus();
    c.user(widget);
    EXPECT_EQ(runs, 1) << c.spec.name << ": the user's action";
  }
}

// Follows the order of focus handlers through user clicks, moves made by the logic, and a move to
// a window that is not shown.
TEST(QtFocus, MovingTheFocusRunsLostThenGotFocusHandlers) {
  std::vector<std::string> log;
  // Builds a text box whose two handlers write to the shared log. The name is captured as a
  // pointer, which is fine for the string literals passed here.
  const auto box = [&log](const char* name) {
    return ControlSpec{
        .kind = Kind::TextBox,
        .name = name,
        .on = {.got_focus = [&log, name] { log.push_back(std::string("got ") + name); },
               .lost_focus = [&log, name] { log.push_back(std::string("lost ") + name); }}};
  };
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "W",
       .controls = {box("Text1"),
                    box("Text2"),
                    {.kind = Kind::CommandButton, .name = "Command1"},
                    {.kind = Kind::Label, .name = "Label1", .caption = "etiqueta"}}});
  // This window is left unshown on purpose, for the last step.
  Window& hidden = platform.CreateWindow({.name = "Hidden", .controls = {box("Text9")}});
  ASSERT_TRUE(ShowActive(window));

  QTest::mouseClick(WidgetOf(window, "Text1"), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(window, "Label1"), Qt::LeftButton);  // labels take no focus
  // The button takes the focus, so Text1 loses it. The log has no "got" entry for the button
  // because it declares no focus handlers.
  QTest::mouseClick(WidgetOf(window, "Command1"), Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"got Text1", "lost Text1"}));
  EXPECT_FALSE(window.Get<TextBox>("Text1").HasFocus());

  log.clear();
  window.Get<TextBox>("Text1").SetFocus();
  window.Get<TextBox>("Text2").SetFocus();
  // The focus was on the button, so the first move logs just "got Text1". The second logs the loss
  // before the gain.
  EXPECT_EQ(log, (std::vector<std::string>{"got Text1", "lost Text1", "got Text2"}));
  EXPECT_TRUE(window.Get<TextBox>("Text2").HasFocus());

  // A window that cannot take the focus now: the move counts all the same.
  log.clear();
  hidden.Get<TextBox>("Text9").SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"lost Text2", "got Text9"}));
  // HasFocus() is true for a box in a window that was not shown, so it follows the focus as the
  // logic moved it and not Qt's active window.
  EXPECT_TRUE(hidden.Get<TextBox>("Text9").HasFocus());
}

// The box being edited loses the focus, and runs its handler, before the
// press on the screen is handled, as a click on any control does.
TEST(QtFocus, APressOnTheScreenTakesTheFocusFirst) {
  // Both handlers write to the same log, so their order can be compared and not just their number.
  std::vector<std::string> log;
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "W",
       .controls = {{.kind = Kind::TextBox,
                     .name = "Text1",
                     .on = {.lost_focus = [&log] { log.push_back("lost Text1"); }}},
                    {.kind = Kind::Screen,
                     .name = "Picture1",
                     .on = {.mouse_down = [&log](const MouseEvent&) { log.push_back("down"); }}}}});
  ASSERT_TRUE(ShowActive(window));
  window.Get<TextBox>("Text1").SetFocus();
  // Press and release are sent separately because the handler under test belongs to the press.
  QTest::mousePress(WidgetOf(window, "Picture1"), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(WidgetOf(window, "Picture1"), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(log, (std::vector<std::string>{"lost Text1", "down"}));
  // The screen must also hold the focus afterwards; losing it from the text box alone is not
  // enough.
  EXPECT_TRUE(window.Get<ScreenControl>("Picture1").HasFocus());
}

TEST(QtControls, LabelsAndPicturesAreLinks) {
  // The same declaration serves both kinds: a label uses the caption and a picture the image name,
  // and both must react to a click in the same way.
  for (Kind kind : {Kind::Label, Kind::Picture}) {
    int clicks = 0;
    QtPlatform platform;
    Window& window =
        platform.CreateWindow({.name = "W",
                               .controls = {{.kind = kind,
                                             .name = "Link",
                                             .caption = "web del proyecto ...",
                                             .picture = "logo-plumio",
                                             .on = {.click = [&clicks] { ++clicks; }}}}});
    ASSERT_TRUE(ShowActive(window));
    QWidget* link = WidgetOf(window, "Link");
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // A press that ends outside is no click.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    // The point is relative to the widget, so (-20, -20) lies above and to the left of it. The
    // count stays at 1 from the complete click before.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(clicks, 1);
  }
}

// Timer1 starts enabled and Timer2 disabled, both at 10 ms, so one shows that ticks arrive without
// any call to start them and the other that the flag holds them back.
TEST(QtTimer, FiresFromCreationWhileEnabled) {
  int ticks = 0, idle_ticks = 0;
  QtPlatform platform;
  Window& window =
      platform.CreateWindow({.name = "W",
                             .controls = {{.kind = Kind::Timer,
                                           .name = "Timer1",
                                           .interval_ms = 10,
                                           .on = {.timer = [&ticks] { ++ticks; }}},
                                          {.kind = Kind::Timer,
                                           .name = "Timer2",
                                           .enabled = false,
                                           .interval_ms = 10,
                                           .on = {.timer = [&idle_ticks] { ++idle_ticks; }}}}});
  auto& timer = window.Get<Timer>("Timer1");
  EXPECT_EQ(timer.Interval(), 10);
  // Qt delivers timer events while the event loop runs, so the ticks have to be waited for. Two
  // are required, which shows that the timer repeats.
  EXPECT_TRUE(WaitFor([&] { return ticks >= 2; }));  // the window is not even shown
  timer.SetEnabled(false);
  // The count is read after the timer is disabled. The wait of 60 ms then covers six intervals,
  // enough for a timer still running to show itself.
  const int stopped_at = ticks;
  QTest::qWait(60);
  EXPECT_EQ(ticks, stopped_at);
  // By now Timer2 has been idle through both waits, and enabling it below must be enough to start
  // it.
  EXPECT_EQ(idle_ticks, 0);
  window.Get<Timer>("Timer2").SetEnabled(true);
  EXPECT_TRUE(WaitFor([&] { return idle_ticks >= 1; }));
}

// The size 8.25 has a fraction, so a widget that rounded its font to whole points would fail the
// first check.
TEST(QtControls, CodeBoxesGetAFixedWidthFontAtTheirSize) {
  QtPlatform platform;
  Window& window = platform.CreateWindow({.name = "W",
                                          .controls = {{.kind = Kind::TextBox,
                                                        .name = "Text3",
                                                        .multi_line = true,
                                                        .font = "Source Code Pro",
                                                        .font_size = 8.25}}});
  auto& box = window.Get<TextBox>("Text3");
  EXPECT_DOUBLE_EQ(box.FontSize(), 8.25);
  const QFontMetrics metrics(WidgetOf(window, "Text3")->font());
  // Eight narrow letters are as wide as eight broad ones just in a fixed-width font. The family
  // name is not compared, so a substitute font passes if its widths are even.
  EXPECT_EQ(metrics.horizontalAdvance("iiiiiiii"), metrics.horizontalAdvance("MMMMMMMM"));
  box.SetFontSize(14);
  EXPECT_DOUBLE_EQ(box.FontSize(), 14);
}

// The progress bar's widget shows what the logic set: the value over the
// range, no text, and the visible, enabled and tooltip states; the user's
// click on it reaches nothing.
TEST(QtControls, AProgressBarShowsWhatTheLogicSets) {
  int runs = 0;
  // One counter serves click and focus, and the bar must run neither, so it has to stay at 0 to
  // the end.
  const auto count = [&runs] { ++runs; };
  QtPlatform platform;
  Window& window =
      platform.CreateWindow({.name = "W",
                             .controls = {{.kind = Kind::TextBox, .name = "Text1"},
                                          {.kind = Kind::ProgressBar,
                                           .name = "Progress",
                                           .caption = "Ejecutando",
                                           .on = {.click = count, .got_focus = count}}}});
  ASSERT_TRUE(ShowActive(window));
  auto* widget = qobject_cast<QProgressBar*>(WidgetOf(window, "Progress"));
  ASSERT_NE(widget, nullptr);
  auto& bar = window.Get<ProgressBar>("Progress");
  bar.SetValue(140);
  // A value above the range is held at the top: 140 becomes 100. The following 42 is inside it and
  // passes unchanged.
  EXPECT_EQ(widget->value(), 100);
  bar.SetValue(42);
  EXPECT_EQ(widget->value(), 42);
  EXPECT_EQ(widget->orientation(), Qt::Horizontal);
  EXPECT_FALSE(widget->isTextVisible());
  bar.SetToolTip("Ejecutando el programa");
  EXPECT_EQ(widget->toolTip(), "Ejecutando el programa");
  bar.SetEnabled(false);
  EXPECT_FALSE(widget->isEnabled());
  bar.SetEnabled(true);
  bar.SetVisible(false);
  // isHidden() reports that the widget itself was hidden, while isVisible() further down also
  // needs its window to be on display, which ShowActive provided.
  EXPECT_TRUE(widget->isHidden());
  bar.SetVisible(true);
  EXPECT_TRUE(widget->isVisible());

  // The text box gets the focus first so that the clicks on the bar have something to take away.
  // It must still have it afterwards.
  window.Get<TextBox>("Text1").SetFocus();
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::mouseDClick(widget, Qt::LeftButton);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(window.Get<TextBox>("Text1").HasFocus());
}

// What the logic sets as a back colour is what the user sees: colour
// swatches, UDG cells, the code boxes, labels and the border frame.
TEST(QtControls, BackColoursShowOnTheWidgets) {
  // A mix of kinds, with and without captions, because each kind of widget paints its background
  // in its own way and could cover the colour set.
  const ControlSpec cases[] = {
      {.kind = Kind::CommandButton, .name = "f1_128"},
      {.kind = Kind::CommandButton, .name = "Command43", .caption = "x"},
      {.kind = Kind::TextBox, .name = "Text3", .multi_line = true},
      {.kind = Kind::TextBox, .name = "Text1", .caption = "10"},
      {.kind = Kind::Label, .name = "Label32", .caption = "¡¡ Descubre"},
      {.kind = Kind::Shape, .name = "Shape1"},
  };
  const Rgb colour{0, 128, 128};
  for (const ControlSpec& spec : cases) {
    // Each kind gets its own platform and window. The window is not shown, as grab() can render a
    // widget without that.
    QtPlatform platform;
    Window& window = platform.CreateWindow({.name = "W", .controls = {spec}});
    auto& control = window.Get<Control>(spec.name);
    QWidget* widget = WidgetOf(window, spec.name);
    // The fixed 60 by 40 size guarantees that both sample points lie inside the widget: (4, 4)
    // near the top-left corner and (30, 34) near the bottom edge.
    widget->setFixedSize(60, 40);
    control.SetBackColour(colour);
    // First the control's own answer, then the pixels below: a colour that was stored but not
    // painted passes here and fails there.
    EXPECT_EQ(control.BackColour(), colour) << spec.name;
    const QImage shown = widget->grab().toImage();
    for (QPoint p : {QPoint(4, 4), QPoint(30, 34)}) {  // clear of a scroll bar
      EXPECT_EQ(shown.pixelColor(p), QColor(0, 128, 128))
          << spec.name << " at " << p.x() << "," << p.y();
    }
  }
}

}  // namespace
}  // namespace ui::qt::testing
