// The calls the C++ half of the browser toolkit makes into the page (pagina/*.js). Lengths are
// CSS pixels; controls are named by their index in the design table, menu items by their
// place in the bar.
#pragma once

extern "C" {
void pagina_inicia();
int pagina_ancho_vista();
int pagina_alto_vista();
// The thickness of the page's scroll bars, CSS pixels: 0 where they float over the page.
int pagina_grosor_barras();
// The page laid out as one column, as tk::Columna says, its lengths in CSS pixels and its lists
// comma-separated; an empty orden: the controls where the program places them.
void pagina_columna(const char* orden, int ancho, int margen, int fija, const char* arriba,
                    const char* lado, const char* acotados, int altoAcotado, double puntosMenu,
                    const char* anchosMenu, int altoFilaMenu, int altoMenu, int leidaEnOrden);
// The controls shown at escala (at most 1) of the size the program gives them.
void pagina_escala(double escala);
void pagina_crea_control(int i, int tipo, const char* nombre, const char* fondo, const char* tinta,
                         const char* familia, double puntos, int visible, int z,
                         const char* nombreAccesible);
// A negative width or height leaves it as it is.
void pagina_geometria(int i, int x, int y, int ancho, int alto);
void pagina_letra(int i, double puntos);
void pagina_muestra(int i, int visible);
void pagina_limpia(int i);
void pagina_agrega(int i, const char* texto);
void pagina_habla(int i, int indice, const char* texto);
// A line's form where lines wrap: "fila" of a table or "regla", which keep to one row, or
// "sigue", which wraps on into the next line as one paragraph.
void pagina_forma_linea(int i, int indice, const char* forma);
void pagina_arriba(int i, int indice);
// List i's current line said again to a screen reader, if the list still has the focus.
void pagina_relee_linea(int i);
void pagina_enfoca(int i, int indice);
// Where the focus is: whether control i, or menu item n, holds it, itself or on a line.
int pagina_tiene_foco(int i);
int pagina_item_tiene_foco(int n);
// Whether control i, or menu item n, could take the focus now: shown, uncovered, not leaving.
int pagina_puede_enfocarse(int i);
int pagina_item_puede_enfocarse(int n);
// Gives control i (a list on its current line), or menu item n, the focus, without scrolling.
void pagina_enfoca_control(int i);
void pagina_enfoca_item_de_vuelta(int n);
// Control i takes the focus where the page moves it on its own and finds nothing.
void pagina_respaldo_foco(int i);
// What a screen reader calls the list of picture i's parts.
void pagina_nombra_partes(int i, const char* nombre);
void pagina_pide_pintura(int i);
void pagina_empieza(int i, const char* fondo);
// Whether picture i's canvas still shows its last repaint, at the size and scale it has now,
// to be painted on over it.
int pagina_sigue(int i);
void pagina_traza(double x1, double y1, double x2, double y2, const char* color, int lleno,
                  double grosor);
void pagina_rotula(double x, double y, const char* texto, const char* fuente, const char* color);
// The picture's summary, and its parts one a line.
void pagina_describe(int i, const char* resumen, const char* partes);
// Said politely to a screen reader, once it has said what it is saying.
void pagina_anuncia_cambio(const char* texto);
// The practice's panel, control i: made hidden; its question over the box (conCaja 0: no box,
// only the button); what is typed in the box, into texto (tam bytes with its terminating zero)
// where it fits, and its length in bytes; the verdict, said once; the focus into the box, or
// onto the button where there is none.
void pagina_crea_respuesta(int i, const char* nombre, const char* fondo, const char* tinta,
                           const char* familia, double puntos, const char* nombreAccesible,
                           const char* boton, const char* subir, const char* bajar);
void pagina_pregunta(int i, const char* texto, int conCaja);
int pagina_respuesta(int i, char* texto, int tam);
void pagina_veredicto(int i, const char* texto);
void pagina_enfoca_respuesta(int i);
// The bars the student sets on picture i, one a line: "izquierda derecha cuadritos maximo"
// (twips), a tab, the name, a tab, the value; none: no longer.
void pagina_barras(int i, const char* barras);
// Covered by a panel in front of it: out of the keyboard's and the mouse's reach.
void pagina_tapa(int i, int tapado);
void pagina_rotulo(int i, const char* texto);
int pagina_alto_de(int i);
void pagina_crea_item(int n, const char* caption, const char* tecla, int habilitado);
void pagina_habilita(int n, int habilitado);
void pagina_titulo(const char* texto);
// The number of the exercise shown, into the page's address.
void pagina_numero(int numero);
// The page's address from its query on (its query and its fragment, as the browser keeps them),
// into texto (tam bytes with its terminating zero) where it fits; its length in bytes.
int pagina_direccion(char* texto, int tam);
// From now on every change of the address is told to histograma_direccion_cambia.
void pagina_sigue_direccion();
// A notice over the page, said once through the polite live region; "" takes it away.
void pagina_avisa(const char* texto);
// 32 bits of the system's entropy.
int pagina_entropia();
// The course platform (plataforma.js): the exercise seen to its end, and the end of the session.
void plataforma_completa();
void plataforma_termina();
// A practice's question done (one of the platform's interactions) and its score, 0 to 100.
void plataforma_responde(const char* id, const char* tipo, const char* respuesta, int correcta);
void plataforma_puntua(int puntaje);
void pagina_enfoca_inicio();
void pagina_error(const char* titulo, const char* texto);
void pagina_fin(int estado);
// The print-only element: emptied for sheets of ancho x alto mm, a new sheet, and on it a line
// or box and a text, in mm from the sheet's top-left corner (font sizes in points); between
// figura and fin_figura, those of a picture in the box of ancho x alto mm at (x, y), which
// descripcion says in words; between bloque and fin_bloque, texts that are together a title
// (funcion 0), a paragraph (1) or a table (2), whose texts are its rows (fila: texto holds its
// cells, each after a \x1f but the first; the first row's are the columns' heads) or rules
// between them, not read.
void pagina_impresion_empieza(double ancho, double alto);
void pagina_impresion_hoja();
void pagina_impresion_figura(double x, double y, double ancho, double alto,
                             const char* descripcion);
void pagina_impresion_fin_figura();
void pagina_impresion_traza(double x1, double y1, double x2, double y2, const char* color,
                            int lleno, double grosor);
void pagina_impresion_texto(double x, double y, const char* texto, double puntos, int negrita,
                            int fila);
void pagina_impresion_bloque(int funcion);
void pagina_impresion_fin_bloque();
}
