// The main window's open button and the opening of a listing file: the
// listings, the generator's counters, the colours and the picture as the
// program leaves them.
#include "input/open_listing.h"

#include <algorithm>
#include <array>
#include <memory>
#include <regex>
#include <utility>

#include "converter/files.h"
#include "converter/listing_reader.h"
#include "draw/spray_tool.h"
#include "files/file_reason.h"
#include "files/listing_file.h"
#include "files/listing_reading.h"
#include "files/save_report.h"
#include "input/formopenlisting.h"
#include "model/palette.h"
#include "spectrum/display.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace input {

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
  if (!content.error.empty()) return UnreadableReason(content.check) + ".";
  bytes = std::move(content.bytes);
  return "";
}

// Whether the display's pixel at (x, y) from the top is ink.
bool DisplayInk(const std::array<std::uint8_t, 6912>& display, int x, int y) {
  return (display[spectrum::BitmapOffset(x, y)] & (0x80 >> (x & 7))) != 0;
}

// The attribute of the cell that holds the display's pixel at (x, y).
int CellAttribute(const std::array<std::uint8_t, 6912>& display, int x, int y) {
  return display[6144 + (y / 8) * 32 + x / 8];
}

}  // namespace

// A listing file read and found good, waiting to be opened.
struct ListingOpener::OpenedListing {
  ReadListingFile read;
  std::string path;
  model::Listing listing;  // its two parts
};

ListingOpener::ListingOpener(editor::PanelContext context, Target target)
    : context_(context), target_(std::move(target)) {}

ListingOpener::~ListingOpener() = default;

void ListingOpener::DeclareCommands() {
  context_.commands.Add("file.open-listing", {.caption = N_("Abrir listado…"),
                                              .shortcut = "Ctrl+O",
                                              .run = [this] { CommandOpenListing_Click(); }});
}

void ListingOpener::Declare(std::vector<ui::ControlSpec>& c) {
  c.push_back(
      context_.commands.Bound({.kind = ui::Kind::CommandButton,
                               .name = "CommandOpenListing",
                               .tooltip = N_(" Abre un listado .asc para seguir dibujando "),
                               .accessible_name = N_("Abrir listado"),
                               .picture = "open-listing"},
                              "file.open-listing"));
}

void ListingOpener::CommandOpenListing_Click() {
  if (target_.may_open([this] { ShowListingPicker(); })) ShowListingPicker();
}

void ListingOpener::ShowListingPicker() {
  if (!formopenlisting_) {
    formopenlisting_ = std::make_shared<Formopenlisting>(
        context_.platform, Formopenlisting::Target{.open = [this](const std::string& path) {
          return OpenListing(path);
        }});
  }
  formopenlisting_->ShowModal();
}

bool ListingOpener::OpenListing(const std::string& path) {
  std::string bytes;
  std::string problem = ReadFile(path, bytes);
  ReadListingFile read;
  if (problem.empty()) {
    read = SplitListingFile(bytes);
    problem = read.problem;
  }
  if (problem.empty()) {
    const converter::ReadResult converted = converter::ReadListing(bytes);
    if (converted.problem.kind != converter::ProblemKind::kNone) {
      problem = output::ProblemReason(converted.problem);
    }
  }
  if (!problem.empty()) {
    target_.answered(context_.platform.MessageBox(RefusedMessage(path, problem), kWarningTitle,
                                                  ui::Buttons::Ok, ui::Icon::Exclamation));
    return false;
  }
  // Without a Spectrum the file opens at once; with one, once the program
  // ran (the colours and the picture are what it leaves), in the background
  // when that takes a while. A later open (or a reset) takes its place.
  CancelPendingOpen();
  auto opened = std::make_shared<OpenedListing>(OpenedListing{read, path, {}});
  opened->listing.Append(model::ListingPart::kMain, read.main);
  opened->listing.Append(model::ListingPart::kSubroutines, read.subroutines);
  if (!target_.has_spectrum()) {
    FinishOpen(opened, nullptr);
    return true;
  }
  // The program runs under the name its tape will carry, as the view shows
  // it once the file is open.
  std::uint64_t id = 0;
  const std::optional<ProgramLeft> run = target_.run(
      opened->listing, output::TapeNameFor(path),
      [this, opened](const ProgramLeft& later) {
        pending_open_.reset();
        FinishOpen(opened, &later);
      },
      &id);
  if (run) {
    FinishOpen(opened, &*run);
  } else {
    pending_open_ = id;
    target_.status(texts::Fill(texts::Tr("Abriendo %1…"), {output::FileName(path)}));
    context_.document.Present();
  }
  return true;
}

void ListingOpener::CancelPendingOpen() {
  if (!pending_open_) return;
  target_.cancel_run(*pending_open_);
  pending_open_.reset();
}

void ListingOpener::NoteSaved(const std::string& path) {
  if (!opened_path_.empty()) opened_path_ = path;
}

void ListingOpener::Forget() {
  CancelPendingOpen();
  opened_path_.clear();
}

void ListingOpener::FinishOpen(const std::shared_ptr<const OpenedListing>& opened,
                               const ProgramLeft* left) {
  // The work may wait for a fill's row to end (Edit queues it): it keeps
  // what it needs, and the opened file's bookkeeping goes with it.
  std::optional<ProgramLeft> run;
  if (left != nullptr) run = *left;
  context_.document.Edit("Abrir listado", [this, opened, run] {
    model::Drawing& doc = context_.document.Document();
    const ReadListingFile& read = opened->read;
    const std::string& path = opened->path;
    doc.code_generation = true;
    doc.listing = opened->listing;
    // No line is left open: the next stroke starts one after the last.
    model::Generator& g = doc.generator;
    const std::optional<double> last = HighestLineNumber(read.main);
    doc.generator.LineNumber = last ? *last + doc.generator.LineIncrement : target_.start_line();
    g.last_started.reset();
    g.open = {};
    doc.generator.ChainState = 0;
    doc.generator.ChainLineWrapped = false;
    doc.generator.LineModeSegments = 0;
    doc.generator.FillSegmentsOnLine = 0;
    g.fill_line_segments = 0;
    const std::optional<double> spray = LineWithStatements(read.subroutines, draw::kSprayRoutine);
    doc.generator.SprayRoutineWritten = spray.has_value();
    doc.generator.SprayRoutineLine = spray.value_or(0);
    const std::optional<double> last_subroutine = HighestLineNumber(read.subroutines);
    doc.generator.SubLineNumber = spray             ? *spray + doc.generator.LineIncrement
                                  : last_subroutine ? *last_subroutine + doc.generator.LineIncrement
                                                    : target_.subroutine_start();
    doc.canvas.ClearTemplate();
    RestoreColours(doc, run ? &*run : nullptr);
    doc.uncoded_ink = false;
    // The picture is the program's: a header needs no CLS of its own.
    g.listing_erasures = doc.canvas.Erasures();
    opened_path_ = path;
    target_.opened(path);
    target_.status(texts::Fill(texts::Tr("Abierto %1"), {output::FileName(path)}));
  });
  target_.present_title();
}

// The colours as the program leaves them and the picture it draws, from the
// Spectrum's run; without a Spectrum, the last colour statements of the
// listing and no picture.
void ListingOpener::RestoreColours(model::Drawing& drawing, const ProgramLeft* run) {
  model::Attributes& a = drawing.attributes;
  const auto set = [](std::int16_t& palette, std::int16_t& colour, int spectrum_colour) {
    colour = static_cast<std::int16_t>(spectrum_colour);
    palette = static_cast<std::int16_t>(model::SpectrumToPalette(spectrum_colour));
  };
  if (run == nullptr) {
    int found[4] = {a.PaperColour, a.InkColour, a.BorderColour, a.Bright};
    static const std::regex kColour("(PAPER|INK|BORDER|BRIGHT) *([0-9])");
    const std::string text = drawing.listing.Text(model::ListingPart::kMain);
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
    drawing.canvas.SetPaper(model::ScreenColour(a.PaperPalette, a.Bright));
    return;
  }
  const ProgramLeft& shown = *run;
  a = shown.colours;
  // The picture's paper is as bright as the cells the last CLS left, the
  // most common attribute, when it is of this paper.
  std::array<int, 256> cells{};
  for (std::size_t i = 6144; i < shown.display.size(); ++i) ++cells[shown.display[i]];
  const auto common =
      static_cast<int>(std::max_element(cells.begin(), cells.end()) - cells.begin());
  const int paper_bright = ((common >> 3) & 7) == a.PaperColour ? (common >> 6) & 1 : a.Bright;
  drawing.canvas.SetPaper(model::ScreenColour(a.PaperPalette, paper_bright));
  for (int y = 0; y < model::Canvas::kHeight; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; ++x) {
      if (!DisplayInk(shown.display, x, y)) continue;
      const int attribute = CellAttribute(shown.display, x, y);
      drawing.canvas.SetPixel(
          x, y, model::ScreenColour(model::SpectrumToPalette(attribute & 7), (attribute >> 6) & 1));
    }
  }
  // The cells the program left flashing flash in the picture too.
  for (int row = 0; row < model::Canvas::kTilesDown; ++row) {
    for (int column = 0; column < model::Canvas::kTilesAcross; ++column) {
      const int attribute = CellAttribute(shown.display, column * 8, row * 8);
      if ((attribute & 0x80) == 0) continue;
      drawing.canvas.SetTileFlash(
          {column, row}, true,
          model::ScreenColour(model::SpectrumToPalette(attribute & 7), (attribute >> 6) & 1));
    }
  }
  drawing.generator.listing_flash = a.Flash == 1;
}

}  // namespace input
