// The Spectrum view in the window: after every change of the listing the
// program runs on the embedded Spectrum, and while code generation is on
// (and the box is ticked) the screen and its border show what it left; the
// status area shows its report.
#include <algorithm>

#include "colours/palette.h"
#include "converter/tape_image.h"
#include "core/spectrum_binding.h"
#include "files/listing_file.h"
#include "files/program_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {
constexpr ui::Rgb kWarningRed{192, 0, 0};
constexpr ui::Rgb kPlainText{0, 0, 0};
constexpr std::chrono::milliseconds kLongRun{200};  // a run this long shows its progress
// The tape of a drawing not saved yet, as the emulator gets it.
constexpr const char* kUnsavedTapeFile = "plumio.tap";
constexpr std::chrono::milliseconds kNoWait{0};
const char* const kUncodedInk = N_("Trazos sin código: no se verán en el Spectrum");
const char* const kViewOffTip = N_(
    " La vista Spectrum se usa mientras se genera código BASIC: active \"Generar código BASIC\" ");
const char* const kViewTip = N_(
    " Muestra la pantalla como la deja el programa en un Spectrum 48K: colores por celda de 8x8, "
    "choques de atributos y los puntos del aerógrafo ");
const char* const kReportTip =
    N_(" Lo que el Spectrum informa al ejecutar el programa; pulse sobre un error para ir a su "
       "línea ");
}  // namespace

SpectrumBinding::SpectrumBinding(editor::PanelContext context, Session& session, Target target)
    : context_(context), session_(session), target_(std::move(target)) {}

// The view's tick is greyed while the Spectrum cannot run the program.
void SpectrumBinding::DeclareCommands() {
  context_.commands.Add("view.spectrum", {.caption = N_("Vista Spectrum"),
                                          .run = [this] { CheckSpectrumView_Click(); },
                                          .enabled = [this] { return SpectrumRuns(); },
                                          .checked = [this] { return session_.SpectrumView; }});
  context_.commands.Add("file.try-in-emulator", {.caption = N_("Probar en un emulador"),
                                                 .shortcut = "F5",
                                                 .run = [this] { TryInEmulator(); }});
}

void SpectrumBinding::DeclareViewBox(std::vector<ui::ControlSpec>& c) {
  c.push_back(context_.commands.Bound({.kind = ui::Kind::CheckBox,
                                       .name = "CheckSpectrumView",
                                       .caption = N_("Vista Spectrum"),
                                       .tooltip = kViewOffTip,
                                       .value = 1},
                                      "view.spectrum"));
}

void SpectrumBinding::DeclareReport(std::vector<ui::ControlSpec>& c) {
  c.push_back({.kind = ui::Kind::Label,
               .name = "LabelSpectrumReport",
               .tooltip = kReportTip,
               .on = {.click = [this] { LabelSpectrumReport_Click(); }}});
  c.push_back({.kind = ui::Kind::ProgressBar,
               .name = "ProgressSpectrumRun",
               .tooltip = N_(" Parte del tiempo máximo de Spectrum que lleva la ejecución ")});
  // Polls a Spectrum run that outlasted the window's wait.
  c.push_back({.kind = ui::Kind::Timer,
               .name = "TimerSpectrum",
               .enabled = false,
               .interval_ms = 10,
               .on = {.timer = [this] { TimerSpectrum_Timer(); }}});
}

void SpectrumBinding::Bind(ui::Window& window) {
  window_ = &window;
  CheckSpectrumView = &window.Get<ui::CheckBox>("CheckSpectrumView");
  LabelSpectrumReport = &window.Get<ui::Label>("LabelSpectrumReport");
  TimerSpectrum = &window.Get<ui::Timer>("TimerSpectrum");
  ProgressSpectrumRun = &window.Get<ui::ProgressBar>("ProgressSpectrumRun");
}

void SpectrumBinding::Present(const model::Drawing& /*now*/, const model::Drawing& /*shown*/) {
  PresentSpectrumReport();
}

void SpectrumBinding::SetSpectrumUnavailable(const std::string& reason) {
  spectrum_unavailable_ = reason;
  context_.document.Present();
}

void SpectrumBinding::SetSpectrum(std::unique_ptr<SpectrumRunner> spectrum, SpectrumWaits waits,
                                  double budget_seconds) {
  // Work waiting for the old Spectrum's runs waits no more.
  spectrum_jobs_.clear();
  target_.drop_pending_open();
  screen_files_pending_ = 0;
  spectrum_.reset();
  if (spectrum) spectrum_ = std::make_unique<SpectrumWorker>(std::move(spectrum), budget_seconds);
  spectrum_waits_ = waits;
  spectrum_asked_.reset();
  spectrum_shown_.reset();
  spectrum_revision_.reset();
  context_.document.Present();
}

bool SpectrumBinding::SpectrumRuns() const {
  return spectrum_ != nullptr && Doc().code_generation;
}

bool SpectrumBinding::SpectrumViewShown() const {
  return SpectrumRuns() && session_.SpectrumView;
}

// The view's tick, from its box or its menu entry.
void SpectrumBinding::CheckSpectrumView_Click() {
  session_.SpectrumView = !session_.SpectrumView;
  target_.keep_view();
  context_.document.Present();
}

namespace {
// Whether `now` is `before` with text added at the ends of its listings.
bool AddsTo(const model::Listing& before, const model::Listing& now) {
  for (const model::ListingPart part :
       {model::ListingPart::kMain, model::ListingPart::kSubroutines}) {
    if (model::Listing::FirstDifference(part, before, now) != before.Length(part)) return false;
  }
  return true;
}
}  // namespace

std::string SpectrumBinding::SpectrumTapeName() const {
  const std::string& file = target_.drawing_file();
  return converter::TapeName(file.empty() ? kUnsavedTapeFile : output::TapePath(file));
}

void SpectrumBinding::AskSpectrum(const std::string& tape_name) {
  const model::Listing& now = Doc().listing;
  const std::string name = tape_name.empty() ? SpectrumTapeName() : tape_name;
  if (spectrum_asked_ && spectrum_asked_->Revision() == now.Revision() &&
      spectrum_asked_name_ == name) {
    return;
  }
  const std::string program = target_.program().text;
  if (spectrum_asked_ && program == spectrum_asked_program_ && name == spectrum_asked_name_) {
    // The same program again (the worker runs nothing): the result taken,
    // or the one to come, is this listing's.
    if (SpectrumResultCurrent()) spectrum_revision_ = now.Revision();
    spectrum_asked_ = now;
    return;
  }
  const bool adds =
      spectrum_asked_ && spectrum_asked_name_ == name && AddsTo(*spectrum_asked_, now);
  spectrum_->Request(program, name, adds);
  spectrum_asked_ = now;
  spectrum_asked_program_ = program;
  spectrum_asked_name_ = name;
}

// The worker gives the result of the newest request only.
void SpectrumBinding::TakeSpectrumResult(std::optional<SpectrumShown> shown) {
  if (!shown) return;
  spectrum_shown_ = std::move(shown);
  spectrum_revision_ = spectrum_asked_->Revision();
  spectrum_shown_name_ = spectrum_asked_name_;
  ++spectrum_results_;
  FollowProgramColours();
}

void SpectrumBinding::FollowColoursOf(std::uint64_t revision) {
  colours_follow_ = ColoursToFollow{revision, context_.document.History().Moves()};
}

// The first run of a listing the user edited by hand gives the panel the
// colours the program leaves (ATTR_P and BORDCR), as opening a listing
// does, when it ended normally and the typing's step is still the one at
// the history's cursor; any step, undo or redo in between (a colour click
// while code generation is off changes no listing) leaves the panel as it
// is. The step of the typing takes the colours in its place, so undo and
// redo bring them with it. The picture is not repainted.
void SpectrumBinding::FollowProgramColours() {
  if (!colours_follow_) return;
  // The arming came inside the typing's edit, one move before its commit.
  const std::uint64_t moves = context_.document.History().Moves();
  const bool typing_at_cursor = context_.document.Editing() ? moves == colours_follow_->moves
                                                            : moves == colours_follow_->moves + 1;
  if (!typing_at_cursor || Doc().listing.Revision() != colours_follow_->revision) {
    colours_follow_.reset();  // its moment passed
    return;
  }
  if (spectrum_revision_ != colours_follow_->revision || target_.fill_running()) return;
  colours_follow_.reset();
  if (!spectrum_shown_->normal_end) return;
  model::Drawing& doc = context_.document.Document();
  model::Attributes left = doc.attributes;
  TakeColoursLeft(*spectrum_shown_, left);
  if (left == doc.attributes) return;
  doc.attributes = left;
  doc.generator.listing_flash = left.Flash == 1;  // the program's FLASH is the permanent one
  // Outside an edit the history's step is the typing's; an edit under way
  // commits the colours with its own work.
  if (!context_.document.Editing()) context_.document.AmendLastStep();
}

bool SpectrumBinding::SpectrumResultCurrent() const {
  return spectrum_shown_ && spectrum_asked_ && spectrum_revision_ == spectrum_asked_->Revision() &&
         spectrum_shown_name_ == spectrum_asked_name_;
}

const SpectrumShown& SpectrumBinding::RunSpectrum(const std::string& tape_name) {
  AskSpectrum(tape_name);
  while (!SpectrumResultCurrent()) TakeSpectrumResult(spectrum_->WaitAll());
  return *spectrum_shown_;
}

std::array<std::uint8_t, 6912> SpectrumBinding::SpectrumScreenFile(
    const std::string& listing_path) {
  const std::string name = output::TapeNameFor(listing_path);
  return DrawingDisplayFile(RunSpectrum(name).display);
}

std::optional<SpectrumResults> SpectrumBinding::SpectrumRunsOf(
    const std::vector<model::Listing>& listings, std::function<void(const SpectrumResults&)> later,
    std::uint64_t* id, const std::string& tape_name) {
  const std::string name = tape_name.empty() ? SpectrumTapeName() : tape_name;
  SpectrumJob job{++spectrum_job_ids_, {}, {}, std::move(later)};
  for (const model::Listing& listing : listings) {
    if (spectrum_shown_ && spectrum_revision_ == listing.Revision() &&
        spectrum_shown_name_ == name) {
      job.requests.push_back(0);
      job.results.emplace_back(*spectrum_shown_);
      continue;
    }
    const std::string program =
        output::ComposeProgram(listing.Text(model::ListingPart::kMain),
                               listing.Text(model::ListingPart::kSubroutines))
            .text;
    job.requests.push_back(spectrum_->Request(program, name, false, true));
    job.results.emplace_back();
  }
  // At most a brief wait for all of them together, or every run.
  const bool wait_all = spectrum_waits_ == SpectrumWaits::kForEveryRun;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBriefWaitMs);
  bool all = true;
  for (std::size_t i = 0; i < job.results.size(); ++i) {
    if (job.results[i]) continue;
    const auto left = std::max(std::chrono::steady_clock::duration::zero(),
                               until - std::chrono::steady_clock::now());
    job.results[i] = spectrum_->TakeKept(
        job.requests[i],
        wait_all ? std::nullopt
                 : std::optional(std::chrono::duration_cast<std::chrono::milliseconds>(left)));
    all = all && job.results[i].has_value();
  }
  if (all) {
    SpectrumResults results;
    for (std::optional<SpectrumShown>& result : job.results) results.push_back(std::move(*result));
    return results;
  }
  if (id != nullptr) *id = job.id;
  spectrum_jobs_.push_back(std::move(job));
  if (!context_.document.Editing())
    context_.document.Present();  // the timer runs, the progress shows
  return std::nullopt;
}

void SpectrumBinding::CancelSpectrumJob(std::uint64_t id) {
  const auto job = std::find_if(spectrum_jobs_.begin(), spectrum_jobs_.end(),
                                [&](const SpectrumJob& j) { return j.id == id; });
  if (job == spectrum_jobs_.end()) return;
  for (std::size_t i = 0; i < job->requests.size(); ++i) {
    if (!job->results[i]) spectrum_->Forget(job->requests[i]);
  }
  spectrum_jobs_.erase(job);
}

// The oldest waiting work goes first; nothing runs inside an edit or while a
// fill runs (the timer comes again).
void SpectrumBinding::TakeSpectrumJobs() {
  if (taking_spectrum_jobs_ || context_.document.Editing() || target_.fill_running() ||
      context_.document.History().InTransaction())
    return;
  const std::shared_ptr<const bool> alive = context_.document.Alive();
  // However the work ends (a handler may throw), the next timer takes more.
  struct Taking {
    SpectrumBinding& view;
    const std::shared_ptr<const bool>& alive;
    explicit Taking(SpectrumBinding& w, const std::shared_ptr<const bool>& a) : view(w), alive(a) {
      view.taking_spectrum_jobs_ = true;
    }
    ~Taking() {
      if (*alive) view.taking_spectrum_jobs_ = false;
    }
  } taking(*this, alive);
  while (!spectrum_jobs_.empty()) {
    SpectrumJob& job = spectrum_jobs_.front();
    bool all = true;
    for (std::size_t i = 0; i < job.results.size(); ++i) {
      if (!job.results[i]) job.results[i] = spectrum_->TakeKept(job.requests[i], kNoWait);
      all = all && job.results[i].has_value();
    }
    if (!all) break;
    SpectrumJob ready = std::move(job);
    spectrum_jobs_.pop_front();
    SpectrumResults results;
    for (std::optional<SpectrumShown>& result : ready.results)
      results.push_back(std::move(*result));
    ready.later(results);
    if (!*alive) return;  // the work closed the window
  }
}

bool SpectrumBinding::WithSpectrumScreenFile(
    const model::Listing& listing, const std::string& listing_path,
    std::function<void(const std::array<std::uint8_t, 6912>&)> write) {
  const std::string name = output::TapeNameFor(listing_path);
  std::optional<SpectrumResults> runs = SpectrumRunsOf(
      {listing},
      [this, write](const SpectrumResults& later) {
        --screen_files_pending_;
        write(DrawingDisplayFile(later[0].display));
        if (close_after_screens_ && screen_files_pending_ == 0) {
          close_after_screens_ = false;
          window_->Close();
        }
      },
      nullptr, name);
  if (!runs) {
    ++screen_files_pending_;
    return false;
  }
  write(DrawingDisplayFile((*runs)[0].display));
  return true;
}

bool SpectrumBinding::CloseAfterScreens() {
  if (screen_files_pending_ == 0) return false;
  close_after_screens_ = true;
  return true;
}

// While a Spectrum runs the program, every change of the listing asks for
// its run; the window waits for it as set, and the screen shows the last
// result it has (the editor's picture before the first).
SpectrumBinding::Picture SpectrumBinding::PictureToShow() {
  if (SpectrumRuns()) {
    AskSpectrum();
    if (!SpectrumResultCurrent()) {
      // Behind work that waits for a run, the view's run comes later still.
      TakeSpectrumResult(spectrum_waits_ == SpectrumWaits::kForEveryRun ? spectrum_->WaitAll()
                         : spectrum_jobs_.empty()
                             ? spectrum_->Wait(std::chrono::milliseconds(kBriefWaitMs))
                             : spectrum_->Wait(kNoWait));
    }
  }
  if (SpectrumViewShown() && spectrum_shown_) return {&*spectrum_shown_, spectrum_results_};
  return {nullptr, spectrum_results_};
}

bool SpectrumBinding::SpectrumBusy() const {
  return spectrum_ != nullptr && spectrum_asked_ && !SpectrumResultCurrent();
}

// A run that did not end while the window waited comes in here.
void SpectrumBinding::TimerSpectrum_Timer() {
  if (spectrum_ && SpectrumBusy()) TakeSpectrumResult(spectrum_->Wait(kNoWait));
  if (spectrum_) TakeSpectrumJobs();
  context_.document.Present();
}

// The report of the program as it stands; an error is red. The view's box
// is greyed (by its command) while the view cannot apply, keeping the
// user's choice; its tooltip says why.
void SpectrumBinding::PresentSpectrumReport() {
  if (const std::string tip = texts::Tr(SpectrumRuns() ? kViewTip : kViewOffTip);
      CheckSpectrumView->ToolTip() != tip) {
    CheckSpectrumView->SetToolTip(tip);
  }
  using texts::Fill;
  using texts::Tr;
  // A run still under way keeps the timer going; after a while it shows.
  const bool busy = (SpectrumRuns() && SpectrumBusy()) || !spectrum_jobs_.empty();
  if (TimerSpectrum->Enabled() != busy) TimerSpectrum->SetEnabled(busy);
  const bool long_run = busy && spectrum_->RunningFor() >= kLongRun;
  std::string text;
  bool error = false;
  if (ProgressSpectrumRun->Visible() != long_run) ProgressSpectrumRun->SetVisible(long_run);
  if (long_run) {
    const int used = static_cast<int>(spectrum_->BudgetUsed() * 100);
    if (ProgressSpectrumRun->Value() != used) ProgressSpectrumRun->SetValue(used);
    text = Fill(Tr("Spectrum: ejecutando el programa… · %1"), {spectrum_->RomName()});
  } else if (SpectrumRuns() && spectrum_shown_) {
    // TRANSLATORS: %1 is the Spectrum's report as its ROM writes it ("0 OK,
    // 10:1"), %2 the ROM's name.
    text = Fill(Tr("Spectrum: %1 · %2"), {spectrum_shown_->report, spectrum_->RomName()});
    error = !spectrum_shown_->normal_end;
  } else if (spectrum_) {
    // Nothing runs without code generation: the ROM alone.
    // TRANSLATORS: %1 is the ROM's name, or why no ROM could be used.
    text = Fill(Tr("Spectrum: %1"), {spectrum_->RomName()});
  } else if (!spectrum_unavailable_.empty()) {
    text = Fill(Tr("Spectrum: %1"), {spectrum_unavailable_});
    error = true;
  }
  if (SpectrumRuns() && Doc().uncoded_ink)
    text += (text.empty() ? "" : " · ") + std::string(Tr(kUncodedInk));
  if (LabelSpectrumReport->Caption() != text) LabelSpectrumReport->SetCaption(text);
  const ui::Rgb colour = error ? kWarningRed : kPlainText;
  if (LabelSpectrumReport->ForeColour() != colour) LabelSpectrumReport->SetForeColour(colour);
}

// The line the report names, selected in the listing.
void SpectrumBinding::LabelSpectrumReport_Click() {
  if (!spectrum_shown_ || spectrum_shown_->normal_end || spectrum_shown_->report_line <= 0) return;
  const std::string listing = target_.listing_text();
  const std::string start = "\r\n" + std::to_string(spectrum_shown_->report_line) + " ";
  const std::size_t at = listing.find(start);
  if (at == std::string::npos) return;
  const std::size_t from = at + 2;
  const std::size_t end = listing.find("\r\n", from);
  target_.select_in_listing(from, (end == std::string::npos ? listing.size() : end) - from);
}

}  // namespace core
