// The contract suite of the ui interface: every case runs once on each
// platform, through a driver that acts as the user does there. A later
// addition to the interface adds its cases here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/contract/headless_driver.h"
#include "ui/contract/qt_driver.h"

namespace ui::contract {

using Log = std::vector<std::string>;

template <class D>
class Contract : public ::testing::Test {
 public:
  // A control whose handlers (those its kind has on every platform) write
  // "Name.event" to the log; mouse events add the buttons and position.
  ControlSpec Logged(Kind kind, const std::string& name) {
    ControlSpec spec{.kind = kind, .name = name};
    const auto note = [this, name](const char* event) {
      return [this, name, event] { log.push_back(name + "." + event); };
    };
    const auto mouse = [this, name](const char* event) {
      return [this, name, event](const MouseEvent& e) {
        log.push_back(name + "." + event + " " + std::to_string(e.button) + " " +
                      std::to_string(static_cast<int>(e.x)) + " " +
                      std::to_string(static_cast<int>(e.y)));
      };
    };
    const bool clicks = kind != Kind::TextBox && kind != Kind::Screen && kind != Kind::Timer &&
                        kind != Kind::HScrollBar && kind != Kind::ProgressBar;
    if (clicks) spec.on.click = note("click");
    if (kind == Kind::Label || kind == Kind::Picture || kind == Kind::ListBox ||
        kind == Kind::FileList) {
      spec.on.dbl_click = note("dblclick");
    }
    if (kind == Kind::TextBox || kind == Kind::HScrollBar) spec.on.change = note("change");
    spec.on.got_focus = note("got");
    spec.on.lost_focus = note("lost");
    if (kind == Kind::Timer) spec.on.timer = note("timer");
    if (kind == Kind::Screen) {
      spec.on.mouse_down = mouse("down");
      spec.on.mouse_move = mouse("move");
      spec.on.mouse_up = mouse("up");
    }
    return spec;
  }

  Window& Open(std::vector<ControlSpec> controls, const std::string& name = "Main") {
    return driver.Open({.name = name, .caption = name, .controls = std::move(controls)});
  }

  D platform_driver;
  Driver& driver = platform_driver;  // through the interface, with its defaults
  Log log;
};

struct DriverNames {
  template <class D>
  static std::string GetName(int) {
    return D::kName;
  }
};

using Drivers = ::testing::Types<HeadlessDriver, QtDriver>;

}  // namespace ui::contract
