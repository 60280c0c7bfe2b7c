#include "tutor/paneles.h"

#include "tutor/hablada.h"

#include <algorithm>

void escribe(tk::ListBox& lista, Byte lineas, const TextoPaso& stg) {
    for (int i = 1; i <= lineas.valor(); ++i)
        agregaLinea(lista, stg(i));
    // A sentence the lines break in the middle reads on, where lines wrap, as one paragraph.
    const int primera = lista.NewIndex() - lineas.valor() + 1;
    for (int i = 1; i < lineas.valor(); ++i)
        if (sigueEnLaSiguiente(stg(i), stg(i + 1)))
            lista.setFormaLinea(primera + i - 1, tk::FormaLinea::Sigue);
    // Asking for the line before the last one as the top keeps the newest lines in view: a list
    // box never scrolls past its end.
    const Entero16 t = Entero16(lista.NewIndex()) - 1;
    lista.setTopIndex(t.valor());
    std::vector<std::string> nuevas;
    for (int i = 1; i <= lineas.valor(); ++i)
        nuevas.push_back(stg(i));
    enfocaNuevas(lista, nuevas);
}

bool tieneTexto(const std::string& linea) {
    return linea.find_first_not_of(' ') != std::string::npos;
}

void enfocaNuevas(tk::ListBox& lista, const std::vector<std::string>& nuevas) {
    if (nuevas.empty())
        return;
    const auto primera = std::find_if(nuevas.begin(), nuevas.end(), tieneTexto);
    // With NewIndex 19 and four new lines, the first of them blank, salto is 1 and the focus goes
    // to 19 - 4 + 1 + 1 = 17.
    const auto salto = primera == nuevas.end() ? 0 : primera - nuevas.begin();
    // NewIndex is the position of the last of them.
    lista.enfocaLinea(lista.NewIndex() - static_cast<int>(nuevas.size()) + 1 +
                      static_cast<int>(salto));
}

void dimensionaEnunciado(Byte n, Paneles& p) {
    p.List1.setHeight(static_cast<float>(Entero16(n) * altoLineaEnunciado) * p.uy);
    // Read back from the control, which may not have taken exactly the height asked.
    p.altoList1 = p.List1.Height();
}

void colocaAyuda(Paneles& p) {
    const float maximo = static_cast<float>(altoEnunciadoConAyuda * static_cast<double>(p.uy));
    // A statement of 17 lines asks for 476 units and is cut to 250; one below the limit keeps its
    // height. altoList1 is left at the full height.
    if (maximo < p.altoList1)
        p.List1.setHeight(maximo);
    // From what the statement panel really took.
    const float h = p.List1.Height();
    const float t = p.List1.Top();
    p.List2.setTop((h + t) + separacionPaneles * p.uy);
    p.List2.setHeight(altoAyuda * p.uy);
}

void ajustaListas(Disposicion kind, Byte n, Paneles& p) {
    switch (kind) {
    case Disposicion::Enunciado:
        p.List1.Clear();
        p.List2.Clear();
        dimensionaEnunciado(n, p);
        p.List1.setVisible(true);
        p.mAYUD.setEnabled(true);
        p.nPasos = ultimoPaso;
        break;
    case Disposicion::Solucion:
        colocaAyuda(p);
        p.List2.setVisible(true);
        p.mEJER.setEnabled(false);
        p.mREHA.setEnabled(true);
        break;
    case Disposicion::Fin:
        p.mAYUD.setEnabled(false);
        break;
    case Disposicion::Ninguna:
        break;
    }
}
