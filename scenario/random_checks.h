// What must hold after every user action of a random session, checked on
// the editor and the windows of the headless platform.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "scenario/random_sandbox.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"

namespace scenario::random {

// What the checks need to know of the action just done (with the actions
// that ran between the steps of its work, such as a fill's rows).
struct ActionFacts {
  std::vector<Action> actions;
  // The message boxes shown during it, with their answers.
  std::vector<ui::headless::ShownMessage> boxes;
  // An opened listing that waited for the Spectrum's run took the code
  // boxes during it (or was cancelled).
  bool open_applied = false;
};

// Text3 and Text4 only grow, and only by whole numbered lines, while no one
// but the generators writes into them; clear code and an accepted reset may
// empty them. A box the user typed into, or one an undo or redo changed, is
// the user's until it is empty again.
class ListingWatch {
 public:
  ListingWatch(std::string box, bool subroutines)
      : box_(std::move(box)), subroutines_(subroutines) {}
  // What went wrong in `text` after an action, empty when nothing.
  std::string Check(const std::string& text, const ActionFacts& facts);

 private:
  std::string box_;
  bool subroutines_;
  std::string last_;
  bool typed_ = false;
};

// Undo and redo bring back exactly the document each step began from and
// left: every history entry seen is kept, and compared when the cursor comes
// back to it.
class HistoryWatch {
 public:
  // What went wrong after an action, empty when nothing.
  std::string Check(const core::Tramolux& editor, const ActionFacts& facts);

 private:
  bool started_ = false;
  std::vector<std::optional<model::Drawing>> entries_;  // by history entry
  model::Drawing last_;
  std::size_t undo_ = 0;
  std::size_t redo_ = 0;
};

class Invariants {
 public:
  Invariants(core::Tramolux& editor, ui::headless::HeadlessPlatform& platform,
             const Sandbox& sandbox);
  // Everything that no longer holds, one sentence each; empty when all holds.
  std::vector<std::string> Check(const ActionFacts& facts);

 private:
  void CheckFields(std::vector<std::string>& failures) const;
  void CheckFolders(std::vector<std::string>& failures);

  core::Tramolux& editor_;
  ui::headless::HeadlessPlatform& platform_;
  const Sandbox& sandbox_;
  ListingWatch main_{"Text3", false};
  ListingWatch subroutines_{"Text4", true};
  HistoryWatch history_;
  // The folder each folder or file list showed when it was last checked.
  std::map<const ui::headless::HeadlessControl*, std::string> folders_;
};

// The numeral a listing line begins with (FormatNumber's forms: "-", digits,
// a point, an exponent), empty when there is none.
std::string LeadingNumeral(std::string_view line);

}  // namespace scenario::random
