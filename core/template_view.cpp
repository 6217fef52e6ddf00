#include "core/template_view.h"

#include <algorithm>

namespace core {

ui::Rgb TemplateOverPaper(const ui::Image* picture, int x, int y, ui::Rgb paper,
                          TemplateView view) {
  if (!view.visible || picture == nullptr || x >= picture->width || y >= picture->height) {
    return paper;
  }
  const int strength = std::clamp(view.strength, 0, 100);
  const auto alpha = static_cast<std::uint8_t>((picture->AlphaAt(x, y) * strength + 50) / 100);
  return ui::Over(picture->At(x, y), alpha, paper);
}

void ApplyTemplateView(const model::Canvas& canvas, TemplateView view,
                       const std::vector<model::TilePosition>& tiles, std::vector<ui::Rgb>& frame) {
  const ui::Image* picture = canvas.Template().get();
  if (view.AsDrawn() || picture == nullptr) return;
  constexpr int kTile = model::Canvas::kTileSize;
  for (const model::TilePosition tile : tiles) {
    const std::uint64_t ink = canvas.TileInk(tile);
    for (int dy = 0; dy < kTile; ++dy) {
      for (int dx = 0; dx < kTile; ++dx) {
        if ((ink >> (dy * kTile + dx)) & 1) continue;
        const int x = tile.column * kTile + dx, y = tile.row * kTile + dy;
        frame[static_cast<std::size_t>(y) * model::Canvas::kWidth + x] =
            TemplateOverPaper(picture, x, y, canvas.Paper(), view);
      }
    }
  }
}

}  // namespace core
