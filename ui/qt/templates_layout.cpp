// The template picker and the zoom window.
//
// Picker: the frame with the drive list over the folder and file lists on
// the left, the two previews one over the other on the right, and under
// them the size rule beside "&Abrir" and "&Cancelar".
// Zoom window: the image alone at the top-left corner, sized by the logic
// to fill the window.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/qt/layout.h"
#include "ui/qt/layout_parts.h"

namespace ui::qt {

namespace {

constexpr int kMargin = 10;
constexpr int kSpacing = 8;
constexpr QSize kPreview(256, 176);

// A preview in a sunken well of its exact size, under its caption.
QLayout* Preview(LayoutKit& kit, QWidget* parent, const char* label, const char* picture) {
  auto* column = new QVBoxLayout;
  column->setSpacing(3);
  AddTo(column, kit.Take(label));
  QWidget* view = kit.Take(picture);
  if (view == nullptr) return column;
  auto* well = new QFrame(parent);
  well->setFrameShape(QFrame::StyledPanel);
  well->setFrameShadow(QFrame::Sunken);
  well->setBackgroundRole(QPalette::Base);
  well->setAutoFillBackground(true);
  auto* inside = new QVBoxLayout(well);
  inside->setContentsMargins(1, 1, 1, 1);
  view->setFixedSize(kPreview);
  inside->addWidget(view);
  well->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  column->addWidget(well);
  return column;
}

}  // namespace

void LayOutFormopen(LayoutKit& kit, QWidget& content) {
  auto* window = new QVBoxLayout(&content);
  window->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  window->setSpacing(kSpacing);
  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  AddTo(top, PickerListsFrame(kit, QSize(230, 300), QSize(200, 300)), 1);
  auto* previews = new QVBoxLayout;
  previews->setSpacing(kSpacing);
  previews->addLayout(Preview(kit, &content, "Label1", "Picture1"));
  previews->addLayout(Preview(kit, &content, "Label2", "Image2"));
  previews->addStretch(1);
  top->addLayout(previews);
  window->addLayout(top, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kSpacing);
  if (auto* rule = kit.TakeAs<QLabel>("Label3")) {
    WrapAtLeast(rule, 360);
    bottom->addWidget(rule, 1);
  }
  for (const char* name : {"Command1", "Command2"}) {
    if (QWidget* button = kit.Take(name)) {
      button->setMinimumWidth(100);
      bottom->addWidget(button, 0, Qt::AlignBottom);
    }
  }
  window->addLayout(bottom);
}

void LayOutForm1(LayoutKit& kit, QWidget& content) {
  // No layout: the window can be made smaller than the image, and the logic
  // fits the image to the window.
  if (QWidget* image = kit.Take("Image1")) {
    image->setParent(&content);
    image->move(0, 0);
  }
}

}  // namespace ui::qt
