// What must hold after every user action of a random session, checked on
// the editor and the windows of the headless platform.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "scenario/random_sandbox.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"

namespace scenario::random {

// What the checks need to know of the action just done (with the actions
// that ran inside its event pump).
struct ActionFacts {
  std::vector<Action> actions;
  // The message boxes shown during it, with their answers.
  std::vector<ui::headless::ShownMessage> boxes;
};

// Text3 and Text4 only grow, and only by whole numbered lines, while no one
// but the generators writes into them; clear code and an accepted reset may
// empty them. A box the user typed into is the user's until it is empty
// again.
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
  // The folder each folder or file list showed when it was last checked.
  std::map<const ui::headless::HeadlessControl*, std::string> folders_;
};

// The numeral a listing line begins with (FormatNumber's forms: "-", digits,
// a point, an exponent), empty when there is none.
std::string LeadingNumeral(std::string_view line);

}  // namespace scenario::random
