// The editor's own picture of the Spectrum screen: 256 x 176 pixels, each
// with the colour the editor shows, and the ink bitmap (which pixels a
// drawing operation set, whatever their colour).
//
// What a pixel shows: the paper colour, covered by the template picture from
// the top-left corner where there is one (blended with the paper where the
// picture is transparent), covered by whatever was drawn. The template is
// only something to trace: the drawing is the ink over the paper, what the
// Spectrum draws, and a template loaded, changed or removed leaves it as it
// is. Erasing (a new paper colour, Erase) leaves paper and template, drops
// every stroke and clears the ink bitmap. Coordinates outside the
// screen are legal everywhere, as are offsets and radii, from -1,000,000 to
// 1,000,000 (the editor's pixel positions); what falls outside is not drawn.
//
// A Canvas is a value. It is held in copy-on-write tiles of 8 x 8 pixels
// (the Spectrum's attribute cells), 32 across and 22 down, reached through a
// two-level table (a band of 32 tiles per tile row): copying a Canvas copies
// one pointer, and the first write after a copy copies the table (22
// pointers), the band (32) and the tile (200 bytes) it lands in, and no
// more. The template is shared, never copied. Not thread-safe: a canvas and
// its copies belong to one thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/image.h"
#include "base/rgb.h"
#include "model/blocks.h"

namespace model {

// A tile's place: its column (0-31, from the left) and row (0-21, from the
// top); it covers x 8*column to 8*column+7 and y 8*row to 8*row+7.
struct TilePosition {
  int column = 0;
  int row = 0;
  friend bool operator==(TilePosition, TilePosition) = default;
};

class Canvas {
 public:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 176;
  static constexpr int kTileSize = 8;
  static constexpr int kTilesAcross = kWidth / kTileSize;  // 32
  static constexpr int kTilesDown = kHeight / kTileSize;   // 22
  static constexpr std::size_t kPixels = static_cast<std::size_t>(kWidth) * kHeight;

  // White paper, no template, nothing drawn, no erasure counted.
  Canvas();

  static constexpr bool Contains(int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
  }
  // Between screen rows (y downwards) and Spectrum rows (y upwards).
  static constexpr int SpectrumRow(int y) { return kHeight - 1 - y; }

  // What the pixel shows, template included; black outside the screen.
  ui::Rgb Pixel(int x, int y) const;
  // What the drawing holds at the pixel, the template left out: the colour
  // drawn there where it is ink, else the paper; black outside the screen.
  // What the tools that read the screen (the fills) read, as the Spectrum
  // never sees the template.
  ui::Rgb Drawn(int x, int y) const;
  // Whether a drawing operation set the pixel since the last erasure; false
  // outside the screen.
  bool Ink(int x, int y) const;

  // Every drawing operation paints in the colour it is given and marks what
  // it paints in the ink bitmap.
  void SetPixel(int x, int y, ui::Rgb colour);
  // The pixels x1..x2 (either order, both included) of row y, clipped to the
  // screen; with a step above 1 only those whose x is a multiple of the step
  // (the shade fills paint every second or third column). A step below 1 is
  // taken as 1.
  void HorizontalRun(int x1, int x2, int y, ui::Rgb colour, int step = 1);
  // The pixels the Spectrum's PLOT, DRAW and CIRCLE set for the same figure
  // (see model/spectrum_pen.h), in screen positions (a Spectrum row is
  // 175 - y), with what leaves the screen clipped off:
  // PLOT x1,175-y1: DRAW x2-x1,y1-y2, both end points included.
  void DrawLine(int x1, int y1, int x2, int y2, ui::Rgb colour);
  // DRAW x2-x1,y1-y2 with the pen already at (x1, y1): the line without its
  // start point, which is left as it is.
  void DrawLineWithoutStart(int x1, int y1, int x2, int y2, ui::Rgb colour);
  // What PLOT INVERSE 1 and DRAW INVERSE 1 do to the pixels: those the same
  // figure would set are reset, out of the ink bitmap, and show again what
  // an undrawn pixel shows (the paper, the template over it). The
  // attribute the Spectrum also sets there is not this picture's concern:
  // a pixel here keeps the colour it was drawn in.
  void ResetPixel(int x, int y);
  void ResetLineWithoutStart(int x1, int y1, int x2, int y2);

  // What a figure does to the pixels its steps reach: sets them in the
  // colour (PLOT), resets them as INVERSE 1 does, or flips them as OVER 1
  // does (a pixel without ink takes the colour, one with ink is reset). A
  // pixel the Spectrum's steps reach twice is flipped twice.
  struct Brush {
    enum class Kind { kSet, kReset, kFlip };
    Kind kind = Kind::kSet;
    ui::Rgb colour{};
  };
  void Plot(int x, int y, Brush brush);
  void DrawLine(int x1, int y1, int x2, int y2, Brush brush);
  void DrawLineWithoutStart(int x1, int y1, int x2, int y2, Brush brush);
  // The outline of DrawBox, the figure of DrawCircle.
  void DrawBox(int x1, int y1, int x2, int y2, Brush brush);
  void DrawCircle(int cx, int cy, int r, Brush brush);
  // The rectangle with these corners (any two opposite ones): its outline as
  // a PLOT of the top-left corner and four DRAWs (down, right, up, left) in
  // `outline`; the pixels strictly inside in `inside` when given, else left
  // as they are.
  void DrawBox(int x1, int y1, int x2, int y2, ui::Rgb outline,
               std::optional<ui::Rgb> inside = std::nullopt);
  // CIRCLE cx,175-cy,r: the outline only (the Spectrum's CIRCLE fills
  // nothing); below a radius of 1 only the centre.
  void DrawCircle(int cx, int cy, int r, ui::Rgb colour);
  // PLOT x1,175-y1: DRAW x2-x1,y1-y2,angle: the arc through both ends.
  void DrawArc(int x1, int y1, int x2, int y2, double angle, ui::Rgb colour);

  // FLASH, per cell, as the Spectrum keeps it in the attribute. The
  // figures above keep a cell's FLASH, as the Spectrum's PLOT, DRAW and
  // CIRCLE do (they set a cell's INK alone); a flashing cell's ink is the
  // colour drawn in it last. An erasure gives every cell the paper's FLASH
  // (SetPaper), as CLS gives every cell the permanent one.
  // A cell's FLASH and ink set without touching a pixel (a program's cells
  // as it left them, a cell's colours given alone).
  void SetTileFlash(TilePosition tile, bool flash, ui::Rgb ink);
  bool TileFlash(TilePosition tile) const;
  // Whether any cell flashes; looks at every tile that is not the erased one.
  bool AnyFlash() const;
  // The tile as its second FLASH phase shows it: a flashing cell's ink
  // pixels in the paper, its other pixels in the cell's ink; a cell that
  // does not flash as CopyTileTo writes it.
  void CopyFlashedTileTo(TilePosition tile, std::vector<ui::Rgb>& frame) const;

  // Whether the Spectrum would stop with "B Integer out of range" drawing
  // the figure: a pixel its steps set lies off its screen, or a DRAW offset
  // is beyond 255. Screen positions, not rounded first (the pen rounds as
  // the ROM does); the cost does not grow with the figure's size off the
  // screen.
  static bool CircleLeavesScreen(double cx, double cy, double r);
  static bool LineLeavesScreen(double x1, double y1, double x2, double y2);
  static bool ArcLeavesScreen(int x1, int y1, int x2, int y2, double angle);
  // The same for DrawLineWithoutStart: DRAW from a pen standing at (x1, y1).
  static bool LineWithoutStartLeavesScreen(int x1, int y1, double x2, double y2);

  ui::Rgb Paper() const { return paper_; }
  // Erases the drawing; with `flash`, every erased cell flashes with
  // `flash_ink` as its ink.
  void SetPaper(ui::Rgb colour, bool flash = false, ui::Rgb flash_ink = {});
  bool PaperFlash() const { return paper_flash_; }
  // The template picture, shared; null when there is none.
  const std::shared_ptr<const ui::Image>& Template() const { return template_; }
  // The picture under the drawing, which stays as it is; a null or empty
  // picture leaves no template.
  void SetTemplate(std::shared_ptr<const ui::Image> picture);
  void ClearTemplate();  // the drawing stays
  void Erase();          // paper and template only, no ink
  // How many times the drawing was erased, whatever erased it. A copy keeps
  // the count; equality does not look at it.
  std::uint64_t Erasures() const { return erasures_; }

  // Tiles, for a renderer. Two canvases whose tiles at a place have the same
  // identity show the same colours and ink there (a copy shares every tile
  // until it is written); tiles of different identity may still hold the
  // same pixels. Positions must be on the grid.
  const void* TileIdentity(TilePosition tile) const;
  // Every tile whose identity differs between a and b, row by row; found by
  // comparing the table, then the bands, by pointer first (a few pointer
  // comparisons when little changed).
  static std::vector<TilePosition> DifferingTiles(const Canvas& a, const Canvas& b);
  // The tile's ink, bit (y % 8) * 8 + (x % 8) for the pixel (x, y).
  std::uint64_t TileInk(TilePosition tile) const;
  // The shown colours of one tile into its place in a frame of kPixels
  // colours, row by row from the top-left (the frame must hold kPixels).
  void CopyTileTo(TilePosition tile, std::vector<ui::Rgb>& frame) const;
  // The whole screen into a frame, which is resized to kPixels.
  void CopyTo(std::vector<ui::Rgb>& frame) const;
  std::vector<ui::Rgb> Frame() const;

  // Visits the blocks the canvas holds: the table, the bands, the tiles, the
  // erased picture's table and the template (see model/blocks.h).
  void VisitBlocks(BlockVisitor& visitor) const;

  // Equal when they show the same colours and ink and have the same paper
  // and template (the same picture or equal ones); the erasure counts are
  // not compared. Shared tiles are not compared pixel by pixel.
  friend bool operator==(const Canvas& a, const Canvas& b);

 private:
  struct Tile {
    std::array<ui::Rgb, kTileSize * kTileSize> colours;
    std::uint64_t ink = 0;
    bool flash = false;
    ui::Rgb flash_ink{};  // the colour drawn last, which a flashing cell's paper swaps with
  };
  using Band = std::array<std::shared_ptr<Tile>, kTilesAcross>;
  using Table = std::array<std::shared_ptr<Band>, kTilesDown>;

  const Tile& TileAt(int x, int y) const;  // (x, y) on the screen
  Tile& WritableTile(int x, int y);        // copies what is shared on the way
  void Put(int x, int y, ui::Rgb colour);  // clipped
  void Reset(int x, int y);                // clipped
  void Mark(int x, int y, Brush brush);    // clipped
  void BuildErased();                      // erased_ for paper_ and template_

  ui::Rgb paper_{255, 255, 255};
  std::shared_ptr<const ui::Image> template_;
  // The erased picture for the paper and template, shared by every erasure
  // until one of them changes; table_ starts as it.
  std::shared_ptr<Table> erased_;
  std::shared_ptr<Table> table_;
  std::uint64_t erasures_ = 0;
  bool paper_flash_ = false;
  ui::Rgb paper_flash_ink_{};
};

}  // namespace model
