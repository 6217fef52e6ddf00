// The help texts that Label28 shows for the selected drawing mode, exactly
// as shown, leading blanks included.
#pragma once
#include "texts/marker.h"

namespace core::mode_help {

inline constexpr const char* kPlot =
    N_("     En el modo PLOT puede dibujar libremente sobre la pantalla manteniendo pulsado el "
       "botón izquierdo del mouse: el trazo se genera como un PLOT seguido de DRAW. Si sale de la "
       "pantalla, el trazo se corta y sigue con un nuevo PLOT al volver.");
inline constexpr const char* kLine =
    N_("     En el modo LINE marque el punto de origen, arrastre el MOUSE y suelte en el punto "
       "final de la línea.");
inline constexpr const char* kDraw =
    N_("     TRAZADO CONTINUO. Dibuja figuras conectando líneas. Para trazar pinche en el punto de "
       "origen y arrastre el ratón hasta punto final de la línea, luego suelte botón para trazar "
       "línea y vuelva a pulsar EXACTAMENTE en ese mismo punto. Para figuras inconexas finalice "
       "trazado pulsando el botoncito rojo X.");
inline constexpr const char* kCircle =
    N_("      ¡OJO! Círculos que sobresalen de la pantalla producen error en ZX-BASIC: no se "
       "dibujan. En el modo CIRCLE marque el punto centro de la circunferencia y, sin soltar el "
       "botón del MOUSE, arrastre el mismo SOBRE EL EJE X y suelte.");
inline constexpr const char* kBox = N_(
    "      En el modo BOX marque el punto de la esquina superior izquierda del rectángulo y, sin "
    "soltar el botón del MOUSE, arrastre el mismo hasta la esquina inferior derecha y suelte.");
inline constexpr const char* kFill =
    N_("      ¡OJO! Colorea las áreas que su dibujo delimita haciendo Clic! dentro; la plantilla "
       "no cuenta. Algunas figuras pueden no colorearse de una sola vez. Asegúrese de que el "
       "área a rellenar está ciertamente cerrada. El código resultante puede ser excesivo.");
inline constexpr const char* kAirbrush =
    N_("     Modo AEROGRAFO: haga Clic! sobre un punto para pulverizar tinta con el aerógrafo. "
       "Puede ajustar los valores de densidad y radio de apertura del aerógrafo.");

}  // namespace core::mode_help
