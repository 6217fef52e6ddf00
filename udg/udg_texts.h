// The UDG editor's fixed texts: tooltips and the fragments of its BASIC.
#pragma once
#include "texts/marker.h"

namespace udg {

inline constexpr char kClearAllTip[] = N_(" Rellena todo el GDU con valores CERO ");
inline constexpr char kSetAllTip[] = N_(" Rellena todo el GDU con valores 1 ");
inline constexpr char kGenerateTip[] = N_(" Genera código del GDU ");
inline constexpr char kDecimalTip[] = N_(" Pulse para generar código GDU en base DECimal ");
inline constexpr char kBinaryTip[] = N_(" Pulse para generar código GDU en base BINaria ");
inline constexpr char kBaseBoxTip[] = N_(" Pulse para generar código del GDU ");

inline constexpr char kRemText[] = " REM GDU EN CARACTER GRAFICO ";
inline constexpr char kPokeText[] = " POKE USR CHR$(";

}  // namespace udg
