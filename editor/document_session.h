// The document being edited, its undo history and what shows it: every
// change of the document is an edit (one undo step), and after each the
// presenters show the document on the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/presenter.h"
#include "model/drawing.h"
#include "model/history.h"

namespace editor {

class DocumentSession {
 public:
  explicit DocumentSession(const model::Drawing& start = {});
  ~DocumentSession();
  DocumentSession(const DocumentSession&) = delete;
  DocumentSession& operator=(const DocumentSession&) = delete;

  // The document; work inside an edit changes it.
  model::Drawing& Document() { return state_->drawing; }
  const model::Drawing& Document() const { return state_->drawing; }
  // The document as the presenters showed it last.
  const model::Drawing& Shown() const { return shown_; }
  // What a widget already shows without a presenter (a code box the user
  // typed in): the presenters take it as shown.
  model::Drawing& ShownByTheWidgets() { return shown_; }
  model::History<model::Drawing>& History() { return state_->history; }
  const model::History<model::Drawing>& History() const { return state_->history; }

  // Runs `work` on the document as one undo step named `label` (nothing is
  // committed when the document did not change; all of it is taken back
  // when the work throws), then presents. An edit inside an edit is part of
  // it. Before an edit begins, the work that `SetBeforeEdit` names ends (a
  // fill under way commits its step first). Should the session go while
  // `work` runs (a message box closed the window), the step still commits
  // and nothing is presented.
  void Edit(const std::string& label, const std::function<void()>& work,
            model::Merge merge = model::Merge::kNone);
  bool Editing() const { return state_->depth > 0; }
  void SetBeforeEdit(std::function<void()> finish) { before_edit_ = std::move(finish); }

  // Undo and redo of the last step, presented; false (and nothing done)
  // inside an edit or when there is no step to take.
  bool Undo();
  bool Redo();
  // Edits merged as a run (typing in a box, clicks on the UDG cells) join
  // only a run of their own kind: another kind ends the run first.
  void JoinRun(const void* run);
  void EndRun() { state_->history.EndRun(); }
  // Work on the document outside any edit that belongs to the last step (a
  // fill's later rows): the ink it adds while code generation is off is
  // noted as an edit's is. The step takes it at AmendLastStep.
  void ContinueLastStep(const std::function<void()>& work);
  // The step at the history's cursor takes the document as it stands.
  void AmendLastStep() { state_->history.Amend(state_->drawing); }
  // The document as it stands is the history's only entry.
  void ResetHistory() { state_->history.Reset(state_->drawing); }

  // A step's part that came later (a spray's dots): `amend` changes the
  // document of the step whose listing has `revision`; the steps after it
  // take the pixels it changed where they left them as the step had them,
  // unless they erased the drawing. Nothing when the step is gone.
  void AmendStep(std::uint64_t revision, const std::function<void(model::Drawing&)>& amend);

  // The presenters, in the order they present; each outlives the session's
  // last Present.
  void AddPresenter(Presenter& presenter) { presenters_.push_back(&presenter); }
  // Every presenter shows the document; a Present asked for while they
  // write (a handler a widget ran) runs again after them.
  void Present();

  // What an edit asks of the listing's view once it is presented: the focus
  // in the main listing, its end in view. The code panel takes them after
  // the round (TakeListingRequests).
  void FocusListing() { focus_listing_ = true; }
  void RevealListingEnd() { reveal_listing_end_ = true; }
  struct ListingRequests {
    bool focus = false;
    bool reveal_end = false;
  };
  ListingRequests TakeListingRequests() {
    const ListingRequests requests{focus_listing_, reveal_listing_end_};
    focus_listing_ = reveal_listing_end_ = false;
    return requests;
  }

  // False once the session went: work that let events run looks first.
  std::shared_ptr<const bool> Alive() const { return alive_; }

 private:
  // What an edit under way holds, so that it can finish without the session.
  struct State {
    explicit State(const model::Drawing& start) : drawing(start), history(start) {}
    model::Drawing drawing;
    model::History<model::Drawing> history;
    int depth = 0;
  };
  std::shared_ptr<State> state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  model::Drawing shown_;
  std::vector<Presenter*> presenters_;
  std::function<void()> before_edit_;
  const void* run_ = nullptr;
  bool presenting_ = false;
  bool focus_listing_ = false;
  bool reveal_listing_end_ = false;
  bool present_again_ = false;
};

}  // namespace editor
