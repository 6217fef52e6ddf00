#include "ui/qt/layout_parts.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace ui::qt {

namespace {

constexpr double kFontPoints = 9;  // the main window's: it must fit 1366 x 768

}  // namespace

void AddTo(QBoxLayout* layout, QWidget* widget, int stretch, Qt::Alignment alignment) {
  if (widget != nullptr) layout->addWidget(widget, stretch, alignment);
}

void AddTo(QGridLayout* grid, QWidget* widget, int row, int column, int rows, int columns,
           Qt::Alignment alignment) {
  if (widget != nullptr) grid->addWidget(widget, row, column, rows, columns, alignment);
}

QFrame* Panel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}

QWidget* PickerListsFrame(LayoutKit& kit, QSize folders, QSize files) {
  constexpr int kMargin = 10;
  constexpr int kSpacing = 8;
  auto* frame = kit.TakeAs<QGroupBox>("Frame1");
  if (frame == nullptr) return nullptr;
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setSpacing(kSpacing);
  if (QWidget* drives = kit.Take("Drive1")) grid->addWidget(drives, 0, 0, 1, 2);
  if (QWidget* folder_list = kit.Take("Dir1")) {
    folder_list->setMinimumSize(folders);
    grid->addWidget(folder_list, 1, 0);
  }
  if (QWidget* file_list = kit.Take("File1")) {
    file_list->setMinimumSize(files);
    grid->addWidget(file_list, 1, 1);
  }
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return frame;
}

QVBoxLayout* WindowColumn(QWidget& content, int margin, int spacing) {
  QWidget* form = content.window();
  QFont font = form->font();
  font.setPointSizeF(kFontPoints);
  form->setFont(font);
  auto* column = new QVBoxLayout(&content);
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(spacing);
  return column;
}

QWidget* Banner(LayoutKit& kit, QWidget* parent) {
  auto* banner = kit.TakeAs<QLabel>("Label32");
  if (banner == nullptr) return nullptr;
  banner->setAlignment(Qt::AlignCenter);
  banner->setWordWrap(true);
  QFont font = banner->font();
  font.setItalic(true);
  banner->setFont(font);
  QFrame* panel = Panel(parent);
  auto* inside = new QVBoxLayout(panel);
  inside->setContentsMargins(6, 3, 6, 3);
  inside->addWidget(banner);
  return panel;
}

void WrapAtLeast(QLabel* label, int width) {
  label->setWordWrap(true);
  label->setMinimumWidth(width);
  label->setMinimumHeight(label->heightForWidth(width));
}

}  // namespace ui::qt
