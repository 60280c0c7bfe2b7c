#include "web/pagina.h"

#include <emscripten/emscripten.h>

// Each call forwards to the page's half of the toolkit, converting C strings.
// clang-format off
EM_JS(void, pagina_inicia, (), { Pagina.inicia(); });
EM_JS(int, pagina_ancho_vista, (), { return Pagina.anchoVista(); });
EM_JS(int, pagina_alto_vista, (), { return Pagina.altoVista(); });
EM_JS(int, pagina_grosor_barras, (), { return Pagina.grosorBarras(); });
EM_JS(void, pagina_columna, (const char* orden, int ancho, int margen, int fija,
                             const char* arriba, const char* lado, const char* acotados,
                             int altoAcotado, double puntosMenu, const char* anchosMenu,
                             int altoFilaMenu, int altoMenu, int leidaEnOrden), {
  var nombres = function (p) {
    var s = UTF8ToString(p);
    return s ? s.split(',') : [];
  };
  var o = nombres(orden);
  Pagina.columna(o.length ? {orden: o, ancho: ancho, margen: margen, fija: fija !== 0,
                             arriba: UTF8ToString(arriba), lado: UTF8ToString(lado),
                             acotados: nombres(acotados), altoAcotado: altoAcotado,
                             puntosMenu: puntosMenu, anchosMenu: nombres(anchosMenu).map(Number),
                             altoFilaMenu: altoFilaMenu, altoMenu: altoMenu,
                             leidaEnOrden: leidaEnOrden !== 0} : null);
});
EM_JS(void, pagina_escala, (double escala), { Pagina.escala(escala); });
EM_JS(void, pagina_crea_control, (int i, int tipo, const char* nombre, const char* fondo,
                                  const char* tinta, const char* familia, double puntos,
                                  int visible, int z, const char* nombreAccesible), {
  Pagina.creaControl(i, tipo, UTF8ToString(nombre), UTF8ToString(fondo), UTF8ToString(tinta),
                     UTF8ToString(familia), puntos, visible !== 0, z,
                     UTF8ToString(nombreAccesible));
});
EM_JS(void, pagina_geometria, (int i, int x, int y, int ancho, int alto), {
  Pagina.geometria(i, x, y, ancho, alto);
});
EM_JS(void, pagina_letra, (int i, double puntos), { Pagina.letra(i, puntos); });
EM_JS(void, pagina_muestra, (int i, int visible), { Pagina.muestra(i, visible !== 0); });
EM_JS(void, pagina_limpia, (int i), { Pagina.limpia(i); });
EM_JS(void, pagina_agrega, (int i, const char* texto), { Pagina.agrega(i, UTF8ToString(texto)); });
EM_JS(void, pagina_habla, (int i, int indice, const char* texto), {
  Pagina.habla(i, indice, UTF8ToString(texto));
});
EM_JS(void, pagina_forma_linea, (int i, int indice, const char* forma), {
  Pagina.formaLinea(i, indice, UTF8ToString(forma));
});
EM_JS(void, pagina_arriba, (int i, int indice), { Pagina.arriba(i, indice); });
EM_JS(void, pagina_relee_linea, (int i), { Pagina.releeLinea(i); });
EM_JS(void, pagina_enfoca, (int i, int indice), { Pagina.enfoca(i, indice); });
EM_JS(int, pagina_tiene_foco, (int i), { return Pagina.tieneFoco(Pagina.controles[i]) ? 1 : 0; });
EM_JS(int, pagina_item_tiene_foco, (int n), { return Pagina.tieneFoco(Pagina.items[n]) ? 1 : 0; });
EM_JS(int, pagina_puede_enfocarse, (int i), {
  return Pagina.puedeEnfocarse(Pagina.controles[i]) ? 1 : 0;
});
EM_JS(int, pagina_item_puede_enfocarse, (int n), {
  return Pagina.puedeEnfocarse(Pagina.items[n]) ? 1 : 0;
});
EM_JS(void, pagina_enfoca_control, (int i), { Pagina.enfocaControl(Pagina.controles[i]); });
EM_JS(void, pagina_enfoca_item_de_vuelta, (int n), { Pagina.enfocaControl(Pagina.items[n]); });
EM_JS(void, pagina_respaldo_foco, (int i), { Pagina.fijaRespaldo(i); });
EM_JS(void, pagina_nombra_partes, (int i, const char* nombre), {
  Pagina.nombraPartes(i, UTF8ToString(nombre));
});
EM_JS(void, pagina_pide_pintura, (int i), { Pagina.pidePintura(i); });
EM_JS(void, pagina_empieza, (int i, const char* fondo), { Pagina.empieza(i, UTF8ToString(fondo)); });
EM_JS(int, pagina_sigue, (int i), { return Pagina.sigue(i) ? 1 : 0; });
EM_JS(void, pagina_traza, (double x1, double y1, double x2, double y2, const char* color,
                           int lleno, double grosor), {
  Pagina.traza(x1, y1, x2, y2, UTF8ToString(color), lleno !== 0, grosor);
});
EM_JS(void, pagina_rotula, (double x, double y, const char* texto, const char* fuente,
                            const char* color), {
  Pagina.rotula(x, y, UTF8ToString(texto), UTF8ToString(fuente), UTF8ToString(color));
});
EM_JS(void, pagina_describe, (int i, const char* resumen, const char* partes), {
  Pagina.describe(i, UTF8ToString(resumen), UTF8ToString(partes));
});
EM_JS(void, pagina_anuncia_cambio, (const char* texto), {
  Pagina.anunciaCambio(UTF8ToString(texto));
});
EM_JS(void, pagina_crea_respuesta, (int i, const char* nombre, const char* fondo,
                                    const char* tinta, const char* familia, double puntos,
                                    const char* nombreAccesible, const char* boton,
                                    const char* subir, const char* bajar), {
  Pagina.creaRespuesta(i, UTF8ToString(nombre), UTF8ToString(fondo), UTF8ToString(tinta),
                       UTF8ToString(familia), puntos, UTF8ToString(nombreAccesible),
                       UTF8ToString(boton), UTF8ToString(subir), UTF8ToString(bajar));
});
EM_JS(void, pagina_pregunta, (int i, const char* texto, int conCaja), {
  Pagina.preguntaRespuesta(i, UTF8ToString(texto), conCaja !== 0);
});
EM_JS(int, pagina_respuesta, (int i, char* texto, int tam), {
  var t = Pagina.textoRespuesta(i);
  var n = lengthBytesUTF8(t);
  if (n < tam) stringToUTF8(t, texto, tam);
  return n;
});
EM_JS(void, pagina_veredicto, (int i, const char* texto), {
  Pagina.veredictoRespuesta(i, UTF8ToString(texto));
});
EM_JS(void, pagina_enfoca_respuesta, (int i), { Pagina.enfocaRespuesta(i); });
EM_JS(void, pagina_barras, (int i, const char* barras), { Pagina.barras(i, UTF8ToString(barras)); });
EM_JS(void, pagina_tapa, (int i, int tapado), { Pagina.tapa(i, tapado !== 0); });
EM_JS(void, pagina_rotulo, (int i, const char* texto), { Pagina.rotulo(i, UTF8ToString(texto)); });
EM_JS(int, pagina_alto_de, (int i), { return Pagina.altoDe(i); });
EM_JS(void, pagina_crea_item, (int n, const char* caption, const char* tecla, int habilitado), {
  Pagina.creaItem(n, UTF8ToString(caption), UTF8ToString(tecla), habilitado !== 0);
});
EM_JS(void, pagina_habilita, (int n, int habilitado), { Pagina.habilita(n, habilitado !== 0); });
EM_JS(void, pagina_enfoca_inicio, (), { Pagina.enfocaInicio(); });
EM_JS(void, pagina_sigue_direccion, (), { Pagina.sigueDireccion(); });
EM_JS(void, pagina_titulo, (const char* texto), { Pagina.titulo(UTF8ToString(texto)); });
EM_JS(void, pagina_numero, (int numero), { Pagina.numero(numero); });
EM_JS(int, pagina_direccion, (char* texto, int tam), {
  var t = Pagina.direccion();
  var n = lengthBytesUTF8(t);
  if (n < tam) stringToUTF8(t, texto, tam);
  return n;
});
EM_JS(void, pagina_avisa, (const char* texto), { Pagina.avisa(UTF8ToString(texto)); });
EM_JS(int, pagina_entropia, (), { return Pagina.entropia(); });
EM_JS(void, plataforma_completa, (), { Plataforma.completa(); });
EM_JS(void, plataforma_termina, (), { Plataforma.termina(); });
EM_JS(void, plataforma_responde, (const char* id, const char* tipo, const char* respuesta,
                                  int correcta), {
  Plataforma.responde(UTF8ToString(id), UTF8ToString(tipo), UTF8ToString(respuesta),
                      correcta !== 0);
});
EM_JS(void, plataforma_puntua, (int puntaje), { Plataforma.puntua(puntaje); });
EM_JS(void, pagina_error, (const char* titulo, const char* texto), {
  Pagina.error(UTF8ToString(titulo), UTF8ToString(texto));
});
EM_JS(void, pagina_fin, (int estado), { Pagina.fin(estado); });
EM_JS(void, pagina_impresion_empieza, (double ancho, double alto), {
  Pagina.empiezaImpresion(ancho, alto);
});
EM_JS(void, pagina_impresion_hoja, (), { Pagina.hojaImpresa(); });
EM_JS(void, pagina_impresion_figura, (double x, double y, double ancho, double alto,
                                      const char* descripcion), {
  Pagina.figuraImpresa(x, y, ancho, alto, UTF8ToString(descripcion));
});
EM_JS(void, pagina_impresion_fin_figura, (), { Pagina.finFiguraImpresa(); });
EM_JS(void, pagina_impresion_traza, (double x1, double y1, double x2, double y2,
                                     const char* color, int lleno, double grosor), {
  Pagina.trazoImpreso(x1, y1, x2, y2, UTF8ToString(color), lleno !== 0, grosor);
});
EM_JS(void, pagina_impresion_texto, (double x, double y, const char* texto, double puntos,
                                     int negrita, int fila), {
  Pagina.textoImpreso(x, y, UTF8ToString(texto), puntos, negrita !== 0, fila !== 0);
});
EM_JS(void, pagina_impresion_bloque, (int funcion), { Pagina.bloqueImpreso(funcion); });
EM_JS(void, pagina_impresion_fin_bloque, (), { Pagina.finBloqueImpreso(); });
// clang-format on
