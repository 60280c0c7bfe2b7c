#include "qt/impresora_qt.h"

#include "app/disenio.h"
#include "qt/controles_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <variant>

namespace tkqt {

namespace {

constexpr double mmPorPulgada = 25.4;

// Draws one page's elements, lengths in mm turned into the printer's dots.
class Pintor {
public:
    Pintor(QPainter& p, const QPrinter& impresora)
        : p_(p), puntosPorMm_(impresora.resolution() / mmPorPulgada), impresora_(impresora) {}

    void operator()(const tk::TrazoImpreso& t) const {
        const QRectF caja = QRectF(punto(t.x1, t.y1), punto(t.x2, t.y2)).normalized();
        if (t.relleno == tk::Relleno::Lleno) {
            p_.fillRect(caja, color(t.color));
            return;
        }
        p_.setPen(QPen(color(t.color), t.grosor * puntosPorMm_, Qt::SolidLine, Qt::SquareCap,
                       Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        if (t.x1 == t.x2 || t.y1 == t.y2)
            p_.drawLine(punto(t.x1, t.y1), punto(t.x2, t.y2));
        else
            p_.drawRect(caja);
    }

    void operator()(const tk::TextoImpreso& t) const {
        // The program's font, in points of the paper (the printer's resolution gives their size).
        QFont f(QString::fromUtf8(disenio::fuenteVentana.familia.data(),
                                  static_cast<qsizetype>(disenio::fuenteVentana.familia.size())));
        f.setPointSizeF(t.puntos);
        f.setBold(t.negrita);
        p_.setFont(f);
        p_.setPen(Qt::black);
        const QFontMetricsF medida(f, &impresora_);
        // The text's top-left corner where the program placed it: its baseline one ascent below.
        p_.drawText(punto(t.x, t.y) + QPointF(0, medida.ascent()), QString::fromStdString(t.texto));
    }

private:
    QPointF punto(double x, double y) const { return {x * puntosPorMm_, y * puntosPorMm_}; }

    QPainter& p_;
    double puntosPorMm_;
    const QPrinter& impresora_;
};

} // namespace

tk::FormatoPapel formatoDe(const QPrinter& impresora) {
    QPageLayout disposicion = impresora.pageLayout();
    disposicion.setUnits(QPageLayout::Millimeter);
    const QRectF hoja = disposicion.fullRect();
    const QMarginsF minimo = disposicion.minimumMargins();
    return tk::FormatoPapel{
        hoja.width(), hoja.height(),
        std::max({minimo.left(), minimo.top(), minimo.right(), minimo.bottom()})};
}

bool pintaImpresion(QPrinter& impresora, const tk::Impresion& impresion) {
    // The program places everything from the sheet's corner, its own margins included.
    impresora.setFullPage(true);
    QPainter p;
    if (!p.begin(&impresora))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Pintor pintor(p, impresora);
    for (std::size_t k = 0; k < impresion.paginas.size(); ++k) {
        if (k > 0 && !impresora.newPage())
            return false;
        for (const tk::ElementoImpreso& e : impresion.paginas[k].elementos)
            std::visit(pintor, e);
    }
    return p.end();
}

} // namespace tkqt
