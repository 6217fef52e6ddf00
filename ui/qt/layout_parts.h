// Pieces that several windows' layout functions build alike.
#pragma once

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QWidget>

#include "ui/qt/layout.h"

class QLabel;

namespace ui::qt {

// Adds the widget when there is one (a layout skips names a window lacks).
void AddTo(QBoxLayout* layout, QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
void AddTo(QGridLayout* grid, QWidget* widget, int row, int column, int rows = 1, int columns = 1,
           Qt::Alignment alignment = {});

// A sunken panel that groups controls without a caption of its own.
QFrame* Panel(QWidget* parent);

// The frame Frame1 of the template and listing pickers: the drive list over
// the folder and file lists side by side, at least `folders` and `files`
// large, the two growing alike; nullptr when the window has no such frame.
QWidget* PickerListsFrame(LayoutKit& kit, QSize folders, QSize files);

// The window's outer column, with the editor's font size set on the window:
// every window of the editor uses the main window's size of text.
QVBoxLayout* WindowColumn(QWidget& content, int margin, int spacing);

// The italic banner line `Label32`, centred in a sunken panel; nullptr when
// the window has no such label.
QWidget* Banner(LayoutKit& kit, QWidget* parent);

// Word-wraps a label and keeps, at the least, the height its text takes at
// `width`, also its least width: where a label's height hangs on its width,
// Qt would otherwise let the window shrink below what its controls need.
void WrapAtLeast(QLabel* label, int width);

}  // namespace ui::qt
