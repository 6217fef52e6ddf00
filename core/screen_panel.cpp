// The screen panel's construction, controls and present: the screen and its
// border, the pointer's readout, the view's controls and the mode buttons.
#include "core/screen_panel.h"

#include <span>
#include <string>
#include <utility>

#include "colours/palette.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {

ui::ControlSpec LabelSpec(std::string name, std::string caption, std::string tooltip = "") {
  return {.kind = ui::Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip)};
}

std::vector<model::TilePosition> AllTiles() {
  std::vector<model::TilePosition> tiles;
  for (int row = 0; row < model::Canvas::kTilesDown; ++row)
    for (int column = 0; column < model::Canvas::kTilesAcross; ++column)
      tiles.push_back({column, row});
  return tiles;
}

}  // namespace

ScreenPanel::ScreenPanel(editor::PanelContext context, Session& session, Target target)
    : context_(context), session_(session), target_(std::move(target)) {
  // A fill under way ends after the row it painted last; its step is
  // finished before the edit's begins.
  context_.document.SetBeforeEdit([this] {
    if (!fill_tool_.Running()) return;
    gesture_.FillStopRequested = false;
    EndFill();
  });
}

void ScreenPanel::DeclareCommands() {
  editor::CommandRegistry& c = context_.commands;
  c.Add("view.grid", {.caption = N_("Rejilla"),
                      .run = [this] { CheckGrid_Click(); },
                      .checked = [this] { return Picture1->Grid(); }});
  // A zoom the display cannot hold is not offered (ShowZoom measures it).
  c.Add("view.zoom-in", {.caption = N_("Zoom +"),
                         .shortcut = "Ctrl+Plus",
                         .run = [this] { ZoomIn(); },
                         .enabled = [this] { return Picture1->Zoom() < largest_zoom_; }});
  c.Add("view.zoom-out", {.caption = N_("Zoom -"),
                          .shortcut = "Ctrl+Minus",
                          .run = [this] { ZoomOut(); },
                          .enabled = [this] { return Picture1->Zoom() > ui::Screen::kMinZoom; }});
  c.Add("view.template-visible", {.caption = N_("Plantilla visible"),
                                  .run = [this] { CheckTemplateVisible_Click(); },
                                  .checked = [this] { return session_.TemplateVisible; }});
}

void ScreenPanel::DeclareScreen(std::vector<ui::ControlSpec>& c) {
  c.push_back({.kind = ui::Kind::Shape,
               .name = "Shape1",
               .accessible_name = N_("Borde de la pantalla"),
               .back_colour = colours::DisplayPalette(1)});
  c.push_back(
      {.kind = ui::Kind::Screen,
       .name = "Picture1",
       .tooltip = N_(" Puedes cargar imágenes sobre la pantalla para usarlas como plantillas "),
       .accessible_name = N_("Pantalla del Spectrum"),
       .on = {.mouse_down = [this](const ui::MouseEvent& e) { Picture1_MouseDown(e); },
              .mouse_move = [this](const ui::MouseEvent& e) { Picture1_MouseMove(e); },
              .mouse_up = [this](const ui::MouseEvent& e) { Picture1_MouseUp(e); },
              .mouse_wheel = [this](const ui::MouseEvent& e) { Picture1_Wheel(e); }}});
  // FLASH: every 16 frames of the Spectrum's the flashing cells swap ink and
  // paper. It runs only while some cell of the screen flashes.
  c.push_back({.kind = ui::Kind::Timer,
               .name = "TimerFlash",
               .enabled = false,
               .interval_ms = kFlashMs,
               .on = {.timer = [this] { TimerFlash_Timer(); }}});
  c.push_back(LabelSpec("Label3", N_("xxx"),
                        N_(" Muestra valor de coordenada X en pantalla del ZX-Spectrum")));
  c.push_back(LabelSpec("Label4", N_("yyy"),
                        N_(" Muestra valor de coordenada Y en pantalla del ZX-Spectrum")));
  c.push_back(LabelSpec("Label8", N_("0"),
                        N_(" Límite inferior de coordenadas X en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label9", N_("255"),
                        N_(" Límite superior de coordenadas X en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label7", N_("0"),
                        N_(" Límite inferior de coordenadas Y en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label10", N_("175"),
                        N_(" Límite superior de coordenadas Y en pantalla ZX-Spectrum ")));
}

// The screen's zoom and cell grid, and how the template shows.
void ScreenPanel::DeclareView(std::vector<ui::ControlSpec>& c) {
  c.push_back({.kind = ui::Kind::ComboBox,
               .name = "ComboZoom",
               .tooltip = N_(" Aumento de la pantalla (Ctrl+más, Ctrl+menos) "),
               .accessible_name = N_("Zoom de la pantalla"),
               .items = {"x1", "x2", "x3", "x4"},
               .on = {.click = [this] { ComboZoom_Click(); }}});
  c.push_back(context_.commands.Bound(
      {.kind = ui::Kind::CheckBox,
       .name = "CheckGrid",
       .caption = N_("Rejilla"),
       .tooltip = N_(" Muestra las celdas de 8x8 que deciden los colores ")},
      "view.grid"));
  c.push_back(LabelSpec("LabelTemplateStrength", N_("Plantilla:")));
  c.push_back({.kind = ui::Kind::HScrollBar,
               .name = "HScrollTemplateStrength",
               .tooltip = N_(" Intensidad de la plantilla sobre el PAPER "),
               .accessible_name = N_("Intensidad de la plantilla"),
               .value = 100,
               .minimum = 0,
               .maximum = 100,
               .small_change = 5,
               .large_change = 20,
               .on = {.change = [this] { HScrollTemplateStrength_Change(); }}});
  c.push_back(LabelSpec("LabelTemplateStrengthValue", N_("100 %")));
  c.push_back(
      context_.commands.Bound({.kind = ui::Kind::CheckBox,
                               .name = "CheckTemplateVisible",
                               .caption = N_("Ver"),
                               .tooltip = N_(" Muestra u oculta la plantilla sin tocar el dibujo "),
                               .accessible_name = N_("Plantilla visible"),
                               .value = 1},
                              "view.template-visible"));
}

namespace {
// After a mode button's tooltip, which ends in a blank: the letter that
// chooses the mode.
const char* const kModeKey = N_("(tecla %1) ");
}  // namespace

void ScreenPanel::DeclareModes(std::vector<ui::ControlSpec>& c) {
  c.push_back({.kind = ui::Kind::Frame, .name = "Frame1", .caption = N_("Modos de dibujo:")});
  // The mode buttons, one an entry of the toolbox; the first starts selected.
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    c.push_back({.kind = ui::Kind::OptionButton,
                 .name = modes[mode].control,
                 .caption = modes[mode].texts.caption,
                 .tooltip = texts::Tr(modes[mode].texts.tooltip) +
                            texts::Fill(texts::Tr(kModeKey), {modes[mode].key}),
                 .container = "Frame1",
                 .column = modes[mode].column,
                 .value = mode == 0 ? 1 : 0,
                 .on = {.click = [this, mode] { ChooseMode(mode); }}});
  }
  c.push_back(LabelSpec("Label34", N_("Modos artísticos:"),
                        N_(" Use estos modos lo mínimo posible o en pantallas de carga. El código "
                           "resultante puede ser excesivo. ")));
  c.back().container = "Frame1";
  c.push_back({.kind = ui::Kind::CommandButton,
               .name = "Command43",
               .caption = N_("x"),
               .tooltip = N_(" Pulse para finalizar el trazado de líneas conectadas en modo DRAW "),
               .accessible_name = N_("Terminar DRAW"),
               .container = "Frame1",
               .back_colour = ui::Rgb{255, 0, 0},
               .fore_colour = ui::Rgb{255, 255, 255},
               .on = {.click = [this] { Command43_Click(); }}});
  // At start the PLOT text stands with ten leading blanks instead of five.
  c.push_back(
      LabelSpec("Label28", std::string(5, ' ') + texts::Tr(draw::Toolbox().front().texts.help)));
}

void ScreenPanel::Bind(ui::Window& window) {
  Picture1 = &window.Get<ui::ScreenControl>("Picture1");
  screen_ = &Picture1->Surface();
  Shape1 = &window.Get<ui::Shape>("Shape1");
  Label3 = &window.Get<ui::Label>("Label3");
  Label4 = &window.Get<ui::Label>("Label4");
  ComboZoom = &window.Get<ui::ListControl>("ComboZoom");
  HScrollTemplateStrength = &window.Get<ui::ScrollBar>("HScrollTemplateStrength");
  LabelTemplateStrengthValue = &window.Get<ui::Label>("LabelTemplateStrengthValue");
  for (const draw::ToolEntry& entry : draw::Toolbox()) {
    mode_buttons_.push_back(&window.Get<ui::OptionButton>(entry.control));
  }
  Label28 = &window.Get<ui::Label>("Label28");
  HScroll1 = &window.Get<ui::ScrollBar>("HScroll1");
  HScroll2 = &window.Get<ui::ScrollBar>("HScroll2");
  Label35 = &window.Get<ui::Label>("Label35");
  Label37 = &window.Get<ui::Label>("Label37");
  TimerFill = &window.Get<ui::Timer>("TimerFill");
  TimerFlash = &window.Get<ui::Timer>("TimerFlash");
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    for (std::size_t index = 0; index < modes[mode].settings.size(); ++index) {
      const std::string name = modes[mode].settings[index].control;
      setting_bars_.push_back(
          {mode, index, &window.Get<ui::ScrollBar>(name), &window.Get<ui::Label>(name + "Value")});
    }
  }
}

void ScreenPanel::Form_Load() {
  ComboZoom->SetSelectedIndex(Picture1->Zoom() - ui::Screen::kMinZoom);
  gesture_.FillStopRequested = false;
}

// The screen and its border: the Spectrum's while the screen shows its
// frame, else the document's.
void ScreenPanel::Present(const model::Drawing& now, const model::Drawing& /*shown*/) {
  PresentScreen();
  if (!spectrum_frame_shown_) {
    Shape1->SetFillColour(colours::DisplayPalette(now.attributes.BorderPalette));
  }
}

// The Spectrum's frame while the Spectrum view gives one (it asks for the
// run of every change of the listing and waits for it as set), else the
// editor's picture.
void ScreenPanel::PresentScreen() {
  const model::Drawing& doc = Doc();
  const TemplateView view = ShownTemplateView();
  if (view != frame_template_view_) {
    frame_template_view_ = view;
    frame_.clear();
    spectrum_frame_shown_ = false;
  }
  const SpectrumBinding::Picture spectrum = target_.spectrum_picture();
  if (spectrum.run != nullptr) {
    if (!spectrum_frame_shown_ || spectrum_frame_of_ != spectrum.taken ||
        spectrum_frame_template_ != doc.canvas.Template() ||
        context_.document.Shown().canvas.Paper() != doc.canvas.Paper() ||
        flash_phase_shown_ != flash_second_phase_) {
      screen_->ShowFrame(
          SpectrumFrame(spectrum.run->display, doc.canvas, view, flash_second_phase_),
          doc.canvas.Paper());
      spectrum_frame_of_ = spectrum.taken;
      spectrum_frame_template_ = doc.canvas.Template();
      flash_phase_shown_ = flash_second_phase_;
    }
    PresentFlashTimer(DisplayFlashes(spectrum.run->display));
    Shape1->SetFillColour(
        colours::DisplayPalette(colours::SpectrumToPalette(spectrum.run->border)));
    spectrum_frame_shown_ = true;
    frame_.clear();  // the editor's picture is written whole next time
    return;
  }
  spectrum_frame_shown_ = false;
  // The editor's picture: the tiles that changed since it was shown.
  const std::vector<model::TilePosition> tiles =
      model::Canvas::DifferingTiles(context_.document.Shown().canvas, doc.canvas);
  if (!tiles.empty() || frame_.empty() || flash_phase_shown_ != flash_second_phase_) {
    if (frame_.empty() ||
        tiles.size() * 4 > model::Canvas::kTilesAcross * model::Canvas::kTilesDown) {
      doc.canvas.CopyTo(frame_);
      if (!view.AsDrawn()) ApplyTemplateView(doc.canvas, view, AllTiles(), frame_);
    } else {
      for (const model::TilePosition tile : tiles) doc.canvas.CopyTileTo(tile, frame_);
      ApplyTemplateView(doc.canvas, view, tiles, frame_);
    }
    if (flash_second_phase_) {
      // frame_ stays the first phase; the flashing cells swap in a copy.
      std::vector<ui::Rgb> flashed = frame_;
      for (int row = 0; row < model::Canvas::kTilesDown; ++row) {
        for (int column = 0; column < model::Canvas::kTilesAcross; ++column) {
          if (doc.canvas.TileFlash({column, row})) {
            doc.canvas.CopyFlashedTileTo({column, row}, flashed);
          }
        }
      }
      screen_->ShowFrame(flashed, doc.canvas.Paper());
    } else {
      screen_->ShowFrame(frame_, doc.canvas.Paper());
    }
    flash_phase_shown_ = flash_second_phase_;
  }
  PresentFlashTimer(doc.canvas.AnyFlash());
}

// A tick swaps the phase the flashing cells show.
void ScreenPanel::TimerFlash_Timer() {
  flash_second_phase_ = !flash_second_phase_;
  PresentScreen();
}

// While nothing flashes the timer stands, and the next flash starts in its
// first phase (with nothing flashing, both phases show the same).
void ScreenPanel::PresentFlashTimer(bool flashing) {
  if (!flashing) {
    flash_second_phase_ = false;
    flash_phase_shown_ = false;
  }
  if (TimerFlash->Enabled() != flashing) TimerFlash->SetEnabled(flashing);
}

void ScreenPanel::Inform(const std::string& title, const std::string& text) {
  session_.DialogResult =
      context_.platform.MessageBox(text, title, ui::Buttons::Ok, ui::Icon::Information);
}

double ScreenPanel::Random() {
  return context_.platform.Random();
}

}  // namespace core
