// The main window's open button (and Ctrl+O) and the opening of a listing
// file: the listings, the generator's counters, the colours and the picture
// as the program leaves them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/panel_context.h"
#include "model/attributes.h"
#include "model/drawing.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace input {

class Formopenlisting;

// What the Spectrum's run of an opened program left that the open takes:
// its display file (bitmap, then attributes) and the PAPER, INK, BORDER and
// BRIGHT it leaves.
struct ProgramLeft {
  std::array<std::uint8_t, 6912> display{};
  model::Attributes colours;
};

class ListingOpener {
 public:
  // What the open asks of the rest of the window.
  struct Target {
    // The unsaved-work question before an open: true to go on at once;
    // when it asks for a save, `then` goes on once that save succeeded.
    std::function<bool(std::function<void()> then)> may_open;
    // Whether there is a Spectrum to run the opened program on.
    std::function<bool()> has_spectrum;
    // The Spectrum's run of `listing`, loaded from a tape named
    // `tape_name`: at once when it ends within a brief wait; otherwise
    // empty, `*id` names the wait for cancel_run, and `later` gets the run
    // once it ended (from the timer, outside any edit).
    std::function<std::optional<ProgramLeft>(
        const model::Listing& listing, const std::string& tape_name,
        std::function<void(const ProgramLeft&)> later, std::uint64_t* id)>
        run;
    std::function<void(std::uint64_t id)> cancel_run;
    // The settings boxes' start lines as counters: the main listing's
    // (Text1) and the subroutines' (Text5).
    std::function<double()> start_line;
    std::function<double()> subroutine_start;
    // Inside the open's edit: the file opened counts as saved, its program
    // as the one last saved.
    std::function<void(const std::string& path)> opened;
    // After the open's edit: the title names the file.
    std::function<void()> present_title;
    std::function<void(const std::string& text)> status;  // the status line
    std::function<void(ui::Answer answer)> answered;      // a message box's answer
  };
  ListingOpener(editor::PanelContext context, Target target);
  ~ListingOpener();
  ListingOpener(const ListingOpener&) = delete;
  ListingOpener& operator=(const ListingOpener&) = delete;

  // "file.open-listing" (Ctrl+O).
  void DeclareCommands();
  // CommandOpenListing, bound to "file.open-listing".
  void Declare(std::vector<ui::ControlSpec>& c);

  // The open button: asks about unsaved work as the close question does
  // (Save opens the save dialog and the picker once the save succeeded),
  // then shows the listing picker.
  void CommandOpenListing_Click();
  // Opens the listing file at `path` as one undo step: its lines before the
  // save's STOP line in Text3, those after it in Text4, the numbering after
  // the last main line, the spray subroutine as written when Text4 holds
  // it, code generation on, the colours the program leaves on the Spectrum
  // and the Spectrum's pixels on the editor's picture in each cell's INK.
  // A file that cannot be read, is binary or that the converter refuses is
  // reported (naming the reason or line) and changes nothing: false.
  bool OpenListing(const std::string& path);
  // The listing picker once it was made, else nullptr.
  Formopenlisting* ListingPicker() { return formopenlisting_.get(); }

  // The file the drawing was opened from, or saved to since; empty for a
  // drawing not opened from a file (and after a reset).
  const std::string& OpenedPath() const { return opened_path_; }
  // A save to `path`: a drawing opened from a file is now that file's.
  void NoteSaved(const std::string& path);
  // A new drawing (the reset): no file of its own, and a listing still
  // being opened is not opened.
  void Forget();
  // The Spectrum was replaced, and the runs waited for with it: an open
  // waiting for one is off.
  void DropPendingOpen() { pending_open_.reset(); }
  // An opened listing waits for the Spectrum's run before it applies.
  bool OpenPending() const { return pending_open_.has_value(); }

 private:
  struct OpenedListing;
  void ShowListingPicker();
  void CancelPendingOpen();
  // With the Spectrum's run of the listing (`left`), or without a Spectrum.
  void FinishOpen(const std::shared_ptr<const OpenedListing>& opened, const ProgramLeft* left);
  static void RestoreColours(model::Drawing& drawing, const ProgramLeft* left);

  editor::PanelContext context_;
  Target target_;
  std::shared_ptr<Formopenlisting> formopenlisting_;  // made at its first showing
  std::optional<std::uint64_t> pending_open_;         // an opened listing waiting for its run
  std::string opened_path_;
};

}  // namespace input
