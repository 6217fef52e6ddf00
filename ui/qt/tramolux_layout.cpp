// The main window's arrangement. Three columns over the banner:
//
//   screen column    colour panel and the picture buttons, the screen in its
//                    border, the readout and the status line, the buttons
//                    that save, copy, undo, redo and help, and the picture
//                    links;
//   mode column      the drawing modes, the mode's help text, the UDG editor;
//   code column      the generator settings, the listing and the subroutines.
//
// Controls are found by name. The colour rows and the UDG cells are found by
// the grid their declarations name (ControlSpec::group: "ColourRows" and
// "UdgCells"), each in its column. Besides the names of the window's
// declaration the layout knows these, for controls that other subsystems
// declare:
//   Label24 "Fondo:", Label25 "Letras:" (code-box colours),
//   Frame3 "Tamaño letra" (holding Option13, Option6, Option7, Option8, Option9).
// A new control need not be added here: its declaration may name the control
// it goes beside (ControlSpec::beside), say "Command36" for a picture button
// under the screen.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/qt/command_button.h"
#include "ui/qt/layout.h"
#include "ui/qt/layout_parts.h"
#include "ui/qt/window.h"

namespace ui::qt {

namespace {

constexpr int kMargin = 8;
constexpr int kSpacing = 6;
constexpr int kBorder = 24;              // border colour around the screen
constexpr QSize kPictureButton(34, 34);  // the icon buttons
constexpr QSize kColourButton(18, 18);   // the colour buttons: small squares
constexpr int kUdgCell = 20;             // square UDG cells
constexpr QSize kUdgButton(30, 28);      // the UDG editor's picture buttons
constexpr int kModeColumnWidth = 250;
// The grids whose controls the declaration names (ControlSpec::group).
constexpr char kColourRows[] = "ColourRows";
constexpr char kUdgCells[] = "UdgCells";

bool HasAny(const LayoutKit& kit, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (kit.Has(name)) return true;
  }
  return false;
}

// A small fixed text of the layout itself (no control, no name).
QLabel* Decoration(QWidget* parent, const QString& text) {
  return new QLabel(text, parent);
}

// A picture button: fixed size, and an icon of ours when its declaration
// gives it neither caption nor picture.
QWidget* PictureButton(LayoutKit& kit, const std::string& name, const char* icon,
                       QSize size = kPictureButton) {
  QWidget* widget = kit.Take(name);
  if (widget == nullptr) return nullptr;
  if (auto* button = dynamic_cast<QtCommandButton*>(kit.Window().Find(name))) {
    if (button->Caption().empty() && button->Picture().empty()) button->SetPicture(icon);
    // Room for a caption when the declaration gives one ("STOP").
    const int text = widget->fontMetrics().horizontalAdvance(widget->property("text").toString());
    if (text > 0) size.setWidth(std::max(size.width(), text + 16));
  }
  widget->setFixedSize(size);
  return widget;
}

// The controls that the declaration puts in grid `group`, row by row in its
// order: a control whose column is not beyond the one before it starts the
// next row.
std::vector<std::vector<const ControlSpec*>> GroupRows(LayoutKit& kit, const std::string& group) {
  std::vector<std::vector<const ControlSpec*>> rows;
  QtWindow& window = kit.Window();
  for (ControlCore* control : window.Controls()) {
    const ControlSpec* spec = window.Spec(control->Interface().Name());
    if (spec == nullptr || spec->group != group) continue;
    if (rows.empty() || spec->column <= rows.back().back()->column) rows.emplace_back();
    rows.back().push_back(spec);
  }
  return rows;
}

// The colour rows: each a caption in the first column, the colour buttons,
// small squares, and the BRIGHT box in the last column.
QWidget* ColourPanel(LayoutKit& kit, QWidget* parent) {
  const auto rows = GroupRows(kit, kColourRows);
  if (rows.empty()) return nullptr;
  QFrame* panel = Panel(parent);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 4, 4, 4);
  // Close columns: the INK row's boxes after its colours keep the panel
  // within the window's width at x1.
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(4);
  int last = 0;
  std::vector<int> boxes;  // the columns of the BRIGHT, FLASH and OVER boxes
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (const ControlSpec* spec : rows[static_cast<std::size_t>(r)]) {
      last = std::max(last, spec->column);
      if (spec->kind == Kind::CheckBox) boxes.push_back(spec->column);
      QWidget* widget = kit.Take(spec->name);
      if (widget == nullptr) continue;
      if (spec->kind == Kind::CommandButton) {
        widget->setFixedSize(kColourButton);
        widget->setCursor(Qt::PointingHandCursor);
        grid->addWidget(widget, r, spec->column);
      } else if (spec->column == 0) {
        grid->addWidget(widget, r, 0);
      } else {
        grid->addWidget(widget, r, spec->column, Qt::AlignLeft);
      }
    }
  }
  // The panel keeps its size while only some of its controls exist yet.
  grid->setColumnMinimumWidth(0, 56);
  for (int c = 1; c <= last; ++c) grid->setColumnMinimumWidth(c, kColourButton.width());
  for (const int c : boxes) grid->setColumnMinimumWidth(c, 56);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    grid->setRowMinimumHeight(r, kColourButton.height());
  }
  return panel;
}

// The screen in its border frame: the frame shows the border colour around it.
QWidget* ScreenInBorder(LayoutKit& kit) {
  QWidget* border = kit.Take("Shape1");
  QWidget* screen = kit.Take("Picture1");
  if (border == nullptr) return screen;
  auto* inside = new QGridLayout(border);
  inside->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
  if (screen != nullptr) inside->addWidget(screen, 0, 0, Qt::AlignCenter);
  // Smaller than its screen asks only while the window is (see the zoom).
  border->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  return border;
}

// X and Y readouts with their limits and the Spectrum view's box, then the
// colour status line, the program's size, the Spectrum's report and the last
// save's message, in a panel under the screen as wide as its border.
QWidget* ReadoutAndStatus(LayoutKit& kit, QWidget* parent) {
  QFrame* panel = Panel(parent);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(kMargin, 3, kMargin, 3);
  rows->setSpacing(2);
  auto* readout = new QHBoxLayout;
  readout->setSpacing(4);
  const auto fixed_width = [](QWidget* label, int width) {
    if (label != nullptr) label->setMinimumWidth(width);
    return label;
  };
  struct Axis {
    const char* caption;
    const char* value;
    const char* low;
    const char* high;
  };
  for (const Axis& axis :
       {Axis{"X:", "Label3", "Label8", "Label9"}, Axis{"Y:", "Label4", "Label7", "Label10"}}) {
    if (!kit.Has(axis.value)) continue;
    readout->addWidget(Decoration(parent, axis.caption));
    AddTo(readout, fixed_width(kit.Take(axis.value), 30));
    readout->addWidget(Decoration(parent, "("));
    AddTo(readout, kit.Take(axis.low));
    readout->addWidget(Decoration(parent, "-"));
    AddTo(readout, kit.Take(axis.high));
    readout->addWidget(Decoration(parent, ")"));
    readout->addSpacing(18);
  }
  readout->addStretch(1);
  AddTo(readout, kit.Take("CheckSpectrumView"));
  rows->addLayout(readout);

  // How the screen shows: the template's strength and visibility, the cell
  // grid and the zoom.
  auto* view = new QHBoxLayout;
  view->setSpacing(4);
  AddTo(view, kit.Take("LabelTemplateStrength"));
  if (QWidget* bar = kit.Take("HScrollTemplateStrength")) {
    bar->setMinimumWidth(90);
    view->addWidget(bar, 1);
  }
  AddTo(view, fixed_width(kit.Take("LabelTemplateStrengthValue"), 38));
  AddTo(view, kit.Take("CheckTemplateVisible"));
  view->addSpacing(10);
  AddTo(view, kit.Take("CheckGrid"));
  view->addSpacing(10);
  AddTo(view, kit.Take("ComboZoom"));
  rows->addLayout(view);

  auto* status = new QHBoxLayout;
  status->setSpacing(3);
  const char* const pairs[][2] = {{"Label13", "Label16"},
                                  {"Label27", "Label26"},
                                  {"Label14", "Label17"},
                                  {"Label20", "Label19"},
                                  {"Label15", "Label18"}};
  for (const auto& pair : pairs) {
    AddTo(status, kit.Take(pair[0]));
    AddTo(status, fixed_width(kit.Take(pair[1]), 14));
    status->addSpacing(10);
  }
  status->addStretch(1);
  rows->addLayout(status);
  // The program's size, the Spectrum's report with the progress of a long
  // run beside it, then what the last save did.
  if (QWidget* label = kit.Take("LabelProgramSize")) rows->addWidget(label);
  auto* report = new QHBoxLayout;
  report->setSpacing(kSpacing);
  // The report and the last message may name long paths: they wrap rather
  // than widen the window past the screen.
  const auto wrapped = [](QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setWordWrap(true);
    return widget;
  };
  if (QWidget* label = kit.Take("LabelSpectrumReport")) report->addWidget(wrapped(label), 1);
  if (QWidget* bar = kit.Take("ProgressSpectrumRun")) report->addWidget(fixed_width(bar, 140));
  rows->addLayout(report);
  if (QWidget* label = kit.Take("LabelStatusMessage")) rows->addWidget(wrapped(label));
  return panel;
}

QLayout* ScreenColumn(LayoutKit& kit, QWidget* parent) {
  auto* column = new QVBoxLayout;
  column->setSpacing(kSpacing);

  auto* top = new QHBoxLayout;
  AddTo(top, ColourPanel(kit, parent), 0, Qt::AlignBottom);
  top->addStretch(1);
  AddTo(top, PictureButton(kit, "Command28", "template"), 0, Qt::AlignBottom);
  AddTo(top, PictureButton(kit, "Command16", "zoom"), 0, Qt::AlignBottom);
  AddTo(top, PictureButton(kit, "Command29", "clear-screen"), 0, Qt::AlignBottom);
  top->addSpacing(kSpacing);
  AddTo(top, PictureButton(kit, "Command30", "reset"), 0, Qt::AlignBottom);
  column->addLayout(top);

  AddTo(column, ScreenInBorder(kit), 0, Qt::AlignLeft);
  column->addWidget(ReadoutAndStatus(kit, parent));
  column->addStretch(1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(2);  // six buttons and the badges within the screen's width
  AddTo(bottom, PictureButton(kit, "Command27", "save"));
  AddTo(bottom, PictureButton(kit, "CommandOpenListing", "open-listing"));
  AddTo(bottom, PictureButton(kit, "Command35", "copy"));
  AddTo(bottom, PictureButton(kit, "CommandUndo", "undo"));
  AddTo(bottom, PictureButton(kit, "CommandRedo", "redo"));
  AddTo(bottom, PictureButton(kit, "Command36", "help"));
  bottom->addStretch(1);
  // The badges two by two, so that the column stays narrow at x1.
  auto* badges = new QGridLayout;
  badges->setSpacing(2);
  int badge = 0;
  for (const char* name : {"Image4", "Image2", "Image8", "Image15"}) {
    if (QWidget* image = kit.Take(name)) {
      badges->addWidget(image, badge / 2, badge % 2);
      ++badge;
    }
  }
  bottom->addLayout(badges);
  column->addLayout(bottom);
  return column;
}

QWidget* ModeFrame(LayoutKit& kit) {
  auto* frame = kit.TakeAs<QGroupBox>("Frame1");
  if (frame == nullptr) return nullptr;
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(2);
  // The mode buttons as declared, each in the column its declaration names:
  // left the classic modes, the red "x" beside DRAW; right the artistic
  // modes under their caption, then STOP.
  int rows[2] = {0, 0};
  int draw_row = -1;
  for (ControlCore* control : kit.Window().Controls()) {
    const ControlSpec* spec = kit.Window().Spec(control->Interface().Name());
    if (spec->kind != Kind::OptionButton || spec->container != "Frame1") continue;
    const int column = spec->column == 0 ? 0 : 1;
    const int row = ++rows[column];
    if (spec->name == "Option2") draw_row = row;
    AddTo(grid, kit.Take(spec->name), row, 2 * column);
  }
  if (QWidget* finish = PictureButton(kit, "Command43", "stop", QSize(20, 18))) {
    grid->addWidget(finish, draw_row > 0 ? draw_row : rows[0] + 1, 1,
                    Qt::AlignLeft | Qt::AlignVCenter);
  }
  AddTo(grid, kit.Take("Label34"), 0, 2);
  AddTo(grid, PictureButton(kit, "Command37", "stop", QSize(56, 24)), rows[1] + 1, 2, 1, 1,
        Qt::AlignLeft);
  const int below = std::max(rows[0], rows[1] + 1) + 1;
  // Below: the airbrush's aperture and density.
  const char* const sliders[][3] = {{"Label36", "HScroll1", "Label35"},
                                    {"Label38", "HScroll2", "Label37"}};
  for (int i = 0; i < 2; ++i) {
    auto* row = new QHBoxLayout;
    AddTo(row, kit.Take(sliders[i][0]));
    if (QWidget* bar = kit.Take(sliders[i][1])) {
      bar->setMinimumWidth(120);
      row->addWidget(bar, 1);
    }
    if (QWidget* value = kit.Take(sliders[i][2])) {
      value->setMinimumWidth(22);
      row->addWidget(value);
    }
    grid->addLayout(row, below + i, 0, 1, 3);
  }
  // Then the modes' own bars, each NAME between NAMELabel and NAMEValue: in
  // the right-hand column's free rows under STOP (the label over the bar),
  // then under the airbrush's.
  int side = rows[1] + 2, extra = below + 2;
  for (ControlCore* control : kit.Window().Controls()) {
    const ControlSpec* spec = kit.Window().Spec(control->Interface().Name());
    if (spec->kind != Kind::HScrollBar || spec->container != "Frame1" || kit.Placed(spec->name)) {
      continue;
    }
    const bool beside = side + 1 < below;
    auto* row = new QHBoxLayout;
    if (beside) {
      AddTo(grid, kit.Take(spec->name + "Label"), side++, 2);
    } else {
      AddTo(row, kit.Take(spec->name + "Label"));
    }
    if (QWidget* bar = kit.Take(spec->name)) {
      bar->setMinimumWidth(beside ? 60 : 120);
      row->addWidget(bar, 1);
    }
    if (QWidget* value = kit.Take(spec->name + "Value")) {
      value->setMinimumWidth(30);
      row->addWidget(value);
    }
    grid->addLayout(row, beside ? side++ : extra++, beside ? 2 : 0, 1, beside ? 1 : 3);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  return frame;
}

// The selected mode's help text, in a panel tall enough for the longest.
QWidget* HelpText(LayoutKit& kit, QWidget* parent) {
  auto* help = kit.TakeAs<QLabel>("Label28");
  if (help == nullptr) return nullptr;
  help->setWordWrap(true);
  help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFrame* panel = Panel(parent);
  auto* inside = new QVBoxLayout(panel);
  inside->setContentsMargins(6, 4, 6, 4);
  inside->addWidget(help);
  panel->setFixedHeight(help->fontMetrics().lineSpacing() * 10 + 10);
  return panel;
}

// The 64 cells, flat and square, on a grey ground that shows as the lines
// between them.
QWidget* UdgCells(LayoutKit& kit, QWidget* parent) {
  auto* ground = new QFrame(parent);
  ground->setAutoFillBackground(true);
  QPalette palette = ground->palette();
  palette.setColor(QPalette::Window, QColor(150, 150, 150));
  ground->setPalette(palette);
  auto* cells = new QGridLayout(ground);
  cells->setContentsMargins(1, 1, 1, 1);
  cells->setSpacing(1);
  const auto rows = GroupRows(kit, kUdgCells);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (const ControlSpec* spec : rows[static_cast<std::size_t>(row)]) {
      if (auto* cell = kit.TakeAs<QPushButton>(spec->name)) {
        cell->setFlat(true);
        cell->setAttribute(Qt::WA_Hover);
        cell->setFixedSize(kUdgCell, kUdgCell);
        cells->addWidget(cell, row, spec->column);
      }
    }
  }
  ground->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return ground;
}

// The 21 letters in two columns, all in sight, as tall as `height`.
QWidget* UdgLetters(LayoutKit& kit, int height) {
  auto* letters = kit.TakeAs<QListWidget>("List1");
  if (letters == nullptr) return nullptr;
  const QSize item(22, std::max(14, (height - 4) / 11));
  letters->setFlow(QListView::TopToBottom);
  letters->setWrapping(true);
  letters->setUniformItemSizes(true);
  letters->setGridSize(item);
  letters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  letters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int i = 0; i < letters->count(); ++i) {
    letters->item(i)->setSizeHint(item);
    letters->item(i)->setTextAlignment(Qt::AlignCenter);
  }
  const int rows = (letters->count() + 1) / 2;
  letters->setFixedSize(2 * item.width() + 2 * letters->frameWidth() + 2,
                        std::max(height, rows * item.height() + 2 * letters->frameWidth() + 2));
  return letters;
}

// The picture buttons and Check7 over the grid, the letter list to its right
// from the level of the buttons to the bottom of the grid.
QWidget* UdgEditor(LayoutKit& kit, QWidget* parent) {
  if (!HasAny(kit, {"Command41", "Command42", "Command40", "Check7", "List1"}) &&
      GroupRows(kit, kUdgCells).empty()) {
    return nullptr;
  }
  QFrame* panel = Panel(parent);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setSpacing(kSpacing);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  AddTo(buttons, PictureButton(kit, "Command41", "udg-clear", kUdgButton));
  AddTo(buttons, PictureButton(kit, "Command42", "udg-fill", kUdgButton));
  AddTo(buttons, PictureButton(kit, "Command40", "udg-generate", kUdgButton));
  buttons->addSpacing(2);
  AddTo(buttons, kit.Take("Check7"));
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 0);
  QWidget* cells = UdgCells(kit, panel);
  grid->addWidget(cells, 1, 0, Qt::AlignLeft | Qt::AlignTop);
  const int height = kUdgButton.height() + kSpacing + cells->sizeHint().height();
  AddTo(grid, UdgLetters(kit, height), 0, 1, 2, 1, Qt::AlignTop);
  grid->setColumnStretch(0, 1);
  return panel;
}

QWidget* ModeColumn(LayoutKit& kit, QWidget* parent) {
  auto* holder = new QWidget(parent);
  holder->setFixedWidth(kModeColumnWidth);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kSpacing);
  AddTo(column, ModeFrame(kit));
  AddTo(column, HelpText(kit, parent));
  column->addStretch(1);
  AddTo(column, UdgEditor(kit, parent));
  return holder;
}

// One numbered setting: its caption over the box with its step buttons.
QLayout* Setting(LayoutKit& kit, const char* label, const char* down, const char* box,
                 const char* up) {
  auto* setting = new QVBoxLayout;
  setting->setSpacing(2);
  AddTo(setting, kit.Take(label));
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  AddTo(row, PictureButton(kit, down, "down", QSize(22, 22)));
  if (QWidget* edit = kit.Take(box)) {
    edit->setFixedWidth(52);
    row->addWidget(edit);
  }
  AddTo(row, PictureButton(kit, up, "up", QSize(22, 22)));
  row->addStretch(1);
  setting->addLayout(row);
  return setting;
}

// A code-box colour: its caption and its BRIGHT box above the list.
QLayout* CodeColour(LayoutKit& kit, const char* label, const char* bright, const char* list) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);  // the INK row's BRIGHT and FLASH within the screen's width
  grid->setVerticalSpacing(2);
  AddTo(grid, kit.Take(label), 0, 0, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
  AddTo(grid, kit.Take(bright), 0, 1, 1, 1, Qt::AlignRight | Qt::AlignBottom);
  if (QWidget* combo = kit.Take(list)) {
    combo->setFixedWidth(128);
    grid->addWidget(combo, 1, 0, 1, 2);
  }
  return grid;
}

QWidget* FontSizeFrame(LayoutKit& kit) {
  auto* frame = kit.TakeAs<QGroupBox>("Frame3");
  if (frame == nullptr) return nullptr;
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  const char* const sizes[] = {"Option13", "Option6", "Option7", "Option8", "Option9"};
  for (int i = 0; i < 5; ++i) AddTo(grid, kit.Take(sizes[i]), i / 3, i % 3);
  return frame;
}

QWidget* SettingsFrame(LayoutKit& kit) {
  auto* frame = kit.TakeAs<QGroupBox>("Frame2");
  if (frame == nullptr) return nullptr;
  auto* rows = new QVBoxLayout(frame);
  rows->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  rows->setSpacing(kSpacing);
  auto* numbers = new QHBoxLayout;
  numbers->setSpacing(12);
  numbers->addLayout(Setting(kit, "Label1", "Command31", "Text1", "Command33"));
  numbers->addLayout(Setting(kit, "Label2", "Command32", "Text2", "Command34"));
  numbers->addLayout(Setting(kit, "Label5", "Command39", "Text5", "Command38"));
  numbers->addStretch(1);
  AddTo(numbers, PictureButton(kit, "Command15", "clear-code"), 0, Qt::AlignBottom);
  rows->addLayout(numbers);
  auto* looks = new QHBoxLayout;
  looks->setSpacing(12);
  looks->addLayout(CodeColour(kit, "Label24", "Check5", "Combo1"));
  looks->addLayout(CodeColour(kit, "Label25", "Check6", "Combo2"));
  looks->addStretch(1);
  AddTo(looks, FontSizeFrame(kit), 0, Qt::AlignBottom);
  rows->addLayout(looks);
  return frame;
}

QLayout* CodeColumn(LayoutKit& kit) {
  auto* column = new QVBoxLayout;
  column->setSpacing(kSpacing);
  AddTo(column, SettingsFrame(kit));
  AddTo(column, kit.Take("Check3"));
  if (QWidget* listing = kit.Take("Text3")) {
    listing->setMinimumSize(380, 290);
    column->addWidget(listing, 3);
  }
  AddTo(column, kit.Take("Label39"));
  // The subroutines' box starts at its least height and takes a quarter of
  // the height a taller window gives the code boxes.
  if (QWidget* subroutines = kit.Take("Text4")) {
    subroutines->setMinimumHeight(110);
    subroutines->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    column->addWidget(subroutines, 1);
  }
  return column;
}

}  // namespace

void LayOutTramolux(LayoutKit& kit, QWidget& content) {
  QVBoxLayout* window = WindowColumn(content, kMargin, kSpacing);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  columns->addLayout(ScreenColumn(kit, &content));
  columns->addWidget(ModeColumn(kit, &content));
  columns->addLayout(CodeColumn(kit), 1);
  window->addLayout(columns, 1);
  AddTo(window, Banner(kit, &content));
}

}  // namespace ui::qt
