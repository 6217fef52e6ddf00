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
  if (auto* frame = kit.TakeAs<QGroupBox>("Frame1")) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setSpacing(kSpacing);
    if (QWidget* drives = kit.Take("Drive1")) grid->addWidget(drives, 0, 0, 1, 2);
    if (QWidget* folders = kit.Take("Dir1")) {
      folders->setMinimumSize(260, 320);
      grid->addWidget(folders, 1, 0);
    }
    if (QWidget* files = kit.Take("File1")) {
      files->setMinimumSize(220, 320);
      grid->addWidget(files, 1, 1);
    }
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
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
