#include "model/spectrum_pen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace model {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

struct Recorder {
  Pixels pixels;
  SpectrumPen pen{[this](int x, int y) { pixels.push_back({x, y}); }};
};

TEST(SpectrumPenSteps, RoundsAsTheRomDoesIntOfHalfMore) {
  const std::pair<double, int> cases[] = {{2.5, 3},   {-2.5, -2}, {-0.5, 0}, {0.49, 0},
                                          {-1.7, -2}, {-1.2, -1}, {7, 7},    {-7, -7}};
  for (auto [v, rounded] : cases) EXPECT_EQ(SpectrumPen::Round(v), rounded) << v;
}

TEST(SpectrumPenSteps, DrawStepsAlongTheLongerOffsetWithoutTheStartPoint) {
  const struct {
    double dx, dy;
    Pixels pixels;
  } cases[] = {
      {5, 2, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {2, 1, {{1, 1}, {2, 1}}},        // the half sum reaches 2 at once: diagonal first
      {-2, -1, {{-1, -1}, {-2, -1}}},  // not the mirror of the other way round
      {1, 3, {{0, 1}, {1, 2}, {1, 3}}},
      {-3, 3, {{-1, 1}, {-2, 2}, {-3, 3}}},
      {0, -2, {{0, -1}, {0, -2}}},
      {0.4, -2.6, {{0, -1}, {0, -2}, {0, -3}}},  // offsets rounded first
      {0, 0, {}},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.pen.Plot(0, 0);
    r.pixels.clear();
    r.pen.Draw(c.dx, c.dy);
    EXPECT_EQ(r.pixels, c.pixels) << "DRAW " << c.dx << "," << c.dy;
    const auto end = c.pixels.empty() ? std::pair{0, 0} : c.pixels.back();
    EXPECT_EQ(std::pair(r.pen.X(), r.pen.Y()), end) << "DRAW " << c.dx << "," << c.dy;
  }
}

// A pen that skips the steps outside what is shown sets exactly the shown
// pixels of the whole line, in the same order, and ends where it does: long
// lines that cross the screen, end on it, start on it, pass beside it, and
// short ones, in every direction.
TEST(SpectrumPenSteps, AClippedDrawSetsTheShownPixelsOfTheWholeLine) {
  const SpectrumPen::Area shown{0, 0, 255, 175};
  const auto inside = [&](int x, int y) {
    return x >= shown.left && x <= shown.right && y >= shown.bottom && y <= shown.top;
  };
  const struct {
    double x, y, dx, dy;
    bool crosses;  // whether some of the line is shown
  } lines[] = {
      {-1e6, -349'957, 2e6, 7e5, true},  // through the middle, shallow
      {1e6, 88, -2e6, 1, true},          // along a row, leftwards
      {128, 1e6, 3, -2e6, true},         // down a column
      {-500, -400, 900, 700, true},      // from off the corner to off the other
      {300, 200, -1e6, -1e6, true},      // diagonal from beside the screen
      {10, 10, 1e6, 37, true},           // from on the screen far away
      {-1e6, 1e6, 1e6, -1e6, true},      // ends on the screen
      {-1e6, 500, 2e6, 0, false},        // passes above it
      {5, 5, 250, 170, true},            // short, on it
      {255, 0, -255, 175, true},        {-7, 90, 4, 1, false},  // short, beside it
      {100, -1e6, -1, 2e6, true},       {-999'999, 3, 999'999, 0, true}, {40, 40, 0, 0, false},
  };
  for (const auto& l : lines) {
    Pixels all, clipped;
    SpectrumPen whole([&](int x, int y) {
      if (inside(x, y)) all.push_back({x, y});
    });
    SpectrumPen cut(
        [&](int x, int y) {
          if (inside(x, y)) clipped.push_back({x, y});
        },
        shown);
    whole.Plot(l.x, l.y);
    cut.Plot(l.x, l.y);
    all.clear();
    clipped.clear();
    whole.Draw(l.dx, l.dy);
    cut.Draw(l.dx, l.dy);
    EXPECT_EQ(!all.empty(), l.crosses) << l.x << "," << l.y;
    EXPECT_EQ(clipped, all) << "PLOT " << l.x << "," << l.y << ": DRAW " << l.dx << "," << l.dy;
    EXPECT_EQ(std::pair(cut.X(), cut.Y()), std::pair(whole.X(), whole.Y())) << l.x << "," << l.y;
  }
}

TEST(SpectrumPenSteps, SmallCirclesPlotTheirCentreOnly) {
  for (double r : {0.0, 0.5, -0.9}) {
    Recorder rec;
    rec.pen.Circle(10, 20, r);
    EXPECT_EQ(rec.pixels, (Pixels{{10, 20}})) << r;
  }
}

TEST(SpectrumPenSteps, CircleOfRadiusOneIsFourRoundedChords) {
  // Chords of length 2 sin 45 degrees from (11, 19.29): up, left, down, and
  // back; each relative DRAW rounded from where the pen stands.
  Recorder rec;
  rec.pen.Circle(10, 20, 1);
  EXPECT_EQ(rec.pixels, (Pixels{{11, 20}, {11, 21}, {10, 21}, {10, 20}, {10, 19}, {11, 19}}));
}

TEST(SpectrumPenSteps, CirclesAreClosedConnectedAndOnTheirRadius) {
  for (int radius = 1; radius <= 87; ++radius) {
    Recorder rec;
    rec.pen.Circle(128, 88, radius);
    ASSERT_FALSE(rec.pixels.empty());
    // It ends where it began, on the rightmost column, and each pixel
    // touches the one before, the first the last.
    EXPECT_EQ(rec.pixels.back().first, 128 + radius) << radius;
    auto last = rec.pixels.back();
    for (auto [x, y] : rec.pixels) {
      EXPECT_LE(std::max(std::abs(x - last.first), std::abs(y - last.second)), 1)
          << "radius " << radius << " gap before " << x << "," << y;
      // The chords cut inside the circle, by up to two pixels on the big ones;
      // rounding puts a few pixels just outside.
      const double distance = std::hypot(x - 128, y - 88);
      EXPECT_GE(distance, radius - 2) << radius << ": " << x << "," << y;
      EXPECT_LE(distance, radius + 1.5) << radius << ": " << x << "," << y;
      last = {x, y};
    }
  }
}

// The judgement against its definition: a pen that sets every pixel one by
// one and looks at each. Lines that leave the screen by one step at each
// edge, along and across their longer offset, stay on it along an edge,
// pass a corner, offsets beyond what the ROM takes, and short lines from a
// pen standing just off each corner (moved there, as a circle's start is),
// whose first step decides; then every circle whose centre lies near an
// edge, with and without a shown area.
TEST(SpectrumPenSteps, OutOfRangeIsAnyPixelSetOffTheScreen) {
  const auto off = [](int x, int y) { return x < 0 || x > 255 || y < 0 || y > 175; };
  struct Line {
    int x, y;
    double dx, dy;
    bool moved;  // MoveTo, not PLOT
  };
  std::vector<Line> lines = {
      {0, 0, 255, 175, false},  {255, 175, -255, -175, false}, {0, 175, 255, 0, false},
      {5, 0, 0, 175, false},    {10, 10, -11, 3, false},       {10, 10, -10, 3, false},
      {250, 20, 6, -1, false},  {250, 20, 5, -20, false},      {3, 170, 1, 6, false},
      {3, 170, 1, 5, false},    {254, 1, 2, -2, false},        {1, 174, -1, 1, false},
      {0, 0, 256, 0, false},    {100, 100, 0, -256, false},    {0, 88, 3, 1, false},
      {128, 0, 200, -1, false},
  };
  for (int dx = -4; dx <= 4; ++dx) {
    for (int dy = -4; dy <= 4; ++dy) {
      for (auto [x, y] : {std::pair{-1, -1}, {256, -1}, {-1, 176}, {256, 176}, {-2, 1}, {1, -2}}) {
        lines.push_back({x, y, double(dx), double(dy), true});
      }
    }
  }
  for (const auto& l : lines) {
    bool seen_off = false;
    SpectrumPen pen([&](int x, int y) { seen_off = seen_off || off(x, y); });
    if (l.moved) {
      pen.MoveTo(l.x, l.y);
    } else {
      pen.Plot(l.x, l.y);
    }
    pen.Draw(l.dx, l.dy);
    const bool beyond = std::abs(l.dx) > 255 || std::abs(l.dy) > 255;
    EXPECT_EQ(pen.OutOfRange(), seen_off || beyond)
        << (l.moved ? "from " : "PLOT ") << l.x << "," << l.y << ": DRAW " << l.dx << "," << l.dy;
  }
  int refused = 0;
  for (int y : {0, 1, 2, 3, 20, 88, 155, 172, 173, 174, 175}) {
    for (int x : {0, 1, 3, 30, 128, 225, 252, 254, 255}) {
      for (int r = 0; r <= 90; ++r) {
        bool seen_off = false;
        SpectrumPen every([&](int px, int py) { seen_off = seen_off || off(px, py); });
        SpectrumPen shown_nothing([](int, int) {}, SpectrumPen::Area{0, 0, -1, -1});
        every.Circle(x, y, r);
        shown_nothing.Circle(x, y, r);
        EXPECT_EQ(every.OutOfRange(), seen_off) << "CIRCLE " << x << "," << y << "," << r;
        EXPECT_EQ(shown_nothing.OutOfRange(), seen_off) << "CIRCLE " << x << "," << y << "," << r;
        refused += seen_off;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

// Where the ROM's polygon ends: on the right-hand side, top and bottom the
// outline reaches the radius, on the left it stays a pixel short of it.
TEST(SpectrumPenSteps, CirclesJustOnTheScreenAndJustBeyondIt) {
  const struct {
    int x, y, r;
    bool out;
  } cases[] = {
      {30, 88, 31, false},  {30, 88, 32, true},  {225, 88, 30, false},  {225, 88, 31, true},
      {128, 30, 30, false}, {128, 30, 31, true}, {128, 145, 30, false}, {128, 145, 31, true},
      {3, 3, 3, false},     {3, 3, 4, true},     {1, 88, 1, false},     {1, 88, 2, true},
  };
  for (const auto& c : cases) {
    SpectrumPen pen([](int, int) {});
    pen.Circle(c.x, c.y, c.r);
    EXPECT_EQ(pen.OutOfRange(), c.out) << "CIRCLE " << c.x << "," << c.y << "," << c.r;
  }
}

TEST(SpectrumPenSteps, MoveToSetsNoPixelAndDrawGoesOnFromThere) {
  Recorder rec;
  rec.pen.MoveTo(5, 5);
  rec.pen.Draw(2, 0);
  EXPECT_EQ(rec.pixels, (Pixels{{6, 5}, {7, 5}}));
}

// An arc goes from the pen to the end, each pixel next to the last, every
// pixel near the circle through both ends whose centre the angle gives
// (anticlockwise when positive), on the side of the chord that side says.
TEST(SpectrumPenArcs, ArcsAreConnectedEndAtTheOffsetAndLieOnTheirCircle) {
  const double pi = std::numbers::pi;
  const struct {
    double dx, dy, angle;
  } cases[] = {{40, 0, pi},      {40, 0, -pi},      {30, 20, pi / 2}, {-25, 35, -2 * pi / 3},
               {0, -50, pi / 4}, {60, -10, 5.236},  {12, 3, -5.5},    {100, 20, 0.122},
               {-80, -5, 0.017}, {7, 9, 3 * pi / 2}};
  for (const auto& c : cases) {
    Recorder r;
    r.pen.Plot(100, 80);
    r.pixels.clear();
    r.pen.Arc(c.dx, c.dy, c.angle);
    const std::string what =
        "DRAW " + std::to_string(c.dx) + "," + std::to_string(c.dy) + "," + std::to_string(c.angle);
    ASSERT_FALSE(r.pixels.empty()) << what;
    EXPECT_EQ(r.pixels.back(),
              (std::pair{100 + static_cast<int>(c.dx), 80 + static_cast<int>(c.dy)}))
        << what;
    EXPECT_EQ(std::pair(r.pen.X(), r.pen.Y()), r.pixels.back()) << what;
    // The centre: from the chord's middle, along its normal turned a
    // quarter anticlockwise, by half the chord over tan(angle / 2).
    const double chord = std::hypot(c.dx, c.dy);
    const double radius = chord / 2 / std::fabs(std::sin(c.angle / 2));
    const double along = chord / 2 / std::tan(c.angle / 2);
    const double cx = 100 + c.dx / 2 - c.dy / chord * along;
    const double cy = 80 + c.dy / 2 + c.dx / chord * along;
    std::pair<int, int> last{100, 80};
    for (auto [x, y] : r.pixels) {
      EXPECT_LE(std::max(std::abs(x - last.first), std::abs(y - last.second)), 1) << what;
      // The chords cut inside the circle by at most a pixel or two.
      EXPECT_NEAR(std::hypot(x - cx, y - cy), radius, 2.5) << what << " at " << x << "," << y;
      last = {x, y};
    }
  }
}

// A DRAW whose angle turns nothing, or whose half angle's sine is the ROM's
// 0 (2*PI), is the straight DRAW; -2*PI sends the chords off the screen.
TEST(SpectrumPenArcs, StraightWhereTheRomsArcDegenerates) {
  const double pi = std::numbers::pi;
  Recorder straight;
  straight.pen.Plot(100, 80);
  straight.pen.Draw(40, -15);
  for (double angle : {0.0, 2 * pi}) {
    Recorder r;
    r.pen.Plot(100, 80);
    r.pen.Arc(40, -15, angle);
    EXPECT_EQ(r.pixels, straight.pixels) << angle;
    EXPECT_FALSE(r.pen.OutOfRange()) << angle;
  }
  for (bool shown : {true, false}) {
    SpectrumPen pen([](int, int) {}, SpectrumPen::Area{0, 0, shown ? 255 : -1, shown ? 175 : -1});
    pen.Plot(100, 80);
    pen.Arc(40, -15, -2 * pi);
    EXPECT_TRUE(pen.OutOfRange());
  }
}

}  // namespace
}  // namespace model
