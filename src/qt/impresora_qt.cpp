#include "qt/impresora_qt.h"

#include "app/disenio.h"
#include "qt/controles_qt.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <variant>

namespace tkqt {

namespace {

constexpr double mmPorPulgada = 25.4;

// Draws one page's elements, lengths in mm turned into the printer's dots.
class Pintor {
public:
    Pintor(QPainter& p, const QPagedPaintDevice& hoja, bool grises)
        : p_(p), puntosPorMm_(hoja.logicalDpiX() / mmPorPulgada), hoja_(hoja), grises_(grises) {}

    void operator()(const tk::TrazoImpreso& t) const {
        const QRectF caja = QRectF(punto(t.x1, t.y1), punto(t.x2, t.y2)).normalized();
        if (t.relleno == tk::Relleno::Lleno) {
            p_.fillRect(caja, tinta(t.color));
            return;
        }
        p_.setPen(QPen(tinta(t.color), t.grosor * puntosPorMm_, Qt::SolidLine, Qt::SquareCap,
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
        const QFontMetricsF medida(f, &hoja_);
        // The text's top-left corner where the program placed it: its baseline one ascent below.
        p_.drawText(punto(t.x, t.y) + QPointF(0, medida.ascent()), QString::fromStdString(t.texto));
    }

private:
    QPointF punto(double x, double y) const { return {x * puntosPorMm_, y * puntosPorMm_}; }
    // A PDF made in memory cannot be told to print in grey, as the printer could: its colours
    // are made grey here, as the printer would make them.
    QColor tinta(tk::Rgb rgb) const {
        const QColor c = color(rgb);
        if (!grises_)
            return c;
        const int g = qGray(c.rgb());
        return QColor(g, g, g);
    }

    QPainter& p_;
    double puntosPorMm_;
    const QPagedPaintDevice& hoja_;
    bool grises_;
};

// The pages drawn on a printer or a PDF made in memory, already set up for full pages.
bool pinta(QPagedPaintDevice& hoja, const tk::Impresion& impresion, bool grises) {
    QPainter p;
    if (!p.begin(&hoja))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    const Pintor pintor(p, hoja, grises);
    for (std::size_t k = 0; k < impresion.paginas.size(); ++k) {
        if (k > 0 && !hoja.newPage())
            return false;
        for (const tk::ElementoImpreso& e : impresion.paginas[k].elementos)
            std::visit(pintor, e);
    }
    return p.end();
}

// Qt's PDF printer writes its file as it goes and reports no failed write: a full disk left an
// empty or cut file that looked printed. The PDF is made in memory with the printer's settings
// instead, and written under a temporary name that takes the file's name only once all of it
// is on disk; a file that cannot be written whole leaves nothing behind.
FinImpresion pintaEnArchivo(const QPrinter& impresora, const tk::Impresion& impresion) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter escritor(&pdf);
        escritor.setPdfVersion(impresora.pdfVersion());
        escritor.setResolution(impresora.resolution());
        escritor.setPageLayout(impresora.pageLayout());
        escritor.setTitle(impresora.docName());
        escritor.setCreator(impresora.creator());
        if (!pinta(escritor, impresion, impresora.colorMode() == QPrinter::GrayScale))
            return FinImpresion::Fallida;
    }
    QSaveFile archivo(impresora.outputFileName());
    if (!archivo.open(QIODevice::WriteOnly))
        return FinImpresion::Fallida; // nothing could be written there at all
    errno = 0;
    if (archivo.write(pdf.data()) == pdf.size() && archivo.commit())
        return FinImpresion::Hecha;
    // Qt tells no reason for a failed write; the system's is still in errno, right after it.
    // Where that was lost, a disk with less room than the file had none for it either.
    const int razon = errno;
    const QStorageInfo disco(QFileInfo(impresora.outputFileName()).absolutePath());
    if (razon == ENOSPC || razon == EDQUOT || razon == EFBIG ||
        (disco.isValid() && disco.bytesAvailable() < pdf.size()))
        return FinImpresion::SinSitio;
    return FinImpresion::Fallida;
}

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

FinImpresion pintaImpresion(QPrinter& impresora, const tk::Impresion& impresion) {
    // The program places everything from the sheet's corner, its own margins included.
    impresora.setFullPage(true);
    if (impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty())
        return pintaEnArchivo(impresora, impresion);
    // The printer makes its own grey.
    return pinta(impresora, impresion, false) ? FinImpresion::Hecha : FinImpresion::Fallida;
}

} // namespace tkqt
