#include "ui/qt/layout_parts.h"

#include <QFont>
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
