// The eraser: a freehand path as PLOT's, that resets the pixels it goes
// over instead of setting them, written as PLOT INVERSE 1 and relative
// DRAW INVERSE 1s. The Spectrum still gives the cells it passes the
// current colours, as any PLOT does.
#pragma once

#include "draw/gesture.h"
#include "draw/plot_tool.h"
#include "draw/tool.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kEraserTexts{
    N_("Borrar"),
    N_(" Modo Borrar: Borra los puntos por los que pasa el mouse con el botón izdo. pulsado, con "
       "PLOT INVERSE 1 y DRAW INVERSE 1 "),
    N_("     En el modo Borrar puede borrar libremente manteniendo pulsado el botón izquierdo "
       "del mouse: el trazo se genera como un PLOT INVERSE 1 seguido de DRAW INVERSE 1, que "
       "apagan sus puntos; las celdas que toca toman los colores actuales. Si sale de la "
       "pantalla, el trazo se corta y sigue con un nuevo PLOT INVERSE 1 al volver.")};

class EraserTool : public PlotTool {
 public:
  explicit EraserTool(Gesture& gesture) : PlotTool(gesture, Pen::kInverse) {}
};

}  // namespace draw
