"""The web page in a real Chromium, driven by the keyboard as a student would, read through
the browser's accessibility tree as a screen reader reads it.

Used by pagina.py. Needs Debian's chromium, chromium-driver and python3-selenium.
"""

import base64
import contextlib
import functools
import http.server
import json
import os
import struct
import sys
import threading
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comun"))
from prueba import TITULO, Fallo  # noqa: E402,F401  (the tests import both from here)

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"
# Every wait is bounded and ends as soon as its condition holds: the machine may be loaded.
ESPERA = 20


def paso(texto):
    """One step of a test, told as it passes."""
    print(f"- {texto}", flush=True)


def comprueba(condicion, texto):
    if not condicion:
        raise Fallo(texto)


def espera(condicion, que, limite=ESPERA, cada=0.05):
    """Waits until condicion() gives something true and returns it, asking every cada s; fails
    naming que."""
    fin = time.monotonic() + limite
    while True:
        valor = condicion()
        if valor:
            return valor
        if time.monotonic() > fin:
            raise Fallo(f"no llegó a pasar en {limite} s: {que}")
        time.sleep(cada)


class Navegador:
    """A headless Chromium whose viewport is ancho x alto CSS pixels at razon device pixels each.
    movil: a phone's or tablet's browser (the page's viewport meta applies); tactil: a touch
    screen, the pointer coarse; antes: a script run in every page before its own;
    preferencias: of its profile; accesible: with the accessibility tree a screen reader
    reads (without it, as for a student who uses none); registros: with the logs of the
    page's requests and console that the tests read (without them, as a student's browser runs,
    for the benchmark: the driver's log of every request costs the page time as it loads)."""

    def __init__(self, ancho=1024, alto=768, razon=1, movil=False, tactil=False, antes=None,
                 preferencias=None, accesible=True, registros=True):
        opciones = webdriver.ChromeOptions()
        opciones.binary_location = CHROMIUM
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                  "--hide-scrollbars", f"--force-device-scale-factor={razon}", "--lang=es"):
            opciones.add_argument(a)
        if accesible:
            # The accessibility tree the tests read, which Chromium builds only for a reader.
            opciones.add_argument("--force-renderer-accessibility")
        if preferencias:
            opciones.add_experimental_option("prefs", preferencias)
        if registros:
            opciones.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.d = webdriver.Chrome(service=Service(DRIVER), options=opciones)
        self.razon, self.movil = (razon if movil else 0), movil
        if antes:
            self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": antes})
        if tactil:
            self.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})
        self.viewport(ancho, alto)

    def cierra(self):
        self.d.quit()

    def viewport(self, ancho, alto):
        """Makes the viewport exactly ancho x alto CSS pixels, as a window of that size has."""
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": ancho, "height": alto, "deviceScaleFactor": self.razon, "mobile": self.movil})

    def abre(self, direccion):
        self.d.get(direccion)
        espera(lambda: self.js("return document.title") != "Histograma", "el arranque del programa")

    def js(self, codigo, *argumentos):
        return self.d.execute_script(codigo, *argumentos)

    def cuadros(self, n=3):
        """Returns once the page has drawn n frames more: whatever a change asked for in its
        next frame (a relayout, a repaint) has run by then."""
        self.d.execute_async_script("""
            const hecho = arguments[arguments.length - 1];
            let quedan = arguments[0];
            const otro = () => { if (--quedan <= 0) hecho(); else requestAnimationFrame(otro); };
            requestAnimationFrame(otro);""", n)

    # --- The keyboard ----------------------------------------------------------------------
    def alt(self, letra):
        ActionChains(self.d).key_down(Keys.ALT).send_keys(letra).key_up(Keys.ALT).perform()

    def tecla(self, *teclas):
        ActionChains(self.d).send_keys(*teclas).perform()

    def toca(self, x, y):
        """A finger's tap at (x, y), CSS pixels of the viewport."""
        for tipo, puntos in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": tipo, "touchPoints": puntos})

    # --- What has the focus ----------------------------------------------------------------
    def foco(self):
        """(id of the focused element, index of its current line or None, that line's text)."""
        return tuple(self.js("""
            const a = document.activeElement;
            if (a.getAttribute('role') !== 'option') return [a.id, null, null];
            const e = a.parentElement;
            return [e.id, Array.prototype.indexOf.call(e.children, a), a.textContent];"""))

    def propiedades_colgadas(self):
        """Every element that carries properties of the page's own (its state belongs in
        Pagina's), as "id or tag: names"."""
        return self.js("""
            return Array.from(document.querySelectorAll('*'))
              .filter(e => Object.keys(e).length)
              .map(e => (e.id || e.tagName) + ': ' + Object.keys(e).join(', '));""")

    def lineas(self, lista):
        return self.js("return Array.from(document.getElementById(arguments[0]).children)"
                       ".map(o => o.textContent)", lista)

    def visible(self, id_):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return !!e && !e.hidden && e.getClientRects().length > 0"
                       " && getComputedStyle(e).visibility === 'visible'", id_)

    # --- The accessibility tree ------------------------------------------------------------
    def arbol(self):
        """The accessibility tree: a list of (role, name, properties, description, text)
        where text is what the node's own text children show, blanks kept."""
        nodos = self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        por_id = {n["nodeId"]: n for n in nodos}
        salida = []
        for n in nodos:
            if n.get("ignored"):
                continue
            propiedades = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
            texto = "".join(por_id[h].get("name", {}).get("value", "")
                            for h in n.get("childIds", []) if h in por_id
                            and por_id[h].get("role", {}).get("value") == "StaticText")
            salida.append((n.get("role", {}).get("value"), n.get("name", {}).get("value", ""),
                           propiedades, n.get("description", {}).get("value", ""), texto))
        return salida

    def nodos(self, rol):
        return [n for n in self.arbol() if n[0] == rol]

    def debajo(self, rol, nombre):
        """The nodes under the first node of that role and name, in the tree's order, as
        (role, text of the node and all its descendants); ignored nodes left out."""
        nodos = self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        por_id = {n["nodeId"]: n for n in nodos}

        def rol_de(n):
            return n.get("role", {}).get("value")

        def texto(n):
            if rol_de(n) == "StaticText":
                return n.get("name", {}).get("value", "")
            return "".join(texto(por_id[h]) for h in n.get("childIds", []) if h in por_id)

        def recorre(n):
            for h in n.get("childIds", []):
                if h in por_id:
                    hijo = por_id[h]
                    if not hijo.get("ignored") and rol_de(hijo) not in ("StaticText", "InlineTextBox"):
                        yield rol_de(hijo), texto(hijo)
                    yield from recorre(hijo)

        for n in nodos:
            if not n.get("ignored") and rol_de(n) == rol and n.get("name", {}).get("value") == nombre:
                return list(recorre(n))
        return None

    def captura(self, ruta):
        self.d.save_screenshot(ruta)

    def pixeles(self, id_):
        """The canvas' own pixels: (width, height, RGBA bytes) in device pixels."""
        ancho, alto, datos = self.js("""
            const c = document.getElementById(arguments[0]);
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
            let s = '';
            for (let i = 0; i < d.data.length; i += 8192)
              s += String.fromCharCode.apply(null, d.data.subarray(i, i + 8192));
            return [c.width, c.height, btoa(s)];""", id_)
        return ancho, alto, base64.b64decode(datos)

    def en_pantalla(self, id_):
        """What the screen shows of an element, as the browser composes it: (width, height,
        rows of (r, g, b) tuples) in device pixels."""
        # The clip is in the document's coordinates: where the page has scrolled, the element's
        # place in the viewport plus the scroll (a sticky one is seen there).
        caja = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + scrollX, r.top + scrollY, r.width, r.height]", id_)
        imagen = self.d.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": {"x": caja[0], "y": caja[1], "width": caja[2],
                                      "height": caja[3], "scale": 1}})
        return lee_png(base64.b64decode(imagen["data"]))

    def peticiones(self):
        """Every address the page asked the network for since the last call."""
        direcciones = []
        for entrada in self.d.get_log("performance"):
            mensaje = json.loads(entrada["message"])["message"]
            if mensaje["method"] == "Network.requestWillBeSent":
                url = mensaje["params"]["request"]["url"]
                # What the page carries inside itself is no request to the network.
                if not url.startswith("data:"):
                    direcciones.append(url)
        return direcciones

    def errores_de_consola(self):
        return [e["message"] for e in self.d.get_log("browser") if e["level"] == "SEVERE"]


def lee_png(datos):
    """(width, height, rows of (r, g, b)) of a PNG of 8-bit RGB or RGBA, not interlaced, as
    the browser's screenshots are."""
    pos, bloques, cabecera = 8, [], None
    while pos < len(datos):
        largo, tipo = struct.unpack(">I4s", datos[pos:pos + 8])
        cuerpo = datos[pos + 8:pos + 8 + largo]
        if tipo == b"IHDR":
            cabecera = struct.unpack(">IIBBBBB", cuerpo)
        elif tipo == b"IDAT":
            bloques.append(cuerpo)
        pos += 12 + largo
    ancho, alto, bits, color, _, _, entrelazado = cabecera
    if bits != 8 or color not in (2, 6) or entrelazado:
        raise Fallo(f"PNG que no se sabe leer: {cabecera}")
    n = 3 if color == 2 else 4
    crudo = zlib.decompress(b"".join(bloques))
    paso = ancho * n
    filas, anterior = [], bytearray(paso)
    for y in range(alto):
        filtro = crudo[y * (paso + 1)]
        fila = bytearray(crudo[y * (paso + 1) + 1:(y + 1) * (paso + 1)])
        for i in range(paso):
            a = fila[i - n] if i >= n else 0
            b = anterior[i]
            c = anterior[i - n] if i >= n else 0
            if filtro == 1:
                fila[i] = (fila[i] + a) & 255
            elif filtro == 2:
                fila[i] = (fila[i] + b) & 255
            elif filtro == 3:
                fila[i] = (fila[i] + (a + b) // 2) & 255
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                fila[i] = (fila[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        filas.append([tuple(fila[i:i + 3]) for i in range(0, paso, n)])
        anterior = fila
    return ancho, alto, filas


@contextlib.contextmanager
def navegador(**kw):
    n = Navegador(**kw)
    try:
        yield n
    finally:
        n.cierra()


class _Silencioso(http.server.SimpleHTTPRequestHandler):
    cabeceras = {}

    def log_message(self, *args):
        pass

    def end_headers(self):
        for nombre, valor in self.cabeceras.items():
            self.send_header(nombre, valor)
        super().end_headers()


@contextlib.contextmanager
def servidor(carpeta, cabeceras=None):
    """A static server of carpeta on the loopback address, sending cabeceras (a dict of HTTP
    headers) with every answer; yields its base address."""
    clase = type("Manejador", (_Silencioso,), {"cabeceras": dict(cabeceras or {})})
    manejador = functools.partial(clase, directory=carpeta)
    s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), manejador)
    hilo = threading.Thread(target=s.serve_forever, daemon=True)
    hilo.start()
    try:
        yield f"http://127.0.0.1:{s.server_address[1]}"
    finally:
        s.shutdown()
        s.server_close()
