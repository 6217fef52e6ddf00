// The texts of the help window's seven sections, in Spanish, with CR LF
// line breaks. They never change.
#pragma once

namespace help::texts {

extern const char* const kGenesis;        // GÉNESIS DEL PROGRAMA
extern const char* const kAuthorTips;     // CONSEJOS DEL AUTOR
extern const char* const kPortability;    // PORTABILIDAD
extern const char* const kColourPanel;    // PANEL DE COLORES
extern const char* const kDrawingModes;   // MODO DE DIBUJO
extern const char* const kScreen;         // PANTALLA SIMULADA
extern const char* const kCodeGenerator;  // GENERADOR DE CÓDIGO

}  // namespace help::texts
