// genera_fondo: paints the main window background (assets/fondo.png).
//
// The picture shows the exercise's unnamed port town: brightly painted houses
// climbing steep hills above a harbour. Nothing may be downloaded, so the
// scene is drawn procedurally with QPainter. A fixed seed keeps the output
// identical from run to run, so regenerating the asset gives no spurious diff.
//
// Usage: genera_fondo <salida.png>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

namespace {

// The photograph's size, pixels: the design screen the main window is laid out for.
constexpr int anchoImagen = 1024;
constexpr int altoImagen = 768;
// Any fixed value: every run paints the same picture.
constexpr std::uint32_t semilla = 20240611U;

// Vertical layout. The street and the sea sit at the bottom because the main
// window draws a white caption over roughly x 0-500, y 600-700; both are dark.
constexpr double orillaY = 590.0; // where the hills meet the promenade
constexpr double calleY = 597.0;  // asphalt starts below the pavement
constexpr double marY = 622.0;    // quay edge / start of the water

// Distant things fade towards this colour (aerial perspective).
const QColor colorBruma(0xC4, 0xDC, 0xEA);

// Small wrapper around std::mt19937. The std distributions are not specified
// bit-for-bit across standard libraries, so the mapping to ranges is done
// here to keep the picture the same everywhere.
class Azar {
public:
    explicit Azar(std::uint32_t inicial) : motor_(inicial) {}

    double uniforme(double desde, double hasta) {
        // 2^32: the engine's numbers are 32 bits, so the fraction is below 1.
        static constexpr double valoresDelMotor = 4294967296.0;
        return desde + (hasta - desde) * (static_cast<double>(motor_()) / valoresDelMotor);
    }

    // A whole number from desde to hasta, both included.
    int entre(int desde, int hasta) {
        return desde + static_cast<int>(uniforme(0.0, 1.0) * (hasta - desde + 1));
    }

    bool probable(double probabilidad) { return uniforme(0.0, 1.0) < probabilidad; }

private:
    std::mt19937 motor_;
};

QColor mezcla(const QColor& a, const QColor& b, double t) {
    const auto interpola = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return QColor(interpola(a.red(), b.red()), interpola(a.green(), b.green()),
                  interpola(a.blue(), b.blue()), interpola(a.alpha(), b.alpha()));
}

QColor conAlfa(QColor c, int alfa) {
    c.setAlpha(alfa);
    return c;
}

// ---------------------------------------------------------------------------
// Terrain

// A hill is a Gaussian bump subtracted from a base line; a few of them make
// a ridge with the rounded, steep look of the cerros.
struct Loma {
    double centro;
    double altura;
    double anchura;
};

struct Cresta {
    double base;
    std::vector<Loma> lomas;
    double fase; // offsets the small irregularities between layers

    double y(double x) const {
        double v = base;
        for (const Loma& b : lomas) {
            const double d = (x - b.centro) / b.anchura;
            v -= b.altura * std::exp(-d * d);
        }
        // Gentle roughness so the skyline does not look like a formula.
        v += 4.0 * std::sin(x * 0.045 + fase) + 2.5 * std::sin(x * 0.11 + fase);
        return v;
    }

    double cima() const {
        double t = altoImagen;
        for (int x = 0; x <= anchoImagen; x += 2) {
            t = std::min(t, y(x));
        }
        return t;
    }
};

struct Capa {
    Cresta cresta;
    double escala; // house size relative to the front layer
    double bruma;  // 0 = full colour, 1 = sky colour
    double densidad;
};

// A stretch of hillside kept free of houses (for the funicular and stairs).
struct Pasillo {
    QPointF abajo;
    QPointF arriba;
    double medioAncho;

    double xEn(double y) const {
        const double t = (abajo.y() - y) / (abajo.y() - arriba.y());
        return abajo.x() + (arriba.x() - abajo.x()) * t;
    }

    bool tapa(const QRectF& r) const {
        if (r.bottom() < arriba.y() - 10.0 || r.top() > abajo.y() + 10.0) {
            return false;
        }
        const double x1 = xEn(r.top());
        const double x2 = xEn(r.bottom());
        const double desde = std::min(x1, x2) - medioAncho;
        const double hasta = std::max(x1, x2) + medioAncho;
        return r.right() > desde && r.left() < hasta;
    }
};

QPainterPath contornoDeCerro(const Cresta& cresta) {
    QPainterPath contorno;
    contorno.moveTo(-10.0, marY);
    for (int x = -10; x <= anchoImagen + 10; x += 4) {
        contorno.lineTo(x, cresta.y(x));
    }
    contorno.lineTo(anchoImagen + 10.0, marY);
    contorno.closeSubpath();
    return contorno;
}

// A soft band of haze just above a ridge, drawn before that hill: it lifts
// the foot of the hill behind and so separates the layers.
void pintaNeblina(QPainter& p, const Cresta& cresta) {
    QPainterPath linea;
    linea.moveTo(-10.0, cresta.y(-10.0));
    for (int x = -6; x <= anchoImagen + 10; x += 4) {
        linea.lineTo(x, cresta.y(x));
    }
    p.setBrush(Qt::NoBrush);
    for (const double width : {56.0, 36.0, 18.0}) {
        p.setPen(QPen(conAlfa(colorBruma, 34), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(linea);
    }
}

void pintaCerro(QPainter& p, const Capa& capa, Azar& azar) {
    const QPainterPath contorno = contornoDeCerro(capa.cresta);
    const double cimaCerro = capa.cresta.cima();

    QLinearGradient degradado(0.0, cimaCerro, 0.0, orillaY);
    degradado.setColorAt(0.0, mezcla(QColor(0x6F, 0x9A, 0x4E), colorBruma, capa.bruma));
    degradado.setColorAt(0.55, mezcla(QColor(0x7E, 0x8A, 0x4A), colorBruma, capa.bruma));
    degradado.setColorAt(1.0, mezcla(QColor(0x8A, 0x6A, 0x48), colorBruma, capa.bruma));
    p.setPen(Qt::NoPen);
    p.setBrush(degradado);
    p.drawPath(contorno);

    // Patches of scrub and bare earth give the slopes some texture where the
    // houses leave gaps.
    p.save();
    p.setClipPath(contorno);
    const int manchas = static_cast<int>(90 * capa.escala);
    for (int i = 0; i < manchas; ++i) {
        const double x = azar.uniforme(0.0, anchoImagen);
        const double y = azar.uniforme(capa.cresta.y(x), orillaY);
        const double r = azar.uniforme(6.0, 18.0) * capa.escala;
        const QColor c = azar.probable(0.7) ? QColor(0x3F, 0x6E, 0x35) : QColor(0xA0, 0x7A, 0x50);
        p.setBrush(conAlfa(mezcla(c, colorBruma, capa.bruma), 70));
        p.drawEllipse(QPointF(x, y), r * 1.6, r);
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Houses

enum class Techo { DosAguas, UnAgua, Plano };

struct Casa {
    QRectF cuerpo;
    QColor pared;
    QColor colorTecho;
    Techo techo = Techo::Plano;
    int pisos = 1;
    bool arboleda = false; // a clump of trees instead of a house
};

// Saturated facade colours typical of the port towns' painted tin and wood.
constexpr std::array<QRgb, 16> coloresPared = {
    0xE63946, 0xF4C430, 0x1D70B8, 0x2A9D8F, 0x43AA55, 0xF3722C, 0xF15BB5, 0x9B5DE5,
    0xFFD166, 0x06AED5, 0xC1121F, 0x80B918, 0xF6EFD9, 0xFF8FAB, 0x3A86FF, 0xE76F51};

constexpr std::array<QRgb, 6> coloresTecho = {0xB5523B, 0x7F2A2A, 0x4F5D75,
                                              0x9AA5B1, 0xA0522D, 0x2F5233};

std::vector<Casa> colocaCasas(const Capa& capa, const std::vector<Pasillo>& pasillos, Azar& azar) {
    std::vector<Casa> casas;
    const double unidad = 26.0 * capa.escala;
    const Cresta& cresta = capa.cresta;
    std::size_t ultimaPared = coloresPared.size();

    // Rows closer together than a house is tall, so each row hides the lower
    // part of the one above: that overlap is what makes houses look stacked.
    for (double fila = cresta.cima() + unidad * 0.4; fila <= orillaY + 1.0; fila += unidad * 0.62) {
        double x = -azar.uniforme(0.0, unidad * 1.5);
        while (x < anchoImagen + unidad) {
            const double w = unidad * azar.uniforme(0.9, 1.8);
            const int pisos = azar.probable(0.5) ? 1 : (azar.probable(0.7) ? 2 : 3);
            const double h = unidad * (0.55 * pisos + azar.uniforme(0.15, 0.35));
            const double base = std::min(orillaY + 1.0, fila + azar.uniforme(-0.12, 0.12) * unidad);

            // The base must be below the ground on both sides, so the house is
            // dug into the slope instead of floating above it.
            const double suelo = std::max(cresta.y(x), cresta.y(x + w));
            const bool enElCerro = base > suelo + unidad * 0.25;
            Casa casa;
            casa.cuerpo = QRectF(x, base - h, w, h);
            const bool libre = std::none_of(pasillos.begin(), pasillos.end(),
                                            [&](const Pasillo& c) { return c.tapa(casa.cuerpo); });

            // Fewer houses near the crests and in a few leafy patches, so the
            // green shape of each hill still reads behind the houses.
            const double bajoLaCima =
                std::clamp((base - cresta.y(x + w * 0.5)) / (unidad * 2.5), 0.3, 1.0);
            const bool bosquecillo =
                std::sin(x * 0.021 + cresta.fase) * std::cos(base * 0.045 + cresta.fase * 2.0) >
                0.55;
            const double densidad = bosquecillo ? 0.15 : capa.densidad * bajoLaCima;

            if (enElCerro && libre) {
                if (azar.probable(densidad)) {
                    // Avoid two neighbours with the same colour.
                    std::size_t indice = 0;
                    do {
                        indice = static_cast<std::size_t>(
                            azar.entre(0, static_cast<int>(coloresPared.size()) - 1));
                    } while (indice == ultimaPared);
                    ultimaPared = indice;
                    casa.pared = QColor::fromRgb(coloresPared[indice]);
                    casa.colorTecho = QColor::fromRgb(coloresTecho[static_cast<std::size_t>(
                        azar.entre(0, static_cast<int>(coloresTecho.size()) - 1))]);
                    const double r = azar.uniforme(0.0, 1.0);
                    casa.techo =
                        r < 0.45 ? Techo::DosAguas : (r < 0.65 ? Techo::UnAgua : Techo::Plano);
                    casa.pisos = pisos;
                    casas.push_back(casa);
                } else if (azar.probable(0.75)) {
                    casa.arboleda = true;
                    casa.cuerpo = QRectF(x, base - unidad, w, unidad);
                    casas.push_back(casa);
                }
            }
            x += w + azar.uniforme(0.02, 0.3) * unidad;
        }
    }

    // Paint from the top of the hill downwards: lower houses are nearer.
    std::stable_sort(casas.begin(), casas.end(), [](const Casa& a, const Casa& b) {
        return a.cuerpo.bottom() < b.cuerpo.bottom();
    });
    return casas;
}

// In the valley between the two front hills the town comes down to the
// water: a row of taller buildings lines the waterfront street there.
std::vector<Casa> colocaCostanera(const Capa& delante, Azar& azar) {
    std::vector<Casa> casas;
    const double unidad = 26.0 * delante.escala;
    double x = 0.0;
    while (x < anchoImagen) {
        const double w = unidad * azar.uniforme(1.3, 2.1);
        if (delante.cresta.y(x) > orillaY - 20.0 && delante.cresta.y(x + w) > orillaY - 20.0) {
            Casa casa;
            casa.pisos = azar.probable(0.6) ? 2 : 3;
            const double h = unidad * (0.55 * casa.pisos + 0.3);
            casa.cuerpo = QRectF(x, orillaY + 1.0 - h, w, h);
            casa.pared = QColor::fromRgb(coloresPared[static_cast<std::size_t>(
                azar.entre(0, static_cast<int>(coloresPared.size()) - 1))]);
            casa.colorTecho = QColor::fromRgb(coloresTecho[static_cast<std::size_t>(
                azar.entre(0, static_cast<int>(coloresTecho.size()) - 1))]);
            casa.techo = azar.probable(0.7) ? Techo::Plano : Techo::DosAguas;
            casas.push_back(casa);
        }
        x += w + azar.uniforme(0.0, 0.25) * unidad;
    }
    return casas;
}

void pintaArboleda(QPainter& p, const Casa& t, const Capa& capa) {
    const QRectF& r = t.cuerpo;
    const double radio = r.height() * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(mezcla(QColor(0x2C, 0x5E, 0x30), colorBruma, capa.bruma));
    p.drawEllipse(QPointF(r.center().x() - radio * 0.6, r.bottom() - radio), radio, radio);
    p.drawEllipse(QPointF(r.center().x() + radio * 0.6, r.bottom() - radio * 0.9), radio * 0.9,
                  radio * 0.9);
    p.setBrush(mezcla(QColor(0x3E, 0x86, 0x45), colorBruma, capa.bruma));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - radio * 1.5), radio * 0.85, radio * 0.8);
}

void pintaTecho(QPainter& p, const Casa& h, const Capa& capa, Azar& azar) {
    const QRectF& b = h.cuerpo;
    const double alero = b.width() * 0.06;
    const QColor techo = mezcla(h.colorTecho, colorBruma, capa.bruma);
    p.setPen(QPen(techo.darker(140), std::max(0.4, 0.7 * capa.escala)));
    p.setBrush(techo);

    switch (h.techo) {
    case Techo::DosAguas: {
        const double subida = std::min(b.width() * 0.32, 14.0 * capa.escala);
        const QPolygonF triangulo({QPointF(b.left() - alero, b.top()),
                                   QPointF(b.center().x(), b.top() - subida),
                                   QPointF(b.right() + alero, b.top())});
        p.drawPolygon(triangulo);
        break;
    }
    case Techo::UnAgua: {
        const double subida = std::min(b.width() * 0.2, 8.0 * capa.escala);
        const QPolygonF cuadrilatero({QPointF(b.left() - alero, b.top()),
                                      QPointF(b.left() - alero, b.top() - subida),
                                      QPointF(b.right() + alero, b.top() - subida * 0.2),
                                      QPointF(b.right() + alero, b.top())});
        p.drawPolygon(cuadrilatero);
        break;
    }
    case Techo::Plano: {
        // A parapet in a darker tone of the wall, sometimes a water tank.
        const double franja = std::max(1.5, 3.0 * capa.escala);
        p.setBrush(mezcla(h.pared.darker(135), colorBruma, capa.bruma));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(b.left() - alero * 0.5, b.top() - franja, b.width() + alero, franja));
        if (capa.escala > 0.5 && azar.probable(0.35)) {
            const double s = 7.0 * capa.escala;
            p.setBrush(mezcla(QColor(0x6B, 0x72, 0x7C), colorBruma, capa.bruma));
            p.drawRect(QRectF(b.left() + b.width() * 0.2, b.top() - franja - s, s * 1.2, s));
        }
        break;
    }
    }
}

void pintaVentanas(QPainter& p, const Casa& h, const Capa& capa, Azar& azar) {
    const QRectF& b = h.cuerpo;
    const double unidad = 26.0 * capa.escala;
    const int columnas = std::max(1, static_cast<int>(b.width() / (unidad * 0.55)));
    const double altoPiso = b.height() / h.pisos;
    const double anchoColumna = b.width() / columnas;
    const double anchoVentana = std::max(1.2, anchoColumna * 0.45);
    const double altoVentana = std::max(1.5, altoPiso * 0.45);
    const bool detallada = capa.escala >= 0.7;
    const int columnaPuerta = azar.entre(0, columnas - 1);

    for (int f = 0; f < h.pisos; ++f) {
        const bool suelo = f == h.pisos - 1;
        for (int c = 0; c < columnas; ++c) {
            const double cx = b.left() + (c + 0.5) * anchoColumna;
            if (suelo && detallada && c == columnaPuerta) {
                // Doors only where they are big enough to read as doors.
                const QColor puerta =
                    azar.probable(0.5) ? QColor(0x5A, 0x3A, 0x22) : h.pared.darker(200);
                p.setPen(Qt::NoPen);
                p.setBrush(puerta);
                p.drawRect(QRectF(cx - anchoVentana * 0.55, b.bottom() - altoPiso * 0.72,
                                  anchoVentana * 1.1, altoPiso * 0.72));
                continue;
            }
            const double r = azar.uniforme(0.0, 1.0);
            QColor vidrio = r < 0.55  ? QColor(0x2B, 0x3A, 0x4F)
                            : r < 0.9 ? QColor(0xCF, 0xE6, 0xF7)
                                      : QColor(0xFF, 0xE3, 0x9A);
            vidrio = mezcla(vidrio, colorBruma, capa.bruma);
            const QRectF ventana(cx - anchoVentana / 2.0, b.top() + f * altoPiso + altoPiso * 0.22,
                                 anchoVentana, altoVentana);
            if (detallada) {
                p.setPen(QPen(QColor(0xF7, 0xF4, 0xEC), 1.0));
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(vidrio);
            p.drawRect(ventana);
        }
    }
}

void pintaCasa(QPainter& p, const Casa& h, const Capa& capa, Azar& azar) {
    if (h.arboleda) {
        pintaArboleda(p, h, capa);
        return;
    }
    const QRectF& b = h.cuerpo;
    const QColor pared = mezcla(h.pared, colorBruma, capa.bruma);

    p.setPen(QPen(mezcla(h.pared.darker(170), colorBruma, capa.bruma),
                  std::max(0.4, 0.7 * capa.escala)));
    p.setBrush(pared);
    p.drawRect(b);

    // The light comes from the left: a darker strip on the right side gives
    // each facade a little depth.
    p.setPen(Qt::NoPen);
    p.setBrush(conAlfa(QColor(0, 0, 0), 38));
    p.drawRect(QRectF(b.right() - b.width() * 0.18, b.top(), b.width() * 0.18, b.height()));

    pintaTecho(p, h, capa, azar);
    pintaVentanas(p, h, capa, azar);
}

// ---------------------------------------------------------------------------
// Sky

void pintaCielo(QPainter& p) {
    QLinearGradient degradado(0.0, 0.0, 0.0, 460.0);
    degradado.setColorAt(0.0, QColor(0x2A, 0x6B, 0xB5));
    degradado.setColorAt(0.55, QColor(0x7F, 0xBA, 0xE6));
    degradado.setColorAt(1.0, QColor(0xD8, 0xEB, 0xF3));
    p.fillRect(QRectF(0, 0, anchoImagen, altoImagen), degradado);

    // A soft sun glow, top right, away from the caption.
    QRadialGradient sol(QPointF(870.0, 95.0), 150.0);
    sol.setColorAt(0.0, QColor(255, 250, 225, 255));
    sol.setColorAt(0.12, QColor(255, 246, 210, 230));
    sol.setColorAt(0.3, QColor(255, 240, 200, 80));
    sol.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(QPointF(870.0, 95.0), 150.0, 150.0);
}

// A cloud is a cluster of radial-gradient puffs; a blue-grey copy shifted
// down first gives it a shaded underside.
void pintaNube(QPainter& p, QPointF centro, double tamano, Azar& azar) {
    struct Copo {
        QPointF sitio;
        double radio;
    };
    std::vector<Copo> copos;
    const int cuantos = azar.entre(9, 13);
    for (int i = 0; i < cuantos; ++i) {
        const double dx = azar.uniforme(-1.1, 1.1) * tamano;
        // Taller in the middle, flat at the bottom.
        const double alza = (1.0 - std::abs(dx) / (1.1 * tamano)) * 0.45 * tamano;
        copos.push_back({centro + QPointF(dx, azar.uniforme(-0.1, 0.15) * tamano - alza),
                         tamano * azar.uniforme(0.4, 0.65)});
    }

    p.setPen(Qt::NoPen);
    const auto pintaCopos = [&](QColor nucleo, QPointF desplazamiento) {
        for (const Copo& f : copos) {
            QRadialGradient g(f.sitio + desplazamiento, f.radio);
            g.setColorAt(0.0, nucleo);
            g.setColorAt(0.6, conAlfa(nucleo, nucleo.alpha() * 3 / 4));
            g.setColorAt(1.0, conAlfa(nucleo, 0));
            p.setBrush(g);
            p.drawEllipse(f.sitio + desplazamiento, f.radio, f.radio);
        }
    };
    pintaCopos(QColor(0xB4, 0xC6, 0xD8, 150), QPointF(0.0, tamano * 0.12));
    pintaCopos(QColor(255, 255, 255, 210), QPointF(0.0, 0.0));
}

// ---------------------------------------------------------------------------
// Landmarks

// A small pennant on its pole, over the funicular's upper station: a band over
// another, a square with a star in the corner by the pole.
void pintaBanderin(QPainter& p, QPointF pie) {
    const double altoMastil = 30.0;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
    p.drawLine(pie, pie - QPointF(0.0, altoMastil));

    const QPointF esquina = pie - QPointF(-0.6, altoMastil);
    const double anchoBanderin = 21.0;
    const double altoBanderin = 14.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD5, 0x2B, 0x1E));
    p.drawRect(
        QRectF(esquina.x(), esquina.y() + altoBanderin / 2.0, anchoBanderin, altoBanderin / 2.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(esquina.x(), esquina.y(), anchoBanderin, altoBanderin / 2.0));
    p.setBrush(QColor(0x00, 0x39, 0xA6));
    p.drawRect(QRectF(esquina.x(), esquina.y(), altoBanderin / 2.0, altoBanderin / 2.0));

    // The star, five-pointed, in the square.
    const QPointF c = esquina + QPointF(altoBanderin / 4.0, altoBanderin / 4.0);
    QPolygonF estrella;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = (i % 2 == 0) ? 2.6 : 1.05;
        estrella << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setBrush(Qt::white);
    p.drawPolygon(estrella);
}

// The ascensores (funiculars) are the landmark of these hills: a steep
// straight track with a small wooden cabin and a station at each end.
void pintaFunicular(QPainter& p, const Pasillo& c) {
    const QPointF a = c.abajo;
    const QPointF b = c.arriba;
    const QPointF direccion = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-direccion.y(), direccion.x());

    p.setPen(QPen(QColor(0x8C, 0x84, 0x78), 15.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);

    // Sleepers, then the two rails on top.
    p.setPen(QPen(QColor(0x5C, 0x4A, 0x3A), 1.6));
    const double largo = std::hypot(b.x() - a.x(), b.y() - a.y());
    for (double s = 3.0; s < largo; s += 6.0) {
        const QPointF m = a + direccion * s;
        p.drawLine(m - normal * 5.5, m + normal * 5.5);
    }
    p.setPen(QPen(QColor(0x33, 0x33, 0x38), 1.4));
    p.drawLine(a - normal * 3.5, b - normal * 3.5);
    p.drawLine(a + normal * 3.5, b + normal * 3.5);

    // Cabin, kept level although the track is steep: its floor is stepped.
    const QPointF m = a + direccion * (largo * 0.42);
    const QRectF cabina(m.x() - 11.0, m.y() - 19.0, 22.0, 19.0);
    p.setPen(QPen(QColor(0x5A, 0x10, 0x10), 1.0));
    p.setBrush(QColor(0xC8, 0x2A, 0x2A));
    p.drawRect(cabina);
    p.setBrush(QColor(0xF2, 0xE6, 0xC8));
    p.drawRect(QRectF(cabina.left() + 2.0, cabina.top() + 3.0, 8.0, 6.0));
    p.drawRect(QRectF(cabina.left() + 12.0, cabina.top() + 3.0, 8.0, 6.0));
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRect(QRectF(cabina.left() - 1.5, cabina.top() - 3.0, 25.0, 3.0));

    // Upper station with a pennant on it.
    const QRectF superior(b.x() - 18.0, b.y() - 22.0, 36.0, 26.0);
    p.setPen(QPen(QColor(0x7A, 0x5C, 0x10), 1.0));
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawRect(superior);
    p.setBrush(QColor(0x7F, 0x2A, 0x2A));
    p.drawPolygon(QPolygonF({QPointF(superior.left() - 3.0, superior.top()),
                             QPointF(superior.center().x(), superior.top() - 10.0),
                             QPointF(superior.right() + 3.0, superior.top())}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x3A, 0x4F));
    p.drawRect(QRectF(superior.left() + 5.0, superior.top() + 6.0, 8.0, 9.0));
    p.drawRect(QRectF(superior.right() - 13.0, superior.top() + 6.0, 8.0, 9.0));
    pintaBanderin(p, QPointF(superior.right() - 4.0, superior.top() - 4.0));

    // Lower station at street level.
    const QRectF inferior(a.x() - 24.0, a.y() - 30.0, 48.0, 31.0);
    p.setPen(QPen(QColor(0x4A, 0x4A, 0x40), 1.0));
    p.setBrush(QColor(0xE9, 0xDF, 0xC4));
    p.drawRect(inferior);
    p.setBrush(QColor(0x2F, 0x5F, 0x8A));
    p.drawRect(QRectF(inferior.left(), inferior.top() - 4.0, inferior.width(), 4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3B, 0x2A, 0x20));
    p.drawRect(QRectF(inferior.center().x() - 7.0, inferior.bottom() - 17.0, 14.0, 17.0));
}

// Public stairways (escaleras) run straight up between the houses.
void pintaEscalera(QPainter& p, const Pasillo& c) {
    const QPointF a = c.abajo;
    const QPointF b = c.arriba;
    const QPointF direccion = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-direccion.y(), direccion.x());
    const double largo = std::hypot(b.x() - a.x(), b.y() - a.y());

    p.setPen(QPen(QColor(0xC9, 0xC0, 0xAE), 12.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x8E, 0x84, 0x72), 1.0));
    for (double s = 2.0; s < largo; s += 4.0) {
        const QPointF m = a + direccion * s;
        p.drawLine(m - normal * 6.0, m + normal * 6.0);
    }
    // Iron handrail on the uphill side.
    p.setPen(QPen(QColor(0x2E, 0x3B, 0x2E), 1.2));
    p.drawLine(a + normal * 7.0 + QPointF(0.0, -6.0), b + normal * 7.0 + QPointF(0.0, -6.0));
}

// ---------------------------------------------------------------------------
// Waterfront

void pintaCalle(QPainter& p, Azar& azar) {
    // Pavement, asphalt and the quay wall: all dark enough for the caption.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x77, 0x72, 0x6C));
    p.drawRect(QRectF(0.0, orillaY, anchoImagen, calleY - orillaY));
    QLinearGradient asfalto(0.0, calleY, 0.0, marY);
    asfalto.setColorAt(0.0, QColor(0x3A, 0x3D, 0x44));
    asfalto.setColorAt(1.0, QColor(0x2E, 0x31, 0x37));
    p.setBrush(asfalto);
    p.drawRect(QRectF(0.0, calleY, anchoImagen, marY - calleY));
    p.setBrush(QColor(0x4A, 0x4C, 0x50));
    p.drawRect(QRectF(0.0, marY - 4.0, anchoImagen, 4.0));

    // Dashed centre line, faint.
    p.setPen(QPen(QColor(0xB8, 0xB0, 0x90, 110), 1.2));
    for (double x = 8.0; x < anchoImagen; x += 26.0) {
        p.drawLine(QPointF(x, 608.0), QPointF(x + 12.0, 608.0));
    }

    // Street lamps along the pavement.
    for (double x = 40.0; x < anchoImagen; x += 130.0 + azar.uniforme(-10.0, 10.0)) {
        p.setPen(QPen(QColor(0x25, 0x28, 0x2C), 1.6));
        p.drawLine(QPointF(x, calleY), QPointF(x, orillaY - 30.0));
        p.drawLine(QPointF(x, orillaY - 30.0), QPointF(x + 5.0, orillaY - 30.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE6, 0xA0));
        p.drawEllipse(QPointF(x + 5.5, orillaY - 28.5), 2.2, 2.2);
    }

    // A trolleybus, another symbol of the port, away from the caption area.
    const QRectF trolebus(640.0, 591.0, 64.0, 22.0);
    p.setPen(QPen(QColor(0x1E, 0x3D, 0x2A), 1.0));
    p.setBrush(QColor(0x3C, 0x8D, 0x5A));
    p.drawRoundedRect(trolebus, 4.0, 4.0);
    p.setBrush(QColor(0xE8, 0xE0, 0xC8));
    p.drawRect(QRectF(trolebus.left(), trolebus.top() + 12.0, trolebus.width(), 3.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x3A, 0x4F));
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(trolebus.left() + 4.0 + i * 10.0, trolebus.top() + 3.0, 7.0, 7.0));
    }
    p.setBrush(QColor(0x1A, 0x1A, 0x1A));
    p.drawEllipse(QPointF(trolebus.left() + 13.0, trolebus.bottom()), 3.5, 3.5);
    p.drawEllipse(QPointF(trolebus.right() - 13.0, trolebus.bottom()), 3.5, 3.5);
    p.setPen(QPen(QColor(0x25, 0x25, 0x25), 1.0));
    p.drawLine(QPointF(trolebus.left() + 20.0, trolebus.top()),
               QPointF(trolebus.left() + 44.0, trolebus.top() - 14.0));
    p.drawLine(QPointF(trolebus.left() + 26.0, trolebus.top()),
               QPointF(trolebus.left() + 50.0, trolebus.top() - 14.0));
}

void pintaMar(QPainter& p, Azar& azar) {
    QLinearGradient mar(0.0, marY, 0.0, altoImagen);
    mar.setColorAt(0.0, QColor(0x24, 0x5A, 0x82));
    mar.setColorAt(1.0, QColor(0x0F, 0x2E, 0x4C));
    p.fillRect(QRectF(0.0, marY, anchoImagen, altoImagen - marY), mar);

    // Blurry reflections of the painted houses just below the quay.
    p.setPen(Qt::NoPen);
    for (double x = 0.0; x < anchoImagen; x += azar.uniforme(6.0, 14.0)) {
        const QColor c = QColor::fromRgb(coloresPared[static_cast<std::size_t>(
            azar.entre(0, static_cast<int>(coloresPared.size()) - 1))]);
        const double largo = azar.uniforme(14.0, 40.0);
        QLinearGradient g(0.0, marY, 0.0, marY + largo);
        g.setColorAt(0.0, conAlfa(c, 60));
        g.setColorAt(1.0, conAlfa(c, 0));
        p.setBrush(g);
        p.drawRect(QRectF(x, marY, azar.uniforme(4.0, 9.0), largo));
    }

    // Ripples grow longer towards the viewer (perspective).
    for (int i = 0; i < 260; ++i) {
        const double y = azar.uniforme(marY + 6.0, altoImagen);
        const double hondura = (y - marY) / (altoImagen - marY);
        const double x = azar.uniforme(-20.0, anchoImagen);
        const double largo = azar.uniforme(6.0, 22.0) * (0.5 + hondura);
        const bool zonaDelPie = x < 520.0 && y < 710.0;
        const int alfa = zonaDelPie ? 30 : 55;
        p.setPen(QPen(QColor(0xBF, 0xDD, 0xF0, alfa), 1.0 + hondura));
        p.drawLine(QPointF(x, y), QPointF(x + largo, y));
    }
}

void pintaBote(QPainter& p, QPointF flotacion, double s, QColor casco) {
    // Reflection first, so the hull sits on it.
    p.setPen(Qt::NoPen);
    p.setBrush(conAlfa(casco.darker(200), 90));
    p.drawEllipse(QPointF(flotacion.x(), flotacion.y() + 4.0 * s), 24.0 * s, 4.0 * s);

    const double x = flotacion.x();
    const double y = flotacion.y();
    p.setPen(QPen(casco.darker(180), 1.0));
    p.setBrush(casco);
    p.drawPolygon(
        QPolygonF({QPointF(x - 26.0 * s, y - 9.0 * s), QPointF(x + 28.0 * s, y - 10.0 * s),
                   QPointF(x + 20.0 * s, y), QPointF(x - 20.0 * s, y)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF1, 0xE8));
    p.drawRect(QRectF(x - 26.0 * s, y - 10.5 * s, 54.0 * s, 2.0 * s));
    p.drawRect(QRectF(x - 12.0 * s, y - 19.0 * s, 15.0 * s, 9.0 * s));
    p.setBrush(QColor(0x2B, 0x3A, 0x4F));
    p.drawRect(QRectF(x - 9.0 * s, y - 17.0 * s, 4.0 * s, 3.5 * s));
    p.drawRect(QRectF(x - 3.0 * s, y - 17.0 * s, 4.0 * s, 3.5 * s));
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x3A), std::max(0.8, s)));
    p.drawLine(QPointF(x + 10.0 * s, y - 10.0 * s), QPointF(x + 10.0 * s, y - 32.0 * s));
    p.drawLine(QPointF(x + 10.0 * s, y - 30.0 * s), QPointF(x + 26.0 * s, y - 11.0 * s));
}

// ---------------------------------------------------------------------------

void pintaEscena(QPainter& p) {
    Azar azar(semilla);

    pintaCielo(p);
    pintaNube(p, {170.0, 95.0}, 58.0, azar);
    pintaNube(p, {450.0, 60.0}, 42.0, azar);
    pintaNube(p, {660.0, 135.0}, 52.0, azar);
    pintaNube(p, {320.0, 185.0}, 30.0, azar);
    pintaNube(p, {960.0, 200.0}, 36.0, azar);

    // Back to front: each nearer hill is lower on screen, more saturated and
    // carries bigger houses, which sells the depth.
    const std::array<Capa, 4> capas = {{
        {{330.0, {{90, 110, 150}, {420, 130, 190}, {760, 115, 160}, {1000, 85, 130}}, 0.3},
         0.36,
         0.5,
         0.85},
        {{405.0, {{-20, 95, 170}, {290, 120, 160}, {610, 100, 180}, {900, 130, 160}}, 1.7},
         0.52,
         0.3,
         0.88},
        {{485.0, {{150, 120, 170}, {520, 95, 190}, {830, 130, 170}}, 4.1}, 0.74, 0.14, 0.9},
        {{610.0, {{-40, 210, 330}, {1070, 240, 300}}, 2.2}, 1.0, 0.0, 0.9},
    }};

    // Free strips on the front hills for the funicular and the stairway.
    const Pasillo funicular{{250.0, orillaY}, {172.0, 458.0}, 14.0};
    const Pasillo escalera{{742.0, orillaY}, {832.0, 476.0}, 10.0};
    const std::vector<Pasillo> pasillosDelante = {funicular, escalera};

    for (std::size_t i = 0; i < capas.size(); ++i) {
        const Capa& capa = capas[i];
        if (i > 0) {
            pintaNeblina(p, capa.cresta);
        }
        pintaCerro(p, capa, azar);
        const bool delante = i + 1 == capas.size();
        const std::vector<Casa> casas =
            colocaCasas(capa, delante ? pasillosDelante : std::vector<Pasillo>{}, azar);
        if (delante) {
            pintaEscalera(p, escalera);
        }
        for (const Casa& h : casas) {
            pintaCasa(p, h, capa, azar);
        }
        if (delante) {
            for (const Casa& h : colocaCostanera(capa, azar)) {
                pintaCasa(p, h, capa, azar);
            }
            pintaFunicular(p, funicular);
        }
    }

    pintaCalle(p, azar);
    pintaMar(p, azar);

    pintaBote(p, {590.0, 668.0}, 0.9, QColor(0xC8, 0x2A, 0x2A));
    pintaBote(p, {760.0, 700.0}, 1.25, QColor(0x1D, 0x70, 0xB8));
    pintaBote(p, {905.0, 655.0}, 0.8, QColor(0xF4, 0xC4, 0x30));
    pintaBote(p, {965.0, 742.0}, 1.4, QColor(0x2A, 0x9D, 0x8F));
    // Near the caption only a dim, low boat below it.
    pintaBote(p, {330.0, 748.0}, 1.1, QColor(0x6A, 0x2B, 0x2B));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <salida.png>\n", argv[0]);
        return 2;
    }

    // Only an off-screen QImage is painted, so default to the offscreen
    // platform plugin: the tool then also runs on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication sets up the platform integration QPainter relies on.
    QGuiApplication aplicacion(argc, argv);

    // RGB32 has no alpha channel, so the PNG is written as plain RGB.
    QImage imagen(anchoImagen, altoImagen, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing, true);
        pintaEscena(pintor);
    }

    if (!imagen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "no se pudo escribir %s\n", argv[1]);
        return 1;
    }
    return 0;
}
