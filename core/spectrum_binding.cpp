// The Spectrum view in the window: after every change of the listing the
// program runs on the embedded Spectrum, and while code generation is on
// (and the box is ticked) the screen and its border show what it left; the
// status area shows its report.
#include <algorithm>

#include "colours/palette.h"
#include "converter/tape_image.h"
#include "core/embedded_spectrum.h"
#include "core/tramolux.h"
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
}  // namespace

void Tramolux::SetSpectrumUnavailable(const std::string& reason) {
  spectrum_unavailable_ = reason;
  Present();
}

void Tramolux::StartUp(const std::string& listing, SpectrumWaits waits,
                       const std::string& usual_rom) {
  EmbeddedSpectrum::Started started =
      EmbeddedSpectrum::StartOrFallBack(platform_.Setting(kRomSetting).value_or(""),
                                        usual_rom.empty() ? spectrum::UsualRomPath() : usual_rom);
  if (started.spectrum) {
    SetSpectrum(std::move(started.spectrum), waits);
  } else {
    SetSpectrumUnavailable(started.error);
  }
  // The notice outlasts the word on an opened listing, which the title
  // shows anyway.
  if (!listing.empty()) OpenListing(listing);
  if (!started.notice.empty()) ShowStatusMessage(started.notice);
}

void Tramolux::SetSpectrum(std::unique_ptr<SpectrumRunner> spectrum, SpectrumWaits waits,
                           double budget_seconds) {
  // Work waiting for the old Spectrum's runs waits no more.
  spectrum_jobs_.clear();
  listing_opener_.DropPendingOpen();
  screen_files_pending_ = 0;
  spectrum_.reset();
  if (spectrum) spectrum_ = std::make_unique<SpectrumWorker>(std::move(spectrum), budget_seconds);
  spectrum_waits_ = waits;
  spectrum_asked_.reset();
  spectrum_shown_.reset();
  spectrum_revision_.reset();
  Present();
}

bool Tramolux::SpectrumRuns() const {
  return spectrum_ != nullptr && doc_.code_generation;
}

bool Tramolux::SpectrumViewShown() const {
  return SpectrumRuns() && session_.SpectrumView;
}

// The view's tick, from its box or its menu entry.
void Tramolux::CheckSpectrumView_Click() {
  session_.SpectrumView = !session_.SpectrumView;
  KeepView();
  Present();
}

namespace {
std::vector<model::TilePosition> AllTiles() {
  std::vector<model::TilePosition> tiles;
  for (int row = 0; row < model::Canvas::kTilesDown; ++row)
    for (int column = 0; column < model::Canvas::kTilesAcross; ++column)
      tiles.push_back({column, row});
  return tiles;
}

// Whether `now` is `before` with text added at the ends of its listings.
bool AddsTo(const model::Listing& before, const model::Listing& now) {
  for (const model::ListingPart part :
       {model::ListingPart::kMain, model::ListingPart::kSubroutines}) {
    if (model::Listing::FirstDifference(part, before, now) != before.Length(part)) return false;
  }
  return true;
}
}  // namespace

std::string Tramolux::SpectrumTapeName() const {
  const std::string& file = DrawingFile();
  return converter::TapeName(file.empty() ? kUnsavedTapeFile : output::TapePath(file));
}

void Tramolux::AskSpectrum(const std::string& tape_name) {
  const model::Listing& now = doc_.listing;
  const std::string name = tape_name.empty() ? SpectrumTapeName() : tape_name;
  if (spectrum_asked_ && spectrum_asked_->Revision() == now.Revision() &&
      spectrum_asked_name_ == name) {
    return;
  }
  const std::string program = WholeProgramText();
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
void Tramolux::TakeSpectrumResult(std::optional<SpectrumShown> shown) {
  if (!shown) return;
  spectrum_shown_ = std::move(shown);
  spectrum_revision_ = spectrum_asked_->Revision();
  spectrum_shown_name_ = spectrum_asked_name_;
  ++spectrum_results_;
  FollowProgramColours();
}

// The first run of a listing the user edited by hand gives the panel the
// colours the program leaves (ATTR_P and BORDCR), as opening a listing
// does, when it ended normally and the listing is still the one typed; a
// later edit, an undo or a generator's line in between leaves the panel as
// it is. The step of the typing takes the colours in its place, so undo
// and redo bring them with it. The picture is not repainted.
void Tramolux::FollowProgramColours() {
  if (!colours_follow_revision_ || spectrum_revision_ != colours_follow_revision_ ||
      doc_.listing.Revision() != *colours_follow_revision_ || fill_tool_.Running()) {
    return;
  }
  colours_follow_revision_.reset();
  if (!spectrum_shown_->normal_end) return;
  model::Attributes left = doc_.attributes;
  TakeColoursLeft(*spectrum_shown_, left);
  if (left == doc_.attributes) return;
  doc_.attributes = left;
  // Outside an edit the history's step is the typing's; an edit under way
  // commits the colours with its own work.
  if (!document_.Editing()) document_.AmendLastStep();
}

bool Tramolux::SpectrumResultCurrent() const {
  return spectrum_shown_ && spectrum_asked_ && spectrum_revision_ == spectrum_asked_->Revision() &&
         spectrum_shown_name_ == spectrum_asked_name_;
}

const SpectrumShown& Tramolux::RunSpectrum(const std::string& tape_name) {
  AskSpectrum(tape_name);
  while (!SpectrumResultCurrent()) TakeSpectrumResult(spectrum_->WaitAll());
  return *spectrum_shown_;
}

std::array<std::uint8_t, 6912> Tramolux::SpectrumScreenFile(const std::string& listing_path) {
  const std::string name = output::TapeNameFor(listing_path);
  return DrawingDisplayFile(RunSpectrum(name).display);
}

std::optional<Tramolux::SpectrumResults> Tramolux::SpectrumRunsOf(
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
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBriefSpectrumWaitMs);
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
  if (!document_.Editing()) Present();  // the timer runs, the progress shows
  return std::nullopt;
}

void Tramolux::CancelSpectrumJob(std::uint64_t id) {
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
void Tramolux::TakeSpectrumJobs() {
  if (taking_spectrum_jobs_ || document_.Editing() || fill_tool_.Running() ||
      document_.History().InTransaction())
    return;
  const std::shared_ptr<const bool> alive = document_.Alive();
  // However the work ends (a handler may throw), the next timer takes more.
  struct Taking {
    Tramolux& window;
    const std::shared_ptr<const bool>& alive;
    explicit Taking(Tramolux& w, const std::shared_ptr<const bool>& a) : window(w), alive(a) {
      window.taking_spectrum_jobs_ = true;
    }
    ~Taking() {
      if (*alive) window.taking_spectrum_jobs_ = false;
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

bool Tramolux::WithSpectrumScreenFile(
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
          window_.Close();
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

bool Tramolux::SpectrumBusy() const {
  return spectrum_ != nullptr && spectrum_asked_ && !SpectrumResultCurrent();
}

// A run that did not end while the window waited comes in here.
void Tramolux::TimerSpectrum_Timer() {
  if (spectrum_ && SpectrumBusy()) TakeSpectrumResult(spectrum_->Wait(kNoWait));
  if (spectrum_) TakeSpectrumJobs();
  Present();
}

// While a Spectrum runs the program, every change of the listing asks for
// its run; the window waits for it as set, and shows the last result it has
// (the editor's picture before the first).
void Tramolux::PresentScreen() {
  const TemplateView view = ShownTemplateView();
  if (view != frame_template_view_) {
    frame_template_view_ = view;
    frame_.clear();
    spectrum_frame_shown_ = false;
  }
  if (SpectrumRuns()) {
    AskSpectrum();
    if (!SpectrumResultCurrent()) {
      // Behind work that waits for a run, the view's run comes later still.
      TakeSpectrumResult(spectrum_waits_ == SpectrumWaits::kForEveryRun ? spectrum_->WaitAll()
                         : spectrum_jobs_.empty()
                             ? spectrum_->Wait(std::chrono::milliseconds(kBriefSpectrumWaitMs))
                             : spectrum_->Wait(kNoWait));
    }
  }
  if (SpectrumViewShown() && spectrum_shown_) {
    if (!spectrum_frame_shown_ || spectrum_frame_of_ != spectrum_results_ ||
        spectrum_frame_template_ != doc_.canvas.Template() ||
        document_.Shown().canvas.Paper() != doc_.canvas.Paper()) {
      screen_.ShowFrame(SpectrumFrame(spectrum_shown_->display, doc_.canvas, view),
                        doc_.canvas.Paper());
      spectrum_frame_of_ = spectrum_results_;
      spectrum_frame_template_ = doc_.canvas.Template();
    }
    Shape1.SetFillColour(
        colours::DisplayPalette(colours::SpectrumToPalette(spectrum_shown_->border)));
    spectrum_frame_shown_ = true;
    frame_.clear();  // the editor's picture is written whole next time
    return;
  }
  spectrum_frame_shown_ = false;
  // The editor's picture: the tiles that changed since it was shown.
  const std::vector<model::TilePosition> tiles =
      model::Canvas::DifferingTiles(document_.Shown().canvas, doc_.canvas);
  if (!tiles.empty() || frame_.empty()) {
    if (frame_.empty() ||
        tiles.size() * 4 > model::Canvas::kTilesAcross * model::Canvas::kTilesDown) {
      doc_.canvas.CopyTo(frame_);
      if (!view.AsDrawn()) ApplyTemplateView(doc_.canvas, view, AllTiles(), frame_);
    } else {
      for (const model::TilePosition tile : tiles) doc_.canvas.CopyTileTo(tile, frame_);
      ApplyTemplateView(doc_.canvas, view, tiles, frame_);
    }
    screen_.ShowFrame(frame_, doc_.canvas.Paper());
  }
}

// The report of the program as it stands; an error is red. The view's box
// is greyed (by its command) while the view cannot apply, keeping the
// user's choice; its tooltip says why.
void Tramolux::PresentSpectrumReport() {
  if (const std::string tip = texts::Tr(SpectrumRuns() ? kViewTip : kViewOffTip);
      CheckSpectrumView.ToolTip() != tip) {
    CheckSpectrumView.SetToolTip(tip);
  }
  using texts::Fill;
  using texts::Tr;
  // A run still under way keeps the timer going; after a while it shows.
  const bool busy = (SpectrumRuns() && SpectrumBusy()) || !spectrum_jobs_.empty();
  if (TimerSpectrum.Enabled() != busy) TimerSpectrum.SetEnabled(busy);
  const bool long_run = busy && spectrum_->RunningFor() >= kLongRun;
  std::string text;
  bool error = false;
  if (ProgressSpectrumRun.Visible() != long_run) ProgressSpectrumRun.SetVisible(long_run);
  if (long_run) {
    const int used = static_cast<int>(spectrum_->BudgetUsed() * 100);
    if (ProgressSpectrumRun.Value() != used) ProgressSpectrumRun.SetValue(used);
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
  if (SpectrumRuns() && doc_.uncoded_ink)
    text += (text.empty() ? "" : " · ") + std::string(Tr(kUncodedInk));
  if (LabelSpectrumReport.Caption() != text) LabelSpectrumReport.SetCaption(text);
  const ui::Rgb colour = error ? kWarningRed : kPlainText;
  if (LabelSpectrumReport.ForeColour() != colour) LabelSpectrumReport.SetForeColour(colour);
}

// The line the report names, selected in the listing.
void Tramolux::LabelSpectrumReport_Click() {
  if (!spectrum_shown_ || spectrum_shown_->normal_end || spectrum_shown_->report_line <= 0) return;
  const std::string listing = Text3.Text();
  const std::string start = "\r\n" + std::to_string(spectrum_shown_->report_line) + " ";
  const std::size_t at = listing.find(start);
  if (at == std::string::npos) return;
  const std::size_t from = at + 2;
  const std::size_t end = listing.find("\r\n", from);
  Text3.SetFocus();
  Text3.Select(from, (end == std::string::npos ? listing.size() : end) - from);
}

}  // namespace core
