/*
 * Holds two pictures behind shared pointers, the current one and the erased one, and turns every
 * drawing call into writes on tiles. Figures are traced by a SpectrumPen in Spectrum rows; its
 * callback flips each row back and ends in Put or Reset, which clip to the screen and get their
 * tile from WritableTile, where sharing is broken. BuildErased has to run after paper, paper flash
 * or template change, and before the current table is pointed at the result. Readers, the tile
 * comparison and equality follow the same table, band and tile pointers without copying them.
 */
#include "model/canvas.h"

#include <algorithm>
#include <utility>

#include "model/spectrum_pen.h"

namespace model {

namespace {

constexpr int kTile = Canvas::kTileSize;

// Index of a pixel within its tile, used both for the colour array and as the bit number in the
// ink mask: (10, 3) gives 3 * 8 + 2 = 26. The coordinates must not be negative, as % would then
// give a negative index, so callers check Contains first.
int InTile(int x, int y) {
  return (y % kTile) * kTile + x % kTile;
}

}  // namespace

// The members' initial values (white paper, no template) are what BuildErased reads here. The
// drawing starts as the erased table itself, so the first write finds it shared and copies it.
Canvas::Canvas() {
  BuildErased();
  table_ = erased_;
}

const Canvas::Tile& Canvas::TileAt(int x, int y) const {
  return *(*(*table_)[y / kTile])[x / kTile];
}

// Works from the table down, and the order matters. Copying the table copies its band pointers,
// which raises each band's count, so the band check then sees the sharing; the same goes for the
// band and its tiles. Checked before its table was copied, a band held once by a shared table
// would look unshared, and the write would show in the other canvases. The erased picture is
// protected in the same way, since erased_ holds a pointer of its own.
Canvas::Tile& Canvas::WritableTile(int x, int y) {
  if (table_.use_count() != 1) table_ = std::make_shared<Table>(*table_);
  std::shared_ptr<Band>& band = (*table_)[y / kTile];
  if (band.use_count() != 1) band = std::make_shared<Band>(*band);
  std::shared_ptr<Tile>& tile = (*band)[x / kTile];
  if (tile.use_count() != 1) tile = std::make_shared<Tile>(*tile);
  return *tile;
}

ui::Rgb Canvas::Pixel(int x, int y) const {
  return Contains(x, y) ? TileAt(x, y).colours[InTile(x, y)] : ui::Rgb{};
}

ui::Rgb Canvas::Drawn(int x, int y) const {
  if (!Contains(x, y)) return ui::Rgb{};
  const Tile& tile = TileAt(x, y);
  // Every pixel without ink answers the plain paper, so a template colour stored in the tile never
  // gets out through here.
  return (tile.ink >> InTile(x, y) & 1) != 0 ? tile.colours[InTile(x, y)] : paper_;
}

bool Canvas::Ink(int x, int y) const {
  return Contains(x, y) && (TileAt(x, y).ink >> InTile(x, y) & 1) != 0;
}

void Canvas::Put(int x, int y, ui::Rgb colour) {
  if (!Contains(x, y)) return;
  Tile& tile = WritableTile(x, y);
  const int at = InTile(x, y);
  tile.colours[at] = colour;
  tile.ink |= std::uint64_t{1} << at;
  // The last colour drawn becomes the cell's flashing ink even while the cell does not flash, so
  // it is ready if FLASH is turned on later.
  tile.flash_ink = colour;
}

void Canvas::Reset(int x, int y) {
  // A pixel without ink already shows the erased picture: nothing to write.
  if (!Ink(x, y)) return;
  Tile& tile = WritableTile(x, y);
  const int at = InTile(x, y);
  // The erased tile supplies the colour to restore, paper or template already blended. It can be
  // read after WritableTile, which never writes into the erased table.
  const std::shared_ptr<Tile>& erased = (*(*erased_)[y / kTile])[x / kTile];
  tile.colours[at] = erased->colours[at];
  tile.ink &= ~(std::uint64_t{1} << at);
  // A tile left without ink, flashing as an erased one, is the erased one
  // again, shared.
  if (tile.ink == 0 && tile.flash == erased->flash) (*(*table_)[y / kTile])[x / kTile] = erased;
}

void Canvas::Mark(int x, int y, Brush brush) {
  switch (brush.kind) {
    case Brush::Kind::kSet:
      Put(x, y, brush.colour);
      break;
    case Brush::Kind::kReset:
      Reset(x, y);
      break;
    // Flipping a pixel twice does not always restore it: one without ink is back as it was, but
    // one with ink is reset and then put in the brush's colour, whatever colour it had before.
    case Brush::Kind::kFlip:
      if (Ink(x, y)) {
        Reset(x, y);
      } else {
        Put(x, y, brush.colour);
      }
      break;
  }
}

void Canvas::SetPixel(int x, int y, ui::Rgb colour) {
  Put(x, y, colour);
}

void Canvas::ResetPixel(int x, int y) {
  Reset(x, y);
}

void Canvas::HorizontalRun(int x1, int x2, int y, ui::Rgb colour, int step) {
  if (y < 0 || y >= kHeight) return;
  step = std::clamp(step, 1, kWidth);  // a wider step paints column 0 alone, as it would
  // Clipping the ends first bounds the loop by the screen width however long the run is; a run
  // wholly off one side leaves from greater than to and paints nothing. With from = 5 and a step
  // of 3, the loop below starts at (5 + 2) / 3 * 3 = 6.
  const int from = std::max(std::min(x1, x2), 0), to = std::min(std::max(x1, x2), kWidth - 1);
  // The first multiple of the step at or after from (from is never negative).
  for (int x = (from + step - 1) / step * step; x <= to; x += step) Put(x, y, colour);
}

namespace {

// A pen that paints the canvas (Spectrum rows turned into screen rows) and
// steps only what is shown.
template <class Paint>
SpectrumPen PenPainting(Paint paint) {
  // SpectrumRow is its own inverse (175 - (175 - y) = y), so the same function takes rows to the
  // pen and back. The area is the whole screen, in the pen's coordinates. The callbacks passed in
  // capture the canvas, so a pen must not outlive it; the callers here keep theirs local.
  return SpectrumPen([paint](int x, int y) { paint(x, Canvas::SpectrumRow(y)); },
                     SpectrumPen::Area{0, 0, Canvas::kWidth - 1, Canvas::kHeight - 1});
}

// A pen that only judges: it shows nothing, so it steps nothing one by one.
SpectrumPen Judge() {
  return SpectrumPen([](int, int) {}, SpectrumPen::Area{0, 0, -1, -1});
}

}  // namespace

// The vertical offset is y1 - y2 because Spectrum rows grow upwards: from (10, 100) to (20, 90) is
// PLOT 10,75 and DRAW 10,10.
void Canvas::DrawLine(int x1, int y1, int x2, int y2, ui::Rgb colour) {
  SpectrumPen pen = PenPainting([this, colour](int x, int y) { Put(x, y, colour); });
  pen.Plot(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
}

// MoveTo places the pen without painting, where Plot would set the start pixel. Joined lines can
// therefore share a corner without drawing it twice, which matters with a flipping brush.
void Canvas::DrawLineWithoutStart(int x1, int y1, int x2, int y2, ui::Rgb colour) {
  SpectrumPen pen = PenPainting([this, colour](int x, int y) { Put(x, y, colour); });
  pen.MoveTo(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
}

void Canvas::ResetLineWithoutStart(int x1, int y1, int x2, int y2) {
  SpectrumPen pen = PenPainting([this](int x, int y) { Reset(x, y); });
  pen.MoveTo(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
}

void Canvas::DrawBox(int x1, int y1, int x2, int y2, ui::Rgb outline,
                     std::optional<ui::Rgb> inside) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  // HorizontalRun accepts its ends in either order, so a box without an interior has to be kept
  // out here. With left = 10 and right = 11 it would be given 11 and 10 and paint both edges; with
  // both at 10 it would paint columns 9 to 11.
  if (inside && right - left > 1) {
    // The rows are limited to the screen before the loop, so a box far taller than the screen
    // costs no more than 176 runs.
    for (int y = std::max(top + 1, 0); y < std::min(bottom, kHeight); ++y) {
      HorizontalRun(left + 1, right - 1, y, *inside);
    }
  }
  // From the top-left corner down, right, up and left, as the BOX statement goes.
  SpectrumPen pen = PenPainting([this, outline](int x, int y) { Put(x, y, outline); });
  pen.Plot(left, SpectrumRow(top));
  pen.Draw(0, top - bottom);
  pen.Draw(right - left, 0);
  pen.Draw(0, bottom - top);
  pen.Draw(left - right, 0);
}

void Canvas::DrawCircle(int cx, int cy, int r, ui::Rgb colour) {
  PenPainting([this, colour](int x, int y) { Put(x, y, colour); }).Circle(cx, SpectrumRow(cy), r);
}

void Canvas::DrawArc(int x1, int y1, int x2, int y2, double angle, ui::Rgb colour) {
  SpectrumPen pen = PenPainting([this, colour](int x, int y) { Put(x, y, colour); });
  pen.Plot(x1, SpectrumRow(y1));
  pen.Arc(x2 - x1, y1 - y2, angle);
}

// Makes the same pen calls as DrawArc, so the verdict is about the very steps that would be drawn.
// The two must be changed together.
bool Canvas::ArcLeavesScreen(int x1, int y1, int x2, int y2, double angle) {
  SpectrumPen pen = Judge();
  pen.Plot(x1, SpectrumRow(y1));
  pen.Arc(x2 - x1, y1 - y2, angle);
  return pen.OutOfRange();
}

void Canvas::Plot(int x, int y, Brush brush) {
  Mark(x, y, brush);
}

void Canvas::DrawLine(int x1, int y1, int x2, int y2, Brush brush) {
  SpectrumPen pen = PenPainting([this, brush](int x, int y) { Mark(x, y, brush); });
  pen.Plot(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
}

void Canvas::DrawLineWithoutStart(int x1, int y1, int x2, int y2, Brush brush) {
  SpectrumPen pen = PenPainting([this, brush](int x, int y) { Mark(x, y, brush); });
  pen.MoveTo(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
}

// The path ends where it began. With a flipping brush the top-left corner of a box wider and
// taller than one pixel is flipped by the Plot and again by the last Draw.
void Canvas::DrawBox(int x1, int y1, int x2, int y2, Brush brush) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  SpectrumPen pen = PenPainting([this, brush](int x, int y) { Mark(x, y, brush); });
  pen.Plot(left, SpectrumRow(top));
  pen.Draw(0, top - bottom);
  pen.Draw(right - left, 0);
  pen.Draw(0, bottom - top);
  pen.Draw(left - right, 0);
}

void Canvas::DrawCircle(int cx, int cy, int r, Brush brush) {
  PenPainting([this, brush](int x, int y) { Mark(x, y, brush); }).Circle(cx, SpectrumRow(cy), r);
}

bool Canvas::CircleLeavesScreen(double cx, double cy, double r) {
  SpectrumPen pen = Judge();
  // SpectrumRow takes an int and would cut the fraction off, so the row is computed as 175 - cy in
  // doubles: 10.5 reaches the pen as 164.5, for it to round. LineLeavesScreen does the same.
  pen.Circle(cx, SpectrumRow(0) - cy, r);
  return pen.OutOfRange();
}

bool Canvas::LineLeavesScreen(double x1, double y1, double x2, double y2) {
  SpectrumPen pen = Judge();
  pen.Plot(x1, SpectrumRow(0) - y1);
  pen.Draw(x2 - x1, y1 - y2);
  return pen.OutOfRange();
}

bool Canvas::LineWithoutStartLeavesScreen(int x1, int y1, double x2, double y2) {
  SpectrumPen pen = Judge();
  pen.MoveTo(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
  return pen.OutOfRange();
}

// The three paper fields are set before BuildErased, which reads them, and Erase comes last so
// that the drawing points at the new picture. This counts as an erasure even when the colour is
// the same as before.
void Canvas::SetPaper(ui::Rgb colour, bool flash, ui::Rgb flash_ink) {
  paper_ = colour;
  paper_flash_ = flash;
  paper_flash_ink_ = flash_ink;
  BuildErased();
  Erase();
}

void Canvas::SetTemplate(std::shared_ptr<const ui::Image> picture) {
  template_ = picture && !picture->Empty() ? std::move(picture) : nullptr;
  // Keeps the old drawing alive while both erased_ and table_ are replaced, since the loop still
  // reads its ink. Erase is not called, so the erasure count stays as it is.
  const std::shared_ptr<const Table> drawn = table_;
  BuildErased();
  table_ = erased_;
  // The ink goes over the new picture: tiles without ink share the erased
  // ones, the others take their inked pixels along.
  for (int row = 0; row < kTilesDown; ++row) {
    for (int column = 0; column < kTilesAcross; ++column) {
      const Tile& old = *(*(*drawn)[row])[column];
      const Tile& erased = *(*(*erased_)[row])[column];
      if (old.ink == 0 && old.flash == erased.flash) continue;
      // The writable tile starts as a copy of the new erased one, so its pixels without ink
      // already show the new picture and only inked colours need copying.
      Tile& tile = WritableTile(column * kTile, row * kTile);
      for (int at = 0; at < kTile * kTile; ++at) {
        if ((old.ink >> at & 1) != 0) tile.colours[at] = old.colours[at];
      }
      tile.ink = old.ink;
      tile.flash = old.flash;
      tile.flash_ink = old.flash_ink;
    }
  }
}

void Canvas::ClearTemplate() {
  SetTemplate(nullptr);
}

// Costs one pointer assignment whatever was drawn. Copies of the canvas keep the table they hold,
// and the count rises even if there was no ink.
void Canvas::Erase() {
  ++erasures_;
  table_ = erased_;
}

// Makes a fresh table from the paper fields and the template and leaves table_ alone: until the
// caller repoints it, the drawing still shows the previous picture. Paper blends into the
// transparent pixels here, so a new paper needs a rebuild even under the same template.
void Canvas::BuildErased() {
  // Tiles the template does not reach share one paper tile.
  auto paper = std::make_shared<Tile>();
  paper->colours.fill(paper_);
  paper->flash = paper_flash_;
  paper->flash_ink = paper_flash_ink_;
  auto table = std::make_shared<Table>();
  // Anything beyond the screen is cropped; without a template both sizes are 0 and every tile
  // takes the paper branch. A 20 x 10 picture gets tiles of its own in columns 0 to 2 and rows 0
  // to 1.
  const int w = template_ ? std::min(template_->width, kWidth) : 0;
  const int h = template_ ? std::min(template_->height, kHeight) : 0;
  for (int row = 0; row < kTilesDown; ++row) {
    auto band = std::make_shared<Band>();
    for (int column = 0; column < kTilesAcross; ++column) {
      const int left = column * kTile, top = row * kTile;
      if (left >= w || top >= h) {
        (*band)[column] = paper;
        continue;
      }
      // Starting from the paper tile fills what the picture's edge leaves uncovered. For a width
      // of 20, column 2 spans x 16 to 23 and only 16 to 19 are overwritten. The paper's FLASH
      // comes along too.
      auto tile = std::make_shared<Tile>(*paper);
      // Where the picture is transparent, the paper shows through.
      for (int y = top; y < std::min(top + kTile, h); ++y) {
        for (int x = left; x < std::min(left + kTile, w); ++x) {
          tile->colours[InTile(x, y)] =
              ui::Over(template_->At(x, y), template_->AlphaAt(x, y), paper_);
        }
      }
      (*band)[column] = std::move(tile);
    }
    (*table)[row] = std::move(band);
  }
  erased_ = std::move(table);
}

void Canvas::SetTileFlash(TilePosition tile, bool flash, ui::Rgb ink) {
  const Tile& now = *(*(*table_)[tile.row])[tile.column];
  // The ink shows only in a flashing cell's second phase, so a different ink is no change when
  // FLASH is off and stays off. Returning early avoids copying a shared tile for nothing.
  if (now.flash == flash && (!flash || now.flash_ink == ink)) return;
  const bool erased = now.ink == 0 && flash == (*(*erased_)[tile.row])[tile.column]->flash;
  Tile& t = WritableTile(tile.column * kTile, tile.row * kTile);
  t.flash = flash;
  t.flash_ink = ink;
  // A tile left without ink or FLASH is the erased one again, shared.
  if (erased) (*(*table_)[tile.row])[tile.column] = (*(*erased_)[tile.row])[tile.column];
}

bool Canvas::TileFlash(TilePosition tile) const {
  return (*(*table_)[tile.row])[tile.column]->flash;
}

bool Canvas::AnyFlash() const {
  // Every erased tile carries the paper's FLASH, so an undrawn canvas is answered without a walk.
  if (table_ == erased_) return paper_flash_;
  for (const auto& band : *table_) {
    for (const auto& tile : *band) {
      if (tile->flash) return true;
    }
  }
  return false;
}

void Canvas::CopyFlashedTileTo(TilePosition tile, std::vector<ui::Rgb>& frame) const {
  const Tile& t = *(*(*table_)[tile.row])[tile.column];
  if (!t.flash) {
    CopyTileTo(tile, frame);
    return;
  }
  // The stored colours are not read: ink pixels become paper and all others, template pixels
  // included, become the cell's ink. Tile column 2, row 1 with at = 10 is pixel (18, 9), written
  // at 9 * 256 + 18 = 2322.
  for (int at = 0; at < kTile * kTile; ++at) {
    frame[static_cast<std::size_t>(tile.row * kTile + at / kTile) * kWidth + tile.column * kTile +
          at % kTile] = (t.ink >> at & 1) != 0 ? paper_ : t.flash_ink;
  }
}

// Once this canvas alone holds a tile, further strokes write it in place and its address stays the
// same. To notice changes, a caller has to keep a copy of the canvas and compare with that; the
// copy also keeps the old tiles alive, so their addresses cannot be reused.
const void* Canvas::TileIdentity(TilePosition tile) const {
  return (*(*table_)[tile.row])[tile.column].get();
}

std::vector<TilePosition> Canvas::DifferingTiles(const Canvas& a, const Canvas& b) {
  std::vector<TilePosition> differing;
  if (a.table_ == b.table_) return differing;
  for (int row = 0; row < kTilesDown; ++row) {
    const Band& band_a = *(*a.table_)[row];
    const Band& band_b = *(*b.table_)[row];
    if (&band_a == &band_b) continue;
    for (int column = 0; column < kTilesAcross; ++column) {
      // Compares addresses, not contents, so the result can name tiles that look the same: after
      // SetPaper with an unchanged colour, every tile is listed.
      if (band_a[column] != band_b[column]) differing.push_back({column, row});
    }
  }
  return differing;
}

std::uint64_t Canvas::TileInk(TilePosition tile) const {
  return (*(*table_)[tile.row])[tile.column]->ink;
}

void Canvas::CopyTileTo(TilePosition tile, std::vector<ui::Rgb>& frame) const {
  const Tile& t = *(*(*table_)[tile.row])[tile.column];
  for (int y = 0; y < kTile; ++y) {
    const auto row = t.colours.begin() + y * kTile;
    std::copy(row, row + kTile,
              frame.begin() + static_cast<std::ptrdiff_t>(tile.row * kTile + y) * kWidth +
                  tile.column * kTile);
  }
}

void Canvas::CopyTo(std::vector<ui::Rgb>& frame) const {
  // Every element is overwritten below, since the tiles cover the whole screen, so a frame kept
  // from an earlier call can be passed again and needs no clearing.
  frame.resize(kPixels);
  for (int row = 0; row < kTilesDown; ++row) {
    for (int column = 0; column < kTilesAcross; ++column) CopyTileTo({column, row}, frame);
  }
}

std::vector<ui::Rgb> Canvas::Frame() const {
  std::vector<ui::Rgb> frame;
  CopyTo(frame);
  return frame;
}

// An undrawn canvas enters the same table twice, and its bands enter the one paper tile many times
// over. That is intended: the visitor gets one call per pointer and decides by its answer whether
// to go deeper.
void Canvas::VisitBlocks(BlockVisitor& visitor) const {
  const auto visit_table = [&visitor](const Table& table) {
    if (!visitor.Enter(&table, sizeof(Table))) return;
    for (const auto& band : table) {
      if (!visitor.Enter(band.get(), sizeof(Band))) continue;
      for (const auto& tile : *band) visitor.Enter(tile.get(), sizeof(Tile));
    }
  };
  visit_table(*table_);
  visit_table(*erased_);
  if (template_) {
    // sizeof covers the image object alone, so the storage of its pixels and alpha is added to it.
    visitor.Enter(template_.get(), sizeof(ui::Image) + template_->pixels.size() * sizeof(ui::Rgb) +
                                       template_->alpha.size());
  }
}

bool operator==(const Canvas& a, const Canvas& b) {
  if (a.paper_ != b.paper_ || a.paper_flash_ != b.paper_flash_) return false;
  // Pointers are compared first, so a shared template costs nothing; contents are compared only
  // when both canvases have one, and a template on one side alone makes them unequal.
  if (a.template_ != b.template_ &&
      (!a.template_ || !b.template_ || *a.template_ != *b.template_)) {
    return false;
  }
  if (a.table_ == b.table_) return true;
  for (int row = 0; row < Canvas::kTilesDown; ++row) {
    const Canvas::Band& band_a = *(*a.table_)[row];
    const Canvas::Band& band_b = *(*b.table_)[row];
    if (&band_a == &band_b) continue;
    for (int column = 0; column < Canvas::kTilesAcross; ++column) {
      const Canvas::Tile& tile_a = *band_a[column];
      const Canvas::Tile& tile_b = *band_b[column];
      // The cheap ink masks are compared before the 64 colours. The flashing ink counts only where
      // the cell flashes, as otherwise it does not show.
      if (&tile_a != &tile_b && (tile_a.ink != tile_b.ink || tile_a.colours != tile_b.colours ||
                                 tile_a.flash != tile_b.flash ||
                                 (tile_a.flash && tile_a.flash_ink != tile_b.flash_ink))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace model
