#!/usr/bin/python3
"""comprueba_pdf.py PDF EXPECTED.json

Reads a printed exercise back from its PDF with poppler-utils (pdfinfo, pdftotext, pdftoppm)
and checks it against what the window showed. EXPECTED holds:

  ancho, alto   the sheet, mm
  numero        the exercise's number (0: none is printed)
  enunciado     the statement's rows, as the statement panel shows them
  pasos         the lines of the steps shown, as the help panel shows them (may be empty)
  columnas, filas  the squares of the program's sheet: 2 nCol by 2 nFil
  barras        whether the drawing has its bars yet
  preguntas     a practice's questions, if any: each {"texto", "respuesta"}, the answer line
                expected under it: the answer on the solution, the start of the room to
                write it in on the worksheet ("Respuesta: _"), "" for none

Checks: the sheets' size; every row of the statement and every line of the steps, in order
(blanks between words counted as one, as text read back from a PDF has them, and ligatures as
their letters); the heading, "Ejercicio número N" on a worksheet (with the lines for the
student's name and the date), "Solución del ejercicio número N" once steps are shown (without
them); no word nearer than 5 mm to the sheet's edge; squared paper on one page, with lines on whole
squares of a whole number of millimetres, exactly columnas by filas of them; the blue bars
only where the drawing has them. Prints what it found; exits 1 on any failure.

Also imported by the web page's test.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comun"))
from prueba import Fallo  # noqa: E402

MM_POR_PUNTO = 25.4 / 72
PX_POR_MM = 10            # pictures of the pages at 254 dots per inch
DISTANCIA_AL_BORDE = 5    # mm: no word nearer to the edge (printers cannot reach it)
TOLERANCIA_MM = 0.2       # in the squares' side
TOLERANCIA_HOJA = 0.5     # in the sheet's size: a browser rounds it to its own units
CLARO = 235               # grey levels below this are ink
TRAZO_MINIMO = 25 * PX_POR_MM  # a line of the paper runs at least 25 mm


def _corre(*orden):
    return subprocess.run(orden, check=True, capture_output=True).stdout


def normal(linea):
    """Blanks between words as one; ligatures a font draws (fi, fl) as their letters."""
    return " ".join(unicodedata.normalize("NFKC", linea).split())


def tamanos(pdf):
    """Each page's size in mm."""
    salida = _corre("pdfinfo", "-f", "1", "-l", "999", str(pdf)).decode()
    return [(float(a) * MM_POR_PUNTO, float(b) * MM_POR_PUNTO)
            for a, b in re.findall(r"Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", salida)]


def lineas_de_texto(pdf):
    """The text's lines, page after page, blanks normalised."""
    texto = _corre("pdftotext", "-layout", "-enc", "UTF-8", str(pdf), "-").decode()
    return [normal(l) for l in texto.splitlines() if l.strip()]


def palabras(pdf):
    """(page, word, xMin, yMin, xMax, yMax in mm, page width, page height in mm)."""
    xml = _corre("pdftotext", "-bbox", "-enc", "UTF-8", str(pdf), "-").decode()
    xml = re.sub(r"<!DOCTYPE[^>]*>", "", xml)
    raiz = ET.fromstring(xml)
    ns = {"h": "http://www.w3.org/1999/xhtml"}
    salida = []
    for n, pagina in enumerate(raiz.iter("{http://www.w3.org/1999/xhtml}page")):
        ancho = float(pagina.get("width")) * MM_POR_PUNTO
        alto = float(pagina.get("height")) * MM_POR_PUNTO
        for w in pagina.findall("h:word", ns):
            salida.append((n, w.text or "", *(float(w.get(k)) * MM_POR_PUNTO
                                               for k in ("xMin", "yMin", "xMax", "yMax")),
                           ancho, alto))
    return salida


def busca_en_orden(lineas, buscadas, que):
    """Each line of buscadas (with text) inside a line of the PDF, in order."""
    i = 0
    for b in buscadas:
        b = normal(b)
        if not b:
            continue
        while i < len(lineas) and b not in lineas[i]:
            i += 1
        if i == len(lineas):
            raise Fallo(f"{que}: no se encuentra «{b}»")
        i += 1
    return i


def _pgm(ruta):
    datos = Path(ruta).read_bytes()
    m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", datos)
    ancho, alto = int(m.group(1)), int(m.group(2))
    return ancho, alto, datos[m.end():m.end() + ancho * alto]


_TINTA = bytes(1 if v < CLARO else 0 for v in range(256))
_LARGO = re.compile(rb"\x01{%d,}" % TRAZO_MINIMO)


def _trazos(filas):
    """The long straight strokes in a picture given as rows: (position, start, end) in pixels,
    strokes of adjacent rows with the same extent merged into one at their centre."""
    vistos = []
    for y, fila in enumerate(filas):
        for m in _LARGO.finditer(fila.translate(_TINTA)):
            vistos.append((y, m.start(), m.end()))
    trazos = []  # [first row, start, end, last row]
    for y, a, b in vistos:
        # The same stroke goes on in the next row, also where a shorter one (an axis over a
        # line of the paper) shares some of its rows.
        t = next((t for t in reversed(trazos) if t[3] >= y - 2 and abs(t[1] - a) <= 3
                  and abs(t[2] - b) <= 3), None)
        if t:
            t[3] = y
        else:
            trazos.append([y, a, b, y])
    return [((y0 + y1) / 2, a, b) for y0, a, b, y1 in trazos]


def _rejilla(trazos):
    """The largest family of strokes of one extent, evenly spaced: the squared paper's lines in
    one direction. Returns (positions, start, end) in pixels."""
    familias = {}
    for pos, a, b in trazos:
        clave = next((k for k in familias if abs(k[0] - a) <= 4 and abs(k[1] - b) <= 4), (a, b))
        familias.setdefault(clave, []).append(pos)
    if not familias:
        return [], 0, 0
    (a, b), posiciones = max(familias.items(), key=lambda kv: len(kv[1]))
    return sorted(posiciones), a, b


def cuadricula(pdf, pagina):
    """The squared paper of one page, if it has one: (side of a square in mm, columns, rows)."""
    with tempfile.TemporaryDirectory() as d:
        subprocess.run(["pdftoppm", "-gray", "-r", str(round(PX_POR_MM * 25.4)), "-f",
                        str(pagina + 1), "-l", str(pagina + 1), str(pdf), f"{d}/p"], check=True)
        ancho, alto, px = _pgm(next(Path(d).glob("p*.pgm")))
    filas = [px[y * ancho:(y + 1) * ancho] for y in range(alto)]
    columnas = [px[x::ancho] for x in range(ancho)]
    horizontales, hx0, hx1 = _rejilla(_trazos(filas))
    verticales, vy0, vy1 = _rejilla(_trazos(columnas))
    if len(horizontales) < 3 or len(verticales) < 3:
        return None
    pasos = [b - a for a, b in zip(horizontales, horizontales[1:])] + \
            [b - a for a, b in zip(verticales, verticales[1:])]
    lado = sum(pasos) / len(pasos) / PX_POR_MM
    if max(pasos) - min(pasos) > 2 * TOLERANCIA_MM * PX_POR_MM:
        raise Fallo(f"página {pagina + 1}: cuadritos desiguales, de {min(pasos) / PX_POR_MM:.2f} "
                    f"a {max(pasos) / PX_POR_MM:.2f} mm")
    # The lines run from edge to edge of the paper.
    if abs((hx1 - hx0) - (verticales[-1] - verticales[0])) > 4 or \
            abs((vy1 - vy0) - (horizontales[-1] - horizontales[0])) > 4:
        raise Fallo(f"página {pagina + 1}: las líneas no van de borde a borde del papel")
    return lado, len(verticales) - 1, len(horizontales) - 1


def azules(pdf, pagina):
    """How many pixels of the page, at 2 per mm, are the bars' blue."""
    with tempfile.TemporaryDirectory() as d:
        subprocess.run(["pdftoppm", "-r", "51", "-f", str(pagina + 1), "-l", str(pagina + 1),
                        str(pdf), f"{d}/p"], check=True)
        datos = next(Path(d).glob("p*.ppm")).read_bytes()
    m = re.match(rb"P6\s+\d+\s+\d+\s+\d+\s", datos)
    px = datos[m.end():]
    return sum(1 for i in range(0, len(px) - 2, 3)
               if px[i] < 60 and px[i + 1] < 60 and px[i + 2] > 200)


def comprueba(pdf, esperado):
    """Checks the PDF against the expected content; returns what it found, in lines."""
    informe = []
    paginas = tamanos(pdf)
    if not paginas:
        raise Fallo("el PDF no tiene páginas")
    for n, (a, b) in enumerate(paginas):
        if abs(a - esperado["ancho"]) > TOLERANCIA_HOJA or \
                abs(b - esperado["alto"]) > TOLERANCIA_HOJA:
            raise Fallo(f"página {n + 1}: {a:.1f} x {b:.1f} mm, no "
                        f"{esperado['ancho']} x {esperado['alto']}")
    informe.append(f"{len(paginas)} páginas de {esperado['ancho']} x {esperado['alto']} mm")

    lineas = lineas_de_texto(pdf)
    despues = busca_en_orden(lineas, esperado["enunciado"], "el enunciado")
    informe.append(f"las {len(esperado['enunciado'])} líneas del enunciado")
    busca_en_orden(lineas[despues:], esperado["pasos"], "los pasos")
    informe.append(f"las {len(esperado['pasos'])} líneas de los pasos, tras el enunciado")
    preguntas = esperado.get("preguntas", [])
    if preguntas:
        # A question's text is broken into lines on paper: looked for in the text read on.
        seguido = " ".join(lineas[despues:])
        i = 0
        for n, p in enumerate(preguntas, 1):
            for que in (f"{n}. {normal(p['texto'])}", normal(p["respuesta"])):
                j = seguido.find(que, i)
                if j < 0:
                    raise Fallo(f"la pregunta {n}: no se encuentra «{que}» tras "
                                f"«{seguido[max(0, i - 40):i]}»")
                i = j + len(que)
        informe.append(f"las {len(preguntas)} preguntas, cada una con su línea de respuesta")
    # The heading: the worksheet's by its number, with lines for the name and the date; the
    # solution's says that it is one, without them.
    numero = esperado["numero"]
    solucion = bool(esperado["pasos"])
    cabecera = "Solución del ejercicio" if solucion else "Ejercicio"
    if numero:
        cabecera += f" número {numero}"
    con_numero = [l for l in lineas if "jercicio número" in l]
    if numero or solucion:
        if lineas[0] != cabecera:
            raise Fallo(f"sin «{cabecera}» en la cabecera: {lineas[:2]}")
        informe.append(f"«{cabecera}»")
    if not numero and con_numero:
        raise Fallo(f"un número de ejercicio que no hay: {con_numero[0]}")
    con_nombre = [l for l in lineas if l.startswith("Nombre:") and "Fecha:" in l]
    if solucion and con_nombre:
        raise Fallo(f"la solución con las líneas del nombre y la fecha: {con_nombre[0]}")
    if not solucion and len(con_nombre) != 1:
        raise Fallo(f"la hoja de trabajo sin una línea del nombre y la fecha: {con_nombre}")
    informe.append("sin las líneas del nombre y la fecha" if solucion
                   else "con las líneas del nombre y la fecha")

    for n, w, x0, y0, x1, y1, ancho, alto in palabras(pdf):
        if min(x0, y0, ancho - x1, alto - y1) < DISTANCIA_AL_BORDE:
            raise Fallo(f"página {n + 1}: «{w}» a menos de {DISTANCIA_AL_BORDE} mm del borde "
                        f"({x0:.1f}, {y0:.1f}, {x1:.1f}, {y1:.1f})")
    informe.append(f"ninguna palabra a menos de {DISTANCIA_AL_BORDE} mm del borde")

    con_papel = []
    for n in range(len(paginas)):
        c = cuadricula(pdf, n)
        if c:
            con_papel.append((n, c))
    if len(con_papel) != 1:
        raise Fallo(f"papel cuadriculado en {len(con_papel)} páginas, no en una")
    n, (lado, columnas, filas) = con_papel[0]
    if abs(lado - round(lado)) > TOLERANCIA_MM or not 1 <= round(lado) <= 5:
        raise Fallo(f"cuadritos de {lado:.2f} mm, no de milímetros enteros")
    if (columnas, filas) != (esperado["columnas"], esperado["filas"]):
        raise Fallo(f"{columnas} x {filas} cuadritos, no {esperado['columnas']} x "
                    f"{esperado['filas']}")
    informe.append(f"papel cuadriculado en la página {n + 1}: {columnas} x {filas} cuadritos "
                   f"de {lado:.2f} mm")

    hay = azules(pdf, n)
    if esperado["barras"] != (hay > 50):
        raise Fallo(f"{hay} puntos azules de barras; se esperaban "
                    f"{'barras' if esperado['barras'] else 'ninguna'}")
    informe.append("con las barras del dibujo" if hay > 50 else "sin barras")
    return informe


# The structure elements a reader reads as one thing each: headings, paragraphs, tables,
# lists and figures; the rest (NonStruct, Div) only hold them or their texts.
LEIDOS = {"H", "H1", "H2", "H3", "H4", "H5", "H6", "P", "Table", "L", "Figure"}
PIE_DE_PAGINA = re.compile(r"[Pp]ágina \d+ de \d+$")


def estructura(pdf):
    """A tagged PDF's structure as `pdfinfo -struct-text` prints it, as a tree: each element
    [type, children], a text a str child; None when the PDF is not tagged."""
    if not re.search(r"^Tagged:\s+yes$", _corre("pdfinfo", str(pdf)).decode(), re.M):
        return None
    raiz = ["Raiz", []]
    pila = [(-1, raiz)]
    for linea in _corre("pdfinfo", "-struct-text", str(pdf)).decode().splitlines():
        sangria = len(linea) - len(linea.lstrip())
        linea = linea.strip()
        if not linea or linea.startswith("/"):
            continue  # an attribute (/Scope, /Headers...)
        while pila[-1][0] >= sangria:
            pila.pop()
        if linea.startswith('"') and linea.endswith('"') and len(linea) >= 2:
            pila[-1][1][1].append(normal(linea[1:-1]))
        else:
            elemento = [linea.split()[0].rstrip(":"), []]
            pila[-1][1][1].append(elemento)
            pila.append((sangria, elemento))
    return raiz


def textos_de(elemento):
    """The texts inside an element, in reading order, blanks only left out."""
    salida = []
    for hijo in elemento[1]:
        if isinstance(hijo, str):
            if hijo:
                salida.append(hijo)
        else:
            salida.extend(textos_de(hijo))
    return salida


def bloques(elemento):
    """What a reader meets, in reading order: ("H1", texts), ("P", texts), ("Table", rows of
    cells' texts), ("Figure", texts)..., and ("texto", text) for a text in none of them."""
    salida = []
    for hijo in elemento[1]:
        if isinstance(hijo, str):
            if hijo:
                salida.append(("texto", hijo))
        elif hijo[0] == "Table":
            filas = [f for f in _todos(hijo) if f[0] == "TR"]
            salida.append(("Table", [[" ".join(textos_de(c)) for c in f[1]
                                      if not isinstance(c, str) and c[0] in ("TH", "TD")]
                                     for f in filas]))
        elif hijo[0] == "L":
            salida.append(("L", [" ".join(textos_de(i)) for i in hijo[1]
                                 if not isinstance(i, str) and i[0] == "LI"]))
        elif hijo[0] in LEIDOS:
            salida.append((hijo[0], textos_de(hijo)))
        else:
            salida.extend(bloques(hijo))
    return salida


def _todos(elemento):
    for hijo in elemento[1]:
        if not isinstance(hijo, str):
            yield hijo
            yield from _todos(hijo)


FILA_TABLA = re.compile(r"\s+(\d+)\s+(\d+) -\s+(\d+)\s+(\d+)")


def _cadena(datos, i):
    """The PDF string that starts at datos[i] (a literal "(...)" or a hex "<...>"), decoded as
    a text string: UTF-16 after its byte order mark, else PDFDocEncoding (Latin-1 in the
    characters a text here may have)."""
    if datos[i:i + 1] == b"<":
        fin = datos.index(b">", i)
        crudo = bytes.fromhex(re.sub(rb"\s", b"", datos[i + 1:fin]).decode())
    else:
        crudo, nivel, j = bytearray(), 0, i + 1
        escapes = {ord("n"): 10, ord("r"): 13, ord("t"): 9, ord("b"): 8, ord("f"): 12}
        while True:
            c = datos[j]
            if c == ord("\\"):
                siguiente = datos[j + 1]
                octal = re.match(rb"[0-7]{1,3}", datos[j + 1:j + 4])
                if octal:
                    crudo.append(int(octal.group(), 8) & 0xFF)
                    j += 1 + len(octal.group())
                    continue
                if siguiente not in (10, 13):
                    crudo.append(escapes.get(siguiente, siguiente))
                j += 2
                continue
            if c == ord("("):
                nivel += 1
            elif c == ord(")"):
                if nivel == 0:
                    break
                nivel -= 1
            crudo.append(c)
            j += 1
        crudo = bytes(crudo)
    if crudo.startswith(b"\xfe\xff"):
        return crudo[2:].decode("utf-16-be")
    return crudo.decode("latin-1")


def alternativas(pdf):
    """The alternative texts (/Alt) of the PDF's structure elements, in the order they are
    written, from its objects whether kept plain or in compressed streams; pdfinfo does not
    print them."""
    import zlib
    datos = Path(pdf).read_bytes()
    trozos = [datos]
    for m in re.finditer(rb"stream\r?\n", datos):
        try:
            trozos.append(zlib.decompressobj().decompress(datos[m.end():]))
        except zlib.error:
            pass
    salida = []
    for trozo in trozos:
        for m in re.finditer(rb"/Alt\s*([(<])", trozo):
            salida.append(normal(_cadena(trozo, m.start(1))))
    return salida


def comprueba_etiquetado(pdf, esperado, alternativa):
    """That the PDF is tagged, and what a screen reader reads of it: the heading as its title
    (a first-level heading); the statement's text as paragraphs around its frequency table, a
    table whose heads are "Intervalo" and "frecuencia" over the interval and the frequency and
    whose rows are the table's, one per class; the squared paper as one figure between the
    statement and the steps, whose alternative text is alternativa; then each step a paragraph
    of its lines, in order (esperado["cuantos_pasos"] of them); nothing else but the pages'
    numbers. Returns what it found, in lines."""
    raiz = estructura(pdf)
    if raiz is None:
        raise Fallo("el PDF no está etiquetado (pdfinfo: «Tagged: no»)")
    leido = bloques(raiz)
    sueltos = [t for clase, t in leido if clase == "texto" and not PIE_DE_PAGINA.search(t)]
    if sueltos:
        raise Fallo(f"en la estructura, textos sin título, párrafo ni tabla: {sueltos[:3]}")
    solucion = bool(esperado["pasos"])
    cabecera = "Solución del ejercicio" if solucion else "Ejercicio"
    if not leido or leido[0][0] != "H1" or not " ".join(leido[0][1]).startswith(cabecera):
        raise Fallo(f"en la estructura, no empieza por el título «{cabecera}…»: {leido[:1]}")
    informe = [f"etiquetado; su título (H1): «{' '.join(leido[0][1])}»"]

    tablas = [i for i, (clase, _) in enumerate(leido) if clase == "Table"]
    if len(tablas) != 1:
        raise Fallo(f"{len(tablas)} tablas en la estructura, no una: la de frecuencias")
    filas = leido[tablas[0]][1]
    esperadas = [["", "Intervalo", "frecuencia"]] + [
        [m.group(1), f"{m.group(2)} - {m.group(3)}", m.group(4)]
        for m in map(FILA_TABLA.fullmatch, esperado["enunciado"]) if m]
    if filas != esperadas:
        raise Fallo(f"la tabla de frecuencias se lee {filas}, no {esperadas}")
    informe.append(f"la tabla de frecuencias: sus encabezados y sus {len(filas) - 1} filas, "
                   "de tres celdas")
    # The statement's text around it, in paragraphs, in order.
    en_tabla = lambda l: FILA_TABLA.fullmatch(l) or "Intervalo" in l or set(l.strip()) == {"_"}
    antes = [t for clase, ts in leido[:tablas[0]] if clase == "P" for t in ts]
    despues = [t for clase, ts in leido[tablas[0] + 1:] if clase == "P" for t in ts]
    lineas = [l for l in esperado["enunciado"] if normal(l) and not en_tabla(l)]
    primeras = [l for l in lineas if esperado["enunciado"].index(l) < esperado["enunciado"].index(
        next(l for l in esperado["enunciado"] if "Intervalo" in l))]
    busca_en_orden(antes, primeras, "en la estructura, el enunciado antes de la tabla")
    busca_en_orden(despues, lineas[len(primeras):], "en la estructura, el enunciado tras la tabla")
    informe.append("el texto del enunciado en párrafos, antes y después de la tabla")

    figuras = [i for i, (clase, _) in enumerate(leido) if clase == "Figure"]
    if len(figuras) != 1:
        raise Fallo(f"{len(figuras)} figuras en la estructura, no una: el papel cuadriculado")
    ultima = normal(lineas[-1])
    previos = [ts for clase, ts in leido[:figuras[0]] if clase == "P" and ts]
    if not previos or ultima not in previos[-1][-1]:
        raise Fallo(f"la figura no sigue al enunciado: la precede {previos[-1:]}")
    # A practice's questions: a list right after the figure (one on each sheet they are on),
    # an item each, read with its answer line.
    tras = leido[figuras[0] + 1:]
    preguntas = esperado.get("preguntas", [])
    if preguntas:
        while tras and tras[0][0] == "texto":  # a page's number, where the list starts a page
            tras = tras[1:]
        if not tras or tras[0][0] != "L":
            raise Fallo(f"tras la figura, no la lista de las preguntas: {tras[:1]}")
        items = []
        while tras and tras[0][0] in ("L", "texto"):
            if tras[0][0] == "L":
                items += tras[0][1]
            tras = tras[1:]
        tras = [("L", items)] + tras
        if len(items) != len(preguntas):
            raise Fallo(f"la lista tiene {len(items)} elementos, no uno por pregunta "
                        f"({len(preguntas)})")
        for n, (item, p) in enumerate(zip(items, preguntas), 1):
            if not item.startswith(f"{n}. {normal(p['texto'])}") or \
                    normal(p["respuesta"]) not in item[len(normal(p["texto"])):]:
                raise Fallo(f"la pregunta {n} se lee «{item}»")
        informe.append(f"las preguntas, una lista de {len(items)}, cada una con su respuesta")
        tras = tras[1:]
    pasos = [ts for clase, ts in tras if clase != "texto"]
    if any(clase not in ("P", "texto") for clase, _ in tras):
        raise Fallo(f"tras la figura, algo más que los pasos: {tras}")
    if len(pasos) != esperado.get("cuantos_pasos", 0):
        raise Fallo(f"{len(pasos)} párrafos tras la figura, no uno por paso "
                    f"({esperado.get('cuantos_pasos', 0)})")
    leidas = [t for ts in pasos for t in ts]
    vistas = [normal(l) for l in esperado["pasos"] if normal(l)]
    if leidas != vistas:
        raise Fallo(f"los pasos se leen {leidas[:4]}…, no como se ven: {vistas[:4]}…")
    informe.append(f"el papel cuadriculado, una figura entre el enunciado y los pasos; tras ella "
                   f"{len(pasos)} párrafos, uno por paso, con sus líneas")
    alt = alternativas(pdf)
    if alt != [normal(alternativa)]:
        raise Fallo(f"el texto alternativo de la figura es {alt}, no «{alternativa}»")
    informe.append(f"su texto alternativo: «{alternativa[:60]}…»")
    return informe


def main(pdf, ruta_esperado):
    esperado = json.loads(Path(ruta_esperado).read_text(encoding="utf-8"))
    try:
        for linea in comprueba(pdf, esperado):
            print(f"- {linea}")
    except Fallo as f:
        print(f"FALLO: {f}")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"uso: {sys.argv[0]} PDF ESPERADO.json")
    sys.exit(main(sys.argv[1], sys.argv[2]))
