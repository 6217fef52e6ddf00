// The pixels that the Spectrum's PLOT, DRAW and CIRCLE set, step by step as
// its ROM chooses them, in the Spectrum's own coordinates (origin at the
// bottom-left pixel, y upwards). The ROM's calculator steps are computed in
// double precision, which gives the ROM's pixels exactly for the figures the
// editor draws. Where the ROM would stop with "Integer out of range" (a pixel
// off its screen) the pen goes on and notes it (OutOfRange): the caller
// decides what to show of it.
#pragma once

#include <functional>
#include <utility>

namespace model {

class SpectrumPen {
 public:
  // The pixels a caller shows, inclusive, in the pen's coordinates.
  struct Area {
    int left, bottom, right, top;
  };

  // `plot` is called for every pixel the pen sets, in the order the ROM sets
  // them (a pixel may come more than once).
  explicit SpectrumPen(std::function<void(int x, int y)> plot) : plot_(std::move(plot)) {}
  // The same, except that the steps of a DRAW whose position along its
  // longer offset lies outside `shown` are not stepped one by one: a line
  // far off the screen costs only its part that crosses it. Every pixel in
  // `shown` is the one the ROM sets, and the pen ends where the ROM's does.
  SpectrumPen(std::function<void(int x, int y)> plot, Area shown)
      : plot_(std::move(plot)), shown_(shown), clipped_(true) {}

  // PLOT x,y: sets the pixel and moves the pen there.
  void Plot(double x, double y);
  // The pen stands at x,y, as the end of an earlier figure left it; no pixel
  // is set.
  void MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
  }
  // DRAW dx,dy: a straight line from the pen's position, which is not set
  // again, to the position dx, dy further on, which is; DRAW 0,0 sets nothing.
  void Draw(double dx, double dy);
  // CIRCLE x,y,r: the ROM's polygon of chords, started on the right-hand side
  // and closed where it began; below a radius of 1 only the centre.
  void Circle(double x, double y, double r);
  // DRAW dx,dy,angle: from the pen's position to the position dx, dy further
  // on, along the arc that turns through `angle` (radians, anticlockwise
  // when positive), as the ROM's polygon of chords; where the ROM's arc
  // degenerates (the half angle's sine 0, as for 0 or 2*PI, or a chord too
  // short for the angle) a straight DRAW dx,dy. -2*PI leaves the screen.
  void Arc(double dx, double dy, double angle);

  // Where the pen stands (the ROM's COORDS).
  int X() const { return x_; }
  int Y() const { return y_; }

  // Whether the ROM would have stopped with "B Integer out of range" at one
  // of the figures drawn with this pen so far: a pixel set by PLOT, DRAW or
  // CIRCLE outside its screen (x 0-255, y 0-175), or a DRAW offset beyond
  // 255. Judged the same with or without a shown area.
  bool OutOfRange() const { return out_of_range_; }
  static constexpr int kRight = 255;  // the ROM's screen: x 0-255, y 0-175
  static constexpr int kTop = 175;

  // The ROM's rounding of a number to a whole coordinate or offset: INT (v + .5).
  static int Round(double v);

 private:
  // The longest chord of an arc the pen steps; the ROM stops at any
  // beyond 255.
  static constexpr double kFarthest = 1e6;
  void Step(int dx, int dy);
  void Check(int x, int y);
  // The first and last of the `longer` steps of a DRAW from `from` in
  // direction `sign` that land in [low, high]; first > last when none do.
  static std::pair<long long, long long> StepsWithin(int from, int sign, long long longer, int low,
                                                     int high);

  std::function<void(int x, int y)> plot_;
  Area shown_{};
  bool clipped_ = false;
  int x_ = 0;
  int y_ = 0;
  bool out_of_range_ = false;
};

}  // namespace model
