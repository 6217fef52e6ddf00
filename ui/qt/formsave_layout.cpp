// The save dialog's arrangement:
//
//   the location frame   the drive list over the folder tree, beside the
//                        list of listing and tape files;
//   under it             "Nombre del archivo:" over the name box, the .TAP
//                        and .SCR ticks beside it, the explanatory text, and a last
//                        row with the BASin link and the two buttons.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/qt/layout.h"
#include "ui/qt/layout_parts.h"
#include "ui/qt/window.h"

namespace ui::qt {

namespace {

constexpr int kMargin = 10;
constexpr int kSpacing = 8;
constexpr QSize kListSize(260, 200);

QWidget* LocationFrame(LayoutKit& kit) {
  auto* frame = kit.TakeAs<QGroupBox>("Frame1");
  if (frame == nullptr) return nullptr;
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(4);
  if (QWidget* drives = kit.Take("Drive1")) grid->addWidget(drives, 0, 0);
  if (QWidget* folders = kit.Take("Dir1")) {
    folders->setMinimumSize(kListSize);
    grid->addWidget(folders, 1, 0);
  }
  if (QWidget* files = kit.Take("File1")) {
    files->setMinimumSize(kListSize);
    grid->addWidget(files, 0, 1, 2, 1);
  }
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return frame;
}

QLayout* NameRow(LayoutKit& kit) {
  auto* rows = new QVBoxLayout;
  rows->setSpacing(3);
  AddTo(rows, kit.Take("Label1"));
  auto* row = new QHBoxLayout;
  row->setSpacing(kSpacing * 2);
  AddTo(row, kit.Take("Text1"), 1);
  AddTo(row, kit.Take("Check1"));
  AddTo(row, kit.Take("CheckSaveScreen"));
  rows->addLayout(row);
  return rows;
}

QWidget* Explanation(LayoutKit& kit) {
  auto* text = kit.TakeAs<QLabel>("Label2");
  if (text == nullptr) return nullptr;
  WrapAtLeast(text, 2 * kListSize.width());
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

QWidget* Link(LayoutKit& kit) {
  auto* link = kit.TakeAs<QLabel>("Label19");
  if (link == nullptr) return nullptr;
  QFont font = link->font();
  font.setUnderline(true);
  link->setFont(font);
  return link;
}

QLayout* ButtonRow(LayoutKit& kit) {
  auto* row = new QHBoxLayout;
  row->setSpacing(kSpacing);
  AddTo(row, Link(kit), 0, Qt::AlignVCenter);
  row->addStretch(1);
  for (const char* name : {"Command1", "Command2"}) {
    if (QWidget* button = kit.Take(name)) {
      button->setMinimumWidth(96);
      row->addWidget(button);
    }
  }
  if (auto* save = qobject_cast<QPushButton*>(kit.Peek("Command1"))) save->setDefault(true);
  return row;
}

}  // namespace

void LayOutFormsave(LayoutKit& kit, QWidget& content) {
  QVBoxLayout* window = WindowColumn(content, kMargin, kSpacing);
  AddTo(window, LocationFrame(kit), 1);
  window->addLayout(NameRow(kit));
  AddTo(window, Explanation(kit));
  window->addLayout(ButtonRow(kit));
}

}  // namespace ui::qt
