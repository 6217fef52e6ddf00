// The UDG editor's fixed texts: tooltips and the fragments of its BASIC.
#pragma once

namespace udg {

inline constexpr char kClearAllTip[] = " Rellena todo el GDU con valores CERO ";
inline constexpr char kSetAllTip[] = " Rellena todo el GDU con valores 1 ";
inline constexpr char kGenerateTip[] = " Genera código del GDU ";
inline constexpr char kDecimalTip[] = " Pulse para generar código GDU en base DECimal ";
inline constexpr char kBinaryTip[] = " Pulse para generar código GDU en base BINaria ";
inline constexpr char kBaseBoxTip[] = " Pulse para generar código del GDU ";

inline constexpr char kRemText[] = " REM GDU EN CARACTER GRAFICO ";
inline constexpr char kPokeText[] = " POKE USR CHR$(";

}  // namespace udg
