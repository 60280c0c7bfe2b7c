// genera_fondo: paints the main window background (assets/fondo.png).
//
// The picture shows the exercise's unnamed port town: brightly painted houses
// climbing steep hills above a harbour. Nothing may be downloaded, so the
// scene is drawn procedurally with QPainter. A fixed seed keeps the output
// identical from run to run, so regenerating the asset gives no spurious diff.
//
// Usage: genera_fondo <output.png>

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

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr std::uint32_t kSeed = 20240611U;

// Vertical layout. The street and the sea sit at the bottom because the main
// window draws a white caption over roughly x 0-500, y 600-700; both are dark.
constexpr double kShoreY = 590.0;  // where the hills meet the promenade
constexpr double kStreetY = 597.0; // asphalt starts below the pavement
constexpr double kSeaY = 622.0;    // quay edge / start of the water

// Distant things fade towards this colour (aerial perspective).
const QColor kHaze(0xC4, 0xDC, 0xEA);

// Small wrapper around std::mt19937. The std distributions are not specified
// bit-for-bit across standard libraries, so the mapping to ranges is done
// here to keep the picture the same everywhere.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_engine(seed) {}

    double uniform(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(m_engine()) / 4294967296.0);
    }

    // Integer in [lo, hi], both inclusive.
    int range(int lo, int hi) { return lo + static_cast<int>(uniform(0.0, 1.0) * (hi - lo + 1)); }

    bool chance(double probability) { return uniform(0.0, 1.0) < probability; }

private:
    std::mt19937 m_engine;
};

QColor mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---------------------------------------------------------------------------
// Terrain

// A hill is a Gaussian bump subtracted from a base line; a few of them make
// a ridge with the rounded, steep look of the cerros.
struct Bump {
    double centre;
    double height;
    double width;
};

struct Ridge {
    double base;
    std::vector<Bump> bumps;
    double phase; // offsets the small irregularities between layers

    double y(double x) const {
        double v = base;
        for (const Bump& b : bumps) {
            const double d = (x - b.centre) / b.width;
            v -= b.height * std::exp(-d * d);
        }
        // Gentle roughness so the skyline does not look like a formula.
        v += 4.0 * std::sin(x * 0.045 + phase) + 2.5 * std::sin(x * 0.11 + phase);
        return v;
    }

    double top() const {
        double t = kHeight;
        for (int x = 0; x <= kWidth; x += 2) {
            t = std::min(t, y(x));
        }
        return t;
    }
};

struct Layer {
    Ridge ridge;
    double scale; // house size relative to the front layer
    double haze;  // 0 = full colour, 1 = sky colour
    double density;
};

// A stretch of hillside kept free of houses (for the funicular and stairs).
struct Corridor {
    QPointF bottom;
    QPointF top;
    double halfWidth;

    double xAt(double y) const {
        const double t = (bottom.y() - y) / (bottom.y() - top.y());
        return bottom.x() + (top.x() - bottom.x()) * t;
    }

    bool blocks(const QRectF& r) const {
        if (r.bottom() < top.y() - 10.0 || r.top() > bottom.y() + 10.0) {
            return false;
        }
        const double x1 = xAt(r.top());
        const double x2 = xAt(r.bottom());
        const double lo = std::min(x1, x2) - halfWidth;
        const double hi = std::max(x1, x2) + halfWidth;
        return r.right() > lo && r.left() < hi;
    }
};

QPainterPath hillPath(const Ridge& ridge) {
    QPainterPath path;
    path.moveTo(-10.0, kSeaY);
    for (int x = -10; x <= kWidth + 10; x += 4) {
        path.lineTo(x, ridge.y(x));
    }
    path.lineTo(kWidth + 10.0, kSeaY);
    path.closeSubpath();
    return path;
}

// A soft band of haze just above a ridge, drawn before that hill: it lifts
// the foot of the hill behind and so separates the layers.
void paintMist(QPainter& p, const Ridge& ridge) {
    QPainterPath line;
    line.moveTo(-10.0, ridge.y(-10.0));
    for (int x = -6; x <= kWidth + 10; x += 4) {
        line.lineTo(x, ridge.y(x));
    }
    p.setBrush(Qt::NoBrush);
    for (const double width : {56.0, 36.0, 18.0}) {
        p.setPen(QPen(withAlpha(kHaze, 34), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
    }
}

void paintHill(QPainter& p, const Layer& layer, Rng& rng) {
    const QPainterPath path = hillPath(layer.ridge);
    const double top = layer.ridge.top();

    QLinearGradient grad(0.0, top, 0.0, kShoreY);
    grad.setColorAt(0.0, mix(QColor(0x6F, 0x9A, 0x4E), kHaze, layer.haze));
    grad.setColorAt(0.55, mix(QColor(0x7E, 0x8A, 0x4A), kHaze, layer.haze));
    grad.setColorAt(1.0, mix(QColor(0x8A, 0x6A, 0x48), kHaze, layer.haze));
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawPath(path);

    // Patches of scrub and bare earth give the slopes some texture where the
    // houses leave gaps.
    p.save();
    p.setClipPath(path);
    const int patches = static_cast<int>(90 * layer.scale);
    for (int i = 0; i < patches; ++i) {
        const double x = rng.uniform(0.0, kWidth);
        const double y = rng.uniform(layer.ridge.y(x), kShoreY);
        const double r = rng.uniform(6.0, 18.0) * layer.scale;
        const QColor c = rng.chance(0.7) ? QColor(0x3F, 0x6E, 0x35) : QColor(0xA0, 0x7A, 0x50);
        p.setBrush(withAlpha(mix(c, kHaze, layer.haze), 70));
        p.drawEllipse(QPointF(x, y), r * 1.6, r);
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// Houses

enum class Roof { Gable, Shed, Flat };

struct House {
    QRectF body;
    QColor wall;
    QColor roofColour;
    Roof roof = Roof::Flat;
    int floors = 1;
    bool tree = false; // a clump of trees instead of a house
};

// Saturated facade colours typical of the port towns' painted tin and wood.
constexpr std::array<QRgb, 16> kWalls = {0xE63946, 0xF4C430, 0x1D70B8, 0x2A9D8F, 0x43AA55, 0xF3722C,
                                         0xF15BB5, 0x9B5DE5, 0xFFD166, 0x06AED5, 0xC1121F, 0x80B918,
                                         0xF6EFD9, 0xFF8FAB, 0x3A86FF, 0xE76F51};

constexpr std::array<QRgb, 6> kRoofs = {0xB5523B, 0x7F2A2A, 0x4F5D75, 0x9AA5B1, 0xA0522D, 0x2F5233};

std::vector<House> placeHouses(const Layer& layer, const std::vector<Corridor>& corridors,
                               Rng& rng) {
    std::vector<House> houses;
    const double unit = 26.0 * layer.scale;
    const Ridge& ridge = layer.ridge;
    std::size_t lastWall = kWalls.size();

    // Rows closer together than a house is tall, so each row hides the lower
    // part of the one above: that overlap is what makes houses look stacked.
    for (double row = ridge.top() + unit * 0.4; row <= kShoreY + 1.0; row += unit * 0.62) {
        double x = -rng.uniform(0.0, unit * 1.5);
        while (x < kWidth + unit) {
            const double w = unit * rng.uniform(0.9, 1.8);
            const int floors = rng.chance(0.5) ? 1 : (rng.chance(0.7) ? 2 : 3);
            const double h = unit * (0.55 * floors + rng.uniform(0.15, 0.35));
            const double base = std::min(kShoreY + 1.0, row + rng.uniform(-0.12, 0.12) * unit);

            // The base must be below the ground on both sides, so the house is
            // dug into the slope instead of floating above it.
            const double ground = std::max(ridge.y(x), ridge.y(x + w));
            const bool onHill = base > ground + unit * 0.25;
            House house;
            house.body = QRectF(x, base - h, w, h);
            const bool free = std::none_of(corridors.begin(), corridors.end(),
                                           [&](const Corridor& c) { return c.blocks(house.body); });

            // Fewer houses near the crests and in a few leafy patches, so the
            // green shape of each hill still reads behind the houses.
            const double crest = std::clamp((base - ridge.y(x + w * 0.5)) / (unit * 2.5), 0.3, 1.0);
            const bool grove =
                std::sin(x * 0.021 + ridge.phase) * std::cos(base * 0.045 + ridge.phase * 2.0) >
                0.55;
            const double density = grove ? 0.15 : layer.density * crest;

            if (onHill && free) {
                if (rng.chance(density)) {
                    // Avoid two neighbours with the same colour.
                    std::size_t idx = 0;
                    do {
                        idx = static_cast<std::size_t>(
                            rng.range(0, static_cast<int>(kWalls.size()) - 1));
                    } while (idx == lastWall);
                    lastWall = idx;
                    house.wall = QColor::fromRgb(kWalls[idx]);
                    house.roofColour = QColor::fromRgb(kRoofs[static_cast<std::size_t>(
                        rng.range(0, static_cast<int>(kRoofs.size()) - 1))]);
                    const double r = rng.uniform(0.0, 1.0);
                    house.roof = r < 0.45 ? Roof::Gable : (r < 0.65 ? Roof::Shed : Roof::Flat);
                    house.floors = floors;
                    houses.push_back(house);
                } else if (rng.chance(0.75)) {
                    house.tree = true;
                    house.body = QRectF(x, base - unit, w, unit);
                    houses.push_back(house);
                }
            }
            x += w + rng.uniform(0.02, 0.3) * unit;
        }
    }

    // Paint from the top of the hill downwards: lower houses are nearer.
    std::stable_sort(houses.begin(), houses.end(), [](const House& a, const House& b) {
        return a.body.bottom() < b.body.bottom();
    });
    return houses;
}

// In the valley between the two front hills the town comes down to the
// water: a row of taller buildings lines the waterfront street there.
std::vector<House> placeWaterfront(const Layer& front, Rng& rng) {
    std::vector<House> houses;
    const double unit = 26.0 * front.scale;
    double x = 0.0;
    while (x < kWidth) {
        const double w = unit * rng.uniform(1.3, 2.1);
        if (front.ridge.y(x) > kShoreY - 20.0 && front.ridge.y(x + w) > kShoreY - 20.0) {
            House house;
            house.floors = rng.chance(0.6) ? 2 : 3;
            const double h = unit * (0.55 * house.floors + 0.3);
            house.body = QRectF(x, kShoreY + 1.0 - h, w, h);
            house.wall = QColor::fromRgb(kWalls[static_cast<std::size_t>(
                rng.range(0, static_cast<int>(kWalls.size()) - 1))]);
            house.roofColour = QColor::fromRgb(kRoofs[static_cast<std::size_t>(
                rng.range(0, static_cast<int>(kRoofs.size()) - 1))]);
            house.roof = rng.chance(0.7) ? Roof::Flat : Roof::Gable;
            houses.push_back(house);
        }
        x += w + rng.uniform(0.0, 0.25) * unit;
    }
    return houses;
}

void paintTree(QPainter& p, const House& t, const Layer& layer) {
    const QRectF& r = t.body;
    const double rad = r.height() * 0.42;
    p.setPen(Qt::NoPen);
    p.setBrush(mix(QColor(0x2C, 0x5E, 0x30), kHaze, layer.haze));
    p.drawEllipse(QPointF(r.center().x() - rad * 0.6, r.bottom() - rad), rad, rad);
    p.drawEllipse(QPointF(r.center().x() + rad * 0.6, r.bottom() - rad * 0.9), rad * 0.9,
                  rad * 0.9);
    p.setBrush(mix(QColor(0x3E, 0x86, 0x45), kHaze, layer.haze));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - rad * 1.5), rad * 0.85, rad * 0.8);
}

void paintRoof(QPainter& p, const House& h, const Layer& layer, Rng& rng) {
    const QRectF& b = h.body;
    const double over = b.width() * 0.06;
    const QColor roof = mix(h.roofColour, kHaze, layer.haze);
    p.setPen(QPen(roof.darker(140), std::max(0.4, 0.7 * layer.scale)));
    p.setBrush(roof);

    switch (h.roof) {
    case Roof::Gable: {
        const double rise = std::min(b.width() * 0.32, 14.0 * layer.scale);
        const QPolygonF tri({QPointF(b.left() - over, b.top()),
                             QPointF(b.center().x(), b.top() - rise),
                             QPointF(b.right() + over, b.top())});
        p.drawPolygon(tri);
        break;
    }
    case Roof::Shed: {
        const double rise = std::min(b.width() * 0.2, 8.0 * layer.scale);
        const QPolygonF quad(
            {QPointF(b.left() - over, b.top()), QPointF(b.left() - over, b.top() - rise),
             QPointF(b.right() + over, b.top() - rise * 0.2), QPointF(b.right() + over, b.top())});
        p.drawPolygon(quad);
        break;
    }
    case Roof::Flat: {
        // A parapet in a darker tone of the wall, sometimes a water tank.
        const double band = std::max(1.5, 3.0 * layer.scale);
        p.setBrush(mix(h.wall.darker(135), kHaze, layer.haze));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(b.left() - over * 0.5, b.top() - band, b.width() + over, band));
        if (layer.scale > 0.5 && rng.chance(0.35)) {
            const double s = 7.0 * layer.scale;
            p.setBrush(mix(QColor(0x6B, 0x72, 0x7C), kHaze, layer.haze));
            p.drawRect(QRectF(b.left() + b.width() * 0.2, b.top() - band - s, s * 1.2, s));
        }
        break;
    }
    }
}

void paintWindows(QPainter& p, const House& h, const Layer& layer, Rng& rng) {
    const QRectF& b = h.body;
    const double unit = 26.0 * layer.scale;
    const int cols = std::max(1, static_cast<int>(b.width() / (unit * 0.55)));
    const double floorH = b.height() / h.floors;
    const double colW = b.width() / cols;
    const double ww = std::max(1.2, colW * 0.45);
    const double wh = std::max(1.5, floorH * 0.45);
    const bool detailed = layer.scale >= 0.7;
    const int doorCol = rng.range(0, cols - 1);

    for (int f = 0; f < h.floors; ++f) {
        const bool ground = f == h.floors - 1;
        for (int c = 0; c < cols; ++c) {
            const double cx = b.left() + (c + 0.5) * colW;
            if (ground && detailed && c == doorCol) {
                // Doors only where they are big enough to read as doors.
                const QColor door = rng.chance(0.5) ? QColor(0x5A, 0x3A, 0x22) : h.wall.darker(200);
                p.setPen(Qt::NoPen);
                p.setBrush(door);
                p.drawRect(
                    QRectF(cx - ww * 0.55, b.bottom() - floorH * 0.72, ww * 1.1, floorH * 0.72));
                continue;
            }
            const double r = rng.uniform(0.0, 1.0);
            QColor glass = r < 0.55  ? QColor(0x2B, 0x3A, 0x4F)
                           : r < 0.9 ? QColor(0xCF, 0xE6, 0xF7)
                                     : QColor(0xFF, 0xE3, 0x9A);
            glass = mix(glass, kHaze, layer.haze);
            const QRectF win(cx - ww / 2.0, b.top() + f * floorH + floorH * 0.22, ww, wh);
            if (detailed) {
                p.setPen(QPen(QColor(0xF7, 0xF4, 0xEC), 1.0));
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(glass);
            p.drawRect(win);
        }
    }
}

void paintHouse(QPainter& p, const House& h, const Layer& layer, Rng& rng) {
    if (h.tree) {
        paintTree(p, h, layer);
        return;
    }
    const QRectF& b = h.body;
    const QColor wall = mix(h.wall, kHaze, layer.haze);

    p.setPen(QPen(mix(h.wall.darker(170), kHaze, layer.haze), std::max(0.4, 0.7 * layer.scale)));
    p.setBrush(wall);
    p.drawRect(b);

    // The light comes from the left: a darker strip on the right side gives
    // each facade a little depth.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(0, 0, 0), 38));
    p.drawRect(QRectF(b.right() - b.width() * 0.18, b.top(), b.width() * 0.18, b.height()));

    paintRoof(p, h, layer, rng);
    paintWindows(p, h, layer, rng);
}

// ---------------------------------------------------------------------------
// Sky

void paintSky(QPainter& p) {
    QLinearGradient grad(0.0, 0.0, 0.0, 460.0);
    grad.setColorAt(0.0, QColor(0x2A, 0x6B, 0xB5));
    grad.setColorAt(0.55, QColor(0x7F, 0xBA, 0xE6));
    grad.setColorAt(1.0, QColor(0xD8, 0xEB, 0xF3));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), grad);

    // A soft sun glow, top right, away from the caption.
    QRadialGradient sun(QPointF(870.0, 95.0), 150.0);
    sun.setColorAt(0.0, QColor(255, 250, 225, 255));
    sun.setColorAt(0.12, QColor(255, 246, 210, 230));
    sun.setColorAt(0.3, QColor(255, 240, 200, 80));
    sun.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(870.0, 95.0), 150.0, 150.0);
}

// A cloud is a cluster of radial-gradient puffs; a blue-grey copy shifted
// down first gives it a shaded underside.
void paintCloud(QPainter& p, QPointF centre, double size, Rng& rng) {
    struct Puff {
        QPointF pos;
        double radius;
    };
    std::vector<Puff> puffs;
    const int count = rng.range(9, 13);
    for (int i = 0; i < count; ++i) {
        const double dx = rng.uniform(-1.1, 1.1) * size;
        // Taller in the middle, flat at the bottom.
        const double lift = (1.0 - std::abs(dx) / (1.1 * size)) * 0.45 * size;
        puffs.push_back({centre + QPointF(dx, rng.uniform(-0.1, 0.15) * size - lift),
                         size * rng.uniform(0.4, 0.65)});
    }

    p.setPen(Qt::NoPen);
    const auto drawPuffs = [&](QColor core, QPointF shift) {
        for (const Puff& f : puffs) {
            QRadialGradient g(f.pos + shift, f.radius);
            g.setColorAt(0.0, core);
            g.setColorAt(0.6, withAlpha(core, core.alpha() * 3 / 4));
            g.setColorAt(1.0, withAlpha(core, 0));
            p.setBrush(g);
            p.drawEllipse(f.pos + shift, f.radius, f.radius);
        }
    };
    drawPuffs(QColor(0xB4, 0xC6, 0xD8, 150), QPointF(0.0, size * 0.12));
    drawPuffs(QColor(255, 255, 255, 210), QPointF(0.0, 0.0));
}

// ---------------------------------------------------------------------------
// Landmarks

// A red, white and blue pennant on its pole, over the funicular's upper station.
void paintFlag(QPainter& p, QPointF foot) {
    const double poleH = 30.0;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
    p.drawLine(foot, foot - QPointF(0.0, poleH));

    const QPointF tl = foot - QPointF(-0.6, poleH);
    const double fw = 21.0;
    const double fh = 14.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD5, 0x2B, 0x1E));
    p.drawRect(QRectF(tl.x(), tl.y() + fh / 2.0, fw, fh / 2.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(tl.x(), tl.y(), fw, fh / 2.0));
    p.setBrush(QColor(0x00, 0x39, 0xA6));
    p.drawRect(QRectF(tl.x(), tl.y(), fh / 2.0, fh / 2.0));

    // A white star in the blue corner.
    const QPointF c = tl + QPointF(fh / 4.0, fh / 4.0);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = (i % 2 == 0) ? 2.6 : 1.05;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setBrush(Qt::white);
    p.drawPolygon(star);
}

// The ascensores (funiculars) are the landmark of these hills: a steep
// straight track with a small wooden cabin and a station at each end.
void paintFunicular(QPainter& p, const Corridor& c) {
    const QPointF a = c.bottom;
    const QPointF b = c.top;
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-dir.y(), dir.x());

    p.setPen(QPen(QColor(0x8C, 0x84, 0x78), 15.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);

    // Sleepers, then the two rails on top.
    p.setPen(QPen(QColor(0x5C, 0x4A, 0x3A), 1.6));
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    for (double s = 3.0; s < len; s += 6.0) {
        const QPointF m = a + dir * s;
        p.drawLine(m - normal * 5.5, m + normal * 5.5);
    }
    p.setPen(QPen(QColor(0x33, 0x33, 0x38), 1.4));
    p.drawLine(a - normal * 3.5, b - normal * 3.5);
    p.drawLine(a + normal * 3.5, b + normal * 3.5);

    // Cabin, kept level although the track is steep: its floor is stepped.
    const QPointF m = a + dir * (len * 0.42);
    const QRectF cabin(m.x() - 11.0, m.y() - 19.0, 22.0, 19.0);
    p.setPen(QPen(QColor(0x5A, 0x10, 0x10), 1.0));
    p.setBrush(QColor(0xC8, 0x2A, 0x2A));
    p.drawRect(cabin);
    p.setBrush(QColor(0xF2, 0xE6, 0xC8));
    p.drawRect(QRectF(cabin.left() + 2.0, cabin.top() + 3.0, 8.0, 6.0));
    p.drawRect(QRectF(cabin.left() + 12.0, cabin.top() + 3.0, 8.0, 6.0));
    p.setBrush(QColor(0x3A, 0x3A, 0x3A));
    p.drawRect(QRectF(cabin.left() - 1.5, cabin.top() - 3.0, 25.0, 3.0));

    // Upper station with a flag on it.
    const QRectF upper(b.x() - 18.0, b.y() - 22.0, 36.0, 26.0);
    p.setPen(QPen(QColor(0x7A, 0x5C, 0x10), 1.0));
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawRect(upper);
    p.setBrush(QColor(0x7F, 0x2A, 0x2A));
    p.drawPolygon(QPolygonF({QPointF(upper.left() - 3.0, upper.top()),
                             QPointF(upper.center().x(), upper.top() - 10.0),
                             QPointF(upper.right() + 3.0, upper.top())}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x3A, 0x4F));
    p.drawRect(QRectF(upper.left() + 5.0, upper.top() + 6.0, 8.0, 9.0));
    p.drawRect(QRectF(upper.right() - 13.0, upper.top() + 6.0, 8.0, 9.0));
    paintFlag(p, QPointF(upper.right() - 4.0, upper.top() - 4.0));

    // Lower station at street level.
    const QRectF lower(a.x() - 24.0, a.y() - 30.0, 48.0, 31.0);
    p.setPen(QPen(QColor(0x4A, 0x4A, 0x40), 1.0));
    p.setBrush(QColor(0xE9, 0xDF, 0xC4));
    p.drawRect(lower);
    p.setBrush(QColor(0x2F, 0x5F, 0x8A));
    p.drawRect(QRectF(lower.left(), lower.top() - 4.0, lower.width(), 4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3B, 0x2A, 0x20));
    p.drawRect(QRectF(lower.center().x() - 7.0, lower.bottom() - 17.0, 14.0, 17.0));
}

// Public stairways (escaleras) run straight up between the houses.
void paintStairs(QPainter& p, const Corridor& c) {
    const QPointF a = c.bottom;
    const QPointF b = c.top;
    const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-dir.y(), dir.x());
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());

    p.setPen(QPen(QColor(0xC9, 0xC0, 0xAE), 12.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(0x8E, 0x84, 0x72), 1.0));
    for (double s = 2.0; s < len; s += 4.0) {
        const QPointF m = a + dir * s;
        p.drawLine(m - normal * 6.0, m + normal * 6.0);
    }
    // Iron handrail on the uphill side.
    p.setPen(QPen(QColor(0x2E, 0x3B, 0x2E), 1.2));
    p.drawLine(a + normal * 7.0 + QPointF(0.0, -6.0), b + normal * 7.0 + QPointF(0.0, -6.0));
}

// ---------------------------------------------------------------------------
// Waterfront

void paintStreet(QPainter& p, Rng& rng) {
    // Pavement, asphalt and the quay wall: all dark enough for the caption.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x77, 0x72, 0x6C));
    p.drawRect(QRectF(0.0, kShoreY, kWidth, kStreetY - kShoreY));
    QLinearGradient asphalt(0.0, kStreetY, 0.0, kSeaY);
    asphalt.setColorAt(0.0, QColor(0x3A, 0x3D, 0x44));
    asphalt.setColorAt(1.0, QColor(0x2E, 0x31, 0x37));
    p.setBrush(asphalt);
    p.drawRect(QRectF(0.0, kStreetY, kWidth, kSeaY - kStreetY));
    p.setBrush(QColor(0x4A, 0x4C, 0x50));
    p.drawRect(QRectF(0.0, kSeaY - 4.0, kWidth, 4.0));

    // Dashed centre line, faint.
    p.setPen(QPen(QColor(0xB8, 0xB0, 0x90, 110), 1.2));
    for (double x = 8.0; x < kWidth; x += 26.0) {
        p.drawLine(QPointF(x, 608.0), QPointF(x + 12.0, 608.0));
    }

    // Street lamps along the pavement.
    for (double x = 40.0; x < kWidth; x += 130.0 + rng.uniform(-10.0, 10.0)) {
        p.setPen(QPen(QColor(0x25, 0x28, 0x2C), 1.6));
        p.drawLine(QPointF(x, kStreetY), QPointF(x, kShoreY - 30.0));
        p.drawLine(QPointF(x, kShoreY - 30.0), QPointF(x + 5.0, kShoreY - 30.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xE6, 0xA0));
        p.drawEllipse(QPointF(x + 5.5, kShoreY - 28.5), 2.2, 2.2);
    }

    // A trolleybus, another symbol of the port, away from the caption area.
    const QRectF bus(640.0, 591.0, 64.0, 22.0);
    p.setPen(QPen(QColor(0x1E, 0x3D, 0x2A), 1.0));
    p.setBrush(QColor(0x3C, 0x8D, 0x5A));
    p.drawRoundedRect(bus, 4.0, 4.0);
    p.setBrush(QColor(0xE8, 0xE0, 0xC8));
    p.drawRect(QRectF(bus.left(), bus.top() + 12.0, bus.width(), 3.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x3A, 0x4F));
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(bus.left() + 4.0 + i * 10.0, bus.top() + 3.0, 7.0, 7.0));
    }
    p.setBrush(QColor(0x1A, 0x1A, 0x1A));
    p.drawEllipse(QPointF(bus.left() + 13.0, bus.bottom()), 3.5, 3.5);
    p.drawEllipse(QPointF(bus.right() - 13.0, bus.bottom()), 3.5, 3.5);
    p.setPen(QPen(QColor(0x25, 0x25, 0x25), 1.0));
    p.drawLine(QPointF(bus.left() + 20.0, bus.top()), QPointF(bus.left() + 44.0, bus.top() - 14.0));
    p.drawLine(QPointF(bus.left() + 26.0, bus.top()), QPointF(bus.left() + 50.0, bus.top() - 14.0));
}

void paintSea(QPainter& p, Rng& rng) {
    QLinearGradient sea(0.0, kSeaY, 0.0, kHeight);
    sea.setColorAt(0.0, QColor(0x24, 0x5A, 0x82));
    sea.setColorAt(1.0, QColor(0x0F, 0x2E, 0x4C));
    p.fillRect(QRectF(0.0, kSeaY, kWidth, kHeight - kSeaY), sea);

    // Blurry reflections of the painted houses just below the quay.
    p.setPen(Qt::NoPen);
    for (double x = 0.0; x < kWidth; x += rng.uniform(6.0, 14.0)) {
        const QColor c = QColor::fromRgb(
            kWalls[static_cast<std::size_t>(rng.range(0, static_cast<int>(kWalls.size()) - 1))]);
        const double len = rng.uniform(14.0, 40.0);
        QLinearGradient g(0.0, kSeaY, 0.0, kSeaY + len);
        g.setColorAt(0.0, withAlpha(c, 60));
        g.setColorAt(1.0, withAlpha(c, 0));
        p.setBrush(g);
        p.drawRect(QRectF(x, kSeaY, rng.uniform(4.0, 9.0), len));
    }

    // Ripples grow longer towards the viewer (perspective).
    for (int i = 0; i < 260; ++i) {
        const double y = rng.uniform(kSeaY + 6.0, kHeight);
        const double depth = (y - kSeaY) / (kHeight - kSeaY);
        const double x = rng.uniform(-20.0, kWidth);
        const double len = rng.uniform(6.0, 22.0) * (0.5 + depth);
        const bool captionArea = x < 520.0 && y < 710.0;
        const int alpha = captionArea ? 30 : 55;
        p.setPen(QPen(QColor(0xBF, 0xDD, 0xF0, alpha), 1.0 + depth));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

void paintBoat(QPainter& p, QPointF waterline, double s, QColor hull) {
    // Reflection first, so the hull sits on it.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(hull.darker(200), 90));
    p.drawEllipse(QPointF(waterline.x(), waterline.y() + 4.0 * s), 24.0 * s, 4.0 * s);

    const double x = waterline.x();
    const double y = waterline.y();
    p.setPen(QPen(hull.darker(180), 1.0));
    p.setBrush(hull);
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

void paintScene(QPainter& p) {
    Rng rng(kSeed);

    paintSky(p);
    paintCloud(p, {170.0, 95.0}, 58.0, rng);
    paintCloud(p, {450.0, 60.0}, 42.0, rng);
    paintCloud(p, {660.0, 135.0}, 52.0, rng);
    paintCloud(p, {320.0, 185.0}, 30.0, rng);
    paintCloud(p, {960.0, 200.0}, 36.0, rng);

    // Back to front: each nearer hill is lower on screen, more saturated and
    // carries bigger houses, which sells the depth.
    const std::array<Layer, 4> layers = {{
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
    const Corridor funicular{{250.0, kShoreY}, {172.0, 458.0}, 14.0};
    const Corridor stairs{{742.0, kShoreY}, {832.0, 476.0}, 10.0};
    const std::vector<Corridor> frontCorridors = {funicular, stairs};

    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (i > 0) {
            paintMist(p, layer.ridge);
        }
        paintHill(p, layer, rng);
        const bool front = i + 1 == layers.size();
        const std::vector<House> houses =
            placeHouses(layer, front ? frontCorridors : std::vector<Corridor>{}, rng);
        if (front) {
            paintStairs(p, stairs);
        }
        for (const House& h : houses) {
            paintHouse(p, h, layer, rng);
        }
        if (front) {
            for (const House& h : placeWaterfront(layer, rng)) {
                paintHouse(p, h, layer, rng);
            }
            paintFunicular(p, funicular);
        }
    }

    paintStreet(p, rng);
    paintSea(p, rng);

    paintBoat(p, {590.0, 668.0}, 0.9, QColor(0xC8, 0x2A, 0x2A));
    paintBoat(p, {760.0, 700.0}, 1.25, QColor(0x1D, 0x70, 0xB8));
    paintBoat(p, {905.0, 655.0}, 0.8, QColor(0xF4, 0xC4, 0x30));
    paintBoat(p, {965.0, 742.0}, 1.4, QColor(0x2A, 0x9D, 0x8F));
    // Near the caption only a dim, low boat below it.
    paintBoat(p, {330.0, 748.0}, 1.1, QColor(0x6A, 0x2B, 0x2B));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }

    // Only an off-screen QImage is painted, so default to the offscreen
    // platform plugin: the tool then also runs on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication sets up the platform integration QPainter relies on.
    QGuiApplication app(argc, argv);

    // RGB32 has no alpha channel, so the PNG is written as plain RGB.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintScene(painter);
    }

    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
