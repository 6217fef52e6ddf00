// List box and drop-down list. The user's choice runs the click handler;
// a selection made by the logic runs nothing.
#pragma once

#include <QComboBox>
#include <QListWidget>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtListBox : public QtControl<ListControl> {
 public:
  QtListBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return SelectedText(); }
  void SetCaption(const std::string& caption) override { SelectText(caption); }
  std::vector<std::string> Items() const override;
  int SelectedIndex() const override;
  void SetSelectedIndex(int index) override;
  std::string SelectedText() const override;
  bool SelectText(const std::string& text) override;
  void SetItemEnabled(int index, bool enabled) override;
  bool ItemEnabled(int index) const override;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  QListWidget* list_;
  bool setting_ = false;
};

class QtComboBox : public QtControl<ListControl> {
 public:
  QtComboBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return SelectedText(); }
  void SetCaption(const std::string& caption) override { SelectText(caption); }
  std::vector<std::string> Items() const override;
  int SelectedIndex() const override;
  void SetSelectedIndex(int index) override;
  std::string SelectedText() const override;
  bool SelectText(const std::string& text) override;
  void SetItemEnabled(int index, bool enabled) override;
  bool ItemEnabled(int index) const override;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  QComboBox* combo_;
};

}  // namespace ui::qt
