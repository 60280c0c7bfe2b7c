#include "tutor/paneles.h"

void escribe(tk::ListBox& lista, Byte lineas, const TextoPaso& stg) {
    for (int i = 1; i <= lineas.valor(); ++i)
        lista.AddItem(stg(i));
    // Asking for the line before the last one as the top keeps the newest lines in view: a list
    // box never scrolls past its end.
    const Entero16 t = Entero16(lista.NewIndex()) - 1;
    lista.setTopIndex(t.valor());
}

void ajustaListas(Entero16 kind, Byte n, Paneles& p) {
    if (kind == 1) {
        p.List1.Clear();
        p.List2.Clear();
        p.List1.setHeight(static_cast<float>(Entero16(n) * 28) * p.uy);
        p.List1.setVisible(true);
        p.mAYUD.setEnabled(true);
        p.altoList1 = p.List1.Height();
        p.nPasos = 16;
    } else if (kind == 2) {
        const float maximo = static_cast<float>(250.0 * p.uy);
        if (maximo < p.altoList1)
            p.List1.setHeight(maximo);
        const float h = p.List1.Height();
        const float t = p.List1.Top();
        p.List2.setTop((h + t) + 10 * p.uy);
        p.List2.setHeight(650 * p.uy);
        p.List2.setVisible(true);
        p.mEJER.setEnabled(false);
        p.mREHA.setEnabled(true);
    } else if (kind == 3) {
        p.mAYUD.setEnabled(false);
    }
}
