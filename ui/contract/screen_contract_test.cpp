// The simulated screen: presses, moves and releases as the window system
// reports them, a double click, and a press whose release a message box took.
#include <optional>
#include <string>
#include <vector>

#include "ui/contract/contract.h"
#include "ui/screen.h"

namespace ui::contract {
namespace {

template <class D>
using ScreenContract = Contract<D>;
TYPED_TEST_SUITE(ScreenContract, Drivers, DriverNames);

TYPED_TEST(ScreenContract, APressTakesTheFocusThenMovesReportTheHeldButtons) {
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1"), this->Logged(Kind::Screen, "Scr")});
  this->driver.Click(w, "Text1");
  this->driver.Press(w, 10, 20);
  this->driver.Move(w, 11, 20);
  this->driver.Release(w, 12, 21);
  this->driver.Move(w, 13, 21);
  this->driver.Press(w, 5, 6, kRightButton);
  this->driver.Release(w, 5, 6, kRightButton);
  EXPECT_EQ(this->log,
            (Log{"Text1.got", "Scr.move 0 10 20", "Text1.lost", "Scr.got", "Scr.down 1 10 20",
                 "Scr.move 1 11 20", "Scr.move 1 12 21", "Scr.up 1 12 21", "Scr.move 0 13 21",
                 "Scr.move 0 5 6", "Scr.down 2 5 6", "Scr.up 2 5 6"}));
  EXPECT_TRUE(w.Get<ScreenControl>("Scr").HasFocus());
}

TYPED_TEST(ScreenContract, ADoubleClickIsTwoPressesAndReleases) {
  Window& w = this->Open({this->Logged(Kind::Screen, "Scr")});
  this->driver.DoubleClickScreen(w, 30, 40);
  EXPECT_EQ(this->log, (Log{"Scr.move 0 30 40", "Scr.got", "Scr.down 1 30 40", "Scr.up 1 30 40",
                            "Scr.down 1 30 40", "Scr.up 1 30 40"}));
}

// The wheel over the screen reports each notch where the pointer is, away
// from the user positive.
TYPED_TEST(ScreenContract, TheWheelReportsItsNotchesWhereThePointerIs) {
  ControlSpec screen = this->Logged(Kind::Screen, "Scr");
  screen.on.mouse_wheel = [this](const MouseEvent& e) {
    this->log.push_back("Scr.wheel " + std::to_string(e.notches) + " " +
                        std::to_string(static_cast<int>(e.x)) + " " +
                        std::to_string(static_cast<int>(e.y)));
  };
  Window& w = this->Open({screen});
  this->driver.TurnWheel(w, 30, 40, 2);
  this->driver.TurnWheel(w, 100, 7, -1);
  Log turns;
  for (const std::string& entry : this->log)
    if (entry.starts_with("Scr.wheel")) turns.push_back(entry);
  EXPECT_EQ(turns, (Log{"Scr.wheel 1 30 40", "Scr.wheel 1 30 40", "Scr.wheel -1 100 7"}));
}

// The press takes the focus; the box being left shows a message box, and
// the user lets go of the button while it is shown. The release went to
// the box: the press is dropped, and the next move holds no button.
TYPED_TEST(ScreenContract, APressWhoseReleaseAMessageBoxTookIsDropped) {
  Platform& platform = this->driver.GetPlatform();
  ControlSpec box = this->Logged(Kind::TextBox, "Text1");
  box.on.lost_focus = [&] {
    this->log.push_back("Text1.lost");
    platform.MessageBox("Fuera de rango", "Advertencia - Plumio", Buttons::Ok, Icon::Exclamation);
  };
  Window& w = this->Open({box, this->Logged(Kind::Screen, "Scr")});
  this->driver.Click(w, "Text1");
  this->driver.WhenMessageBox(kOk, [&] { this->driver.Release(w, 10, 10); });
  this->driver.Press(w, 10, 10);
  this->driver.Move(w, 12, 12);
  EXPECT_EQ(this->log,
            (Log{"Text1.got", "Scr.move 0 10 10", "Text1.lost", "Scr.got", "Scr.move 0 12 12"}));
  EXPECT_EQ(this->driver.MessagesShown(),
            (std::vector<std::string>{"Advertencia - Plumio | Fuera de rango"}));
}

// The preview layer shows above whatever frame lies under it, where its
// pixels are and nowhere else, and leaves nothing behind when it moves or
// goes.
TYPED_TEST(ScreenContract, APreviewShowsAboveTheFrameAndLeavesNothingBehind) {
  Window& w = this->Open({this->Logged(Kind::Screen, "Scr")});
  Screen& screen = w.Get<ScreenControl>("Scr").Surface();
  const Rgb grey{192, 192, 192}, blue{0, 0, 255}, red{255, 0, 0};
  screen.ShowFrame(std::vector<Rgb>(screen.Pixels().size(), grey), grey);
  const auto shown = [&](int x, int y) { return this->driver.ShownOnScreen(w, "Scr", x, y); };
  screen.ShowPreview({{10, 20}, {11, 20}, {200, 150}}, red);
  EXPECT_EQ(shown(10, 20), red);
  EXPECT_EQ(shown(11, 20), red);
  EXPECT_EQ(shown(200, 150), red);
  EXPECT_EQ(shown(12, 20), grey);
  EXPECT_EQ(shown(10, 21), grey);
  screen.ShowPreview({{30, 40}}, red);
  EXPECT_EQ(shown(10, 20), grey);
  EXPECT_EQ(shown(200, 150), grey);
  EXPECT_EQ(shown(30, 40), red);
  screen.ShowFrame(std::vector<Rgb>(screen.Pixels().size(), blue), blue);
  EXPECT_EQ(shown(30, 40), red) << "a new frame goes under the preview";
  EXPECT_EQ(shown(31, 40), blue);
  screen.ClearPreview();
  EXPECT_EQ(shown(30, 40), blue);
}

// Zoom: a pointer at widget pixel (px, py) reaches the logic as screen
// pixel (px / f, py / f) at every factor, the first and last widget pixel
// of a block alike; SetZoom keeps the factor within 1..4 and runs nothing.
TYPED_TEST(ScreenContract, WidgetPixelsMapBackToScreenPixelsAtEveryFactor) {
  Window& w = this->Open({this->Logged(Kind::Screen, "Scr")});
  auto& screen = w.Get<ScreenControl>("Scr");
  EXPECT_EQ(screen.Zoom(), Screen::kDefaultZoom);
  for (int f = Screen::kMinZoom; f <= Screen::kMaxZoom; ++f) {
    SCOPED_TRACE(f);
    screen.SetZoom(f);
    this->driver.Settle();
    ASSERT_EQ(screen.Zoom(), f);
    struct Case {
      int px, py;  // widget pixel
      int sx, sy;  // the screen pixel it lies on
    };
    const Case cases[] = {{0, 0, 0, 0},
                          {f - 1, f - 1, 0, 0},
                          {f, 2 * f - 1, 1, 1},
                          {100 * f + f - 1, 50 * f, 100, 50},
                          {255 * f + f - 1, 175 * f + f - 1, 255, 175}};
    for (const Case& c : cases) {
      this->log.clear();
      this->driver.PressWidgetPixel(w, c.px, c.py);
      this->driver.ReleaseWidgetPixel(w, c.px, c.py);
      // The focus and the pointer's way there are no part of the mapping.
      std::erase_if(this->log, [](const std::string& e) {
        return e == "Scr.got" || e.starts_with("Scr.move 0");
      });
      const std::string at = std::to_string(c.sx) + " " + std::to_string(c.sy);
      EXPECT_EQ(this->log, (Log{"Scr.down 1 " + at, "Scr.up 1 " + at})) << c.px << "," << c.py;
    }
  }
  this->log.clear();
  screen.SetZoom(0);
  EXPECT_EQ(screen.Zoom(), Screen::kMinZoom);
  screen.SetZoom(9);
  EXPECT_EQ(screen.Zoom(), Screen::kMaxZoom);
  EXPECT_TRUE(this->log.empty());
}

// The largest zoom a room holds: the window with the screen whole at that
// factor fits it. The screen alone needs 256 x 176 pixels a factor, the
// window at least that; any room holds x1 and a large one x4. The window's
// own inside gives the fitting zoom. The display's available area is the
// driver's display's.
TYPED_TEST(ScreenContract, TheLargestZoomARoomHoldsFitsTheScreenWhole) {
  Window& w =
      this->Open({this->Logged(Kind::Screen, "Scr"), this->Logged(Kind::CommandButton, "B")});
  auto& screen = w.Get<ScreenControl>("Scr");
  this->driver.Settle();
  EXPECT_EQ(screen.LargestZoomWithin(100'000, 100'000), Screen::kMaxZoom);
  EXPECT_EQ(screen.LargestZoomWithin(0, 0), Screen::kMinZoom);
  for (int f = Screen::kMinZoom + 1; f <= Screen::kMaxZoom; ++f) {
    SCOPED_TRACE(f);
    EXPECT_LT(screen.LargestZoomWithin(Screen::kWidth * f - 1, 100'000), f);
    EXPECT_LT(screen.LargestZoomWithin(100'000, Screen::kHeight * f - 1), f);
    EXPECT_LE(screen.LargestZoomWithin(100'000, Screen::kHeight * f + 200), f + 1);
  }
  EXPECT_EQ(screen.FittingZoom(), screen.LargestZoomWithin(w.InnerWidth(), w.InnerHeight()));
  EXPECT_EQ(screen.Zoom(), Screen::kDefaultZoom) << "measuring changes nothing";
  EXPECT_TRUE(this->log.empty());

  const std::optional<Extent> area = this->driver.GetPlatform().AvailableDisplayArea();
  ASSERT_TRUE(area);
  EXPECT_EQ(*area, this->driver.DisplayArea());
}

// A drag at x3 reports every move in screen pixels, the screen's own pixels
// untouched by the zoom and the grid.
TYPED_TEST(ScreenContract, ADragAtAZoomReportsScreenPixelsAndTheGridStaysOffTheSurface) {
  Window& w = this->Open({this->Logged(Kind::Screen, "Scr")});
  auto& screen = w.Get<ScreenControl>("Scr");
  std::vector<Rgb> frame(static_cast<std::size_t>(Screen::kWidth) * Screen::kHeight,
                         Rgb{0, 0, 205});
  frame[0] = Rgb{255, 0, 0};
  screen.Surface().ShowFrame(frame, Rgb{0, 0, 205});
  screen.SetZoom(3);
  EXPECT_FALSE(screen.Grid());
  screen.SetGrid(true);
  EXPECT_TRUE(screen.Grid());
  this->driver.Settle();
  this->driver.PressWidgetPixel(w, 30, 31);
  this->driver.MoveWidgetPixel(w, 62, 33);
  this->driver.ReleaseWidgetPixel(w, 62, 33);
  EXPECT_EQ(this->log, (Log{"Scr.move 0 10 10", "Scr.got", "Scr.down 1 10 10", "Scr.move 1 20 11",
                            "Scr.up 1 20 11"}));
  EXPECT_EQ(screen.Surface().Pixels(), frame);
}

}  // namespace
}  // namespace ui::contract
