#include "help/help_texts.h"
#include "texts/marker.h"

namespace help::texts {

const char* const kGenesis = N_(
    "Plumio nació de una pregunta sencilla: ¿por qué seguir dibujando las pantallas del "
    "ZX-Spectrum sobre papel cuadriculado, calculando a mano cada coordenada de PLOT, DRAW y "
    "CIRCLE?\r\n"
    "Con Plumio usted dibuja con el ratón sobre una pantalla que imita la del Spectrum "
    "(256 x 176 puntos) y el editor escribe a la vez el programa en BASIC de Sinclair que dibuja "
    "lo mismo en la máquina real. Puede calcar cualquier imagen colocándola como plantilla debajo "
    "del dibujo.\r\n"
    "Es una aportación gratuita del proyecto Brezomar a la comunidad del ZX-Spectrum, para que "
    "quien escribe hoy programas homebrew en BASIC tenga sus gráficos en minutos y no en tardes "
    "enteras.");

const char* const kAuthorTips = N_(
    "1. La pantalla de dibujo se muestra al doble de su tamaño. Si le resulta pequeña, "
    "agrándela con el selector de zoom bajo la pantalla o con Ver > Zoom + (de x1 a x4, hasta "
    "donde quepa en su monitor): cada punto del Spectrum se verá mayor y acertará mejor con el "
    "ratón.\r\n"
    "2. Prepare las plantillas antes de cargarlas: recórtelas, límpielas y redimensiónelas a 256 "
    "x 176 puntos con cualquier programa de retoque (GIMP, por ejemplo). Una imagen mayor se "
    "corta por la derecha y por abajo; una menor deja el resto de la pantalla en el color del "
    "PAPER.\r\n"
    "3. El código generado se puede corregir a mano en el cuadro de código mientras dibuja: "
    "borre un trazo que no le guste o cambie un número. El editor sigue añadiendo líneas al "
    "final.\r\n"
    "4. Trabaje con BASin (o con su emulador favorito) abierto al lado: pegue el código de vez "
    "en cuando y compruebe el resultado en un Spectrum de verdad.\r\n"
    "5. Practique. Los primeros dibujos salen torpes; después de unas cuantas figuras sabrá qué "
    "modo conviene a cada forma y su código será más corto.");

const char* const kPortability = N_(
    "Hay dos caminos para llevar su dibujo a un Spectrum o a un emulador:\r\n"
    "a) Portapapeles. El botón de copiar (bajo la pantalla) pone todo el código, subrutinas "
    "incluidas, en el portapapeles. En BASin pegue el texto en el editor de programa y pulse RUN."
    "\r\n"
    "b) Archivo. El botón de guardar escribe el programa entero como texto ASCII (.asc): el "
    "listado, una línea STOP y las subrutinas que llama. Marque "
    "\"Agregar formato .TAP\" y se creará además una cinta .tap que cualquier emulador carga: "
    "abra la cinta y teclee LOAD \"\" (en un 48K: tecla J, dos veces SYMBOL SHIFT + P y ENTER). "
    "El programa arranca solo. Con MERGE \"\" en lugar de LOAD \"\" las líneas se añaden al "
    "programa que ya tenga en memoria. Marque \"Agregar pantalla .SCR\" y se guardará también "
    "la pantalla que deja el programa en el Spectrum, en un archivo .scr de 6912 bytes.\r\n"
    "¡Planifique los números de línea! Al mezclar programas, una línea con el mismo número "
    "sustituye a la anterior. Ajuste la línea inicial, el incremento y la línea de las "
    "subrutinas en el marco \"Ajustes del Generador de Código\", arriba a la derecha de la "
    "ventana principal, antes de empezar a generar.");

const char* const kColourPanel =
    N_("El panel de colores, arriba a la izquierda, tiene tres filas con los ocho colores del "
       "Spectrum (0 negro, 1 azul, 2 rojo, 3 magenta, 4 verde, 5 cian, 6 amarillo, 7 blanco):\r\n"
       "PAPER: el color del fondo. ¡Cuidado! Cambiarlo borra los trazos de la pantalla (no el "
       "código ni la plantilla). Mientras se genera código, añade una línea con BORDER, PAPER, INK "
       "y CLS.\r\n"
       "BORDER: el color del marco que rodea la pantalla. Mientras se genera código, añade al "
       "momento una línea BORDER.\r\n"
       "INK: el color de la tinta de los trazos siguientes; los ya dibujados no cambian. Mientras "
       "se genera código, añade una línea BRIGHT, INK y PAPER.\r\n"
       "BRIGHT: las casillas al final de las filas de PAPER e INK son un solo brillo, como el "
       "Spectrum tiene uno por celda: marcar una marca las dos. La de PAPER repinta la pantalla; "
       "la de INK vale para los trazos siguientes. El borde no tiene brillo.\r\n"
       "FLASH: la casilla junto al BRIGHT de INK. Las líneas de color siguientes escriben FLASH; "
       "el CLS de un cambio de PAPER o de la cabecera hace parpadear toda la pantalla (tinta y "
       "papel se intercambian cada 0,32 segundos), en las dos vistas. Los trazos conservan el "
       "FLASH de sus celdas, como en el Spectrum.\r\n"
       "El color en uso de cada fila lleva una marca. Los valores actuales se leen siempre en la "
       "línea de estado bajo la pantalla.");

const char* const kDrawingModes = N_(
    "Elija el modo en el marco \"Modos de dibujo\"; bajo él se explica el modo elegido.\r\n"
    "Teclas, cuando ningún cuadro de texto tiene el foco: P (PLOT), L (LINE), D (DRAW), "
    "C (CIRCLE), B (BOX), A (arco), E (borrar), F (los tres rellenos, uno tras otro), "
    "S (aerógrafo).\r\n"
    "PLOT: un punto por cada pulsación. Con el botón pulsado puede dibujar a mano alzada: se "
    "genera un PLOT donde pulsó y un DRAW hasta cada punto por el que pasa. Si el trazo sale de "
    "la pantalla, se corta y sigue con un nuevo PLOT donde vuelva a entrar.\r\n"
    "DRAW: líneas encadenadas. Pulse en el origen, arrastre y suelte; el siguiente trazo "
    "continúa desde el final del anterior. Termine la figura con el botoncito rojo X antes de "
    "empezar otra.\r\n"
    "LINE: líneas sueltas, de donde pulsa a donde suelta. Ambos extremos deben quedar dentro de "
    "la pantalla.\r\n"
    "CIRCLE: pulse en el centro y arrastre horizontalmente hasta el radio deseado. Un círculo "
    "que se saldría de la pantalla no se dibuja: detendría el programa BASIC con un error.\r\n"
    "BOX: pulse en la esquina superior izquierda y arrastre hasta la inferior derecha.\r\n"
    "Modos artísticos: los tres rellenos (liso, sombra oscura, sombra clara) colorean con un "
    "clic el área cerrada en la que pulsa; el aerógrafo pulveriza puntos con el radio y la "
    "densidad que elija. Los rellenos leen solo su dibujo, nunca la plantilla, que el "
    "Spectrum no tiene: cierre con sus propios trazos el área que quiera rellenar. Generan mucho "
    "código: úselos con mesura. STOP detiene un relleno en marcha.");

const char* const kScreen =
    N_("La pantalla simulada es el área de dibujo del Spectrum: 256 puntos de ancho por 176 de "
       "alto, la zona que alcanzan PLOT, DRAW y CIRCLE (las dos últimas filas de texto quedan "
       "fuera). Lo que ve en tinta es exactamente lo que dibujará el programa en el Spectrum.\r\n"
       "Botones sobre la pantalla, de izquierda a derecha:\r\n"
       "- Cargar plantilla: coloca una imagen (JPG, GIF, BMP o PNG, o una pantalla .SCR de "
       "Spectrum) debajo del dibujo para calcarla. La plantilla nunca genera código.\r\n"
       "- Zoom: muestra la plantilla ampliada en una ventana aparte que puede agrandar.\r\n"
       "- Quitar plantilla: quita la plantilla; el dibujo y el código se quedan.\r\n"
       "- Reiniciar: tras preguntarle, lo borra todo, también el código no guardado, y vuelve a "
       "los colores y a la numeración iniciales.\r\n"
       "Bajo la pantalla se ven las coordenadas del puntero en el sistema del Spectrum (X de 0 a "
       "255 desde la izquierda, Y de 0 a 175 desde abajo) y los valores actuales de PAPER, BRIGHT, "
       "BORDER, INK y BRIGHT.");

const char* const kCodeGenerator = N_(
    "Marque \"Generar código BASIC\" para que cada trazo añada su línea al cuadro de código; al "
    "marcarlo se escribe una cabecera con un comentario y los colores actuales. Desmárquelo para "
    "dibujar sin generar nada.\r\n"
    "Ajustes del Generador de Código: la línea inicial, el incremento entre líneas y la línea "
    "inicial de las subrutinas (el aerógrafo escribe la suya en el cuadro inferior). Las flechas "
    "suben y bajan cada valor; el botón de la hoja tachada vacía los dos cuadros de código. "
    "También puede elegir los colores y el tamaño de letra de los cuadros.\r\n"
    "Puede editar el código a mano en cualquier momento. Cópielo al portapapeles o guárdelo "
    "como texto .asc (y, si quiere, como cinta .tap) con los botones bajo la pantalla.\r\n"
    "El editor de GDU, bajo los modos de dibujo, diseña un carácter definido por el usuario: "
    "pinte sus 64 casillas, elija la letra (A a U) en la lista y pulse el botón de generar; se "
    "añaden las líneas POKE USR CHR$ que lo definen, en binario o, con la casilla Dec, en "
    "decimal.\r\n"
    "Con BASin puede abrir el archivo .asc, probarlo y convertirlo a otros formatos (.TAP, "
    ".SNA, .Z80). Descárguelo con el botón \"Descargar BASin ...\" de esta ventana.");

}  // namespace help::texts
