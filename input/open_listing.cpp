// The main window's open button and the opening of a listing file: the
// listings, the generator's counters, the colours and the picture as the
// program leaves them, and the file's name in the title.
#include <array>
#include <memory>
#include <regex>

#include "colours/palette.h"
#include "converter/files.h"
#include "converter/listing_reader.h"
#include "core/number_format.h"
#include "core/tramolux.h"
#include "draw/spray_tool.h"
#include "files/file_reason.h"
#include "files/listing_file.h"
#include "files/listing_reading.h"
#include "files/save_report.h"
#include "input/formopenlisting.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {

const char* const kWarningTitle = N_("Advertencia - Plumio");
// Far more than any listing a 48K Spectrum loads; reading stops there.
constexpr std::size_t kLongestListingFile = 8 * 1024 * 1024;

std::string RefusedMessage(const std::string& path, const std::string& reason) {
  return texts::Fill(texts::Tr("  No se ha podido abrir el listado:\r\r  %1\r\r  Motivo: %2\r\r  "
                               "El dibujo y el código actuales no han cambiado."),
                     {path, reason});
}

// Why the file cannot be opened, ending in a full stop; empty when its
// bytes are in `bytes`. What is no plain file (a named pipe, a device, a
// folder) or is too long is refused before it is opened.
std::string ReadFile(const std::string& path, std::string& bytes) {
  converter::FileContent content = converter::ReadWholeFile(path, kLongestListingFile);
  if (!content.error.empty()) return input::UnreadableReason(content.check) + ".";
  bytes = std::move(content.bytes);
  return "";
}

// Whether the display's pixel at (x, y) from the top is ink.
int CellAttribute(const std::array<std::uint8_t, 6912>& display, int x, int y) {
  return display[6144 + (y / 8) * 32 + x / 8];
}

}  // namespace

// A listing file read and found good, waiting to be opened.
struct Tramolux::OpenedListing {
  input::ReadListingFile read;
  std::string path;
  model::Listing listing;  // its two parts
};

void Tramolux::CommandOpenListing_Click() {
  if (unsaved_work_.MayGoOn(output::UnsavedWork::Step::kOpen, [this] { ShowListingPicker(); })) {
    ShowListingPicker();
  }
}

void Tramolux::ShowListingPicker() {
  if (!formopenlisting_) {
    formopenlisting_ = std::make_shared<input::Formopenlisting>(
        platform_, input::Formopenlisting::Target{
                       .open = [this](const std::string& path) { return OpenListing(path); }});
  }
  formopenlisting_->ShowModal();
}

bool Tramolux::OpenListing(const std::string& path) {
  std::string bytes;
  std::string problem = ReadFile(path, bytes);
  input::ReadListingFile read;
  if (problem.empty()) {
    read = input::SplitListingFile(bytes);
    problem = read.problem;
  }
  if (problem.empty()) {
    const converter::ReadResult converted = converter::ReadListing(bytes);
    if (converted.problem.kind != converter::ProblemKind::kNone) {
      problem = output::ProblemReason(converted.problem);
    }
  }
  if (!problem.empty()) {
    session_.DialogResult = platform_.MessageBox(RefusedMessage(path, problem), kWarningTitle,
                                                 ui::Buttons::Ok, ui::Icon::Exclamation);
    return false;
  }
  // Without a Spectrum the file opens at once; with one, once the program
  // ran (the colours and the picture are what it leaves), in the background
  // when that takes a while. A later open (or a reset) takes its place.
  CancelPendingOpen();
  auto opened = std::make_shared<OpenedListing>(OpenedListing{read, path, {}});
  opened->listing.Append(model::ListingPart::kMain, read.main);
  opened->listing.Append(model::ListingPart::kSubroutines, read.subroutines);
  if (!spectrum_) {
    FinishOpen(opened, nullptr);
    return true;
  }
  // The program runs under the name its tape will carry, as the view shows
  // it once the file is open.
  std::uint64_t id = 0;
  const std::optional<SpectrumResults> runs = SpectrumRunsOf(
      {opened->listing},
      [this, opened](const SpectrumResults& later) {
        pending_open_.reset();
        FinishOpen(opened, &later[0]);
      },
      &id, output::TapeNameFor(path));
  if (runs) {
    FinishOpen(opened, &(*runs)[0]);
  } else {
    pending_open_ = id;
    ShowStatusMessage(texts::Fill(texts::Tr("Abriendo %1…"), {output::FileName(path)}));
    Present();
  }
  return true;
}

void Tramolux::CancelPendingOpen() {
  if (!pending_open_) return;
  CancelSpectrumJob(*pending_open_);
  pending_open_.reset();
}

void Tramolux::FinishOpen(const std::shared_ptr<const OpenedListing>& opened,
                          const SpectrumShown* shown) {
  // The work may wait for a fill's row to end (Edit queues it): it keeps
  // what it needs, and the opened file's bookkeeping goes with it.
  std::optional<SpectrumShown> run;
  if (shown != nullptr) run = *shown;
  Edit("Abrir listado", [this, opened, run] {
    const input::ReadListingFile& read = opened->read;
    const std::string& path = opened->path;
    doc_.code_generation = true;
    doc_.listing = opened->listing;
    // No line is left open: the next stroke starts one after the last.
    model::Generator& g = doc_.generator;
    const std::optional<double> last = input::HighestLineNumber(read.main);
    doc_.generator.LineNumber = last ? *last + doc_.generator.LineIncrement : TakeSetting(Text1);
    g.last_started.reset();
    g.open = {};
    doc_.generator.ChainState = 0;
    doc_.generator.ChainLineWrapped = false;
    doc_.generator.LineModeSegments = 0;
    doc_.generator.FillSegmentsOnLine = 0;
    g.fill_line_segments = 0;
    const std::optional<double> spray =
        input::LineWithStatements(read.subroutines, draw::kSprayRoutine);
    doc_.generator.SprayRoutineWritten = spray.has_value();
    doc_.generator.SprayRoutineLine = spray.value_or(0);
    const std::optional<double> last_subroutine = input::HighestLineNumber(read.subroutines);
    doc_.generator.SubLineNumber = spray ? *spray + doc_.generator.LineIncrement
                                   : last_subroutine
                                       ? *last_subroutine + doc_.generator.LineIncrement
                                       : TakeSetting(Text5);
    doc_.canvas.ClearTemplate();
    RestoreColours(doc_.listing, run ? &*run : nullptr);
    doc_.uncoded_ink = false;
    // The picture is the program's: a header needs no CLS of its own.
    g.listing_erasures = doc_.canvas.Erasures();
    last_saved_path_ = opened_path_ = path;
    saved_program_ = WholeProgramText();
    saved_revision_ = doc_.listing.Revision();
    ShowStatusMessage(texts::Fill(texts::Tr("Abierto %1"), {output::FileName(path)}));
  });
  PresentTitle();
}

// The colours as the program leaves them and the picture it draws, from the
// Spectrum's run; without a Spectrum, the last colour statements of the
// listing and no picture.
void Tramolux::RestoreColours(const model::Listing& listing, const SpectrumShown* run) {
  model::Attributes& a = doc_.attributes;
  const auto set = [](std::int16_t& palette, std::int16_t& colour, int spectrum_colour) {
    colour = static_cast<std::int16_t>(spectrum_colour);
    palette = static_cast<std::int16_t>(colours::SpectrumToPalette(spectrum_colour));
  };
  if (run == nullptr) {
    int found[4] = {a.PaperColour, a.InkColour, a.BorderColour, a.Bright};
    static const std::regex kColour("(PAPER|INK|BORDER|BRIGHT) *([0-9])");
    const std::string text = listing.Text(model::ListingPart::kMain);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kColour);
         it != std::sregex_iterator(); ++it) {
      const std::string word = (*it)[1];
      const int value = (*it)[2].str()[0] - '0';
      const int which = word == "PAPER" ? 0 : word == "INK" ? 1 : word == "BORDER" ? 2 : 3;
      if (value <= (which == 3 ? 1 : 7)) found[which] = value;
    }
    set(a.PaperPalette, a.PaperColour, found[0]);
    set(a.InkPalette, a.InkColour, found[1]);
    set(a.BorderPalette, a.BorderColour, found[2]);
    a.Bright = static_cast<std::int16_t>(found[3]);
    doc_.canvas.SetPaper(colours::ScreenColour(a.PaperPalette, a.Bright));
    return;
  }
  const SpectrumShown& shown = *run;
  TakeColoursLeft(shown, a);
  // The picture's paper is as bright as the cells the last CLS left, the
  // most common attribute, when it is of this paper.
  std::array<int, 256> cells{};
  for (std::size_t i = 6144; i < shown.display.size(); ++i) ++cells[shown.display[i]];
  const auto common =
      static_cast<int>(std::max_element(cells.begin(), cells.end()) - cells.begin());
  const int paper_bright = ((common >> 3) & 7) == a.PaperColour ? (common >> 6) & 1 : a.Bright;
  doc_.canvas.SetPaper(colours::ScreenColour(a.PaperPalette, paper_bright));
  for (int y = 0; y < model::Canvas::kHeight; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; ++x) {
      if (!DisplayInk(shown.display, x, y)) continue;
      const int attribute = CellAttribute(shown.display, x, y);
      doc_.canvas.SetPixel(
          x, y,
          colours::ScreenColour(colours::SpectrumToPalette(attribute & 7), (attribute >> 6) & 1));
    }
  }
}

std::string Tramolux::TitleNow() const {
  if (last_saved_path_.empty()) return kProgramTitle;
  const bool changed = !saved_revision_ || *saved_revision_ != doc_.listing.Revision();
  return (changed ? "*" : "") + output::FileName(last_saved_path_) + " - " + kProgramTitle;
}

void Tramolux::PresentTitle() {
  const std::string title = TitleNow();
  if (window_.Caption() != title) window_.SetCaption(title);
}

}  // namespace core
