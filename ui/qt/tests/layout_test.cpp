// Arranging windows: the whole planned main window fits and shows every
// control unclipped; unknown controls stay visible; frames hold theirs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "ui/qt/layout.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// The display the editor must fit, less a title bar.
constexpr int kDisplayWidth = 1366;
constexpr int kUsableHeight = 768 - 36;

// Every control placed on the window, shown, inside it, and as large as
// its text asks (nothing clipped); the window fits the display.
void ExpectTidy(Window& window) {
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  QWidget& form = qt_window.Widget();
  form.show();
  EXPECT_EQ(form.findChild<QWidget*>(kFallbackAreaName), nullptr) << "a control was left over";
  EXPECT_LE(form.width(), kDisplayWidth);
  EXPECT_LE(form.height(), kUsableHeight);
  for (ControlCore* control : qt_window.Controls()) {
    QWidget* widget = control->Widget();
    if (widget == nullptr) continue;
    const std::string& name = control->Interface().Name();
    // A control the logic hid until it applies (the progress of a long
    // Spectrum run) is not on show.
    if (!control->Interface().Visible()) continue;
    EXPECT_TRUE(widget->isVisible()) << name;
    const QRect on_form(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(form.rect().contains(on_form)) << name;
    // Push buttons may be smaller than the style's preferred size, as
    // long as their text fits; the rest need what they ask for.
    if (auto* push = qobject_cast<QPushButton*>(widget); push != nullptr) {
      const QFontMetrics metrics(push->font());
      EXPECT_GE(push->width(), metrics.horizontalAdvance(push->text()) + 6)
          << name << " is clipped";
      EXPECT_GE(push->height(), metrics.height()) << name << " is clipped";
      continue;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    const bool has_text = (label != nullptr && !label->wordWrap() && !label->text().isEmpty()) ||
                          qobject_cast<QAbstractButton*>(widget) != nullptr;
    if (has_text) {
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << name << " is clipped";
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << name << " is clipped";
    }
  }
}

// What a layout must give a widget at the least: its explicit minimum
// where one is set, else its minimum size hint.
QSize LeastSize(const QWidget& widget) {
  const QSize hint = widget.minimumSizeHint();
  return {widget.minimumWidth() > 0 ? widget.minimumWidth() : hint.width(),
          widget.minimumHeight() > 0 ? widget.minimumHeight() : hint.height()};
}

// Shrunk as far as it goes, the window still holds every control it shows
// whole, each at least at its least size.
void ExpectWholeAtLeastSize(Window& window) {
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  QWidget& form = qt_window.Widget();
  form.show();
  form.resize(1, 1);
  QCoreApplication::processEvents();
  for (ControlCore* control : qt_window.Controls()) {
    QWidget* widget = control->Widget();
    if (widget == nullptr || !control->Interface().Visible()) continue;
    const std::string& name = control->Interface().Name();
    const QRect on_form(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(form.rect().contains(on_form)) << name << " is cut off";
    const QSize least = LeastSize(*widget);
    EXPECT_GE(widget->width(), least.width()) << name << " is squeezed";
    EXPECT_GE(widget->height(), least.height()) << name << " is squeezed";
  }
}

TEST(QtLayout, EveryWindowAtItsLeastSizeCutsOffNoControl) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  editor.Templates().Command28_Click();
  editor.Templates().Command16_Click();
  editor.Help().Command36_Click();
  editor.ListingOpen().CommandOpenListing_Click();
  editor.Files().OpenSaveDialog();
  for (const char* name :
       {"Tramolux", "Formopen", "Form1", "Form2", "Formopenlisting", "Formsave"}) {
    SCOPED_TRACE(name);
    Window* window = platform.FindWindow(name);
    ASSERT_NE(window, nullptr);
    ExpectWholeAtLeastSize(*window);
  }
}

// Enlarged, the help window shares the new height among its seven text
// boxes; the main window gives it to its code boxes.
TEST(QtLayout, TheTextBoxesGrowWithTheirWindow) {
  struct Case {
    const char* window;
    std::vector<const char*> boxes;
  };
  QtPlatform platform;
  core::Tramolux editor(platform);
  editor.Help().Command36_Click();
  for (const Case& c :
       {Case{"Form2", {"Text3", "Text7", "Text6", "Text1", "Text2", "Text4", "Text5"}},
        Case{"Tramolux", {"Text3", "Text4"}}}) {
    SCOPED_TRACE(c.window);
    Window* window = platform.FindWindow(c.window);
    ASSERT_NE(window, nullptr);
    QWidget& form = FormOf(*window);
    form.show();
    form.resize(form.minimumSize());
    QCoreApplication::processEvents();
    std::vector<int> before;
    for (const char* box : c.boxes) before.push_back(WidgetOf(*window, box)->height());
    form.resize(form.width(), form.height() + 300);
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_GT(WidgetOf(*window, c.boxes[i])->height(), before[i] + 10) << c.boxes[i];
    }
  }
}

TEST(QtLayout, TheMainWindowFitsAndShowsEveryControl) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  ExpectTidy(editor.Window());
}

// At x1 the window fits a 1280x720 display, at x2 a 1366x768 one (less a
// title bar), every control shown; at its least size the window's fitting
// factor is the one it shows.
// The help panel holds the help text of every mode whole, in either
// language: a longer text has to be made shorter.
TEST(QtLayout, EveryModesHelpFitsItsPanel) {
  for (const texts::Language language : {texts::Language::kSpanish, texts::Language::kEnglish}) {
    texts::UseLanguage(language, texts::CatalogueFolder());
    QtPlatform platform;
    core::Tramolux editor(platform);
    auto& window = dynamic_cast<QtWindow&>(editor.Window());
    window.Widget().show();
    auto* help = qobject_cast<QLabel*>(WidgetOf(window, "Label28"));
    ASSERT_NE(help, nullptr);
    int modes = 0;
    for (ControlCore* control : window.Controls()) {
      const ControlSpec* spec = window.Spec(control->Interface().Name());
      if (spec->kind != Kind::OptionButton || spec->container != "Frame1") continue;
      ++modes;
      QWidget* button = control->Widget();
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
      QCoreApplication::processEvents();
      ASSERT_EQ(help->text().toStdString(), window.Get<Label>("Label28").Caption());
      EXPECT_LE(help->heightForWidth(help->width()), help->height())
          << spec->name << " in " << texts::LanguageCode(language);
    }
    EXPECT_GT(modes, 1);
  }
  texts::UseLanguage(texts::Language::kSpanish, texts::CatalogueFolder());
}

TEST(QtLayout, TheMainWindowFitsItsDisplayAtX1AndX2) {
  struct Case {
    int factor, width, height;
  };
  for (const Case c : {Case{1, 1280, 720 - 36}, Case{2, kDisplayWidth, kUsableHeight}}) {
    SCOPED_TRACE(c.factor);
    QtPlatform platform;
    core::Tramolux editor(platform);
    Window& window = editor.Window();
    QWidget& form = FormOf(window);
    form.show();
    // From the window's least size at x1, the zoom grows it as far as needed.
    editor.Screen().SetZoom(1);
    QCoreApplication::processEvents();
    form.resize(1, 1);
    QCoreApplication::processEvents();
    editor.Screen().SetZoom(c.factor);
    QCoreApplication::processEvents();
    auto& screen = window.Get<ScreenControl>("Picture1");
    EXPECT_EQ(WidgetOf(window, "Picture1")->size(), QSize(256 * c.factor, 176 * c.factor));
    EXPECT_LE(form.width(), c.width);
    EXPECT_LE(form.height(), c.height);
    EXPECT_EQ(screen.FittingZoom(), c.factor);
  }
}

// On each display the editor starts at the kept x2 where the display holds
// it, else at the largest zoom it holds; it offers no zoom beyond that, and
// its window fits.
TEST(QtLayout, AZoomTheDisplayCannotHoldIsNotOffered) {
  struct Case {
    int width, height;
    int start, largest;
  };
  for (const Case c : {Case{1280, 720, 1, 1}, Case{1366, 768, 2, 2}, Case{2000, 1200, 2, 4}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    QtPlatform platform;
    platform.SetAvailableDisplayArea(Extent{c.width, c.height});
    platform.SetSetting("view/zoom", "2");  // as the user last left it
    core::Tramolux editor(platform);
    Window& window = editor.Window();
    QWidget& form = FormOf(window);
    form.show();
    QCoreApplication::processEvents();
    auto& screen = window.Get<ScreenControl>("Picture1");
    EXPECT_EQ(screen.Zoom(), c.start);
    EXPECT_LE(form.width(), c.width);
    EXPECT_LE(form.height(), c.height);
    auto& combo = window.Get<ListControl>("ComboZoom");
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(combo.ItemEnabled(f - 1), f <= c.largest) << f;
    editor.Screen().SetZoom(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.Zoom(), c.largest);
    EXPECT_LE(form.width(), c.width);
    EXPECT_LE(form.height(), c.height);
    EXPECT_FALSE(window.Get<MenuItem>("MenuViewZoomIn").Enabled());
    platform.SetSetting("view/zoom", "2");  // for the tests after this one
  }
}

// The zoom grows the window to hold the screen, and going back shrinks it
// to the size it had.
TEST(QtLayout, TheWindowShrinksBackWithTheZoom) {
  QtPlatform platform;
  platform.SetSetting("view/zoom", "2");
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  QWidget& form = FormOf(window);
  form.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(window.Get<ScreenControl>("Picture1").Zoom(), 2);
  const QSize start = form.size();
  editor.Screen().ZoomIn();
  QCoreApplication::processEvents();
  EXPECT_GT(form.height(), start.height() + 100);
  editor.Screen().ZoomOut();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.size(), start);
  // From x4 down to x1, the window shrinks at each step.
  editor.Screen().SetZoom(4);
  QCoreApplication::processEvents();
  int height = form.height();
  for (int f = 3; f >= 1; --f) {
    editor.Screen().SetZoom(f);
    QCoreApplication::processEvents();
    EXPECT_LT(form.height(), height) << f;
    height = form.height();
  }
  editor.Screen().SetZoom(2);  // kept for the tests after this one
}

TEST(QtLayout, ThePickerTheZoomAndTheHelpWindowFitAndShowEveryControl) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  editor.Templates().Command28_Click();
  editor.Templates().Command16_Click();
  editor.Help().Command36_Click();
  editor.ListingOpen().CommandOpenListing_Click();
  for (const char* name : {"Formopen", "Form1", "Form2", "Formopenlisting"}) {
    SCOPED_TRACE(name);
    Window* window = platform.FindWindow(name);
    ASSERT_NE(window, nullptr);
    ExpectTidy(*window);
  }
}

TEST(QtLayout, TheScreenSitsInTheMiddleOfItsBorder) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  FormOf(window).show();
  QWidget* border = WidgetOf(window, "Shape1");
  QWidget* screen = WidgetOf(window, "Picture1");
  EXPECT_EQ(screen->parentWidget(), border);
  EXPECT_EQ(screen->geometry(), QRect(24, 24, 512, 352));
  EXPECT_EQ(border->size(), QSize(560, 400));
}

TEST(QtLayout, ControlsTheLayoutDoesNotKnowStayVisible) {
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "Tramolux",
       .controls = {{.kind = Kind::Shape, .name = "Shape1"},
                    {.kind = Kind::Screen, .name = "Picture1"},
                    {.kind = Kind::Label, .name = "Label3", .caption = "xxx"},
                    {.kind = Kind::CommandButton, .name = "Command99", .caption = "nuevo"},
                    {.kind = Kind::TextBox, .name = "Text9"}}});
  QWidget& form = FormOf(window);
  form.show();
  QWidget* area = form.findChild<QWidget*>(kFallbackAreaName);
  ASSERT_NE(area, nullptr);
  for (const char* name : {"Command99", "Text9"}) {
    EXPECT_TRUE(area->isAncestorOf(WidgetOf(window, name))) << name;
    EXPECT_TRUE(WidgetOf(window, name)->isVisible()) << name;
  }
  for (const char* name : {"Shape1", "Picture1", "Label3"}) {
    EXPECT_FALSE(area->isAncestorOf(WidgetOf(window, name))) << name;
  }
  // The names the layout knows but this window lacks are skipped.
  EXPECT_EQ(WidgetOf(window, "Label4"), nullptr);
  EXPECT_EQ(WidgetOf(window, "Frame1"), nullptr);
}

// A control the layout does not know, declared beside one it places, follows
// that one in its row at its size, and another may follow it in turn; one
// beside a control that is in no row, or is not there, stays visible with
// the unplaced ones.
TEST(QtLayout, AControlDeclaredBesideAnotherFollowsItInItsRow) {
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "Tramolux",
       .controls = {{.kind = Kind::CommandButton, .name = "Command27", .picture = "save"},
                    {.kind = Kind::CommandButton, .name = "Command35", .picture = "copy"},
                    {.kind = Kind::CommandButton, .name = "Command97", .beside = "Command35"},
                    {.kind = Kind::CommandButton, .name = "Command98", .beside = "Command97"},
                    {.kind = Kind::CommandButton, .name = "Command36", .picture = "help"},
                    {.kind = Kind::Shape, .name = "Shape1"},
                    {.kind = Kind::Screen, .name = "Picture1"},
                    {.kind = Kind::CommandButton, .name = "Command96", .beside = "Picture1"},
                    {.kind = Kind::CommandButton, .name = "Command95", .beside = "Command1"}}});
  QWidget& form = FormOf(window);
  form.show();
  const auto at = [&](const char* name) { return WidgetOf(window, name)->mapTo(&form, QPoint()); };
  const char* const row[] = {"Command27", "Command35", "Command97", "Command98", "Command36"};
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(row[i]);
    EXPECT_EQ(at(row[i]).y(), at(row[0]).y());
    EXPECT_GT(at(row[i]).x(), at(row[i - 1]).x());
    EXPECT_EQ(WidgetOf(window, row[i])->size(), WidgetOf(window, "Command35")->size());
  }
  QWidget* area = form.findChild<QWidget*>(kFallbackAreaName);
  ASSERT_NE(area, nullptr);
  for (const char* name : {"Command96", "Command95"}) {
    EXPECT_TRUE(area->isAncestorOf(WidgetOf(window, name))) << name;
  }
  EXPECT_FALSE(area->isAncestorOf(WidgetOf(window, "Command97")));
}

// The colour rows and the UDG cells are placed by the grid their
// declarations name and each control's column, whatever the controls are
// called: a new row starts where the column goes back, a colour button is a
// small square, a cell a flat square.
TEST(QtLayout, GridControlsStandInTheRowsAndColumnsTheirDeclarationsName) {
  QtPlatform platform;
  std::vector<ControlSpec> controls;
  const auto grid = [&controls](const char* group, std::string name, Kind kind, int column) {
    controls.push_back({.kind = kind, .name = std::move(name), .group = group, .column = column});
  };
  for (int row = 0; row < 2; ++row) {
    grid("ColourRows", "RowLabel" + std::to_string(row), Kind::Label, 0);
    for (int c = 1; c <= 8; ++c) {
      grid("ColourRows", "Swatch" + std::to_string(row) + std::to_string(c), Kind::CommandButton,
           c);
    }
    grid("ColourRows", "RowBright" + std::to_string(row), Kind::CheckBox, 9);
  }
  for (int row = 0; row < 2; ++row) {
    for (int c = 0; c < 8; ++c) {
      grid("UdgCells", "Cell" + std::to_string(row) + std::to_string(c), Kind::CommandButton, c);
    }
  }
  Window& window = platform.CreateWindow({.name = "Tramolux", .controls = controls});
  QWidget& form = FormOf(window);
  form.show();
  EXPECT_EQ(form.findChild<QWidget*>(kFallbackAreaName), nullptr);
  const auto at = [&](const std::string& name) {
    return WidgetOf(window, name)->mapTo(&form, QPoint());
  };
  for (const char* prefix : {"Swatch", "Cell"}) {
    SCOPED_TRACE(prefix);
    const int first = std::string(prefix) == "Swatch" ? 1 : 0;
    const auto name = [prefix](int row, int c) {
      return prefix + std::to_string(row) + std::to_string(c);
    };
    EXPECT_GT(at(name(1, first)).y(), at(name(0, first)).y());
    for (int c = first + 1; c < first + 8; ++c) {
      EXPECT_EQ(at(name(0, c)).y(), at(name(0, first)).y()) << c;
      EXPECT_GT(at(name(0, c)).x(), at(name(0, c - 1)).x()) << c;
      EXPECT_EQ(at(name(1, c)).x(), at(name(0, c)).x()) << c;
    }
    const QSize size = WidgetOf(window, name(0, first))->size();
    EXPECT_EQ(size.width(), size.height());
  }
  EXPECT_TRUE(qobject_cast<QPushButton*>(WidgetOf(window, "Cell00"))->isFlat());
  for (int row = 0; row < 2; ++row) {
    const std::string r = std::to_string(row);
    EXPECT_LT(at("RowLabel" + r).x(), at("Swatch" + r + "1").x());
    EXPECT_GT(at("RowBright" + r).x(), at("Swatch" + r + "8").x());
    EXPECT_NEAR(WidgetOf(window, "RowBright" + r)->geometry().center().y(),
                WidgetOf(window, "Swatch" + r + "1")->geometry().center().y(), 4);
  }
}

// The mode frame places its option buttons as declared, each in the column
// its declaration names, so that a new mode needs no change to the layout;
// the red "x" stands beside DRAW, STOP under the second column.
TEST(QtLayout, TheModeButtonsStandInTheColumnsTheirDeclarationsName) {
  QtPlatform platform;
  const auto mode = [](const char* name, int column) {
    return ControlSpec{.kind = Kind::OptionButton,
                       .name = name,
                       .caption = name,
                       .container = "Frame1",
                       .column = column};
  };
  Window& window = platform.CreateWindow(
      {.name = "Tramolux",
       .controls = {{.kind = Kind::Frame, .name = "Frame1"},
                    mode("Option1", 0),
                    mode("OptionNew", 1),
                    mode("Option2", 0),
                    mode("OptionLater", 1),
                    mode("Option3", 0),
                    {.kind = Kind::Label, .name = "Label34", .container = "Frame1"},
                    {.kind = Kind::CommandButton, .name = "Command43", .container = "Frame1"},
                    {.kind = Kind::CommandButton, .name = "Command37"}}});
  QWidget& form = FormOf(window);
  form.show();
  const auto at = [&](const char* name) { return WidgetOf(window, name)->mapTo(&form, QPoint()); };
  EXPECT_EQ(form.findChild<QWidget*>(kFallbackAreaName), nullptr);
  const char* const columns[2][3] = {{"Label34", "Option1", "Option2"},
                                     {"Label34", "OptionNew", "OptionLater"}};
  for (const char* name : {"Option2", "Option3"}) {
    EXPECT_EQ(at(name).x(), at("Option1").x()) << name;
  }
  EXPECT_GT(at("Option2").y(), at("Option1").y());
  EXPECT_GT(at("Option3").y(), at("Option2").y());
  EXPECT_GT(at("OptionNew").x(), at("Option1").x());
  EXPECT_EQ(at("OptionLater").x(), at("OptionNew").x());
  for (const auto& column : columns) {
    EXPECT_LT(at(column[0]).y(), at(column[1]).y()) << column[1];
    EXPECT_LT(at(column[1]).y(), at(column[2]).y()) << column[2];
  }
  // Each mode's row: the first column's second button shares its row with
  // the second column's second one, and the "x" stands beside DRAW.
  EXPECT_NEAR(at("Option2").y(), at("OptionLater").y(), 4);
  EXPECT_GT(at("Command43").x(), at("Option2").x());
  EXPECT_LT(at("Command43").x(), at("OptionNew").x());
  EXPECT_LT(std::abs(WidgetOf(window, "Command43")->geometry().center().y() -
                     WidgetOf(window, "Option2")->geometry().center().y()),
            4);
  EXPECT_GT(at("Command37").y(), at("OptionLater").y());
  EXPECT_EQ(at("Command37").x(), at("OptionNew").x());
}

// Windows without a layout of their own: frames hold the controls that
// name them, whatever the order of the declaration.
TEST(QtLayout, GenericLayoutPutsControlsInTheirFrames) {
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "Generic",
       .controls = {{.kind = Kind::DriveList, .name = "Drive1", .container = "Frame1"},
                    {.kind = Kind::FileList, .name = "File1", .container = "Frame1"},
                    {.kind = Kind::Frame, .name = "Frame1", .caption = "Seleccione el archivo"},
                    {.kind = Kind::CommandButton, .name = "Command1", .caption = "&Abrir"}}});
  QWidget& form = FormOf(window);
  form.show();
  EXPECT_EQ(form.findChild<QWidget*>(kFallbackAreaName), nullptr);
  QWidget* frame = WidgetOf(window, "Frame1");
  for (const char* name : {"Drive1", "File1"}) {
    EXPECT_TRUE(frame->isAncestorOf(WidgetOf(window, name))) << name;
  }
  EXPECT_FALSE(frame->isAncestorOf(WidgetOf(window, "Command1")));
  EXPECT_TRUE(WidgetOf(window, "Command1")->isVisible());
}

}  // namespace
}  // namespace ui::qt::testing
