// The controls of the fills and the airbrush: STOP, the timer that runs a
// fill's rows, and the airbrush's aperture and density bars with their labels.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "core/screen_panel.h"
#include "texts/marker.h"

namespace core {

namespace {

// Shared by the bar's name and its number. The range is written out here, so it must change with
// the bar's limits below.
const char* const kApertureTip = N_(" Valor de apertura del aerógrafo (valores 2-26) ");
const char* const kDensityTip = N_(" Densidad del aerógrafo (Valores 2-48) ");

ui::ControlSpec ModeLabel(std::string name, std::string caption, std::string tooltip) {
  return {.kind = ui::Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip),
          .container = "Frame1"};
}

// An airbrush bar: 2 up to `maximum`, starting at 10; an arrow moves it by 2,
// a click in the track by 4.
ui::ControlSpec SprayBar(std::string name, std::string spoken, int maximum,
                         std::function<void()> change) {
  // Designated initializers must follow the order in which ControlSpec declares its fields.
  return {.kind = ui::Kind::HScrollBar,
          .name = std::move(name),
          .accessible_name = std::move(spoken),
          .container = "Frame1",
          .value = 10,
          .minimum = 2,
          .maximum = maximum,
          .small_change = 2,
          .large_change = 4,
          .on = {.change = std::move(change)}};
}

}  // namespace

void ScreenPanel::DeclareFillsAndAirbrush(std::vector<ui::ControlSpec>& c) {
  c.push_back({.kind = ui::Kind::CommandButton,
               .name = "Command37",
               .caption = N_("STOP"),
               .tooltip = N_("STOP: detiene proceso de relleno en curso ... "),
               .container = "Frame1",
               .on = {.click = [this] { Command37_Click(); }}});
  c.push_back(ModeLabel("Label36", N_("Radio:"), kApertureTip));
  c.push_back(SprayBar("HScroll1", N_("Radio del aerógrafo"), 26, [this] { HScroll1_Change(); }));
  c.push_back(ModeLabel("Label35", N_("10"), kApertureTip));
  c.push_back(ModeLabel("Label38", N_("Dens.:"), kDensityTip));
  c.push_back(
      SprayBar("HScroll2", N_("Densidad del aerógrafo"), 48, [this] { HScroll2_Change(); }));
  c.push_back(ModeLabel("Label37", N_("10"), kDensityTip));
  DeclareToolSettings(c);
  // Paints the next row of a fill whenever the window has nothing else to do.
  c.push_back({.kind = ui::Kind::Timer,
               .name = "TimerFill",
               .enabled = false,
               .idle = true,
               .on = {.timer = [this] { TimerFill_Timer(); }}});
}

// The modes' own bars (draw::ToolEntry::settings), each with its label
// before it and its value after it: NAME, NAMELabel and NAMEValue.
void ScreenPanel::DeclareToolSettings(std::vector<ui::ControlSpec>& c) {
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    for (std::size_t index = 0; index < modes[mode].settings.size(); ++index) {
      const draw::ToolSetting& setting = modes[mode].settings[index];
      const std::string name = setting.control;
      c.push_back(ModeLabel(name + "Label", setting.label, setting.tooltip));
      c.push_back({.kind = ui::Kind::HScrollBar,
                   .name = name,
                   .tooltip = setting.tooltip,
                   .accessible_name = setting.spoken,
                   .container = "Frame1",
                   .value = setting.value,
                   .minimum = setting.minimum,
                   .maximum = setting.maximum,
                   .small_change = setting.small_change,
                   .large_change = setting.large_change,
                   .on = {.change = [this, mode, index] { ToolSetting_Change(mode, index); }}});
      c.push_back(ModeLabel(name + "Value", tools_[mode].SettingText(index, setting.value),
                            setting.tooltip));
    }
  }
}

void ScreenPanel::Picture1_Wheel(const ui::MouseEvent& event) {
  for (const ToolSettingBar& bar : setting_bars_) {
    if (bar.index != 0 || mode_buttons_[bar.mode]->Value() == 0) continue;
    const int step = draw::Toolbox()[bar.mode].settings[0].small_change;
    bar.bar->SetValue(bar.bar->Value() + event.notches * step);
    ToolSetting_Change(bar.mode, 0);
    // While the stroke's button is held, its preview follows.
    if (stroke_held_) Picture1_MouseMove(event);
    return;
  }
}

void ScreenPanel::ToolSetting_Change(std::size_t mode, std::size_t index) {
  for (const ToolSettingBar& bar : setting_bars_) {
    if (bar.mode != mode || bar.index != index) continue;
    const int value = bar.bar->Value();
    tools_[mode].Set(index, value);
    bar.value->SetCaption(tools_[mode].SettingText(index, value));
  }
}

}  // namespace core
