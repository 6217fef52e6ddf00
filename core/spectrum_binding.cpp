// The Spectrum view in the window: after every change of the listing the
// program runs on the embedded Spectrum, and while code generation is on
// (and the box is ticked) the screen and its border show what it left; the
// status area shows its report.
#include "colours/palette.h"
#include "core/tramolux.h"

namespace core {

namespace {
constexpr ui::Rgb kWarningRed{192, 0, 0};
constexpr ui::Rgb kPlainText{0, 0, 0};
const char* const kViewOffTip =
    " La vista Spectrum se usa mientras se genera código BASIC: active \"Generar código BASIC\" ";
const char* const kViewTip =
    " Muestra la pantalla como la deja el programa en un Spectrum 48K: colores por celda de 8x8, "
    "choques de atributos y los puntos del aerógrafo ";
}  // namespace

void Tramolux::SetSpectrum(std::unique_ptr<SpectrumRunner> spectrum) {
  spectrum_ = std::move(spectrum);
  spectrum_revision_.reset();
  spectrum_shown_.reset();
  Present();
}

bool Tramolux::SpectrumViewShown() const {
  return spectrum_ != nullptr && doc_.code_generation && CheckSpectrumView.Value() == 1;
}

void Tramolux::CheckSpectrumView_Click() {
  Present();
}

// The program runs again only when the listing changed since it last ran.
const SpectrumShown& Tramolux::RunSpectrum() {
  if (!spectrum_shown_ || spectrum_revision_ != doc_.listing.Revision()) {
    spectrum_shown_ = spectrum_->Run(WholeProgramText());
    spectrum_revision_ = doc_.listing.Revision();
  }
  return *spectrum_shown_;
}

void Tramolux::PresentScreen() {
  const bool spectrum = SpectrumViewShown();
  if (spectrum) RunSpectrum();
  if (spectrum && spectrum_shown_) {
    screen_.ShowFrame(SpectrumFrame(spectrum_shown_->display, doc_.canvas), doc_.canvas.Paper());
    Shape1.SetFillColour(
        colours::DisplayPalette(colours::SpectrumToPalette(spectrum_shown_->border)));
    spectrum_frame_shown_ = true;
    frame_.clear();  // the editor's picture is written whole next time
    return;
  }
  spectrum_frame_shown_ = false;
  // The editor's picture: the tiles that changed since it was shown.
  const std::vector<model::TilePosition> tiles =
      model::Canvas::DifferingTiles(shown_.canvas, doc_.canvas);
  if (!tiles.empty() || frame_.empty()) {
    if (frame_.empty() ||
        tiles.size() * 4 > model::Canvas::kTilesAcross * model::Canvas::kTilesDown) {
      doc_.canvas.CopyTo(frame_);
    } else {
      for (const model::TilePosition tile : tiles) doc_.canvas.CopyTileTo(tile, frame_);
    }
    screen_.ShowFrame(frame_, doc_.canvas.Paper());
  }
}

// The report of the program as it stands; an error is red. The box is
// greyed while the view cannot apply, keeping the user's choice.
void Tramolux::PresentSpectrumReport() {
  const bool enabled = spectrum_ != nullptr && doc_.code_generation;
  if (CheckSpectrumView.Enabled() != enabled) {
    CheckSpectrumView.SetEnabled(enabled);
    CheckSpectrumView.SetToolTip(enabled ? kViewTip : kViewOffTip);
  }
  std::string text;
  bool error = false;
  if (spectrum_ && spectrum_shown_ && doc_.code_generation) {
    text = "Spectrum: " + spectrum_shown_->report + " · " + spectrum_->RomName();
    error = !spectrum_shown_->normal_end;
  }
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
