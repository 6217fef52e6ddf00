// The listing picker: the frame with the drive list over the folder and file
// lists, and under it "&Abrir" and "&Cancelar" on the right.
#include <QGridLayout>
#include <QGroupBox>

#include "ui/qt/layout.h"
#include "ui/qt/layout_parts.h"

namespace ui::qt {

void LayOutFormopenlisting(LayoutKit& kit, QWidget& content) {
  constexpr int kMargin = 10;
  constexpr int kSpacing = 8;
  auto* window = new QVBoxLayout(&content);
  window->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  window->setSpacing(kSpacing);
  if (QWidget* frame = PickerListsFrame(kit, QSize(260, 320), QSize(220, 320))) {
    window->addWidget(frame, 1);
  }
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kSpacing);
  bottom->addStretch(1);
  for (const char* name : {"Command1", "Command2"}) {
    if (QWidget* button = kit.Take(name)) {
      button->setMinimumWidth(100);
      bottom->addWidget(button);
    }
  }
  window->addLayout(bottom);
}

}  // namespace ui::qt
