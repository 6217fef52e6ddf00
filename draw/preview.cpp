#include "draw/preview.h"

#include <bit>

#include "draw/stroke_text.h"

namespace draw {

namespace {

// Swallows what a release asks of the window; notes whether it informed.
class QuietHost : public Host {
 public:
  void Inform(const std::string&, const std::string&) override { informed = true; }
  double Random() override { return 0; }
  void FocusListing() override {}
  void RevealListingEnd() override {}
  void FillPress(float, float, int) override {}
  void SprayPress(float, float) override {}
  bool informed = false;
};

}  // namespace

std::vector<Pixel> InkedPixels(const model::Canvas& canvas) {
  model::Canvas erased = canvas;
  erased.Erase();
  std::vector<Pixel> pixels;
  for (model::TilePosition tile : model::Canvas::DifferingTiles(erased, canvas)) {
    for (std::uint64_t ink = canvas.TileInk(tile); ink != 0; ink &= ink - 1) {
      const int bit = std::countr_zero(ink);
      pixels.push_back({tile.column * model::Canvas::kTileSize + bit % 8,
                        tile.row * model::Canvas::kTileSize + bit / 8});
    }
  }
  return pixels;
}

Preview PreviewOf(const model::Drawing& drawing,
                  const std::function<void(model::Drawing&, Host&)>& release, bool* informed) {
  model::Drawing scratch = drawing;
  scratch.canvas.Erase();
  QuietHost host;
  release(scratch, host);
  if (informed != nullptr) *informed = host.informed;
  return {InkedPixels(scratch.canvas), InkColour(drawing), false};
}

}  // namespace draw
