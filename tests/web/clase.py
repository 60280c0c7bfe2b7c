#!/usr/bin/python3
"""clase.py CASE PAGE [SCORM_RUNTIME] [PACKAGE]

The page as a class tool, in real Chromium, by keyboard. PAGE is build/web/histograma.html,
copied alone into a folder of its own. Cases:

  numero  the exercise's number in the address: opened with #ejercicio=314159 (also among other
          fields, or put into the address of the page already open) the first
          "Ejercicio" makes the table the logic's tests fix for that number (the desktop
          program makes it too); each new exercise puts its own number in the address, without
          a reload or a new history entry, and that address opened again makes the same table;
          the number is taken with blanks around it, in any letter case, from the query too,
          with leading zeros; one that cannot be used gives a random table and a notice in
          Spanish, seen and said through the live region, until the next command.
  scorm   the SCORM 1.2 package (PACKAGE, build/web/histograma-scorm.zip) unpacked on a web
          server, its page inside a host page that holds a real SCORM 1.2 run-time
          (SCORM_RUNTIME, scorm-again's scorm12.min.js from the npm registry), as a course
          platform frames it, or in a window the platform opens: the session is initialised, the status is "incomplete", then
          "completed" once the last step has shown, each committed, and the session is finished
          by "Salir" or when the page is closed, with the time it lasted set just before;
          nothing else is stored for a worked course; a practice stores one interaction per
          question (id, type, the student's answer, right or wrong, latency) and its score
          (raw, between min 0 and max 100); a status that was already "completed" is kept, also as
          other platforms write it back (blanks, capitals); where reading it throws, it is not
          written over and the session is still finished. A platform that answers "false" to a
          write, a commit or the session's start: the call is tried once more, and where it
          fails again the student reads (and hears) one line that the platform did not keep
          it, the console has the platform's error code, and the exercise goes on. Served from another origin than the
          platform's, the page runs the exercise and makes no call, with no error. Without the run-time (not installed from npm) the case
          is skipped with status 77.
"""

import os
import pathlib
import re
import shutil
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zipfile

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.

from navegador import Fallo, comprueba, espera, navegador, paso, servidor  # noqa: E402
from practica import respuestas, tabla  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

NUMERO = 314159
# The first row of that exercise's table, as the page shows it.
PRIMERA_FILA = "                        1        790 -  1180         6"
ULTIMO_PASO = 16
OMITIDA = 77


def enunciado(n):
    return n.lineas("List1") if n.visible("List1") else []


def nuevo_enunciado(n, antes, que):
    """The statement, once it shows and differs from antes."""
    return espera(lambda: (lambda e: e if len(e) > 5 and e != antes else None)(enunciado(n)), que)


def numero_en_la_direccion(n):
    m = re.fullmatch(r"#ejercicio=([1-9][0-9]{0,5})", n.js("return location.hash"))
    return int(m.group(1)) if m else None


AVISO = ("El número de ejercicio pedido no es un número entero de 1 a 999999: este es un "
         "ejercicio nuevo, elegido al azar.")


def aviso(n):
    """The text of the page's notice where it can be seen, inside the viewport and on top of
    what it lies over; else None."""
    return n.js("""
        var a = document.getElementById('aviso');
        if (!a) return null;
        var r = a.getBoundingClientRect();
        var visto = r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0 &&
            r.right <= innerWidth && r.bottom <= innerHeight &&
            getComputedStyle(a).visibility === 'visible' &&
            a.contains(document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        return visto ? a.textContent : null;""")


def abre_de_nuevo(n, direccion):
    # From another page: a change of the fragment alone would not load the page again.
    n.d.get("about:blank")
    n.abre(direccion)


# --- The number in the address ---------------------------------------------------------------

def numero(pagina):
    with tempfile.TemporaryDirectory() as carpeta, navegador() as n:
        copia = shutil.copy(pagina, carpeta)
        direccion = pathlib.Path(copia).as_uri()

        abre_de_nuevo(n, f"{direccion}#ejercicio={NUMERO}")
        n.js("window.sinRecargar = true")
        historia = n.js("return history.length")
        n.alt("e")
        primero = nuevo_enunciado(n, [], "el enunciado del ejercicio pedido")
        comprueba(primero[5] == PRIMERA_FILA,
                  f"ejercicio {NUMERO}: la primera fila es {primero[5]!r}, no {PRIMERA_FILA!r}")
        comprueba(numero_en_la_direccion(n) == NUMERO, f"la dirección: {n.js('return location.href')}")
        paso(f"abierta con #ejercicio={NUMERO}: su tabla")

        # Later exercises are random, each with its number in the address.
        numeros = [NUMERO]
        enunciados = {NUMERO: primero}
        for que, teclas in (("Borrar y Ejercicio", ("b", "e")), ("Ayuda y Rehacer", ("a", "r"))):
            antes = enunciado(n)
            for t in teclas:
                n.alt(t)
            nuevo = nuevo_enunciado(n, antes, f"{que}: un ejercicio nuevo")
            otro = espera(lambda: (lambda x: x if x not in numeros else None)(
                numero_en_la_direccion(n)), f"{que}: su número en la dirección")
            numeros.append(otro)
            enunciados[otro] = nuevo
            paso(f"{que}: #ejercicio={otro}")
        comprueba(n.js("return window.sinRecargar === true"), "la página no se recargó")
        comprueba(n.js("return history.length") == historia,
                  f"el historial no crece: {historia} entradas, ahora {n.js('return history.length')}")
        paso("sin recargar la página ni añadir entradas al historial")

        # The address, opened again, makes the same table: shared, it gives the same exercise.
        compartido = numeros[-1]
        abre_de_nuevo(n, f"{direccion}#ejercicio={compartido}")
        n.alt("e")
        comprueba(nuevo_enunciado(n, [], "el ejercicio compartido") == enunciados[compartido],
                  f"#ejercicio={compartido} no da la tabla que se compartió")
        paso(f"#ejercicio={compartido}, abierta de nuevo: la misma tabla")

        # As a teacher types or pastes it: blanks around, capitals, in the query, zeros before.
        for como in (f"#ejercicio=%20{NUMERO}%20", f"#%20Ejercicio={NUMERO}",
                     f"#EJERCICIO%20=%20{NUMERO}", f"?ejercicio={NUMERO}",
                     f"?x=1&Ejercicio=+{NUMERO}", f"?ejercicio=5#ejercicio={NUMERO}",
                     f"#x=1&ejercicio={NUMERO}", f"#ejercicio={NUMERO}&x=1",
                     f"#ejercicio={'0' * 20}{NUMERO}", f"?ejercicio={'0' * 40}{NUMERO}"):
            abre_de_nuevo(n, f"{direccion}{como}")
            n.alt("e")
            e = nuevo_enunciado(n, [], f"{como}: el enunciado")
            comprueba(e[5] == PRIMERA_FILA, f"{como}: la primera fila es {e[5]!r}")
            comprueba(aviso(n) is None, f"{como}: un aviso: {aviso(n)!r}")
        paso("el número con blancos, mayúsculas, en la consulta, entre otros campos o con ceros "
             "delante: su tabla")

        # A number asked for that cannot be used: a random exercise, and the student is told,
        # seen and heard, until the next command.
        for malo in ("#ejercicio=0", "#ejercicio=1000000", "#ejercicio=abc", "#ejercicio=-5",
                     "#ejercicio=12a", "#ejercicio=4.5", "#ejercicio=", f"#x=1&ejercicio={NUMERO}a",
                     "?ejercicio=abc", f"#ejercicio={'9' * 30}", "#ejercicio=%E0%A5%A9",
                     "#ejercicio=%zz"):
            abre_de_nuevo(n, f"{direccion}{malo}")
            comprueba(aviso(n) is None, f"{malo}: un aviso antes del ejercicio")
            n.alt("e")
            e = nuevo_enunciado(n, [], f"{malo}: el enunciado")
            comprueba(e[5] != PRIMERA_FILA, f"{malo} dio el ejercicio {NUMERO}")
            comprueba(numero_en_la_direccion(n) is not None,
                      f"{malo}: la dirección no muestra el número nuevo")
            comprueba(aviso(n) == AVISO, f"{malo}: el aviso es {aviso(n)!r}")
            espera(lambda: n.js("return document.getElementById('cambio').textContent") == AVISO,
                   f"{malo}: el aviso dicho al lector de pantalla")
            n.alt("a")
            espera(lambda: aviso(n) is None, f"{malo}: el aviso sigue tras la orden siguiente")
            errores = n.errores_de_consola()
            comprueba(not errores, f"{malo}: errores en la consola: {errores}")
        paso("números que no sirven: un ejercicio al azar, y un aviso visto y dicho hasta la orden"
             " siguiente")

        # Put into the address of the open page, as a class told to add it does: the next
        # exercise is that one, without a reload; one that cannot be used gives the notice.
        abre_de_nuevo(n, direccion)
        n.js("window.sinRecargar = true")
        n.alt("e")
        azar = nuevo_enunciado(n, [], "abierta sin número: el enunciado")
        siguientes = []  # (the number in the address after each case, its table)
        for como, bueno in ((f"#ejercicio={NUMERO}", True), (f"#x=1&Ejercicio=%20{NUMERO}", True),
                            ("#ejercicio=abc", False)):
            antes = enunciado(n)
            n.d.get(f"{direccion}{como}")  # typed into the address bar, then Enter
            comprueba(aviso(n) is None, f"{como}, en la página abierta: un aviso antes de la orden")
            n.alt("b")
            n.alt("e")
            e = nuevo_enunciado(n, antes, f"{como}, en la página abierta: Borrar y Ejercicio")
            comprueba((e[5] == PRIMERA_FILA) == bueno,
                      f"{como}, en la página abierta: la primera fila es {e[5]!r}")
            comprueba((numero_en_la_direccion(n) == NUMERO) == bueno,
                      f"{como}: la dirección es {n.js('return location.hash')}")
            comprueba(aviso(n) == (None if bueno else AVISO), f"{como}: el aviso es {aviso(n)!r}")
            # Once used, the next one is random again, as at load.
            n.alt("b")
            n.alt("e")
            siguiente = nuevo_enunciado(n, e, f"{como}: el ejercicio siguiente")
            comprueba(siguiente[5] != PRIMERA_FILA, f"{como}: el siguiente repite el pedido")
            siguientes.append((espera(lambda: numero_en_la_direccion(n),
                                      f"{como}: el número del siguiente"), siguiente))
        comprueba(n.js("return window.sinRecargar === true"), "la página se recargó")
        comprueba(azar != enunciado(n), "los ejercicios al azar se repiten")
        # Back in the history: the address there holds the number the page last wrote into it,
        # which is asked for again, as if it had been put there.
        n.d.back()
        previo, tabla = siguientes[1]
        espera(lambda: numero_en_la_direccion(n) == previo, "atrás en el historial")
        antes = enunciado(n)
        n.alt("b")
        n.alt("e")
        comprueba(nuevo_enunciado(n, antes, "atrás: Borrar y Ejercicio") == tabla,
                  f"atrás en el historial: #ejercicio={previo} no da su tabla")
        errores = n.errores_de_consola()
        comprueba(not errores, f"errores en la consola: {errores}")
        paso("en la página abierta: el número puesto en la dirección, entre otros campos o de "
             "vuelta por el historial, es el del ejercicio siguiente; uno que no sirve, el aviso")

        # With no number asked for, nothing is said.
        abre_de_nuevo(n, direccion)
        n.alt("e")
        nuevo_enunciado(n, [], "sin número: el enunciado")
        comprueba(aviso(n) is None, f"sin número: un aviso: {aviso(n)!r}")
        paso("sin número pedido: ningún aviso")


# --- The course platform ---------------------------------------------------------------------

ANFITRION = """<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><title>Plataforma</title><link rel="icon" href="data:,">
<script src="scorm12.min.js"></script>
<script>
// A course platform's frame: the SCORM 1.2 run-time, and a record of every call the package
// makes on it.
window.llamadas = [];
window.API = new Scorm12API({logLevel: 5, autocommit: false});
if (location.hash === '#completado') window.API.cmi.core.lesson_status = 'completed';
// As other platforms answer: #estado=X reads the status back as X; #falla makes reading it
// throw.
const leido = location.hash.startsWith('#estado=') ?
    decodeURIComponent(location.hash.slice('#estado='.length)) : null;
// As a platform that does not keep what it is sent: #rechaza=NAME answers "false" to every call
// of NAME, #rechaza=NAME:K to its first K calls; LMSGetLastError then gives 101 (SCORM 1.2's
// "General exception").
const rechazo = location.hash.startsWith('#rechaza=') ? location.hash.slice(9).split(':') : null;
let rechazadas = 0, errorForzado = null;
const ultimoError = window.API.LMSGetLastError.bind(window.API);
window.API.LMSGetLastError = () => errorForzado || ultimoError();
for (const nombre of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit']) {
  const original = window.API[nombre].bind(window.API);
  window.API[nombre] = function (...argumentos) {
    if (nombre === 'LMSGetValue' && location.hash === '#falla') {
      window.llamadas.push([nombre, ...argumentos.map(String), 'excepción']);
      throw new Error('la plataforma falla');
    }
    errorForzado = null;
    if (rechazo && nombre === rechazo[0] && (rechazo.length < 2 || rechazadas < +rechazo[1])) {
      ++rechazadas;
      errorForzado = '101';
      window.llamadas.push([nombre, ...argumentos.map(String), 'false']);
      return 'false';
    }
    let respuesta = original(...argumentos);
    if (nombre === 'LMSGetValue' && leido !== null) respuesta = leido;
    window.llamadas.push([nombre, ...argumentos.map(String), String(respuesta)]);
    return respuesta;
  };
}
</script></head>
<body>{cuerpo}</body></html>
"""
MARCO = '<iframe id="curso" src="histograma.html" width="1024" height="768" title="Histograma"></iframe>'



def tiempo_de_sesion(vistas):
    """The session's time, set once, just before LMSFinish, as SCORM 1.2 writes it and the
    run-time took it; in seconds."""
    fijados = [i for i, x in enumerate(vistas)
               if x[0] == "LMSSetValue" and x[1] == "cmi.core.session_time"]
    comprueba(len(fijados) == 1 and fijados[0] == len(vistas) - 2 and
              vistas[-1] == ("LMSFinish", "", "true"),
              f"el tiempo de la sesión, una vez, justo antes de LMSFinish: {vistas}")
    _, _, valor, respuesta = vistas[fijados[0]]
    m = re.fullmatch(r"([0-9]{4}):([0-5][0-9]):([0-5][0-9])\.([0-9]{2})", valor)
    comprueba(m and respuesta == "true", f"cmi.core.session_time «{valor}»: {respuesta}")
    return int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3]) + int(m[4]) / 100


def llamadas(n):
    return [tuple(x) for x in n.js("return window.llamadas")]


def en_el_curso(n, accion):
    n.d.switch_to.frame(n.d.find_element("id", "curso"))
    try:
        return accion()
    finally:
        n.d.switch_to.default_content()


def abre_en_el_anfitrion(n, direccion):
    """The host page at direccion, afresh, with the program started in its frame and the focus
    on the caption, the session begun."""
    n.d.get("about:blank")
    n.d.get(direccion)
    espera(lambda: any(x[0] == "LMSInitialize" for x in llamadas(n)), "LMSInitialize")
    en_el_curso(n, lambda: espera(lambda: n.js("return document.title") != "Histograma",
                                  "el arranque del programa"))
    en_el_curso(n, lambda: n.js("document.getElementById('Label1').focus()"))


def desempaqueta(paquete, carpeta):
    """The package's manifest names its page as the one SCO, titled "Histograma"."""
    with zipfile.ZipFile(paquete) as z:
        nombres = sorted(z.namelist())
        comprueba(nombres == ["histograma.html", "imsmanifest.xml"], f"el paquete lleva {nombres}")
        z.extractall(carpeta)
    ns = {"m": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
          "adlcp": "http://www.adlnet.org/xsd/adlcp_rootv1p2"}
    raiz = ET.parse(os.path.join(carpeta, "imsmanifest.xml")).getroot()
    comprueba(raiz.findtext("m:metadata/m:schemaversion", namespaces=ns) == "1.2", "SCORM 1.2")
    titulos = [t.text for t in raiz.iter(f"{{{ns['m']}}}title")]
    comprueba(titulos and set(titulos) == {"Histograma"}, f"los títulos: {titulos}")
    recursos = raiz.findall("m:resources/m:resource", ns)
    scos = [r for r in recursos if r.get(f"{{{ns['adlcp']}}}scormtype") == "sco"]
    comprueba(len(recursos) == 1 and len(scos) == 1 and scos[0].get("href") == "histograma.html",
              f"un solo SCO, la página: {[r.attrib for r in recursos]}")
    paso("el paquete: imsmanifest.xml con la página como su único SCO, «Histograma»")


NO_GUARDO = "La plataforma no guardó"


def errores_propios(n):
    """The console's errors since it was last read, but the test server's missing icon."""
    return [e for e in n.errores_de_consola() if "/favicon.ico " not in e]


def aviso_en_el_curso(n):
    return en_el_curso(n, lambda: aviso(n))


def rechazos(n, anfitrion):
    """A platform that answers "false": tried once more, then told; the exercise goes on."""
    # Refused once: taken the second time, and nothing is said.
    abre_en_el_anfitrion(n, f"{anfitrion}#rechaza=LMSCommit:1")
    vistas = llamadas(n)
    comprueba(vistas[3:5] == [("LMSCommit", "", "false"), ("LMSCommit", "", "true")],
              f"un LMSCommit rechazado una vez se repite: {vistas}")
    comprueba(aviso_en_el_curso(n) is None, f"rechazado una vez: un aviso: {aviso_en_el_curso(n)}")
    errores = errores_propios(n)
    comprueba(not errores, f"rechazado una vez: errores: {errores}")
    paso("un LMSCommit rechazado una vez: repetido, aceptado, nada que decir")

    # Never kept: each write is tried twice and told; the exercise goes on to its end.
    abre_en_el_anfitrion(n, f"{anfitrion}#rechaza=LMSCommit")
    texto = espera(lambda: aviso_en_el_curso(n), "el aviso de «incomplete» no guardado")
    comprueba(texto.startswith(f"{NO_GUARDO} que ha empezado el ejercicio."),
              f"el aviso dice {texto!r}")
    comprueba([x for x in llamadas(n) if x[0] == "LMSCommit"] == [("LMSCommit", "", "false")] * 2,
              f"LMSCommit, dos veces: {llamadas(n)}")
    errores = errores_propios(n)
    comprueba(len(errores) == 1 and "LMSCommit" in errores[0] and
              "LMSGetLastError: 101" in errores[0], f"la consola, con el código: {errores}")
    n.alt("e")
    espera(lambda: en_el_curso(n, lambda: len(enunciado(n)) > 5), "el ejercicio sigue")
    comprueba(aviso_en_el_curso(n) is None, "el aviso sigue tras la orden siguiente")
    for _ in range(2, ULTIMO_PASO + 1):
        n.alt("a")
    texto = espera(lambda: aviso_en_el_curso(n), "el aviso de «completed» no guardado")
    comprueba(texto.startswith(f"{NO_GUARDO} que ha completado el ejercicio."),
              f"el aviso dice {texto!r}")
    espera(lambda: en_el_curso(n, lambda: n.js("return document.getElementById('cambio')"
                                               ".textContent")) == texto,
           "el aviso dicho al lector de pantalla")
    errores = errores_propios(n)
    comprueba(len(errores) == 1 and "LMSCommit" in errores[0], f"la consola: {errores}")
    n.alt("s")
    espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)), "LMSFinish tras «Salir»")
    paso("LMSCommit siempre rechazado: repetido una vez, dicho en una línea con el código en la "
         "consola; el ejercicio sigue hasta el final y la sesión termina")

    # The session's end not kept, at "Salir": told over the end's box, seen and heard.
    abre_en_el_anfitrion(n, f"{anfitrion}#rechaza=LMSFinish")
    n.alt("e")
    n.alt("s")
    texto = espera(lambda: aviso_en_el_curso(n), "el aviso del final no guardado, a la vista")
    comprueba(texto.startswith(f"{NO_GUARDO} el final de esta sesión."), f"el aviso dice {texto!r}")
    comprueba([x for x in llamadas(n) if x[0] == "LMSFinish"] == [("LMSFinish", "", "false")] * 2,
              f"LMSFinish, dos veces: {llamadas(n)}")
    errores = errores_propios(n)
    comprueba(len(errores) == 1 and "LMSFinish" in errores[0], f"la consola: {errores}")
    paso("LMSFinish rechazado al salir: repetido una vez, y dicho sobre la caja del final")

    # A session the platform will not open: tried twice, told, and nothing else is called.
    abre_en_el_anfitrion(n, f"{anfitrion}#rechaza=LMSInitialize")
    texto = espera(lambda: aviso_en_el_curso(n), "el aviso de la sesión no abierta")
    comprueba(texto.startswith(NO_GUARDO), f"el aviso dice {texto!r}")
    comprueba(llamadas(n) == [("LMSInitialize", "", "false")] * 2, f"las llamadas: {llamadas(n)}")
    errores = errores_propios(n)
    comprueba(len(errores) == 1 and "LMSInitialize" in errores[0] and
              "LMSGetLastError: 101" in errores[0], f"la consola, con el código: {errores}")
    paso("LMSInitialize rechazado: repetido una vez, dicho, y ninguna otra llamada")


def practica(n, anfitrion):
    """A practice inside the platform: one interaction per question as it is done (its id, its
    kind, the student's last answer, right or wrong, the time it took), then the score, 0 to 100
    between its bounds; the bars left to "Ayuda"."""
    abre_en_el_anfitrion(n, anfitrion)
    n.alt("p")
    frec = en_el_curso(n, lambda: espera(lambda: tabla_de(n), "el enunciado de la práctica"))
    primera = True
    for inicio, valor in respuestas(frec):
        en_el_curso(n, lambda: espera(lambda: pregunta_de(n).startswith(inicio),
                                      f"la pregunta «{inicio}…»"))
        for escrito in ([str(sum(frec))] if primera else []) + [valor]:
            en_el_curso(n, lambda: n.js("document.getElementById('Respuesta-caja').select()"))
            n.tecla(escrito, Keys.ENTER)
            espera(lambda: en_el_curso(n, lambda: veredicto_de(n)) != "", "el veredicto")
        primera = False
    en_el_curso(n, lambda: espera(lambda: n.js("return document.activeElement.id") == "Picture1",
                                  "los rectángulos"))
    n.alt("a")
    espera(lambda: any(x[:2] == ("LMSSetValue", "cmi.core.score.raw") for x in llamadas(n)),
           "el puntaje al terminar")
    # SCORM 1.2's interactions are write-only: what was written and taken, as the platform saw it.
    escritas = {}
    for x in llamadas(n):
        m = re.fullmatch(r"cmi\.interactions\.([0-9]+)\.(\w+)", x[1]) if x[0] == "LMSSetValue" else None
        if m:
            comprueba(x[3] == "true", f"la plataforma toma {x}")
            escritas.setdefault(int(m[1]), {})[m[2]] = x[2]
    guardadas = [[escritas[k].get(c) for c in ("id", "type", "student_response", "result",
                                               "latency")] for k in sorted(escritas)]
    comprueba(sorted(escritas) == list(range(len(escritas))), f"numeradas desde 0: {escritas}")
    ids = ["paso3_frecuencia_maxima", "paso3_alto", "paso4_ancho", "paso5_filas_columnas_hoja",
           "paso6_cuadritos_por_unidad", "paso7_filas_columnas_ocupadas",
           "paso7_filas_columnas_sobrantes", "paso8_filas_columnas_margenes",
           "paso13_altura_primer_rectangulo", "paso16_rectangulos"]
    comprueba([g[0] for g in guardadas] == ids, f"una interacción por pregunta: {guardadas}")
    tipos = ["numeric"] * 3 + ["fill-in", "numeric", "fill-in", "fill-in", "fill-in", "numeric",
                                "performance"]
    comprueba([g[1] for g in guardadas] == tipos, f"sus tipos: {guardadas}")
    dadas = [v for _, v in respuestas(frec)] + [",".join(["0"] * len(frec))]
    comprueba([g[2] for g in guardadas] == dadas, f"las respuestas del estudiante: {guardadas}")
    comprueba([g[3] for g in guardadas] == ["correct"] * 9 + ["wrong"],
              f"bien o mal: {guardadas}")
    comprueba(all(re.fullmatch(r"[0-9]{4}:[0-5][0-9]:[0-5][0-9]\.[0-9]{2}", g[4])
                  for g in guardadas), f"el tiempo de cada una: {guardadas}")
    puntaje = n.js("const s = window.API.cmi.core.score; return [s.raw, s.min, s.max]")
    comprueba(puntaje == ["85", "0", "100"], f"el puntaje: {puntaje}")
    n.alt("s")
    espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)), "LMSFinish tras «Salir»")
    paso("una práctica: una interacción por pregunta (id, tipo, respuesta, bien o mal, tiempo) y"
         " el puntaje de 0 a 100; un curso resuelto no manda ninguna")


def tabla_de(n):
    return tabla(n) if n.visible("List1") else None


def pregunta_de(n):
    return n.js("return document.getElementById('Respuesta-pregunta').textContent")


def veredicto_de(n):
    return n.js("return document.getElementById('Respuesta-veredicto').textContent")


def scorm(pagina, runtime, paquete):
    if not os.path.exists(runtime):
        print(f"Sin {runtime} (scorm-again, del registro de npm): se omite.", flush=True)
        return OMITIDA
    with tempfile.TemporaryDirectory() as carpeta:
        desempaqueta(paquete, carpeta)
        with open(pagina, "rb") as a, open(os.path.join(carpeta, "histograma.html"), "rb") as b:
            comprueba(a.read() == b.read(), "la página del paquete es la del build")
        shutil.copy(runtime, os.path.join(carpeta, "scorm12.min.js"))
        # The platform frames the page, or opens it in a window of its own.
        for nombre, cuerpo in (("plataforma.html", MARCO), ("ventana.html", "")):
            with open(os.path.join(carpeta, nombre), "w", encoding="utf-8") as f:
                f.write(ANFITRION.replace("{cuerpo}", cuerpo))
        with servidor(carpeta) as base, navegador() as n:
            anfitrion = f"{base}/plataforma.html"
            # A whole exercise, then "Salir".
            comienzo = time.monotonic()
            n.d.get(anfitrion)
            espera(lambda: ("LMSSetValue", "cmi.core.lesson_status", "incomplete", "true")
                   in llamadas(n), "el estado «incomplete» al empezar")
            comprueba(llamadas(n)[0][0] == "LMSInitialize", f"primero LMSInitialize: {llamadas(n)}")
            en_el_curso(n, lambda: espera(lambda: n.js("return document.title") != "Histograma",
                                          "el arranque del programa"))
            en_el_curso(n, lambda: n.js("document.getElementById('Label1').focus()"))
            n.alt("e")
            for numero_paso in range(2, ULTIMO_PASO):
                n.alt("a")
            espera(lambda: en_el_curso(n, lambda: len(n.lineas("List2")) > 40), "los pasos")
            comprueba(("LMSSetValue", "cmi.core.lesson_status", "completed", "true")
                      not in llamadas(n), "«completed» antes del último paso")
            n.alt("a")
            espera(lambda: ("LMSSetValue", "cmi.core.lesson_status", "completed", "true")
                   in llamadas(n), "el estado «completed» tras el último paso")
            n.alt("s")
            espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)), "LMSFinish tras «Salir»")
            duracion = time.monotonic() - comienzo
            vistas = llamadas(n)
            esperadas = [("LMSInitialize", "", "true"),
                         ("LMSGetValue", "cmi.core.lesson_status"),
                         ("LMSSetValue", "cmi.core.lesson_status", "incomplete", "true"),
                         ("LMSCommit", "", "true"),
                         ("LMSSetValue", "cmi.core.lesson_status", "completed", "true"),
                         ("LMSCommit", "", "true"),
                         ("LMSSetValue", "cmi.core.session_time"),
                         ("LMSFinish", "", "true")]
            comprueba([x if x[0] != "LMSGetValue" and x[1] != "cmi.core.session_time" else x[:2]
                       for x in vistas] == esperadas, f"las llamadas a la plataforma: {vistas}")
            comprueba(n.js("return window.API.cmi.core.lesson_status") == "completed",
                      "la plataforma guarda «completed»")
            tiempo = tiempo_de_sesion(vistas)
            comprueba(0 < tiempo <= duracion,
                      f"el tiempo de la sesión, {tiempo} s, no es el de una sesión que duró hasta "
                      f"{duracion:.2f} s")
            paso("LMSInitialize, «incomplete», «completed» tras el paso 16, cada uno con LMSCommit,"
                 " y con «Salir» el tiempo de la sesión y LMSFinish; nada más")

            practica(n, anfitrion)

            # Closed in the middle of an exercise: the session is finished all the same; a
            # status already "completed" is not taken back.
            abre_en_el_anfitrion(n, f"{anfitrion}#completado")
            n.alt("e")
            n.js("document.getElementById('curso').src = 'about:blank'")
            espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)),
                   "LMSFinish al cerrarse la página")
            vistas = llamadas(n)
            comprueba(not any(x[0] == "LMSSetValue" and x[1] == "cmi.core.lesson_status"
                              for x in vistas), f"un estado «completed» se conserva: {vistas}")
            comprueba(n.js("return window.API.cmi.core.lesson_status") == "completed",
                      "la plataforma sigue con «completed»")
            tiempo_de_sesion(vistas)
            paso("cerrada a medias: el tiempo de la sesión y LMSFinish; un «completed» anterior se"
                 " conserva")

            # A status read back as other platforms write it is understood; one that cannot be
            # read is not written over; either way the session ends with its time.
            for hash_, escribe in (("#estado=%20Completed%20", False), ("#estado=PASSED", False),
                                   ("#estado=%20not%20attempted", True), ("#falla", False)):
                abre_en_el_anfitrion(n, f"{anfitrion}{hash_}")
                n.alt("e")
                n.alt("s")
                espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)),
                       f"{hash_}: LMSFinish tras «Salir»")
                vistas = llamadas(n)
                escrito = ("LMSSetValue", "cmi.core.lesson_status", "incomplete", "true") in vistas
                comprueba(escrito == escribe, f"{hash_}: «incomplete» escrito: {escrito}: {vistas}")
                tiempo_de_sesion(vistas)
            paso("el estado leído sin mirar mayúsculas ni blancos; si leerlo falla, no se escribe"
                 " encima, y la sesión termina con su tiempo")

            # Opened by the platform in a window of its own: found through window.opener.
            n.d.get(f"{base}/ventana.html")
            plataforma = n.d.current_window_handle
            n.js("window.open('histograma.html', 'curso')")
            ventana = espera(lambda: next((v for v in n.d.window_handles if v != plataforma), None),
                             "la ventana del curso")
            n.d.switch_to.window(ventana)
            espera(lambda: n.js("return document.title") not in ("", "Histograma"),
                   "el arranque del programa en su ventana")
            n.d.switch_to.window(plataforma)
            espera(lambda: ("LMSSetValue", "cmi.core.lesson_status", "incomplete", "true")
                   in llamadas(n), "«incomplete» desde la ventana abierta")
            comprueba(llamadas(n)[0] == ("LMSInitialize", "", "true"),
                      f"LMSInitialize desde la ventana abierta: {llamadas(n)}")
            n.d.switch_to.window(ventana)
            n.d.close()
            n.d.switch_to.window(plataforma)
            espera(lambda: any(x[0] == "LMSFinish" for x in llamadas(n)),
                   "LMSFinish al cerrarse la ventana del curso")
            paso("abierta en una ventana propia: la sesión a través de window.opener")

            rechazos(n, anfitrion)

            # Served from another origin than the platform's: the page cannot reach the run-time
            # and, as SCORM 1.2 has it, runs without it, telling nothing, failing in nothing.
            with servidor(carpeta) as otro:
                n.d.get(f"{base}/ventana.html")
                n.js("document.body.innerHTML = arguments[0]",
                     MARCO.replace('"histograma.html"', f'"{otro}/histograma.html"'))
                en_el_curso(n, lambda: espera(lambda: n.js("return document.title") != "Histograma",
                                              "el arranque del programa de otro origen"))
                en_el_curso(n, lambda: n.js("document.getElementById('Label1').focus()"))
                n.alt("e")
                espera(lambda: en_el_curso(n, lambda: len(enunciado(n)) > 5),
                       "el enunciado en la página de otro origen")
                comprueba(llamadas(n) == [], f"llamadas desde otro origen: {llamadas(n)}")
            paso("servida desde otro origen: el ejercicio sin la plataforma, sin llamadas")
            # The test's server has no icon for a window's tab; nothing else may fail.
            errores = [e for e in n.errores_de_consola() if "/favicon.ico " not in e]
            comprueba(not errores, f"errores en la consola: {errores}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    caso, pagina = sys.argv[1], sys.argv[2]
    try:
        if caso == "numero":
            estado = numero(pagina) or 0
        elif caso == "scorm":
            estado = scorm(pagina, sys.argv[3], sys.argv[4])
        else:
            sys.exit(f"caso desconocido: {caso}")
    except Fallo as error:
        print(f"FALLO: {error}", file=sys.stderr, flush=True)
        sys.exit(1)
    if estado == 0:
        print("OK", flush=True)
    sys.exit(estado)
