#include "ui/spectrum_pen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace ui {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

struct Recorder {
  Pixels pixels;
  SpectrumPen pen{[this](int x, int y) { pixels.push_back({x, y}); }};
};

TEST(SpectrumPen, RoundsAsTheRomDoesIntOfHalfMore) {
  const std::pair<double, int> cases[] = {{2.5, 3},   {-2.5, -2}, {-0.5, 0}, {0.49, 0},
                                          {-1.7, -2}, {-1.2, -1}, {7, 7},    {-7, -7}};
  for (auto [v, rounded] : cases) EXPECT_EQ(SpectrumPen::Round(v), rounded) << v;
}

TEST(SpectrumPen, DrawStepsAlongTheLongerOffsetWithoutTheStartPoint) {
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

TEST(SpectrumPen, SmallCirclesPlotTheirCentreOnly) {
  for (double r : {0.0, 0.5, -0.9}) {
    Recorder rec;
    rec.pen.Circle(10, 20, r);
    EXPECT_EQ(rec.pixels, (Pixels{{10, 20}})) << r;
  }
}

TEST(SpectrumPen, CircleOfRadiusOneIsFourRoundedChords) {
  // Chords of length 2 sin 45 degrees from (11, 19.29): up, left, down, and
  // back; each relative DRAW rounded from where the pen stands.
  Recorder rec;
  rec.pen.Circle(10, 20, 1);
  EXPECT_EQ(rec.pixels, (Pixels{{11, 20}, {11, 21}, {10, 21}, {10, 20}, {10, 19}, {11, 19}}));
}

TEST(SpectrumPen, CirclesAreClosedConnectedAndOnTheirRadius) {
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

}  // namespace
}  // namespace ui
