#include "model/spectrum_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <tuple>

namespace model {

int SpectrumPen::Round(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

void SpectrumPen::Step(int dx, int dy) {
  x_ += dx;
  y_ += dy;
  plot_(x_, y_);
}

void SpectrumPen::Check(int x, int y) {
  if (x < 0 || x > kRight || y < 0 || y > kTop) out_of_range_ = true;
}

void SpectrumPen::Plot(double x, double y) {
  x_ = Round(x);
  y_ = Round(y);
  Check(x_, y_);
  plot_(x_, y_);
}

void SpectrumPen::Draw(double dx, double dy) {
  // The offsets are rounded, then stepped along the longer one: each step
  // goes diagonally when the running sum of the shorter offset reaches the
  // longer one, else straight; the sum starts at half the longer offset.
  // So after k steps, (half + k * shorter) / longer of them were diagonal,
  // which lets a clipped pen start at its first shown step.
  const int ix = Round(dx), iy = Round(dy);
  const int sx = ix < 0 ? -1 : 1, sy = iy < 0 ? -1 : 1;
  const int ax = std::abs(ix), ay = std::abs(iy);
  const long long longer = std::max(ax, ay), shorter = std::min(ax, ay);
  const bool x_longer = ax >= ay;
  const int end_x = x_ + ix, end_y = y_ + iy;
  // The ROM takes an offset of at most 255, then checks each step before it
  // sets its pixel. The steps never turn back along either axis, so all of
  // them lie between the first step and the end: those two are checked.
  if (ax > 255 || ay > 255) out_of_range_ = true;
  if (longer > 0) {
    const bool first_diagonal = longer / 2 + shorter >= longer;
    Check(x_ + (x_longer || first_diagonal ? sx : 0), y_ + (!x_longer || first_diagonal ? sy : 0));
    Check(end_x, end_y);
  }
  long long first = 1, last = longer;
  if (clipped_) {
    std::tie(first, last) = x_longer ? StepsWithin(x_, sx, longer, shown_.left, shown_.right)
                                     : StepsWithin(y_, sy, longer, shown_.bottom, shown_.top);
  }
  if (first > last) {  // nothing of the line is shown
    x_ = end_x;
    y_ = end_y;
    return;
  }
  // The pen as it stands after the steps skipped, and the running sum.
  const long long skipped = first - 1, reached = longer / 2 + skipped * shorter;
  x_ += static_cast<int>(sx * (x_longer ? skipped : reached / longer));
  y_ += static_cast<int>(sy * (x_longer ? reached / longer : skipped));
  long long sum = reached % longer;
  for (long long i = first; i <= last; ++i) {
    sum += shorter;
    if (sum >= longer) {
      sum -= longer;
      Step(sx, sy);
    } else {
      Step(x_longer ? sx : 0, x_longer ? 0 : sy);
    }
  }
  x_ = end_x;
  y_ = end_y;
}

std::pair<long long, long long> SpectrumPen::StepsWithin(int from, int sign, long long longer,
                                                         int low, int high) {
  // Step k stands at from + sign * k.
  const long long lowest =
      sign > 0 ? low - static_cast<long long>(from) : static_cast<long long>(from) - high;
  const long long highest =
      sign > 0 ? high - static_cast<long long>(from) : static_cast<long long>(from) - low;
  return {std::max(1LL, lowest), std::min(longer, highest)};
}

namespace {

// The next chord of a circle or an arc: the last one turned by the angle
// whose cosine and sine are given.
void TurnChord(double& chord_x, double& chord_y, double cosine, double sine) {
  const double turned_x = chord_x * cosine - chord_y * sine;
  chord_y = chord_x * sine + chord_y * cosine;
  chord_x = turned_x;
}

}  // namespace

void SpectrumPen::Circle(double x, double y, double r) {
  r = std::fabs(r);
  if (r < 1) return Plot(x, y);
  // The number of chords: pi * sqrt(r), rounded, down to a multiple of 4,
  // plus 4, at most 252.
  const double two_pi = 2 * std::numbers::pi;
  int chords = Round(std::fabs(two_pi / (2 / std::sqrt(r))));
  chords = chords > 255 ? 252 : std::min((chords & ~3) + 4, 252);
  const double angle = two_pi / chords;
  const double sine = std::sin(angle);
  const double half_sine = std::sin(angle / 2);
  const double cosine = -((half_sine * half_sine + half_sine * half_sine) - 1);
  const double half_chord = r * half_sine;
  if (half_chord < 0.5) return Plot(x, y);

  // The first chord is upright, centred on the rightmost point; each next
  // one is the last turned by the angle. The corners are kept unrounded,
  // and each chord is drawn from where the pen stands to the next corner.
  // The ROM also checks the starting point (0-255) before the first chord;
  // the closing chord sets that very pixel, whose check covers it.
  const double start_x = x + r, start_y = y - half_chord;
  x_ = Round(start_x);
  y_ = Round(start_y);
  double corner_x = start_x, corner_y = start_y;
  double chord_x = 0, chord_y = 2 * half_chord;
  for (int chord = 1; chord < chords; ++chord) {
    if (chord > 1) TurnChord(chord_x, chord_y, cosine, sine);
    corner_x += chord_x;
    corner_y += chord_y;
    Draw(corner_x - x_, corner_y - y_);
  }
  Draw(start_x - x_, start_y - y_);
}

// The ROM's steps for DRAW x,y,G: the number of chords is that of a circle
// through the chord's ends (its radius taken from the sum of the offsets),
// the first chord is the offset scaled down and turned back by half the
// angle it does not turn, each next one is the last turned by G over the
// count, and the last chord goes to the exact end.
void SpectrumPen::Arc(double dx, double dy, double angle) {
  double half_sine = std::sin(angle / 2);
  // A double's sine of a whole multiple of PI is a few units of its last
  // place. The ROM's sine of PI is 0, and DRAW goes straight (2*PI); of -PI
  // it is -7.3145904E-10, and the arc's chords grow far beyond the screen
  // (-2*PI).
  if (std::fabs(half_sine) < 1e-12) {
    if (angle > 0) return Draw(dx, dy);
    half_sine = -7.3145904e-10;
  }
  const double z = std::fabs((std::fabs(dx) + std::fabs(dy)) / half_sine);
  if (z < 1) return Draw(dx, dy);
  int chords = Round(std::fabs(angle / (2 / std::sqrt(z))));
  chords = chords > 255 ? 252 : std::min((chords & ~3) + 4, 252);
  const double step = angle / chords;
  const double sine = std::sin(step);
  const double step_half_sine = std::sin(step / 2);
  const double cosine = -((step_half_sine * step_half_sine + step_half_sine * step_half_sine) - 1);
  const double scale = step_half_sine / half_sine;
  const double u = dx * scale, v = dy * scale;
  const double back = (angle - step) / 2;
  const double back_sine = std::sin(back), back_cosine = std::cos(back);
  double chord_x = v * back_sine + u * back_cosine;
  double chord_y = v * back_cosine - u * back_sine;
  if (std::fabs(chord_y) + std::fabs(chord_x) < 1) return Draw(dx, dy);
  const double start_x = x_, start_y = y_;
  const double end_x = dx + start_x, end_y = dy + start_y;
  double corner_x = start_x, corner_y = start_y;
  for (int chord = 1; chord < chords; ++chord) {
    if (chord > 1) TurnChord(chord_x, chord_y, cosine, sine);
    corner_x += chord_x;
    corner_y += chord_y;
    // The ROM stops at the first chord beyond 255; the pen goes on from
    // there as far as its whole numbers hold.
    if (std::fabs(corner_x - x_) > kFarthest || std::fabs(corner_y - y_) > kFarthest) {
      out_of_range_ = true;
      return;
    }
    Draw(corner_x - x_, corner_y - y_);
  }
  Draw(end_x - x_, end_y - y_);
}

}  // namespace model
