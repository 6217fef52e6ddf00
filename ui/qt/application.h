// What the editor's QApplication is given before its first window, the
// same for main() and for the Qt tests' set-up: the Fusion style and Qt's
// own texts (the standard buttons of message boxes, the menus of text
// boxes) in Spanish, as the rest of the interface is, whatever language
// the system is set to.
#pragma once

#include <QString>

namespace ui::qt {

// Sets the style and installs the Spanish texts; a QApplication must exist.
// Without the catalogue Qt's texts stay in English and all else works.
void SetUpApplication();

// Installs Qt's Spanish catalogue, qtbase_es, from `folder` (Qt's own
// translations folder when empty) for the whole program. False when the
// catalogue cannot be found or read; nothing changes then. A
// QCoreApplication must exist and outlive it.
bool InstallSpanishQtTexts(const QString& folder = {});

}  // namespace ui::qt
