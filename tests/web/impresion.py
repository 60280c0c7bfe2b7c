#!/usr/bin/python3
"""impresion.py PAGE [ARTEFACTS]

The page printed by real Chromium (Page.printToPDF, as Ctrl+P prints it) on A4 and Letter, and
read back with poppler-utils: before any exercise nothing of the screen is printed but one
sheet that says to choose "Ejercicio" first, and Ctrl+P does nothing; with the
statement shown, the statement whole with the exercise's number (where the address carries
one) and blank squared paper; with the whole solution shown, the steps and the drawing too. The
screen stays as it is. Each PDF is tagged, as the print dialog's "Guardar como PDF" makes it:
its title a heading, the statement's text in paragraphs around the frequency table, a table
of heads and rows, the squared paper one figure whose alternative text says what it shows, and
each step a paragraph; the sheets are still nowhere in what a screen reader finds on the screen.
An exercise chosen by "Practicar" prints its questions, a list under the squared paper: on the
worksheet with room to write the answers, on the solution (its questions done by "Ayuda") with
the answers, worked out here from the statement's table. PAGE is
build/web/histograma.html; the PDFs go to ARTEFACTS if given.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # No __pycache__ in the source tree.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "impresion"))

import comprueba_pdf  # noqa: E402
from navegador import Fallo, comprueba, espera, navegador, paso  # noqa: E402

MM_POR_PULGADA = 25.4
HOJAS = {"A4": (210, 297), "Carta": (215.9, 279.4)}
ULTIMO_PASO = 16
SIN_EJERCICIO = ["No hay ningún ejercicio que imprimir.",
                 "Elija «Ejercicio» primero y vuelva a imprimir."]


def imprime(n, hoja, ruta):
    """The page printed as the browser's print dialog does with its default margins (those of
    the page's print style), on the sheet named hoja; the PDF is written to ruta."""
    ancho, alto = HOJAS[hoja]
    pdf = n.d.execute_cdp_cmd("Page.printToPDF", {
        "paperWidth": ancho / MM_POR_PULGADA, "paperHeight": alto / MM_POR_PULGADA,
        "preferCSSPageSize": False, "printBackground": False, "generateTaggedPDF": True})
    Path(ruta).write_bytes(base64.b64decode(pdf["data"]))
    return ruta


def ctrl_p_imprime(n):
    """Whether Ctrl+P goes on to the browser's printing (the page does not stop it)."""
    return not n.js("""
        const e = new KeyboardEvent('keydown', {key: 'p', code: 'KeyP', ctrlKey: true,
                                                 bubbles: true, cancelable: true});
        document.body.dispatchEvent(e);
        return e.defaultPrevented;""")


def lo_mostrado(n, hoja, pasos):
    """What the window shows, as comprueba_pdf expects it."""
    enunciado = n.lineas("List1")
    filas_tabla = [l for l in enunciado if re.fullmatch(r"\s+\d+\s+\d+ -\s+\d+\s+\d+", l)]
    frecuencias = [int(l.split()[-1]) for l in filas_tabla]
    numero = re.search(r"#ejercicio=(\d+)", n.js("return location.href"))
    ancho, alto = HOJAS[hoja]
    return {"ancho": ancho, "alto": alto, "numero": int(numero.group(1)) if numero else 0,
            "enunciado": enunciado, "pasos": n.lineas("List2") if pasos else [],
            "cuantos_pasos": ULTIMO_PASO - 1 if pasos else 0,
            "columnas": 2 * (len(filas_tabla) + 5), "filas": 2 * (max(frecuencias) + 5),
            "barras": pasos}


# The questions as a practice's sheet prints them, in order.
PREGUNTAS = [
    "¿Cuál es la frecuencia máxima de la tabla?",
    "¿Cuántas unidades de alto necesita el histograma, con espacio para el eje horizontal y sus "
    "rótulos?",
    "¿Cuántas unidades de ancho necesita el histograma, con espacio para el eje vertical y sus "
    "rótulos?",
    "Cuente en la hoja: ¿cuántas filas y cuántas columnas de cuadritos tiene? Escriba los dos "
    "números.",
    "¿Cuántos cuadritos por unidad caben, a lo alto y a lo ancho?",
    "Con esos cuadritos por unidad, ¿cuántas filas y cuántas columnas ocupa el histograma?",
    "¿Cuántas filas y cuántas columnas de la hoja sobran?",
    "Para centrar el histograma, ¿cuántas filas quedan debajo del eje horizontal y cuántas "
    "columnas a la izquierda del eje vertical?",
    "¿Qué altura tiene el primer rectángulo, en la escala de frecuencias?",
    "Dibuje en la hoja el rectángulo de cada intervalo, con la altura de su frecuencia.",
]
# "Ayuda" until a practice's last question is done: once for each step that answers some.
AYUDAS_PRACTICA = 8
PASO_DE_LA_PRIMERA_ALTURA = 13  # the step that answers the last question before the bars
# The answer panel's first and last questions.
PREGUNTAS_PANTALLA = [PREGUNTAS[0], "Dibuje en la hoja el rectángulo de cada intervalo, con la "
                      "altura de su frecuencia, y presione «Comprobar»."]


def pregunta(n):
    return n.js("return document.getElementById('Respuesta-pregunta').textContent")


def preguntas(n, resueltas):
    """A practice's questions with the answer line each should have: on the worksheet the room
    to write in; on the solution the answer, from the table (3 units for each axis, 2 squares a
    unit, the sheet 5 units more each way than the histogram's classes and frequencies, the
    axes 2 units in)."""
    frec = [int(l.split()[-1]) for l in n.lineas("List1")
            if re.fullmatch(r"\s+\d+\s+\d+ -\s+\d+\s+\d+", l)]
    fm, clases = max(frec), len(frec)
    dos = lambda f, c: f"Filas: {f} Columnas: {c}"
    respuestas = [f"Respuesta: {fm}", f"Respuesta: {fm + 3}", f"Respuesta: {clases + 3}",
                  dos(2 * (fm + 5), 2 * (clases + 5)), "Respuesta: 2",
                  dos(2 * (fm + 3), 2 * (clases + 3)), dos(4, 4), dos(4, 4),
                  f"Respuesta: {frec[0]}", "Alturas: " + ", ".join(map(str, frec))]
    # The bars are drawn on the paper: no room for them, nor an answer until they are done.
    respuestas[-1] = ""
    if not resueltas:
        respuestas = [r.split(":")[0] + ": _" for r in respuestas[:-1]] + [""]
    return [{"texto": t, "respuesta": r} for t, r in zip(PREGUNTAS, respuestas)]


def alternativa(n, pasos):
    """What the printed squared paper should say in words: blank on the worksheet; on the
    solution, the screen's picture's summary and then each of its parts."""
    if not pasos:
        filas_tabla = [l for l in n.lineas("List1")
                       if re.fullmatch(r"\s+\d+\s+\d+ -\s+\d+\s+\d+", l)]
        frecuencias = [int(l.split()[-1]) for l in filas_tabla]
        return (f"Hoja cuadriculada en blanco de {2 * (max(frecuencias) + 5)} filas por "
                f"{2 * (len(filas_tabla) + 5)} columnas, dos cuadritos por unidad, para dibujar "
                "el histograma.")
    resumen, partes = n.js("""
        const c = Pagina.controles.find(c => Pagina.estadoDe(c).partes.length);
        return [Pagina.parteDe(c, 'descripcion').textContent, Pagina.estadoDe(c).partes];""")
    return " ".join([resumen] + partes)


def comprueba_pdf_de(n, pdf, esperado, que):
    try:
        for linea in comprueba_pdf.comprueba(pdf, esperado):
            paso(f"{que}: {linea}")
        for linea in comprueba_pdf.comprueba_etiquetado(
                pdf, esperado, alternativa(n, esperado["pasos"])):
            paso(f"{que}: {linea}")
    except comprueba_pdf.Fallo as f:
        raise Fallo(f"{que}: {f}") from None


def sin_hojas_en_pantalla(n, pasos):
    """That nothing of the printed sheets is in the accessibility tree on the screen: neither
    the solution's heading nor the printed paper's figure, which only print."""
    figura = alternativa(n, pasos)
    impresos = [nodo for nodo in n.arbol()
                if "Solución del ejercicio" in nodo[1] + nodo[4] or nodo[1] == figura]
    comprueba(n.js("return document.getElementById('impresion').childElementCount") > 0,
              "las hojas impresas no están en la página")
    comprueba(not impresos, f"un lector de pantalla encuentra las hojas impresas: {impresos}")


def main(pagina, artefactos):
    salida = Path(artefactos) if artefactos else Path(tempfile.mkdtemp())
    salida.mkdir(parents=True, exist_ok=True)
    carpeta = tempfile.mkdtemp()
    try:
        copia = shutil.copy(pagina, os.path.join(carpeta, "histograma.html"))
        with navegador(ancho=1024, alto=768) as n:
            n.abre("file://" + copia)

            # Before any exercise nothing of the screen is printed (no menu bar, no caption):
            # the browser's own print command gives one sheet that says what to do.
            vacio = imprime(n, "A4", salida / "impresion_vacia.pdf")
            texto = subprocess.run(["pdftotext", vacio, "-"], capture_output=True, check=True,
                                   text=True).stdout
            lineas = [" ".join(l.split()) for l in texto.splitlines() if l.strip()]
            comprueba(lineas == SIN_EJERCICIO, f"sin ejercicio se imprime {lineas}")
            comprueba(len(comprueba_pdf.tamanos(vacio)) == 1, "sin ejercicio, más de una hoja")
            paso("sin ejercicio no se imprime la pantalla, sino una hoja que dice qué hacer")
            comprueba(not ctrl_p_imprime(n), "Ctrl+P sin nada que imprimir no debe imprimir")
            paso("sin ejercicio, Ctrl+P no hace nada")

            n.alt("e")
            espera(lambda: len(n.lineas("List1")) >= 16, "el enunciado")
            antes = n.lineas("List1")
            comprueba(ctrl_p_imprime(n), "con el enunciado a la vista, Ctrl+P imprime")
            for hoja in HOJAS:
                pdf = imprime(n, hoja, salida / f"impresion_enunciado_{hoja}.pdf")
                comprueba_pdf_de(n, pdf, lo_mostrado(n, hoja, False), f"enunciado en {hoja}")
            sin_hojas_en_pantalla(n, False)
            paso("las hojas del enunciado no están en lo que un lector encuentra en la pantalla")

            for _ in range(ULTIMO_PASO - 1):
                n.alt("a")
            espera(lambda: len(n.lineas("List2")) == 56, "los quince pasos")
            for hoja in HOJAS:
                pdf = imprime(n, hoja, salida / f"impresion_solucion_{hoja}.pdf")
                comprueba_pdf_de(n, pdf, lo_mostrado(n, hoja, True), f"solución en {hoja}")
            sin_hojas_en_pantalla(n, True)
            paso("las hojas de la solución no están en lo que un lector encuentra en la pantalla")

            # A practice: the worksheet as soon as it starts; the solution once every question
            # but the bars' is done by "Ayuda", the steps that answer them shown.
            n.alt("p")
            espera(lambda: pregunta(n) == PREGUNTAS_PANTALLA[0], "la primera pregunta")
            for hoja in HOJAS:
                esperado = dict(lo_mostrado(n, hoja, False), preguntas=preguntas(n, False))
                pdf = imprime(n, hoja, salida / f"impresion_practica_{hoja}.pdf")
                comprueba_pdf_de(n, pdf, esperado, f"práctica en {hoja}")
            for _ in range(AYUDAS_PRACTICA - 1):
                n.alt("a")
            espera(lambda: pregunta(n) == PREGUNTAS_PANTALLA[1], "la pregunta de los rectángulos")
            esperado = dict(lo_mostrado(n, "A4", True), preguntas=preguntas(n, True), barras=False,
                            cuantos_pasos=PASO_DE_LA_PRIMERA_ALTURA - 1)
            pdf = imprime(n, "A4", salida / "impresion_practica_solucion_A4.pdf")
            comprueba_pdf_de(n, pdf, esperado, "solución de la práctica en A4")
            antes = n.lineas("List1")

            # The screen as it was: the window shown, the statement unchanged.
            comprueba(n.visible("List1") and n.visible("List2") and n.lineas("List1") == antes,
                      "la pantalla cambió al imprimir")
            comprueba(not n.visible("impresion"), "la hoja impresa se ve en la pantalla")
            comprueba(not n.errores_de_consola(), f"errores: {n.errores_de_consola()}")
            paso("la pantalla sigue como estaba")
    except Fallo as f:
        print(f"FALLO: {f}", flush=True)
        return 1
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(f"uso: {sys.argv[0]} PAGINA [ARTEFACTOS]")
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None))
