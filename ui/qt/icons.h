// The editor's pictures, drawn in code so that no image files need to ship:
// button icons, the badges of the picture links and the pen pointer.
//
// Button icons: "template", "clear-screen", "zoom", "reset", "save", "copy",
// "undo", "redo", "help", "up", "down", "clear-code", "udg-clear",
// "udg-fill", "udg-generate", "stop". Link badges: "logo-brezomar",
// "logo-plumio", "logo-tarvex", "banner-brezomar". The help window's
// picture: "help-title".
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QSize>
#include <string>

namespace ui::qt {

// The picture called `name` at `size`; a null pixmap for an unknown name.
QPixmap IconPixmap(const std::string& name, QSize size);
// The size a picture is drawn at when the control does not fix one.
QSize NaturalIconSize(const std::string& name);

// The pointer shown over the screen until the first press: a small pen
// whose tip is the hot spot.
QCursor PenCursor();

}  // namespace ui::qt
