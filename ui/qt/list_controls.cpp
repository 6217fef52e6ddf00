#include "ui/qt/list_controls.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace ui::qt {

QtListBox::QtListBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QListWidget(parent), focus), list_(static_cast<QListWidget*>(widget_)) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const std::string& item : spec.items) list_->addItem(ToQString(item));
  list_->setCurrentRow(-1);
  // Mouse and keyboard both move the selection; either is the user's choice.
  QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] {
    if (!setting_ && SelectedIndex() >= 0) Run(on_.click);
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, [this] { Run(on_.dbl_click); });
  ApplyStartColours();
}

std::vector<std::string> QtListBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < list_->count(); ++i) items.push_back(ToStd(list_->item(i)->text()));
  return items;
}

int QtListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void QtListBox::SetSelectedIndex(int index) {
  setting_ = true;
  if (index < 0 || index >= list_->count()) {
    list_->clearSelection();
    list_->setCurrentRow(-1);
  } else {
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(index));
  }
  setting_ = false;
}

std::string QtListBox::SelectedText() const {
  const int index = SelectedIndex();
  return index < 0 ? std::string() : ToStd(list_->item(index)->text());
}

bool QtListBox::SelectText(const std::string& text) {
  const QList<QListWidgetItem*> found = list_->findItems(ToQString(text), Qt::MatchExactly);
  if (found.isEmpty()) return false;
  SetSelectedIndex(list_->row(found.front()));
  return true;
}

void QtListBox::SetItemEnabled(int index, bool enabled) {
  QListWidgetItem* item = list_->item(index);
  if (item == nullptr) return;
  item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}

bool QtListBox::ItemEnabled(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item != nullptr && (item->flags() & Qt::ItemIsEnabled) != 0;
}

QtComboBox::QtComboBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QComboBox(parent), focus), combo_(static_cast<QComboBox*>(widget_)) {
  for (const std::string& item : spec.items) combo_->addItem(ToQString(item));
  combo_->setCurrentIndex(-1);
  // activated comes from the user only, also when the same entry is chosen again.
  QObject::connect(combo_, &QComboBox::activated, [this] { Run(on_.click); });
  ApplyStartColours();
}

std::vector<std::string> QtComboBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < combo_->count(); ++i) items.push_back(ToStd(combo_->itemText(i)));
  return items;
}

int QtComboBox::SelectedIndex() const {
  return combo_->currentIndex();
}

void QtComboBox::SetSelectedIndex(int index) {
  const QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

std::string QtComboBox::SelectedText() const {
  return combo_->currentIndex() < 0 ? std::string() : ToStd(combo_->currentText());
}

bool QtComboBox::SelectText(const std::string& text) {
  const int index = combo_->findText(ToQString(text), Qt::MatchExactly);
  if (index < 0) return false;
  SetSelectedIndex(index);
  return true;
}

// A combo box's items live in a QStandardItemModel, whose items can be
// disabled: the pop-up list then neither selects nor activates them.
void QtComboBox::SetItemEnabled(int index, bool enabled) {
  auto* model = qobject_cast<QStandardItemModel*>(combo_->model());
  QStandardItem* item = model != nullptr ? model->item(index) : nullptr;
  if (item != nullptr) item->setEnabled(enabled);
}

bool QtComboBox::ItemEnabled(int index) const {
  const auto* model = qobject_cast<const QStandardItemModel*>(combo_->model());
  const QStandardItem* item = model != nullptr ? model->item(index) : nullptr;
  return item != nullptr && item->isEnabled();
}

}  // namespace ui::qt
