// The headless list box and drop-down list: items and one selected entry.
#pragma once

#include <string>
#include <vector>

#include "ui/headless/headless_control.h"

namespace ui::headless {

class HeadlessList final : public Basic<ui::ListControl> {
 public:
  HeadlessList(HeadlessWindow& window, const ControlSpec& spec);
  std::vector<std::string> Items() const override { return items_; }
  int SelectedIndex() const override { return selected_; }
  void SetSelectedIndex(int index) override;  // out of range: nothing selected
  std::string SelectedText() const override;
  bool SelectText(const std::string& text) override;  // exact match
  void SetItemEnabled(int index, bool enabled) override;
  bool ItemEnabled(int index) const override;

 private:
  std::vector<std::string> items_;
  std::vector<bool> enabled_;
  int selected_ = -1;
};

}  // namespace ui::headless
