// The screen panel: the simulated screen (Picture1) with its border
// (Shape1), the pointer's readout, the drawing-mode buttons and their help
// line, the tools of draw/ and the gesture they share, the fills as a job
// stepped by the idle timer (STOP ends them), the airbrush's bars and the
// modes' own (the arc's angle), the
// stroke's preview, and the screen's zoom, grid and template view. It writes
// the screen: the editor's picture, or the Spectrum's frame when the
// Spectrum view gives one, with FLASH's two phases from its timer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/spectrum_binding.h"
#include "core/template_view.h"
#include "draw/fill_tool.h"
#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/spray_tool.h"
#include "draw/toolbox.h"
#include "editor/panel_context.h"
#include "editor/presenter.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/screen.h"

namespace core {

class ScreenPanel : public editor::Presenter, private draw::Host {
 public:
  // What it needs of the rest of the window.
  struct Target {
    // The Spectrum's run to show instead of the editor's picture.
    std::function<SpectrumBinding::Picture()> spectrum_picture;
    // Whether a spray's dots are the Spectrum's, and their runs.
    std::function<bool()> spectrum_runs;
    std::function<std::optional<SpectrumResults>(const std::vector<model::Listing>&,
                                                 std::function<void(const SpectrumResults&)>)>
        spectrum_runs_of;
    std::function<void()> keep_view;  // the view's settings kept
    // A stroke wrote: the listing takes the focus, and its end is shown.
  };
  ScreenPanel(editor::PanelContext context, Session& session, Target target);

  // Its commands: the grid's and the template's ticks, the zoom keys.
  void DeclareCommands();
  // Its controls, in the window's order: the screen with its border and
  // readout; the zoom, grid and template view; the mode buttons; the fills'
  // and the airbrush's controls.
  void DeclareScreen(std::vector<ui::ControlSpec>& c);
  void DeclareView(std::vector<ui::ControlSpec>& c);
  void DeclareModes(std::vector<ui::ControlSpec>& c);
  void DeclareFillsAndAirbrush(std::vector<ui::ControlSpec>& c);
  // The window's letter keys: each toolbox key chooses its mode, as a click
  // on its button does.
  std::vector<ui::Shortcut> ModeKeys();
  void Bind(ui::Window& window);
  // The screen's changed tiles (or the Spectrum's frame) and the border.
  void Present(const model::Drawing& now, const model::Drawing& shown) override;
  // At the window's Form_Load: the zoom selector shows the screen's zoom,
  // and no STOP is pending.
  void Form_Load();

  draw::Gesture& Gesture() { return gesture_; }
  const draw::Gesture& Gesture() const { return gesture_; }

  // The screen's zoom and grid, and how the template shows (core/screen_view.cpp).
  void ComboZoom_Click();
  void SetZoom(int factor);   // kept within 1..LargestZoom(); the selector follows
  void ShowZoom(int factor);  // SetZoom without keeping the setting
  int LargestZoom() const;
  int Zoom() const { return Picture1->Zoom(); }
  bool Grid() const { return Picture1->Grid(); }
  void ShowGrid(bool on) { Picture1->SetGrid(on); }  // the box and entry follow at Present
  void ZoomIn();                                     // Ctrl+plus
  void ZoomOut();                                    // Ctrl+minus
  void Form_Resize();                                // the factor that fits the window's new size
  void CheckGrid_Click();
  void HScrollTemplateStrength_Change();
  void CheckTemplateVisible_Click();

  // A mode button: entry `mode` of draw::Toolbox() was chosen.
  void ChooseMode(std::size_t mode);
  // A mode key: the entry after the selected one among those with the key,
  // or the first of them, is chosen when its button takes clicks.
  void PressModeKey(const std::string& key);
  // Finishes the DRAW chain (the red "x" button).
  void Command43_Click();

  // The fills (core/fills.cpp): the press paints a fill's first row, the
  // timer the others, one a tick, between the user's input.
  void TimerFill_Timer();
  bool FillRunning() const { return fill_tool_.Running(); }
  void Command37_Click();  // STOP: ends the running fill after its current row
  void EndFillOnClose();
  // The airbrush (core/airbrush.cpp).
  void HScroll1_Change();  // aperture
  void HScroll2_Change();  // density
  // A mode's own bar moved: its tool takes the value, the label beside it shows it.
  void ToolSetting_Change(std::size_t mode, std::size_t index);

  // FLASH's timer: the flashing cells' other phase, every kFlashMs.
  static constexpr int kFlashMs = 320;  // 16 frames of 50 a second
  void TimerFlash_Timer();
  bool FlashSecondPhase() const { return flash_second_phase_; }

  // The screen.
  void Picture1_MouseDown(const ui::MouseEvent& event);
  void Picture1_MouseMove(const ui::MouseEvent& event);
  void Picture1_MouseUp(const ui::MouseEvent& event);
  // How the template shows behind the drawing (strength, visible).
  TemplateView ShownTemplateView() const;
  // The wheel moves the selected mode's first bar of its own (the arc's
  // angle) by a small step a notch, away from the user upwards.
  void Picture1_Wheel(const ui::MouseEvent& event);

 private:
  model::Drawing& Doc() { return context_.document.Document(); }
  void Edit(const std::string& label, const std::function<void()>& work,
            model::Merge merge = model::Merge::kNone) {
    context_.document.Edit(label, work, merge);
  }
  void PresentScreen();
  void PresentFlashTimer(bool flashing);  // runs the timer while something flashes
  void ShowPointerPosition(float x, float y);
  // What a press and a release do in the selected mode, in whole screen
  // pixels (the fills and the airbrush do all their work on the press).
  void Press(float x, float y);
  void Release(float x, float y);
  // The selected mode's tool; nullptr while no mode button is selected.
  draw::Tool* SelectedTool();
  // While a stroke's button is held: the figure its release would draw, in
  // the screen's preview layer (never in the document); cleared off the
  // screen and at the release.
  void ShowStrokePreview(const ui::MouseEvent& event, float x, float y);
  void FinishChain();
  void DeclareToolSettings(std::vector<ui::ControlSpec>& c);
  void StopFill();
  void EndFill();  // after the row painted last; the fill's step takes the rows

  // What the tools ask of the window.
  void Inform(const std::string& title, const std::string& text) override;
  double Random() override;
  void FocusListing() override { context_.document.FocusListing(); }
  void RevealListingEnd() override { context_.document.RevealListingEnd(); }
  void FillPress(float x, float y, int step) override;
  void SprayPress(float x, float y) override;

  editor::PanelContext context_;
  Session& session_;
  Target target_;
  // The drawing tools (draw/), one a mode; the fills and the airbrush have
  // their own tools, run here.
  draw::Gesture gesture_;
  draw::Tools tools_{gesture_};
  draw::FillTool fill_tool_{gesture_};
  draw::SprayTool spray_tool_{gesture_};
  bool stroke_held_ = false;    // a press on the screen awaits its release
  bool press_ignored_ = false;  // a press during a fill: its release is ignored too
  std::chrono::steady_clock::time_point fill_shown_{};  // when a fill last showed its rows
  int largest_zoom_ = ui::Screen::kMaxZoom;  // the largest the display holds, as last measured

  // What the screen shows.
  std::vector<ui::Rgb> frame_;           // the screen's colours, as Present last wrote them
  TemplateView frame_template_view_;     // the view the screen's frame was written in
  bool spectrum_frame_shown_ = false;    // the screen shows the Spectrum's frame
  std::uint64_t spectrum_frame_of_ = 0;  // the Spectrum's result it shows
  std::shared_ptr<const ui::Image> spectrum_frame_template_;  // and the template under it
  bool flash_second_phase_ = false;  // the flashing cells show ink and paper swapped
  bool flash_phase_shown_ = false;   // the phase the screen's frame was written in

  // The controls, found by name once the window is built.
  ui::ScreenControl* Picture1 = nullptr;
  ui::Screen* screen_ = nullptr;
  ui::Shape* Shape1 = nullptr;
  ui::Label* Label3 = nullptr;  // the pointer's X
  ui::Label* Label4 = nullptr;  // and Y
  ui::ListControl* ComboZoom = nullptr;
  ui::ScrollBar* HScrollTemplateStrength = nullptr;
  ui::Label* LabelTemplateStrengthValue = nullptr;
  std::vector<ui::OptionButton*> mode_buttons_;  // in the toolbox's order
  ui::Label* Label28 = nullptr;                  // the mode's help text
  ui::ScrollBar* HScroll1 = nullptr;
  ui::ScrollBar* HScroll2 = nullptr;
  ui::Label* Label35 = nullptr;
  ui::Label* Label37 = nullptr;
  ui::Timer* TimerFill = nullptr;
  ui::Timer* TimerFlash = nullptr;
  // The modes' own bars: entry `mode` of the toolbox, its setting `index`.
  struct ToolSettingBar {
    std::size_t mode, index;
    ui::ScrollBar* bar;
    ui::Label* value;
  };
  std::vector<ToolSettingBar> setting_bars_;
};

}  // namespace core
