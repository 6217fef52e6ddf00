#include "editor/document_session.h"

#include <optional>
#include <utility>

namespace editor {

namespace {

// An erasure takes away all ink; ink an edit adds while code generation is
// off is in no program.
void NoteUncodedInk(model::Drawing& doc, const std::optional<model::Canvas>& before,
                    std::uint64_t erasures) {
  const bool erased = doc.canvas.Erasures() != erasures;
  if (erased) doc.uncoded_ink = false;
  if (!before || doc.uncoded_ink) return;
  for (const model::TilePosition tile : model::Canvas::DifferingTiles(*before, doc.canvas)) {
    const std::uint64_t had = erased ? 0 : before->TileInk(tile);
    if ((doc.canvas.TileInk(tile) & ~had) != 0) {
      doc.uncoded_ink = true;
      return;
    }
  }
}

}  // namespace

DocumentSession::DocumentSession(const model::Drawing& start)
    : state_(std::make_shared<State>(start)), shown_(start) {}

DocumentSession::~DocumentSession() {
  *alive_ = false;
}

void DocumentSession::Edit(const std::string& label, const std::function<void()>& work,
                           model::Merge merge) {
  if (state_->depth == 0 && before_edit_) before_edit_();
  if (state_->depth > 0) {  // part of the edit under way
    work();
    return;
  }
  // The document stays with the edit should the session go meanwhile.
  const std::shared_ptr<State> state = state_;
  const std::shared_ptr<const bool> alive = alive_;
  model::Drawing& doc = state->drawing;
  ++state->depth;
  {
    model::Transaction<model::Drawing> transaction(state->history, doc, label, merge);
    std::optional<model::Canvas> before;  // while code generation is off
    const std::uint64_t erasures = doc.canvas.Erasures();
    try {
      if (!doc.code_generation) before.emplace(doc.canvas);
      work();
    } catch (...) {
      --state->depth;
      throw;  // the transaction takes the work back
    }
    --state->depth;
    if (!*alive) return;  // the session went: the transaction commits into the state alone
    // An edit that switches code generation on (its tick, an opened
    // listing) writes what it draws into the program.
    if (doc.code_generation) before.reset();
    NoteUncodedInk(doc, before, erasures);
    transaction.Finish();
  }
  Present();
}

void DocumentSession::ContinueLastStep(const std::function<void()>& work) {
  model::Drawing& doc = state_->drawing;
  std::optional<model::Canvas> before;
  if (!doc.code_generation) before.emplace(doc.canvas);
  const std::uint64_t erasures = doc.canvas.Erasures();
  work();
  NoteUncodedInk(doc, before, erasures);
}

bool DocumentSession::Undo() {
  if (Editing()) return false;
  state_->history.EndRun();
  if (!state_->history.Undo(state_->drawing)) return false;
  Present();
  return true;
}

bool DocumentSession::Redo() {
  if (Editing()) return false;
  if (!state_->history.Redo(state_->drawing)) return false;
  Present();
  return true;
}

void DocumentSession::JoinRun(const void* run) {
  if (run_ != run) state_->history.EndRun();
  run_ = run;
}

void DocumentSession::AmendStep(std::uint64_t revision,
                                const std::function<void(model::Drawing&)>& amend) {
  model::History<model::Drawing>& history = state_->history;
  const std::size_t entries = history.UndoSteps() + history.RedoSteps() + 1;
  std::size_t first = 0;
  while (first < entries && history.At(first).listing.Revision() != revision) ++first;
  if (first == entries) return;  // undone and replaced: nothing to add to
  const model::Drawing base = history.At(first);
  model::Drawing amended = base;
  amend(amended);
  struct Changed {
    int x, y;
    ui::Rgb colour;
  };
  std::vector<Changed> changed;
  for (const model::TilePosition tile :
       model::Canvas::DifferingTiles(base.canvas, amended.canvas)) {
    for (int y = tile.row * 8; y < tile.row * 8 + 8; ++y) {
      for (int x = tile.column * 8; x < tile.column * 8 + 8; ++x) {
        if (base.canvas.Pixel(x, y) != amended.canvas.Pixel(x, y) ||
            base.canvas.Ink(x, y) != amended.canvas.Ink(x, y)) {
          changed.push_back({x, y, amended.canvas.Pixel(x, y)});
        }
      }
    }
  }
  const bool in_document = history.UndoSteps() >= first;
  history.AmendFrom(first, [&](model::Drawing& later) {
    if (later.canvas.Erasures() != base.canvas.Erasures()) return;
    for (const Changed& c : changed) {
      if (later.canvas.Pixel(c.x, c.y) == base.canvas.Pixel(c.x, c.y) &&
          later.canvas.Ink(c.x, c.y) == base.canvas.Ink(c.x, c.y)) {
        later.canvas.SetPixel(c.x, c.y, c.colour);
      }
    }
  });
  if (in_document) state_->drawing = history.Current();
  Present();
}

// The presenters write the widgets and only then move the focus: a focus
// move runs handlers (a settings box's check), whose edits present again,
// once this round is done.
void DocumentSession::Present() {
  if (presenting_) {
    present_again_ = true;
    return;
  }
  presenting_ = true;
  do {
    present_again_ = false;
    for (Presenter* presenter : presenters_) presenter->Present(state_->drawing, shown_);
    shown_ = state_->drawing;
  } while (present_again_);
  presenting_ = false;
  for (Presenter* presenter : presenters_) presenter->Presented();
}

}  // namespace editor
