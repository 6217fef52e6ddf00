#include "draw/chain_tool.h"

#include "draw/stroke_text.h"

namespace draw {

namespace {
// A chain line holds its opening segment and fourteen steps; so does each
// continuation line (fourteen steps).
constexpr int kChainWrap = 15;
}  // namespace

using model::OnScreen;
using model::OpenLine;
using model::PixelIndex;

void ChainTool::Press(model::Drawing&, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
}

void ChainTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  if (!OnScreen(x, y) || !OnScreen(gesture_.StartX, gesture_.StartY)) return;
  const bool written = drawing.code_generation;
  model::Generator& g = drawing.generator;
  // Anything written since ends the chain's line (another tool may even
  // have cleared the Spectrum's screen and moved its pen), and so does a
  // change of the user's: this stroke opens the chain anew.
  if (written && g.ChainState != 0 && !Writer(drawing).IsOpen(OpenLine::Kind::kChain)) {
    g.ChainState = 0;
  }
  // An open chain goes on from where its last written stroke ended; any
  // other stroke is drawn where it was dragged.
  const bool continues = written && g.ChainState != 0;
  const float from_x = continues ? g.chain_end_x : gesture_.StartX;
  const float from_y = continues ? g.chain_end_y : gesture_.StartY;
  drawing.canvas.DrawLine(PixelIndex(from_x), PixelIndex(from_y), PixelIndex(x), PixelIndex(y),
                          InkColour(drawing));
  if (written) Write(drawing, host, x, y);
}

std::optional<Preview> ChainTool::PreviewAt(const model::Drawing& drawing, float x, float y) const {
  Gesture gesture = gesture_;
  ChainTool tool(gesture);
  return PreviewOf(drawing, [&](model::Drawing& d, Host& h) { tool.Release(d, h, x, y); });
}

void ChainTool::Write(model::Drawing& drawing, Host& host, float x, float y) {
  model::ListingWriter writer = Writer(drawing);
  model::Generator& g = drawing.generator;
  if (g.ChainState == 0) {
    writer.AppendNumberedLine(LineSegmentText(gesture_.StartX, gesture_.StartY, x, y));
    // A wrap left over from an earlier chain must not take this chain's
    // first separator.
    g.ChainLineWrapped = false;
  } else {
    if (!g.ChainLineWrapped) writer.Append(": ");
    writer.Append("DRAW " + OffsetText(g.chain_end_x, g.chain_end_y, x, y));
    g.ChainLineWrapped = false;
  }
  ++g.ChainState;
  if (g.ChainState == kChainWrap) {
    g.ChainState = 1;
    g.ChainLineWrapped = true;
    writer.AdvanceLineNumber();
    writer.StartBareNumberedLine();
    writer.Append(" ");
  }
  writer.NoteOpen(OpenLine::Kind::kChain);
  g.chain_end_x = x;
  g.chain_end_y = y;
  host.FocusListing();
  host.RevealListingEnd();
}

void ChainTool::Finish(model::Drawing& drawing) {
  drawing.generator.ChainState = 0;
  Writer(drawing).AdvanceLineNumber();
}

}  // namespace draw
