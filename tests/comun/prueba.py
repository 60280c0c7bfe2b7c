"""What the program's tests in Python share, whichever way they drive it: the window's title,
by which they find the window (the page's title on the web), and the failure of a check.

Imported by lector.py (the desktop), navegador.py (the page) and comprueba_pdf.py (the printed
exercise), each from its own folder; the tests import it through them.
"""

TITULO = "Quillantar - Polvarin - Tembrali"


class Fallo(Exception):
    """A check that did not hold; its message says what was expected."""
