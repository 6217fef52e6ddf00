// The question asked before a step that would lose work not saved: closing
// the editor, opening another listing, the reset. Closing and opening ask
// only when the listing changed since it was last saved, and offer to save
// it first: the step then waits for the save and goes on once the save
// succeeded; a save dialog left without saving calls it off. The reset
// always asks, and only whether to go on.
#pragma once

#include <functional>

#include "ui/platform.h"

namespace output {

class UnsavedWork {
 public:
  enum class Step { kClose, kOpen, kReset };
  // What the question needs of the main window.
  struct Target {
    std::function<bool()> changed;  // the listing differs from the one last saved
    std::function<void()> save;     // shows the save dialog
  };
  UnsavedWork(ui::Platform& platform, Target target);

  // Asks before `step` when there is something to ask. True: the step goes
  // on now. False: it does not; after Save, `after_save` runs once the save
  // succeeded (in place of any step that waited before). `answer`, when
  // given, takes the answer (unchanged when nothing was asked).
  bool MayGoOn(Step step, std::function<void()> after_save = {}, ui::Answer* answer = nullptr);
  // The save dialog saved: the step that waited for it goes on, once.
  void Saved();
  // The save dialog was left without saving: the waiting step is off.
  void SaveAbandoned() { after_save_ = nullptr; }

 private:
  ui::Platform& platform_;
  Target target_;
  std::function<void()> after_save_;
};

}  // namespace output
