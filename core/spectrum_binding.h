// The Spectrum view: the program runs on the embedded Spectrum in a thread
// of its own after every change of the listing; while code generation is on
// (and its box is ticked) the screen shows what it left, and the status area
// shows its report. The work that waits for some runs (a spray's dots, an
// opened listing, a saved screen) and "Probar en un emulador" (F5) are here
// too. It owns CheckSpectrumView, LabelSpectrumReport, ProgressSpectrumRun
// and TimerSpectrum, and presents the report.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/emulator_tapes.h"
#include "core/session.h"
#include "core/spectrum_view.h"
#include "core/spectrum_worker.h"
#include "editor/panel_context.h"
#include "editor/presenter.h"
#include "files/program_file.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace core {

// How long the window waits for a run before it presents on and takes the
// result when it comes (a timer polls); without a limit every change shows
// its run at once, which scripts and tests rely on.
enum class SpectrumWaits { kForEveryRun, kBriefly };

// The runs of some listings, in the order asked.
using SpectrumResults = std::vector<SpectrumShown>;

class SpectrumBinding : public editor::Presenter {
 public:
  static constexpr double kBudgetSeconds = 600;  // Spectrum time a run may take
  static constexpr int kBriefWaitMs = 12;
  static constexpr const char* kEmulatorCommandSetting = "emulator/command";

  // What it needs of the rest of the window.
  struct Target {
    std::function<output::WholeProgram()> program;  // the program a save would write now
    std::function<std::string()> drawing_file;      // the file the tape is named after
    std::function<bool()> fill_running;
    std::function<void()> keep_view;  // the view's settings kept
    std::function<void(const std::string&)> show_status;
    // The main listing's text, and a stretch of it selected with the focus
    // there: where the report's line is shown.
    std::function<std::string()> listing_text;
    std::function<void(std::size_t from, std::size_t length)> select_in_listing;
    // The new Spectrum's start forgets an opened listing waiting for a run.
    std::function<void()> drop_pending_open;
  };
  SpectrumBinding(editor::PanelContext context, Session& session, Target target);

  // Its commands: the view's tick ("view.spectrum") and F5.
  void DeclareCommands();
  // Its controls: the view's box beside the screen, and the report with its
  // progress bar and timer in the status line.
  void DeclareViewBox(std::vector<ui::ControlSpec>& c);
  void DeclareReport(std::vector<ui::ControlSpec>& c);
  void Bind(ui::Window& window);
  // The report of the program as it stands.
  void Present(const model::Drawing& now, const model::Drawing& shown) override;

  // Without a usable ROM: the reason (Spanish, naming the file) stays in
  // the Spectrum's status line, and the editor shows its own picture.
  void SetSpectrumUnavailable(const std::string& reason);
  // `budget_seconds`: the Spectrum time any run may take.
  void SetSpectrum(std::unique_ptr<SpectrumRunner> spectrum,
                   SpectrumWaits waits = SpectrumWaits::kForEveryRun,
                   double budget_seconds = kBudgetSeconds);
  // Whether the editor has a Spectrum to run the program on.
  bool HasSpectrum() const { return spectrum_ != nullptr; }
  std::string RomName() const { return spectrum_ ? spectrum_->RomName() : std::string(); }
  bool SpectrumRuns() const;  // a Spectrum, and code generation on
  bool SpectrumViewShown() const;
  // The Spectrum's run of the program as it stands, loaded from a tape named
  // `tape_name` (empty: SpectrumTapeName()), waited for as long as it takes;
  // needs a Spectrum. For scripts and tests: the window itself never waits
  // for a run (see SpectrumRunsOf).
  const SpectrumShown& RunSpectrum(const std::string& tape_name = "");
  // The name the program's tape carries when saved (converter::TapeName):
  // that of the file it was saved to or opened from, else "plumio". The
  // Spectrum loads it under this name, so that its "Program: " line is the
  // tape's.
  std::string SpectrumTapeName() const;
  // The display file of RunSpectrum() as a ".scr" saves it
  // (DrawingDisplayFile), the program loaded under the name of the tape
  // saved beside `listing_path` (empty: SpectrumTapeName()); needs a
  // Spectrum. Waits, as RunSpectrum does.
  std::array<std::uint8_t, 6912> SpectrumScreenFile(const std::string& listing_path = "");
  // The same for the save, without waiting: `write` gets the display file of
  // `listing`'s run at once when the run is at hand (true), else once it
  // ended (false), from the timer. Until then a close waits for it: the
  // window closes once every such file is written.
  bool WithSpectrumScreenFile(const model::Listing& listing, const std::string& listing_path,
                              std::function<void(const std::array<std::uint8_t, 6912>&)> write);
  // A close while such files wait: true, and the window closes once they
  // are written; false when none waits.
  bool CloseAfterScreens();
  // Whether work still waits for the Spectrum's runs (a spray's dots, an
  // opened listing, a screen to save).
  bool SpectrumWaitsPending() const { return !spectrum_jobs_.empty(); }
  // The last run of the program, when there was one.
  const std::optional<SpectrumShown>& LastSpectrumRun() const { return spectrum_shown_; }
  // Whether a run of the program as it stands is still under way.
  bool SpectrumBusy() const;
  void TimerSpectrum_Timer();
  void CheckSpectrumView_Click();
  void LabelSpectrumReport_Click();  // selects the line the report names

  // What the screen shows of the Spectrum: the run of the listing as it
  // stands is asked for and taken as the window waits; `run` is the newest
  // result while the view shows it (else nullptr), `taken` counts the
  // results taken, so that a new one shows as a new frame.
  struct Picture {
    const SpectrumShown* run = nullptr;
    std::uint64_t taken = 0;
  };
  Picture PictureToShow();

  // The runs of `listings`, in their order: at once when they end within a
  // brief wait (when the window waits for every run, however long they
  // take). Otherwise empty, and `later` gets them once they ended, from the
  // timer and outside any edit, in the order asked; `id` then names the
  // wait for CancelSpectrumJob. The programs are loaded from a tape named
  // `tape_name` (empty: SpectrumTapeName()).
  std::optional<SpectrumResults> SpectrumRunsOf(const std::vector<model::Listing>& listings,
                                                std::function<void(const SpectrumResults&)> later,
                                                std::uint64_t* id = nullptr,
                                                const std::string& tape_name = "");
  void CancelSpectrumJob(std::uint64_t id);
  // After the user's own edit of a code box, the colours that the run of
  // the listing at `revision` leaves become the panel's (see
  // FollowProgramColours).
  // Called inside the typing's edit.
  void FollowColoursOf(std::uint64_t revision);

  // "Probar en un emulador" (F5, core/emulator_binding.cpp): the program's
  // tape, made as the save makes it, into a private temporary folder, and
  // the emulator started on it: the command of the setting
  // kEmulatorCommandSetting ("%f" the tape), else the first of Fuse's
  // programs found in PATH. Detached, without a shell; a message says why
  // when no tape can be made or no emulator started.
  void TryInEmulator();

 private:
  const model::Drawing& Doc() const { return context_.document.Document(); }
  void PresentSpectrumReport();
  // For the listing as it stands under `tape_name` (empty:
  // SpectrumTapeName()), when not asked yet.
  void AskSpectrum(const std::string& tape_name = "");
  bool SpectrumResultCurrent() const;  // the result taken is of what was asked last
  void TakeSpectrumResult(std::optional<SpectrumShown> shown);
  void FollowProgramColours();
  void TakeSpectrumJobs();  // runs the waiting work whose runs ended

  editor::PanelContext context_;
  Session& session_;
  Target target_;
  ui::Window* window_ = nullptr;
  ui::CheckBox* CheckSpectrumView = nullptr;
  ui::Label* LabelSpectrumReport = nullptr;
  ui::Timer* TimerSpectrum = nullptr;
  ui::ProgressBar* ProgressSpectrumRun = nullptr;

  // Work that needs what the Spectrum leaves after some listings.
  struct SpectrumJob {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> requests;  // the worker's, 0 where the result was at hand
    std::vector<std::optional<SpectrumShown>> results;
    std::function<void(const SpectrumResults&)> later;
  };
  std::deque<SpectrumJob> spectrum_jobs_;
  std::uint64_t spectrum_job_ids_ = 0;
  bool taking_spectrum_jobs_ = false;
  int screen_files_pending_ = 0;      // .scr files waiting for their runs
  bool close_after_screens_ = false;  // the window closes once they are written
  // The listing typed and the history's moves when it was typed.
  struct ColoursToFollow {
    std::uint64_t revision = 0;
    std::uint64_t moves = 0;
  };
  std::optional<ColoursToFollow> colours_follow_;
  std::unique_ptr<SpectrumWorker> spectrum_;
  SpectrumWaits spectrum_waits_ = SpectrumWaits::kForEveryRun;
  std::string spectrum_unavailable_;              // why there is no Spectrum, when none could start
  std::optional<model::Listing> spectrum_asked_;  // the listing last asked for
  std::string spectrum_asked_program_;            // its program's text
  std::string spectrum_asked_name_;               // and its tape's name
  std::string spectrum_shown_name_;               // the tape's name of the result taken
  std::optional<SpectrumShown> spectrum_shown_;   // the newest result taken
  std::optional<std::uint64_t> spectrum_revision_;  // of the listing it ran
  std::uint64_t spectrum_results_ = 0;              // results taken, for the screen
  EmulatorTapeFolders tape_folders_;                // the emulator's tapes
};

}  // namespace core
