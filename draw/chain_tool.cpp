#include "draw/chain_tool.h"

#include "draw/stroke_text.h"

namespace draw {

namespace {
// A chain line holds its opening segment and fourteen steps; so does each
// continuation line (fourteen steps).
constexpr int kChainWrap = 15;
}  // namespace

// An open chain goes on from where its last written stroke ended.
void ChainTool::OpenLineStart(const model::Generator& generator, float& x, float& y) const {
  x = generator.chain_end_x;
  y = generator.chain_end_y;
}

void ChainTool::WriteSegment(model::ListingWriter& writer, model::Generator& g, bool opened,
                             float x, float y, Pen pen) const {
  if (!opened) {
    if (!g.ChainLineWrapped) writer.Append(": ");
    writer.Append("DRAW " + Items(pen) + OffsetText(g.chain_end_x, g.chain_end_y, x, y));
  }
  // A wrap left over from an earlier chain must not take this chain's first
  // separator.
  g.ChainLineWrapped = false;
  ++g.ChainState;
  if (g.ChainState == kChainWrap) {
    g.ChainState = 1;
    g.ChainLineWrapped = true;
    writer.AdvanceLineNumber();
    writer.StartBareNumberedLine();
    writer.Append(" ");
  }
  g.chain_end_x = x;
  g.chain_end_y = y;
}

void ChainTool::Finish(model::Drawing& drawing) {
  drawing.generator.ChainState = 0;
  Writer(drawing).AdvanceLineNumber();
}

}  // namespace draw
