#include "model/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace model {
namespace {

constexpr ui::Rgb kPaper{192, 192, 192};
constexpr ui::Rgb kInk{0, 0, 255};
constexpr ui::Rgb kFill{255, 0, 0};
constexpr ui::Rgb kPicture{0, 128, 0};

using Points = std::set<std::pair<int, int>>;

// Every pixel that does not show the paper colour.
Points Painted(const Canvas& canvas) {
  Points points;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (canvas.Pixel(x, y) != kPaper) points.insert({x, y});
    }
  }
  return points;
}

Points PaintedIn(const Canvas& canvas, ui::Rgb colour) {
  Points points;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (canvas.Pixel(x, y) == colour) points.insert({x, y});
    }
  }
  return points;
}

Points Inked(const Canvas& canvas) {
  Points points;
  for (int y = 0; y < Canvas::kHeight; ++y) {
    for (int x = 0; x < Canvas::kWidth; ++x) {
      if (canvas.Ink(x, y)) points.insert({x, y});
    }
  }
  return points;
}

std::shared_ptr<const ui::Image> Picture(ui::Image image) {
  return std::make_shared<const ui::Image>(std::move(image));
}

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { canvas.SetPaper(kPaper); }
  Canvas canvas;
};

TEST_F(CanvasTest, SetsAndReadsPixelsAtTheCornersAndMarksTheirInk) {
  for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 175}, {255, 175}, {100, 50}}) {
    canvas.SetPixel(x, y, kInk);
    EXPECT_EQ(canvas.Pixel(x, y), kInk) << x << "," << y;
  }
  EXPECT_EQ(Painted(canvas).size(), 5u);
  EXPECT_EQ(Inked(canvas), Painted(canvas));
  const std::vector<ui::Rgb> frame = canvas.Frame();
  ASSERT_EQ(frame.size(), 256u * 176u);
  EXPECT_EQ(frame[175 * 256 + 255], kInk);  // row by row from the top-left
  EXPECT_EQ(frame[50 * 256 + 100], kInk);
  EXPECT_EQ(frame[50 * 256 + 101], kPaper);
}

TEST_F(CanvasTest, IgnoresPositionsOffTheScreen) {
  for (auto [x, y] : {std::pair{-1, 0}, {256, 0}, {0, -1}, {0, 176}, {1000, -1000}}) {
    canvas.SetPixel(x, y, kInk);
    EXPECT_EQ(canvas.Pixel(x, y), (ui::Rgb{0, 0, 0})) << x << "," << y;
    EXPECT_FALSE(canvas.Ink(x, y));
  }
  EXPECT_TRUE(Painted(canvas).empty());
  EXPECT_TRUE(Inked(canvas).empty());
}

// Ink is what was drawn, whatever its colour: a pixel painted in the paper
// colour is ink, and erasing drops it all.
TEST_F(CanvasTest, InkIsWhatWasDrawnWhateverItsColour) {
  canvas.SetPixel(5, 5, kPaper);
  canvas.DrawLine(0, 10, 3, 10, kInk);
  EXPECT_EQ(Inked(canvas), (Points{{5, 5}, {0, 10}, {1, 10}, {2, 10}, {3, 10}}));
  EXPECT_EQ(canvas.TileInk({0, 1}), std::uint64_t{0b1111} << 16);  // row 10 is the tile's third
  canvas.Erase();
  EXPECT_TRUE(Inked(canvas).empty());
}

TEST_F(CanvasTest, EraseKeepsPaperAndTemplateAndDropsStrokes) {
  canvas.SetTemplate(Picture(ui::SolidImage(10, 5, kPicture)));
  canvas.SetPixel(3, 3, kInk);    // on the template
  canvas.SetPixel(50, 50, kInk);  // on the paper
  const std::uint64_t erasures = canvas.Erasures();
  canvas.Erase();
  EXPECT_EQ(canvas.Erasures(), erasures + 1);
  EXPECT_EQ(canvas.Pixel(3, 3), kPicture);
  EXPECT_EQ(canvas.Pixel(50, 50), kPaper);

  // A new paper erases too, and the template stays on top of it.
  canvas.SetPixel(50, 50, kInk);
  canvas.SetPaper(kFill);
  EXPECT_EQ(canvas.Pixel(50, 50), kFill);
  EXPECT_EQ(canvas.Pixel(9, 4), kPicture);
  EXPECT_EQ(canvas.Pixel(10, 4), kFill);

  canvas.ClearTemplate();
  EXPECT_EQ(canvas.Pixel(3, 3), kFill);
  EXPECT_EQ(canvas.Template(), nullptr);
  EXPECT_EQ(canvas.Erasures(), erasures + 2);
}

// The template lies under the drawing: loading, changing and removing it
// leaves every stroke (its colour and its ink) and erases nothing; what the
// drawing holds leaves the template out.
TEST_F(CanvasTest, TheTemplateLiesUnderTheDrawing) {
  canvas.DrawLine(0, 2, 20, 2, kInk);  // partly over the picture to come
  canvas.SetPixel(5, 3, kPaper);       // ink in the paper's colour
  const Points inked = Inked(canvas);
  const std::uint64_t erasures = canvas.Erasures();
  for (const auto& picture :
       {Picture(ui::SolidImage(10, 5, kPicture)), Picture(ui::SolidImage(256, 176, kFill)),
        std::shared_ptr<const ui::Image>()}) {
    canvas.SetTemplate(picture);
    EXPECT_EQ(Inked(canvas), inked);
    EXPECT_EQ(PaintedIn(canvas, kInk).size(), 21u);
    EXPECT_EQ(canvas.Pixel(5, 3), kPaper);
    EXPECT_EQ(canvas.Drawn(5, 2), kInk);
    EXPECT_EQ(canvas.Drawn(6, 3), kPaper) << "the template left out";
    EXPECT_EQ(canvas.Erasures(), erasures);
  }
  EXPECT_EQ(canvas.Drawn(-1, 0), (ui::Rgb{}));
  canvas.SetTemplate(Picture(ui::SolidImage(10, 5, kPicture)));
  EXPECT_EQ(canvas.Pixel(6, 3), kPicture);
  EXPECT_EQ(canvas.Pixel(6, 2), kInk);
  canvas.Erase();  // an erasure still takes the strokes and keeps the picture
  EXPECT_TRUE(Inked(canvas).empty());
  EXPECT_EQ(canvas.Pixel(6, 2), kPicture);
}

// Transparent parts of a template show the paper of the moment.
TEST_F(CanvasTest, ThePaperShowsThroughATransparentTemplate) {
  ui::Image picture = ui::SolidImage(3, 1, kPicture);
  picture.alpha = {255, 0, 51};  // opaque, transparent, a fifth covering
  const auto shared = Picture(picture);
  canvas.SetTemplate(shared);
  EXPECT_EQ(canvas.Pixel(0, 0), kPicture);
  EXPECT_EQ(canvas.Pixel(1, 0), kPaper);
  EXPECT_EQ(canvas.Pixel(2, 0), (ui::Rgb{154, 179, 154}));  // 192 * 4/5 + 128 / 5 = 179
  EXPECT_EQ(canvas.Template(), shared);                     // shared, not copied
  canvas.SetPaper(kFill);
  EXPECT_EQ(canvas.Pixel(1, 0), kFill);
  EXPECT_EQ(canvas.Pixel(2, 0), (ui::Rgb{204, 26, 0}));
}

TEST_F(CanvasTest, TemplateSitsAtTheTopLeftWithoutScaling) {
  // A bigger picture is cut at the right and bottom edges.
  ui::Image big = ui::SolidImage(300, 200, kPicture);
  big.pixels[static_cast<std::size_t>(175) * 300 + 255] = kFill;  // lands on the last pixel
  canvas.SetTemplate(Picture(big));
  EXPECT_EQ(PaintedIn(canvas, kPicture).size(), 256u * 176u - 1);
  EXPECT_EQ(canvas.Pixel(255, 175), kFill);

  // A smaller one leaves the rest in the paper colour.
  canvas.SetTemplate(Picture(ui::SolidImage(100, 40, kPicture)));
  EXPECT_EQ(canvas.Pixel(99, 39), kPicture);
  EXPECT_EQ(canvas.Pixel(100, 39), kPaper);
  EXPECT_EQ(canvas.Pixel(99, 40), kPaper);
  EXPECT_EQ(PaintedIn(canvas, kPicture).size(), 100u * 40u);

  canvas.SetTemplate(Picture(ui::Image{}));  // an empty picture is no template
  EXPECT_EQ(canvas.Template(), nullptr);
  EXPECT_TRUE(Painted(canvas).empty());
}

TEST_F(CanvasTest, LinesIncludeBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2;
    std::size_t pixels;
  };
  for (const Case& c : {Case{10, 10, 20, 10, 11}, Case{10, 10, 10, 30, 21}, Case{5, 5, 15, 15, 11},
                        Case{20, 40, 0, 30, 21}, Case{7, 7, 7, 7, 1}}) {
    Canvas s;
    s.SetPaper(kPaper);
    s.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
    const Points painted = Painted(s);
    EXPECT_EQ(painted.size(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(painted.count({c.x1, c.y1}));
    EXPECT_TRUE(painted.count({c.x2, c.y2}));
  }
}

TEST_F(CanvasTest, LineWithoutStartLeavesItsStartAsItWas) {
  canvas.DrawLineWithoutStart(10, 10, 13, 10, kInk);
  EXPECT_EQ(Painted(canvas), (Points{{11, 10}, {12, 10}, {13, 10}}));
}

// PLOT INVERSE 1: the pixel is no longer ink and shows what an undrawn one
// shows, paper or template; a pixel without ink stays as it is, and a tile
// left without ink is the undrawn one again.
TEST_F(CanvasTest, AResetPixelShowsWhatAnUndrawnOneShows) {
  canvas.SetTemplate(Picture(ui::SolidImage(10, 5, kPicture)));
  const Canvas undrawn = canvas;
  canvas.SetPixel(3, 3, kInk);  // on the template
  canvas.SetPixel(4, 3, kInk);
  canvas.SetPixel(50, 50, kInk);  // on the paper
  canvas.ResetPixel(3, 3);
  canvas.ResetPixel(50, 50);
  canvas.ResetPixel(60, 60);  // never drawn
  canvas.ResetPixel(-1, 3);   // off the screen
  EXPECT_EQ(canvas.Pixel(3, 3), kPicture);
  EXPECT_EQ(canvas.Pixel(50, 50), kPaper);
  EXPECT_EQ(canvas.Drawn(3, 3), kPaper);
  EXPECT_EQ(Inked(canvas), (Points{{4, 3}}));
  EXPECT_EQ(canvas.Pixel(4, 3), kInk);
  EXPECT_EQ(canvas.TileIdentity({6, 6}), undrawn.TileIdentity({6, 6}));
  EXPECT_NE(canvas.TileIdentity({0, 0}), undrawn.TileIdentity({0, 0}));
  canvas.ResetPixel(4, 3);
  EXPECT_TRUE(canvas == undrawn);
  // A reset pixel takes the template of the moment, as undrawn pixels do.
  canvas.SetPixel(5, 4, kInk);
  canvas.SetTemplate(Picture(ui::SolidImage(10, 5, kFill)));
  canvas.ResetPixel(5, 4);
  EXPECT_EQ(canvas.Pixel(5, 4), kFill);
}

// DRAW INVERSE 1 resets the pixels DRAW would set from the same pen, and
// only those.
TEST_F(CanvasTest, AResetLineTakesOffTheLineWithoutStart) {
  canvas.DrawLine(0, 20, 100, 30, kInk);
  canvas.DrawLine(0, 40, 255, 0, kFill);
  const Points before = Inked(canvas);
  Canvas line;
  line.DrawLineWithoutStart(10, 0, 90, 60, kInk);
  canvas.ResetLineWithoutStart(10, 0, 90, 60);
  Points expected;
  for (const auto& point : before) {
    if (!line.Ink(point.first, point.second)) expected.insert(point);
  }
  EXPECT_LT(expected.size(), before.size());
  EXPECT_EQ(Inked(canvas), expected);
  EXPECT_EQ(Painted(canvas), expected);
}

// OVER 1 flips every pixel the Spectrum's steps reach, once for each time
// they reach it: a box's top-left corner, where its last DRAW ends, goes
// back off (as on the Spectrum), and so does the crossing of two lines;
// the same figures flipped again give the canvas back.
TEST_F(CanvasTest, AFlippingBrushFlipsEachStepOfTheFigure) {
  const Canvas::Brush flip{Canvas::Brush::Kind::kFlip, kInk};
  const Canvas undrawn = canvas;
  canvas.DrawBox(10, 10, 20, 16, flip);
  Canvas set;
  set.DrawBox(10, 10, 20, 16, kInk);
  Points box = Inked(set);
  box.erase({10, 10});
  EXPECT_EQ(Inked(canvas), box);
  EXPECT_EQ(canvas.Pixel(11, 10), kInk);

  canvas.DrawLine(0, 100, 100, 100, flip);
  canvas.DrawLine(50, 50, 50, 150, flip);
  EXPECT_FALSE(canvas.Ink(50, 100)) << "the crossing";
  EXPECT_EQ(canvas.Pixel(50, 100), kPaper);
  EXPECT_TRUE(canvas.Ink(49, 100) && canvas.Ink(50, 99));

  canvas.DrawCircle(150, 80, 20, flip);
  canvas.DrawCircle(150, 80, 20, flip);
  canvas.DrawLine(50, 50, 50, 150, flip);
  canvas.DrawLine(0, 100, 100, 100, flip);
  canvas.DrawBox(10, 10, 20, 16, flip);
  canvas.Plot(200, 5, flip);
  canvas.Plot(200, 5, flip);
  EXPECT_TRUE(canvas == undrawn);
}

TEST_F(CanvasTest, LineLeavingTheScreenIsDrawnWhereItIsVisible) {
  canvas.DrawLine(250, 10, 260, 10, kInk);
  EXPECT_EQ(Painted(canvas),
            (Points{{250, 10}, {251, 10}, {252, 10}, {253, 10}, {254, 10}, {255, 10}}));
  canvas.Erase();
  canvas.DrawLine(-1'000'000, 88, 1'000'000, 88, kInk);  // far off both sides: the row only
  EXPECT_EQ(Painted(canvas).size(), 256u);
}

TEST_F(CanvasTest, BoxIsAnOutlineWithAnOptionalInside) {
  canvas.DrawBox(20, 15, 10, 10, kInk);  // corners in any order
  const Points outline = PaintedIn(canvas, kInk);
  EXPECT_EQ(outline.size(), 2u * 11 + 2u * 4);
  EXPECT_TRUE(outline.count({10, 10}) && outline.count({20, 15}) && outline.count({10, 15}));
  EXPECT_EQ(canvas.Pixel(15, 12), kPaper);
  EXPECT_EQ(Inked(canvas), outline);

  canvas.Erase();
  canvas.DrawBox(10, 10, 20, 15, kInk, kFill);
  EXPECT_EQ(PaintedIn(canvas, kInk), outline);
  EXPECT_EQ(PaintedIn(canvas, kFill).size(), 9u * 4u);
  EXPECT_EQ(canvas.Pixel(15, 12), kFill);
  EXPECT_EQ(Inked(canvas).size(), outline.size() + 9u * 4u);

  // No inside to fill in a box one pixel wide; one reaching off the screen
  // is filled where it is visible.
  canvas.Erase();
  canvas.DrawBox(30, 30, 31, 40, kInk, kFill);
  EXPECT_TRUE(PaintedIn(canvas, kFill).empty());
  canvas.Erase();
  canvas.DrawBox(250, 170, 300, 300, kInk, kFill);
  EXPECT_EQ(PaintedIn(canvas, kFill).size(), 5u * 5u);
}

TEST_F(CanvasTest, LinesAreSteppedAsTheSpectrumDrawsThem) {
  // PLOT 0,175: DRAW 2,-1 steps diagonally first; drawn the other way round
  // the diagonal step comes first again, so the middle pixel differs.
  canvas.DrawLine(0, 0, 2, 1, kInk);
  EXPECT_EQ(Painted(canvas), (Points{{0, 0}, {1, 1}, {2, 1}}));
  canvas.Erase();
  canvas.DrawLine(2, 1, 0, 0, kInk);
  EXPECT_EQ(Painted(canvas), (Points{{2, 1}, {1, 0}, {0, 0}}));
}

TEST_F(CanvasTest, CircleIsTheSpectrumsOutline) {
  // CIRCLE 100,95,1 (screen row 80): four chords around the centre.
  canvas.DrawCircle(100, 80, 1, kInk);
  EXPECT_EQ(PaintedIn(canvas, kInk),
            (Points{{101, 80}, {101, 79}, {100, 79}, {100, 80}, {100, 81}, {101, 81}}));
  canvas.Erase();
  canvas.DrawCircle(100, 80, 10, kInk);
  EXPECT_EQ(canvas.Pixel(100, 80), kPaper);
  EXPECT_EQ(canvas.Pixel(110, 80), kInk);
  canvas.Erase();
  canvas.DrawCircle(30, 30, 0, kInk);
  EXPECT_EQ(Painted(canvas), (Points{{30, 30}}));
}

TEST_F(CanvasTest, CircleLeavingTheScreenIsDrawnWhereItIsVisible) {
  canvas.DrawCircle(0, 0, 20, kInk);
  const Points painted = Painted(canvas);
  EXPECT_TRUE(painted.count({20, 0}));
  EXPECT_TRUE(painted.count({0, 20}) || painted.count({1, 20}));
  for (auto [x, y] : painted) EXPECT_NEAR(std::hypot(x, y), 20, 1.5) << x << "," << y;
}

// The queries judge by the ROM's steps in screen positions: a circle whose
// rightmost column passes the edge, one that stays a pixel inside on the
// left, lines with an end just off the screen, an offset beyond 255.
TEST(CanvasQuery, TellsWhetherAFigureLeavesTheSpectrumsScreen) {
  const struct {
    double x, y, r;
    bool leaves;
  } circles[] = {{225, 87, 30, false}, {225, 87, 31, true},  {30, 87, 31, false},
                 {30, 87, 32, true},   {128, 30, 30, false}, {128, 29, 30, true}};
  for (const auto& c : circles) {
    EXPECT_EQ(Canvas::CircleLeavesScreen(c.x, c.y, c.r), c.leaves)
        << c.x << "," << c.y << "," << c.r;
  }
  const struct {
    double x1, y1, x2, y2;
    bool leaves;
  } lines[] = {{0, 0, 255, 175, false},
               {0, 0, 256, 10, true},
               {10, 175, 10, 176, true},
               {-1, 5, 10, 5, true},
               {5, 5, 5, 5, false}};
  for (const auto& l : lines) {
    EXPECT_EQ(Canvas::LineLeavesScreen(l.x1, l.y1, l.x2, l.y2), l.leaves)
        << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
  }
  // From a pen standing off the screen, only the pixels set count.
  EXPECT_FALSE(Canvas::LineWithoutStartLeavesScreen(-1, 5, 0, 5));
  EXPECT_TRUE(Canvas::LineWithoutStartLeavesScreen(-2, 5, 0, 5));
}

TEST_F(CanvasTest, HorizontalRunPaintsEveryStepthColumnOfTheRow) {
  const struct {
    int x1, x2, step;
    Points painted;
  } cases[] = {
      {3, 6, 1, {{3, 9}, {4, 9}, {5, 9}, {6, 9}}},
      {6, 3, 1, {{3, 9}, {4, 9}, {5, 9}, {6, 9}}},  // either order
      {3, 9, 3, {{3, 9}, {6, 9}, {9, 9}}},
      {1, 7, 2, {{2, 9}, {4, 9}, {6, 9}}},
      {-5, 1, 2, {{0, 9}}},  // clipped at the left
      {254, 900, 1, {{254, 9}, {255, 9}}},
      {4, 4, 0, {{4, 9}}},                            // a step below 1 is 1
      {3, 255, std::numeric_limits<int>::max(), {}},  // no multiple of it there
  };
  for (const auto& c : cases) {
    Canvas s;
    s.SetPaper(kPaper);
    s.HorizontalRun(c.x1, c.x2, 9, kInk, c.step);
    EXPECT_EQ(Painted(s), c.painted) << c.x1 << ".." << c.x2 << " step " << c.step;
    EXPECT_EQ(Inked(s), c.painted);
  }
  canvas.HorizontalRun(0, 255, -1, kInk);
  canvas.HorizontalRun(0, 255, 176, kInk);
  EXPECT_TRUE(Painted(canvas).empty());
}

// Copy on write: a copy shares every tile; a write to either copies only
// the tile it lands in, leaves the other as it was, and a renderer finds
// exactly that tile by identity.
TEST_F(CanvasTest, ACopySharesTilesUntilOneIsWritten) {
  canvas.SetTemplate(Picture(ui::SolidImage(40, 40, kPicture)));
  canvas.DrawLine(0, 0, 100, 100, kInk);
  const Canvas before = canvas;
  EXPECT_TRUE(Canvas::DifferingTiles(before, canvas).empty());
  EXPECT_EQ(before.TileIdentity({3, 4}), canvas.TileIdentity({3, 4}));

  canvas.SetPixel(200, 20, kFill);  // tile (25, 2)
  canvas.SetPixel(201, 21, kFill);  // the same tile
  canvas.SetPixel(8, 170, kFill);   // tile (1, 21)
  EXPECT_EQ(Canvas::DifferingTiles(before, canvas), (std::vector<TilePosition>{{25, 2}, {1, 21}}));
  EXPECT_EQ(before.Pixel(200, 20), kPaper);
  EXPECT_FALSE(before.Ink(200, 20));
  EXPECT_EQ(canvas.Pixel(200, 20), kFill);
  EXPECT_FALSE(before == canvas);

  // Copying the differing tiles into the old frame gives the new one.
  std::vector<ui::Rgb> frame = before.Frame();
  for (TilePosition tile : Canvas::DifferingTiles(before, canvas)) canvas.CopyTileTo(tile, frame);
  EXPECT_EQ(frame, canvas.Frame());

  // Writing a copy that is no longer shared copies nothing more.
  const void* written = canvas.TileIdentity({25, 2});
  canvas.SetPixel(202, 22, kInk);
  EXPECT_EQ(canvas.TileIdentity({25, 2}), written);
}

TEST_F(CanvasTest, EqualityLooksAtPixelsInkPaperAndTemplateNotAtSharing) {
  Canvas a, b;
  EXPECT_TRUE(a == b);
  a.DrawLine(3, 3, 60, 9, kInk);
  b.DrawLine(3, 3, 60, 9, kInk);  // the same pixels in tiles of its own
  EXPECT_TRUE(a == b);
  b.SetPixel(100, 100, b.Pixel(100, 100));  // the same colour, but now ink
  EXPECT_FALSE(a == b);

  Canvas c, d;
  c.SetTemplate(Picture(ui::SolidImage(4, 4, kPicture)));
  d.SetTemplate(Picture(ui::SolidImage(4, 4, kPicture)));  // an equal picture
  EXPECT_TRUE(c == d);
  d.SetTemplate(Picture(ui::SolidImage(4, 5, kPicture)));
  EXPECT_FALSE(c == d);

  // A paper that shows nowhere still counts; the erasure count does not.
  Canvas e, f;
  e.SetTemplate(Picture(ui::SolidImage(256, 176, kPicture)));
  f.SetTemplate(e.Template());
  f.SetPaper(kFill);
  EXPECT_FALSE(e == f);
  f.SetPaper(e.Paper());
  f.Erase();
  EXPECT_NE(e.Erasures(), f.Erasures());
  EXPECT_TRUE(e == f);
}

// The canvas against a plain picture of it, under random strokes, erasures
// and copies: what each copy shows stays what it showed when it was made.
TEST(CanvasRandom, MatchesAPlainPictureAndKeepsEveryCopy) {
  std::mt19937 random(16);
  Canvas canvas;
  std::vector<ui::Rgb> plain(Canvas::kPixels, ui::Rgb{255, 255, 255});
  std::vector<std::pair<Canvas, std::vector<ui::Rgb>>> copies;
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int step = 0; step < 400; ++step) {
    const ui::Rgb colour{static_cast<std::uint8_t>(pick(256)), 0, 0};
    if (pick(20) == 0) {
      canvas.Erase();
      std::fill(plain.begin(), plain.end(), ui::Rgb{255, 255, 255});
    } else if (pick(2) == 0) {
      const int x = pick(300) - 20, y = pick(220) - 20;
      canvas.SetPixel(x, y, colour);
      if (Canvas::Contains(x, y)) plain[static_cast<std::size_t>(y) * Canvas::kWidth + x] = colour;
    } else {
      const int y = pick(176), x1 = pick(256), x2 = pick(256);
      canvas.HorizontalRun(x1, x2, y, colour);
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        plain[static_cast<std::size_t>(y) * Canvas::kWidth + x] = colour;
      }
    }
    if (pick(10) == 0) copies.emplace_back(canvas, plain);
  }
  EXPECT_EQ(canvas.Frame(), plain);
  for (const auto& [copy, picture] : copies) EXPECT_EQ(copy.Frame(), picture);
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// FLASH per cell: what a CLS in FLASH 1 and a cell's own FLASH give, what
// the second phase shows, and what figures, resets and templates keep.
TEST(CanvasFlash, AnErasureInFlashMakesEveryCellFlashAndFiguresKeepIt) {
  Canvas canvas;
  canvas.SetPaper(kPaper, true, kInk);
  EXPECT_TRUE(canvas.AnyFlash());
  EXPECT_TRUE(canvas.TileFlash({31, 21}));
  canvas.DrawLine(3, 3, 4, 3, kFill);  // cell (0,0): its ink now kFill
  EXPECT_TRUE(canvas.TileFlash({0, 0})) << "the Spectrum's figures keep the cell's FLASH";

  // The second phase: ink pixels in the paper, the rest in the cell's ink.
  std::vector<ui::Rgb> frame(Canvas::kPixels);
  canvas.CopyFlashedTileTo({0, 0}, frame);
  EXPECT_EQ(frame[3 * Canvas::kWidth + 3], kPaper);
  EXPECT_EQ(frame[3 * Canvas::kWidth + 4], kPaper);
  EXPECT_EQ(frame[0], kFill);
  canvas.CopyFlashedTileTo({2, 0}, frame);
  EXPECT_EQ(frame[16], kInk) << "an undrawn cell flashes in the CLS's INK";

  canvas.Erase();
  EXPECT_TRUE(canvas.TileFlash({0, 0})) << "erasing again clears in the same colours";
  canvas.SetPaper(kPaper);
  EXPECT_FALSE(canvas.AnyFlash());
  canvas.DrawLine(0, 0, 100, 100, kInk);
  EXPECT_FALSE(canvas.AnyFlash());
}

TEST(CanvasFlash, ACellsOwnFlashStaysThroughResetsAndTemplates) {
  Canvas canvas;
  canvas.SetPaper(kPaper);
  canvas.SetTileFlash({2, 2}, true, kInk);
  EXPECT_TRUE(canvas.AnyFlash());
  EXPECT_FALSE(canvas.TileFlash({2, 3}));
  // Its ink reset, the cell keeps flashing.
  canvas.SetPixel(20, 20, kFill);
  canvas.ResetPixel(20, 20);
  EXPECT_TRUE(canvas.TileFlash({2, 2}));
  EXPECT_FALSE(canvas.Ink(20, 20));
  // A template under the drawing leaves FLASH where it was.
  canvas.SetTemplate(Picture(ui::SolidImage(32, 32, kPicture)));
  EXPECT_TRUE(canvas.TileFlash({2, 2}));
  // Equality sees FLASH, and a copy is not changed by its original.
  Canvas other = canvas;
  other.SetTileFlash({2, 2}, false, kInk);
  EXPECT_FALSE(other == canvas);
  EXPECT_TRUE(canvas.TileFlash({2, 2}));
  EXPECT_FALSE(other.AnyFlash());
  other.SetTileFlash({2, 2}, true, kFill);
  EXPECT_TRUE(other == canvas);
}

}  // namespace
}  // namespace model
