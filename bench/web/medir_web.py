#!/usr/bin/python3
"""medir_web.py PAGE [TIMES]

Measures the web page in headless Chromium (a benchmark, not a test):
  - its size, against the 360 kB it may take (400 kB with the practice);
  - the time until it is ready (the program has started and Alt+E works), in rotating triples
    with the time Chromium takes to paint a plain HTML page with the same photograph (the
    page's own WebP) and a menu bar of the same seven words, and with the floor: that plain
    page that also decodes, compiles and instantiates the program's own WebAssembly with
    imports that do nothing, running none of it; each load in a browser of its own, at full
    CPU speed and with the CPU slowed 4 and 6 times as on a low-end school laptop or a cheap
    phone, at 1024 x 768 and on a 390 x 844 phone at density 3 (touch: the column); medians of
    TIMES triples each (default 10), with the main thread's
    tasks of 50 ms or more during start-up (the longest, and the total blocking time: what
    they take beyond 50 ms); and, where puppeteer-core is installed (NODE_PATH), the
    processor time each start costs, by where it runs (trabajo.cjs): on a shared machine the
    times to ready move by a tenth or more from one run to the next, the work much less;
  - the time until it is ready on a phone (390 x 844, touch), where it lays itself out as one
    column, against the same page at 1024 x 768 at the same density (3), loads in turns, at full
    speed and 4 x slower;
  - each menu command with the repaint it causes, at 1920 x 1080: its JavaScript and
    WebAssembly work, style, layout and the picture's repaint, mean over many runs;
  - each command of a course given by its keys with the CPU 4 times slower, at 1024 x 768 and
    on the phone: whether it is painted at the next frame, or how long until it is (the
    browser's event timing, which reports events of 16 ms or more); and the floor of that
    measure, a plain page whose commands' keys each change one line of a list;
  - the same for a practice's actions: an answer checked (wrong, right), a bar moved a square
    by the keys, a bar's top set by a click (a tap on the phone), the bars checked; and the
    work of an answer checked and of a bar moved with its repaint, mean over many runs;
  - memory after one course and after 50 (JavaScript heap, WebAssembly memory, DOM nodes),
    each after a full garbage collection;
  - where the environment names Lighthouse's command (LIGHTHOUSE), its total blocking time
    and time to interactive for both pages, served over http, on its desktop preset.
"""

import functools
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from navegador import Navegador, espera  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# 400 kB, the practice's questions, answer panel and bars included.
LIMITE_TAMANO = 400 * 1000
MENU = ["Ejercicio", "Ayuda", "Rehacer", "Borrar", "Practicar", "Descripción", "Acerca de",
        "Salir"]
TITULO = "Quillantar - Polvarin - Tembrali"

# The moment a page is ready, in ms from the start of its navigation: the frame after its load
# once its title is the exercise's: for the program, once its start-up has run (its title is set
# last but one); for the plain page, whose title it is from the start, when the photograph has
# been decoded and painted; for the floor, once its WebAssembly is instantiated. Noted by the page
# itself, so that nothing from outside runs in it while it starts: the driver's waiting and
# asking would cost the longer start the more.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "listo.js"),
          encoding="utf-8") as _f:
    LISTO = _f.read().replace("LISTO_TITULO", json.dumps(TITULO))


def simple_html(foto, titulo, script=""):
    """A plain page: the photograph foto (a data: address) and a menu bar of the program's
    words, titled titulo, with script at its end."""
    items = "".join(f'<span style="padding:3px 8px">{m}</span>' for m in MENU)
    return (f'<!doctype html><html lang="es"><meta charset="utf-8"><title>{titulo}</title>'
            '<body style="margin:0;background:#26344a">'
            f'<div style="display:flex;background:#efefef;font:8.25pt Verdana,sans-serif">{items}</div>'
            f'<div style="height:768px;background:url({foto}) no-repeat"></div>{script}')


def foto_de(html):
    return re.search(r"url\((data:image/[a-z]+;base64,[A-Za-z0-9+/=]+)\)", html).group(1)


def pagina_simple(pagina, carpeta):
    """The plain page: the page's own photograph and a menu bar of the same words, nothing
    else."""
    with open(pagina, encoding="utf-8") as f:
        foto = foto_de(f.read())
    ruta = os.path.join(carpeta, "simple.html")
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(simple_html(foto, TITULO))
    return ruta


# The floor's script: the program's WebAssembly, as the page holds it (base64 in a script),
# decoded, compiled and instantiated with imports that do nothing; none of it is run. Then the
# exercise's title, which tells that the floor is ready.
SUELO = """<script>
(function () {
  var texto = '%s';
  var bytes;
  if (typeof Uint8Array.fromBase64 === 'function') {
    bytes = Uint8Array.fromBase64(texto);
  } else {
    var cadena = atob(texto);
    bytes = new Uint8Array(cadena.length);
    for (var i = 0; i < cadena.length; i++) bytes[i] = cadena.charCodeAt(i);
  }
  WebAssembly.compile(bytes).then(function (modulo) {
    var importaciones = {};
    WebAssembly.Module.imports(modulo).forEach(function (i) {
      if (i.kind !== 'function') throw new Error('importación ' + i.kind);
      (importaciones[i.module] = importaciones[i.module] || {})[i.name] = function () { return 0; };
    });
    return WebAssembly.instantiate(modulo, importaciones);
  }).then(function () { document.title = %s; });
})();
</script>"""


def pagina_suelo(pagina, carpeta):
    """The floor: the plain page, with the same photograph and menu, that also decodes, compiles
    and instantiates the program's own WebAssembly, taken from the page's bytes, and runs none
    of it: what no start of the program can do without."""
    with open(pagina, encoding="utf-8") as f:
        html = f.read()
    inicio = html.index("AGFzbQ")  # "\0asm" in base64: the program's first bytes
    fin = re.compile(r"[^A-Za-z0-9+/=]").search(html, inicio).start()
    ruta = os.path.join(carpeta, "suelo.html")
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(simple_html(foto_de(html), "Histograma",
                            SUELO % (html[inicio:fin], json.dumps(TITULO))))
    return ruta


# The main thread's long tasks, noted from the start of each page.
TAREAS_LARGAS = """
window.tareasLargas = [];
try {
  new PerformanceObserver(function (l) {
    for (const e of l.getEntries()) window.tareasLargas.push([e.startTime, e.duration]);
  }).observe({type: 'longtask', buffered: true});
} catch (e) {}
"""


# Where a page is loaded: (width, height in CSS pixels, device pixels to the CSS pixel, a
# phone's browser with a touch screen).
ESCRITORIO = (1024, 768, 1, False)
TELEFONO = (390, 844, 3, True)


def una_carga(direccion, lento, programa, vista=ESCRITORIO):
    """One load in a fresh browser: (ms to ready, the longest task before it, total blocking
    time before it)."""
    ancho, alto, razon, movil = vista
    # As most students have it: no screen reader, so no accessibility tree to build, and no
    # driver's log of the page's requests.
    n = Navegador(ancho=ancho, alto=alto, razon=razon, movil=movil, tactil=movil,
                  accesible=False, registros=False)
    try:
        n.d.get("about:blank")
        n.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": lento})
        n.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                            {"source": TAREAS_LARGAS + LISTO})
        # Not waited for here: the page is left alone until it has noted its start.
        n.d.execute_cdp_cmd("Page.navigate", {"url": direccion})
        # Asked seldom, as each question runs in the page.
        listo = espera(lambda: n.js("return window.listoEn"), "la página, lista", limite=60,
                       cada=0.25)
        if programa:
            n.alt("e")
            espera(lambda: n.foco()[0] == "List1", "Alt+E, en cuanto está lista", limite=60)
        largas = [d for t, d in n.js("return window.tareasLargas") if t < listo]
    finally:
        n.cierra()
    return listo, max(largas, default=0), sum(d - 50 for d in largas)


def ternas(paginas, lento, vista, veces):
    """veces loads of each page of paginas ({name: (address, is the program)}), in turns, the
    order rotated from one round to the next so that none always goes first: {name: [(ms to
    ready, longest task, total blocking time)]}."""
    nombres = list(paginas)
    medidas = {n: [] for n in nombres}
    for k in range(veces):
        for nombre in nombres[k % len(nombres):] + nombres[:k % len(nombres)]:
            direccion, programa = paginas[nombre]
            medidas[nombre].append(una_carga(direccion, lento, programa, vista))
    return medidas


def arranque(pagina, carpeta, veces):
    """The start-up of the program (P) against the plain page (S) and the floor (F), in rotating
    triples, at full speed and with the CPU 4 and 6 times slower, at 1024 x 768 and on a phone:
    medians of veces triples."""
    simple = pagina_simple(pagina, carpeta)
    suelo = pagina_suelo(pagina, carpeta)
    if shutil.which("node"):
        sys.stdout.flush()  # its lines after this script's own
        subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                             "trabajo.cjs"), str(veces), pagina, simple, LISTO],
                       check=False)
    paginas = {"la página": (f"file://{pagina}", True), "la página simple": (f"file://{simple}", False),
               "el suelo": (f"file://{suelo}", False)}
    for lento in (1, 4, 6):
        for nombre_vista, vista in (("1024 x 768", ESCRITORIO), ("teléfono de 390 x 844", TELEFONO)):
            medidas = ternas(paginas, lento, vista, veces)
            p, s, f = (statistics.median(m[0] for m in medidas[n]) for n in paginas)
            pf = statistics.median(a[0] / b[0] for a, b in zip(medidas["la página"], medidas["el suelo"]))
            print(f"CPU {lento} x más lenta, {nombre_vista}: lista (Alt+E funciona) en {p:.0f} ms; "
                  f"suelo en {f:.0f} ms, página simple pintada en {s:.0f} ms; P / F {p / f:.2f} x "
                  f"(objetivo: 1.15 x como mucho; mediana de las ternas {pf:.2f} x), P / S "
                  f"{p / s:.2f} x, F / S {f / s:.2f} x (medianas de {veces} ternas)")
            for nombre in paginas:
                larga = statistics.median(m[1] for m in medidas[nombre])
                bloqueo = statistics.median(m[2] for m in medidas[nombre])
                print(f"    {nombre}: tarea más larga {larga:.0f} ms, tiempo bloqueado {bloqueo:.0f} ms "
                      f"(medianas; tareas de 50 ms o más antes de estar lista)")


def arranque_telefono(pagina, veces):
    """The start-up on a phone, where the page lays itself out as a column, against the
    desktop's size on the same screen density, a phone's (the density alone makes every page
    paint nine times the pixels of a desktop's screen): loads in turns, medians."""
    escritorio_denso = (ESCRITORIO[0], ESCRITORIO[1], TELEFONO[2], False)
    for lento in (1, 4):
        telefono, escritorio = [], []
        for _ in range(veces):
            telefono.append(una_carga(f"file://{pagina}", lento, True, TELEFONO)[0])
            escritorio.append(una_carga(f"file://{pagina}", lento, True, escritorio_denso)[0])
        t, e = statistics.median(telefono), statistics.median(escritorio)
        print(f"CPU {lento} x más lenta, densidad {TELEFONO[2]}: lista en un teléfono de 390 x 844 "
              f"en {t:.0f} ms; a 1024 x 768 en {e:.0f} ms; {t / e:.2f} x (objetivo: no más lenta)")


# One command with everything it causes before the next frame: the program's work, the
# page's style and layout, and the picture's repaint.
COMANDO = """
const n = arguments[0], veces = arguments[1], antes = arguments[2];
let total = 0;
for (let k = 0; k < veces; ++k) {
  for (const a of antes) Module._histograma_elige(a);
  const t0 = performance.now();
  Module._histograma_elige(n);
  document.body.getBoundingClientRect();
  Module._histograma_pinta(2);
  total += performance.now() - t0;
}
return total / veces;
"""


def comandos(pagina):
    n = Navegador(ancho=1920, alto=1080)
    try:
        n.abre(f"file://{pagina}")
        # The picture's first repaint in a page also makes its canvas: once per page.
        ms = n.d.execute_script(COMANDO, 1, 1, [0])
        print(f"{'Ayuda (paso 2, la primera vez)':16} {ms:6.2f} ms con su repintado")
        n.alt("e")
        # What runs before each measured command, so that every run finds the same state.
        casos = [
            ("Ejercicio", 0, [3]),
            ("Ayuda (paso 2)", 1, [3, 0]),
            ("Ayuda (paso 9)", 1, [3, 0] + [1] * 7),
            ("Ayuda (paso 16)", 1, [3, 0] + [1] * 14),
            ("Rehacer", 2, [3, 0, 1]),
            ("Borrar", 3, [3, 0, 1]),
            ("Descripción", 4, []),
            ("Acerca de", 5, []),
        ]
        for nombre, comando, antes in casos:
            ms = n.d.execute_script(COMANDO, comando, 20, antes)
            print(f"{nombre:16} {ms:6.2f} ms con su repintado (objetivo: menos de 16 ms)")
    finally:
        n.cierra()


# The main thread's events of 16 ms or more (the least the browser reports), each with the time
# from the key to the frame that shows what it did: a command that takes none of them is
# painted at the next frame.
EVENTOS = """
window.eventosLargos = [];
new PerformanceObserver(function (l) {
  for (const e of l.getEntries()) window.eventosLargos.push([e.name, e.startTime, e.duration]);
}).observe({type: 'event', durationThreshold: 16, buffered: true});
"""

# ms from an event to the next frame, at most: a screen's 60 frames a second, as the browser
# reports it (to 8 ms).
CUADRO = 16

# Each command by its keys, as the student gives it (Alt and its letter), in a course's order;
# Escape closes what the two information commands open.
CURSO = ([("Ejercicio", "e")] + [("Ayuda", "a")] * 15 + [("Rehacer", "r"), ("Borrar", "b"),
         ("Practicar", "p"), ("Descripción", "d"), (None, "\ue00c"), ("Acerca de", "c"),
         (None, "\ue00c")])


def navegador_al_cuadro(vista):
    """A browser of its own for timing actions to their frame, as most students have it."""
    ancho, alto, razon, movil = vista
    return Navegador(ancho=ancho, alto=alto, razon=razon, movil=movil, tactil=movil,
                     accesible=False, registros=False, antes=EVENTOS)


def al_cuadro(n, accion):
    """The longest event that accion (the student's key, click or tap) causes, to the frame
    that shows what it did: 0 where none took 16 ms."""
    desde = n.js("return performance.now()")
    accion()
    # Two frames later, the frame that showed the action has been reported.
    n.d.execute_async_script("const listo = arguments[0]; requestAnimationFrame("
                             "() => requestAnimationFrame(() => setTimeout(listo, 50)));")
    return max([d for e, t, d in n.js("return window.eventosLargos") if t >= desde], default=0)


def informa_al_cuadro(tiempos):
    """For each action ({name: [ms of each course or practice]}), its median and its worst."""
    for nombre, ms in tiempos.items():
        m = statistics.median(ms)
        # The browser reports to 8 ms; a frame is 16.7 ms.
        cuando = "al cuadro siguiente" if m <= CUADRO else f"{m:.0f} ms hasta pintarse"
        print(f"    {nombre}: {cuando} (mediana de {len(ms)}; la peor {max(ms):.0f} ms)")


def pulsa(n, tecla):
    """A command's keys (Alt and its letter), or Escape."""
    if tecla == "\ue00c":
        n.tecla(tecla)
    else:
        n.alt(tecla)


def comandos_al_cuadro(pagina, lento, vista, veces):
    """Each command of a course, from its keys to the frame that shows it, with the CPU lento
    times slower: for each, the median over veces courses (each in a browser of its own) of the
    longest event it caused, 0 where none took 16 ms; up to CUADRO, painted at the next frame."""
    tiempos = {}
    for _ in range(veces):
        n = navegador_al_cuadro(vista)
        try:
            n.abre(f"file://{pagina}")
            n.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": lento})
            pasos = 0
            for nombre, tecla in CURSO:
                ms = al_cuadro(n, lambda: pulsa(n, tecla))
                if nombre is None:
                    continue
                if nombre == "Ayuda":
                    pasos += 1
                    nombre = "Ayuda, la primera (dibuja el papel)" if pasos == 1 else "Ayuda, las demás"
                tiempos.setdefault(nombre, []).append(ms)
        finally:
            n.cierra()
    informa_al_cuadro(tiempos)


# The floor of this measure: a plain page whose commands' keys (Alt and a letter) each change
# one line of a list of twenty, the least a command can show.
SUELO_CUADRO = """<!doctype html><html lang="es"><meta charset="utf-8"><title>%s</title>
<body style="margin:0;font:8.25pt Verdana,sans-serif"><div id="lista" tabindex="0"
style="position:absolute;left:8px;top:32px;width:480px;height:320px;overflow:auto;border:1px solid #7a7a7a"></div>
<script>
const lista = document.getElementById('lista');
for (let k = 0; k < 20; ++k) lista.appendChild(document.createElement('div')).textContent = 'Línea ' + k;
let n = 0;
window.addEventListener('keydown', (ev) => {
  if (!ev.altKey || ev.key === 'Alt') return;
  ev.preventDefault();
  lista.children[n %% 20].textContent = 'Línea cambiada ' + ++n;
}, true);
lista.focus();
</script>""" % TITULO


def suelo_al_cuadro(lento, vista, veces):
    """The floor page's first key and its later ones, timed as the commands are."""
    with tempfile.TemporaryDirectory() as carpeta:
        ruta = os.path.join(carpeta, "suelo_cuadro.html")
        with open(ruta, "w", encoding="utf-8") as f:
            f.write(SUELO_CUADRO)
        tiempos = {}
        for _ in range(veces):
            n = navegador_al_cuadro(vista)
            try:
                n.abre(f"file://{ruta}")
                n.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": lento})
                for k, (_, tecla) in enumerate(t for t in CURSO if t[0]):
                    nombre = ("El suelo, la primera tecla de la página" if k == 0 else
                              "El suelo, las demás teclas")
                    tiempos.setdefault(nombre, []).append(al_cuadro(n, lambda: pulsa(n, tecla)))
            finally:
                n.cierra()
    informa_al_cuadro(tiempos)


# A practice's answers, question by question, from the statement's frequencies: what the
# guided solution works out (3 units for each axis, 2 squares a unit, 5 units of paper more than
# the classes and the largest frequency, the axes 2 units in).
def respuestas_practica(frec):
    fm, n = max(frec), len(frec)
    return [f"{fm}", f"{fm + 3}", f"{n + 3}", f"{2 * (fm + 5)} {2 * (n + 5)}", "2",
            f"{2 * (fm + 3)} {2 * (n + 3)}", "4 4", "4 4", f"{frec[0]}"]


def practica_al_cuadro(pagina, lento, vista, veces):
    """A practice's own actions, with the CPU lento times slower, from the student's key, click
    or tap to the frame that shows its result (the browser's event timing, as for the
    commands): an answer checked by Enter, wrong (the mistake named) and right (the next
    question asked), a bar moved a square by Up or Down, a bar's top set by a click (a tap on
    the phone), and the bars checked. For each, the median over veces practices (each in a
    browser of its own) of the longest event it caused in each practice, 0 where none took
    16 ms; up to CUADRO, painted at the next frame."""
    movil = vista[3]
    tiempos = {}
    for _ in range(veces):
        n = navegador_al_cuadro(vista)
        try:
            n.abre(f"file://{pagina}")
            n.alt("p")
            espera(lambda: n.foco()[0] == "Respuesta-caja", "Alt+P: la caja de la respuesta")
            frec = [int(l.split()[-1]) for l in n.lineas("List1")
                    if re.match(r"^\s+\d+\s+\d+ -\s+\d+\s+\d+$", l)]
            n.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": lento})
            largos = {}

            def mide(nombre, accion):
                largos[nombre] = max(largos.get(nombre, 0), al_cuadro(n, accion))

            def responde(texto):
                # Written as the student leaves it in the box: only the Enter is measured.
                n.js("const c = document.getElementById('Respuesta-caja');"
                     "c.value = arguments[0]; c.focus();", texto)
                n.tecla(Keys.ENTER)

            for k, bien in enumerate(respuestas_practica(frec)):
                mide("Comprobar una respuesta equivocada", lambda: responde("0"))
                mide("Comprobar la respuesta correcta (y la pregunta siguiente)",
                     lambda: responde(bien))
                espera(lambda: n.foco()[0] in ("Respuesta-caja", "Picture1"),
                       f"la pregunta {k + 2}")
            espera(lambda: n.foco()[0] == "Picture1", "los rectángulos: el dibujo tiene el foco")
            for _ in range(6):
                mide("Subir un rectángulo un cuadrito (flecha arriba)",
                     lambda: n.tecla(Keys.ARROW_UP))
            for _ in range(3):
                mide("Bajar un rectángulo un cuadrito (flecha abajo)",
                     lambda: n.tecla(Keys.ARROW_DOWN))
            # The second class's column, two thirds of the way up the picture.
            x, y = n.js("""const e = document.getElementById('Picture1');
                           const r = e.getBoundingClientRect(), b = Pagina.estadoDe(e).barras[1];
                           return [r.left + (b.izq + b.der) / 2, r.top + r.height / 3];""")
            marca = "Tocar la cima de un rectángulo" if movil else "Marcar la cima de un rectángulo (clic)"
            for _ in range(3):
                mide(marca, (lambda: n.toca(x, y)) if movil else (lambda: clic(n, x, y)))
            # Not all at their heights: the mistakes are named, bar by bar.
            n.js("document.getElementById('Respuesta-veredicto').textContent = ''")
            mide("Comprobar los rectángulos (sus errores nombrados)",
                 lambda: (n.js("document.getElementById('Respuesta-boton').focus()"),
                          n.tecla(Keys.ENTER)))
            espera(lambda: n.js("return document.getElementById('Respuesta-veredicto')"
                                ".textContent"), "el veredicto de los rectángulos")
        finally:
            n.cierra()
        for nombre, ms in largos.items():
            tiempos.setdefault(nombre, []).append(ms)
    informa_al_cuadro(tiempos)


# The program's and the page's work for one of a practice's actions, before the frame: the
# action, the page's style and layout, and the picture's repaint that it asks for.
TRABAJO_PRACTICA = """
const accion = arguments[0], veces = arguments[1];
const dibujo = Pagina.controles.findIndex(c => c.id === 'Picture1');
const caja = document.getElementById('Respuesta-caja');
const ms = [];
for (let k = 0; k < veces; ++k) {
  if (accion === 0) caja.value = '0';
  const t0 = performance.now();
  if (accion === 0) Module._histograma_comprueba();
  else Module._histograma_mueve_barra(1, k % 2 ? -1 : 1);
  document.body.getBoundingClientRect();
  Module._histograma_pinta(dibujo);
  ms.push(performance.now() - t0);
}
return ms;
"""


def informa(nombre, ms):
    """The first run (the browser compiles each WebAssembly function the first time it runs)
    apart from the median and the worst of the others."""
    print(f"    {nombre}: {ms[0]:.1f} ms la primera vez; después {statistics.median(ms[1:]):.1f} ms "
          f"(mediana de {len(ms) - 1}; la peor {max(ms[1:]):.1f} ms; objetivo: menos de 16 ms)")


def practica_trabajo(pagina, lento, veces=20):
    """The work of an answer checked and of a bar moved, with the CPU lento times slower, at
    1024 x 768, veces runs each, against a 16 ms frame."""
    n = Navegador(ancho=ESCRITORIO[0], alto=ESCRITORIO[1], accesible=False, registros=False)
    try:
        n.abre(f"file://{pagina}")
        n.alt("p")
        espera(lambda: n.foco()[0] == "Respuesta-caja", "Alt+P: la caja de la respuesta")
        n.d.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": lento})
        informa("Comprobar una respuesta equivocada", n.js(TRABAJO_PRACTICA, 0, veces))
        # "Ayuda" up to the bars: each step that answers a question.
        n.js("for (let k = 0; k < 7; ++k) Module._histograma_elige(1);")
        espera(lambda: n.foco()[0] == "Picture1", "los rectángulos: el dibujo tiene el foco")
        informa("Mover un rectángulo un cuadrito, con su repintado", n.js(TRABAJO_PRACTICA, 1, veces))
    finally:
        n.cierra()


def clic(n, x, y):
    """A mouse's click at (x, y), CSS pixels of the viewport."""
    for tipo in ("mousePressed", "mouseReleased"):
        n.d.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": tipo, "x": x, "y": y,
                                                         "button": "left", "clickCount": 1})


def memoria_tras(n):
    n.d.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    metricas = {m["name"]: m["value"] for m in n.d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    wasm = n.js("return HEAP8.length")
    return metricas["JSHeapUsedSize"], metricas["JSHeapTotalSize"], wasm, metricas["Nodes"]


def memoria(pagina):
    n = Navegador(ancho=1024, alto=768)
    try:
        n.abre(f"file://{pagina}")
        n.d.execute_cdp_cmd("Performance.enable", {})
        # One script for every course: each new script the driver runs is compiled and kept by
        # the browser, which would count as the page's memory.
        cursos = """for (let c = 0; c < arguments[0]; ++c) {
                      Module._histograma_elige(0);
                      for (let k = 0; k < 15; ++k) Module._histograma_elige(1);
                      Module._histograma_elige(3);
                    }"""
        n.js(cursos, 1)
        uno = memoria_tras(n)
        n.js(cursos, 49)
        cincuenta = memoria_tras(n)
    finally:
        n.cierra()
    nombres = ("montón de JavaScript en uso", "montón de JavaScript reservado",
               "memoria de WebAssembly", "nodos del DOM")
    for nombre, a, b in zip(nombres, uno, cincuenta):
        print(f"{nombre}: {a:,.0f} tras un curso, {b:,.0f} tras 50 ({b / a:.2f} x)")


class Silencioso(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *argumentos):
        pass  # the requests are no part of the measure


def lighthouse(orden, pagina, carpeta, veces=3):
    """Lighthouse's desktop preset on both pages, served from one folder over http: medians of
    veces runs each."""
    with open(pagina, "rb") as f, open(os.path.join(carpeta, "histograma.html"), "wb") as g:
        g.write(f.read())
    pagina_simple(pagina, carpeta)
    manejador = functools.partial(Silencioso, directory=carpeta)
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manejador)
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    informe = os.path.join(carpeta, "informe.json")
    try:
        for nombre in ("histograma.html", "simple.html"):
            bloqueo, interactiva = [], []
            for _ in range(veces):
                subprocess.run([orden, f"http://127.0.0.1:{servidor.server_port}/{nombre}",
                                "--preset=desktop", "--only-categories=performance", "--quiet",
                                "--chrome-flags=--headless=new --no-sandbox", "--output=json",
                                f"--output-path={informe}"],
                               check=True, env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"))
                with open(informe, encoding="utf-8") as f:
                    auditorias = json.load(f)["audits"]
                bloqueo.append(auditorias["total-blocking-time"]["numericValue"])
                interactiva.append(auditorias["interactive"]["numericValue"])
            print(f"Lighthouse, {nombre}: tiempo bloqueado total {statistics.median(bloqueo):.0f} ms "
                  f"(objetivo: menos de 200 ms), interactiva a los "
                  f"{statistics.median(interactiva):.0f} ms (medianas de {veces})")
    finally:
        servidor.shutdown()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    pagina = os.path.abspath(sys.argv[1])
    veces = int(sys.argv[2]) if len(sys.argv) == 3 else 10
    tamano = os.path.getsize(pagina)
    print(f"tamaño: {tamano / 1e3:.0f} kB (objetivo: {LIMITE_TAMANO / 1e3:.0f} kB como mucho)")
    with tempfile.TemporaryDirectory() as carpeta:
        arranque(pagina, carpeta, veces)
    arranque_telefono(pagina, veces)
    if os.environ.get("LIGHTHOUSE"):
        with tempfile.TemporaryDirectory() as carpeta:
            lighthouse(os.environ["LIGHTHOUSE"], pagina, carpeta)
    comandos(pagina)
    for nombre_vista, vista in (("1024 x 768", ESCRITORIO), ("teléfono de 390 x 844", TELEFONO)):
        print(f"Cada orden con la CPU 4 x más lenta, {nombre_vista}, de sus teclas al cuadro que "
              f"la muestra (objetivo: al cuadro siguiente):")
        comandos_al_cuadro(pagina, 4, vista, min(veces, 5))
        suelo_al_cuadro(4, vista, min(veces, 5))
        print(f"La práctica con la CPU 4 x más lenta, {nombre_vista}, de la tecla, el clic o el "
              f"toque al cuadro que muestra su resultado (objetivo: al cuadro siguiente):")
        practica_al_cuadro(pagina, 4, vista, min(veces, 5))
    print("El trabajo de la práctica antes del cuadro, con la CPU 4 x más lenta, 1024 x 768:")
    practica_trabajo(pagina, 4)
    memoria(pagina)


if __name__ == "__main__":
    main()
