// What the editor's QApplication is given before its first window, the
// same for main() and for the Qt tests' set-up: the Fusion style, and
// Qt's own texts (the standard buttons of message boxes, the menus of text
// boxes) in Spanish when the interface is Spanish. The English interface
// has Qt's own English texts.
#pragma once

#include <QString>

namespace ui::qt {

// Sets the style and the names of the settings file; a QApplication must
// exist.
void SetUpApplication();

// Installs Qt's Spanish catalogue, qtbase_es, from `folder` (Qt's own
// translations folder when empty) for the whole program. False when the
// catalogue cannot be found or read; nothing changes then. A
// QCoreApplication must exist and outlive it. Without the catalogue Qt's
// texts stay in English and all else works.
bool InstallSpanishQtTexts(const QString& folder = {});

}  // namespace ui::qt
