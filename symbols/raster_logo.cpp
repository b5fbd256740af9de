#include "symbols/raster_logo.h"

#include <potracelib.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "symbols/svg_markup.h"

namespace placardo {
namespace {

constexpr int kBackground = -1;

// The index of pixel (x, y) of rows `width` long.
std::size_t At(int width, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
}

int Distance2(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

bool NearWhite(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 235; }

// Pixels of the background: the transparent ones, and the near-white ones reachable from the
// picture's edges through others (white inside the logo, as in a letter's counter, stays).
std::vector<int> Background(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<int> label(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<std::pair<int, int>> stack;
    const auto at = [&](int x, int y) -> int& { return label[At(w, x, y)]; };
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128) at(x, y) = kBackground;
    }
    const auto seed = [&](int x, int y) {
        if (at(x, y) == 0 && NearWhite(image.pixel(x, y))) {
            at(x, y) = kBackground;
            stack.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) seed(x, 0), seed(x, h - 1);
    for (int y = 0; y < h; ++y) seed(0, y), seed(w - 1, y);
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (x > 0) seed(x - 1, y);
        if (x + 1 < w) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y + 1 < h) seed(x, y + 1);
    }
    return label;
}

// The picture's own colours, at most `most`: the commonest of its colours (to 5 bits a
// channel) that differ plainly from each other, refined as the means of the pixels nearest
// each. Blends along edges are too few to become colours of their own.
std::vector<QRgb> Palette(const QImage& image, const std::vector<int>& label, int most) {
    struct Bin {
        double count = 0, r = 0, g = 0, b = 0;
        QRgb Mean() const {
            return qRgb(static_cast<int>(r / count), static_cast<int>(g / count),
                        static_cast<int>(b / count));
        }
    };
    std::vector<Bin> bins(1 << 15);
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (label[At(image.width(), x, y)] == kBackground) continue;
            const QRgb c = line[x];
            Bin& bin = bins[static_cast<std::size_t>((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 |
                                                     (qBlue(c) >> 3))];
            bin.count += 1;
            bin.r += qRed(c), bin.g += qGreen(c), bin.b += qBlue(c);
            total += 1;
        }
    }
    std::vector<const Bin*> order;
    for (const Bin& b : bins)
        if (b.count > 0) order.push_back(&b);
    std::sort(order.begin(), order.end(),
              [](const Bin* a, const Bin* b) { return a->count > b->count; });
    std::vector<QRgb> palette;
    constexpr int kApart = 48 * 48;
    // A colour is common: a share of the picture, or in a photograph, whose colours are all
    // rare, not far less so than the commonest.
    const double common = order.empty() ? 0 : std::min(total * 0.002, order.front()->count * 0.05);
    for (const Bin* b : order) {
        if (static_cast<int>(palette.size()) == most || b->count < common) break;
        const QRgb c = b->Mean();
        if (std::all_of(palette.begin(), palette.end(),
                        [&](QRgb p) { return Distance2(p, c) > kApart; }))
            palette.push_back(c);
    }
    for (int round = 0; round < 8 && !palette.empty(); ++round) {
        std::vector<Bin> sums(palette.size());
        for (const Bin* b : order) {
            const QRgb c = b->Mean();
            std::size_t best = 0;
            for (std::size_t k = 1; k < palette.size(); ++k)
                if (Distance2(palette[k], c) < Distance2(palette[best], c)) best = k;
            sums[best].count += b->count;
            sums[best].r += b->r, sums[best].g += b->g, sums[best].b += b->b;
        }
        for (std::size_t k = 0; k < palette.size(); ++k)
            if (sums[k].count > 0) palette[k] = sums[k].Mean();
    }
    return palette;
}

// Each pixel's colour of the palette, or the background; an edge blend nearer the white of a
// dropped background than any colour goes with the background, unless the logo has a white of
// its own.
void Assign(const QImage& image, const std::vector<QRgb>& palette, std::vector<int>& label,
            bool whiteDropped) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int& l = label[At(image.width(), x, y)];
            if (l == kBackground) continue;
            const QRgb c = line[x];
            int best = 0;
            for (int k = 1; k < static_cast<int>(palette.size()); ++k)
                if (Distance2(palette[static_cast<std::size_t>(k)], c) <
                    Distance2(palette[static_cast<std::size_t>(best)], c))
                    best = k;
            const QRgb nearest = palette[static_cast<std::size_t>(best)];
            const bool white = whiteDropped && !NearWhite(nearest) &&
                               Distance2(qRgb(255, 255, 255), c) < Distance2(nearest, c);
            l = white ? kBackground : best;
        }
    }
}

struct PotraceState {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};
struct PotraceParam {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};

// The outline of the pixels `in` holds, traced: corners and curves as potrace finds them.
QPainterPath Trace(int w, int h, const std::function<bool(int, int)>& in, std::string& error) {
    constexpr int kBits = 8 * sizeof(potrace_word);
    const int dy = (w + kBits - 1) / kBits;
    std::vector<potrace_word> map(static_cast<std::size_t>(dy) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (in(x, y)) map[At(dy, x / kBits, y)] |= potrace_word{1} << (kBits - 1 - x % kBits);
    potrace_bitmap_t bitmap{w, h, dy, map.data()};
    const std::unique_ptr<potrace_param_t, PotraceParam> param(potrace_param_default());
    if (!param) {
        error = "there is no memory to trace it";
        return {};
    }
    const std::unique_ptr<potrace_state_t, PotraceState> state(potrace_trace(param.get(), &bitmap));
    if (!state || state->status != POTRACE_STATUS_OK) {
        error = "it could not be traced";
        return {};
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto point = [](const potrace_dpoint_t& p) { return QPointF(p.x, p.y); };
    for (const potrace_path_t* p = state->plist; p; p = p->next) {
        const potrace_curve_t& c = p->curve;
        if (c.n == 0) continue;
        path.moveTo(point(c.c[c.n - 1][2]));
        for (int i = 0; i < c.n; ++i) {
            if (c.tag[i] == POTRACE_CORNER) {
                path.lineTo(point(c.c[i][1]));
                path.lineTo(point(c.c[i][2]));
            } else {
                path.cubicTo(point(c.c[i][0]), point(c.c[i][1]), point(c.c[i][2]));
            }
        }
        path.closeSubpath();
    }
    return path;
}

// How far apart two colours may be and still look the same in a flat-colour logo: a JPEG's
// noise is nearer, the bands a gradient is cut into are farther.
constexpr int kAlike = 20;

// The share of the pixels drawn in the picture or in its trace in which both show about the
// same colour, a pixel's neighbours standing in for it along an edge.
double Matched(const QImage& image, const std::vector<int>& background,
               const std::vector<Shape>& shapes) {
    const int w = image.width(), h = image.height();
    constexpr QRgb kNone = qRgba(0, 0, 0, 0);
    QImage traced(w, h, QImage::Format_ARGB32);
    traced.fill(kNone);
    {
        QPainter painter(&traced);
        for (const Shape& s : shapes) painter.fillPath(s.path, s.colour);
    }
    const auto original = [&](int x, int y) {
        return background[At(w, x, y)] == kBackground ? kNone : image.pixel(x, y) | 0xff000000u;
    };
    const auto alike = [](QRgb a, QRgb b) {
        if (qAlpha(a) == 0 || qAlpha(b) == 0) return qAlpha(a) == qAlpha(b);
        return Distance2(a, b) <= kAlike * kAlike;
    };
    double drawn = 0, matched = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb t = traced.pixel(x, y), o = original(x, y);
            if (qAlpha(t) == 0 && qAlpha(o) == 0) continue;
            drawn += 1;
            bool same = alike(t, o);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                same = same || (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h &&
                                alike(t, original(x + dx, y + dy)));
            matched += same;
        }
    return drawn > 0 ? matched / drawn : 1.0;
}

}  // namespace

bool IsBitmapPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return !format.isEmpty() && !format.startsWith("svg");
}

std::optional<LogoProgram> ConvertBitmapLogo(const QByteArray& bytes, int colours, bool oneColour,
                                             std::string& error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || reader.format().startsWith("svg")) {
        error = "Qt reads it as no bitmap picture it knows";
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        error = "it does not say its size in pixels";
        return std::nullopt;
    }
    if (static_cast<qint64>(size.width()) * size.height() > kMaxRasterPixels) {
        error = "it is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                " pixels, more than the " + std::to_string(kMaxRasterPixels / 1000000) +
                " million a logo is traced from";
        return std::nullopt;
    }
    std::set<std::string> approximated;
    if (reader.supportsAnimation() && reader.imageCount() > 1)
        approximated.insert("it is animated, and its first frame is traced");
    QImage image = reader.read();
    if (image.isNull() || image.size() != size) {
        error = "its pixels cannot be read (" + reader.errorString().toStdString() + ")";
        return std::nullopt;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<int> label = Background(image);
    const std::vector<int> background = label;
    bool whiteDropped = false;  // an opaque white background, whose blends along edges are its
    for (int y = 0; y < image.height() && !whiteDropped; ++y)
        for (int x = 0; x < image.width() && !whiteDropped; ++x)
            whiteDropped =
                label[At(image.width(), x, y)] == kBackground && qAlpha(image.pixel(x, y)) >= 128;
    const std::vector<QRgb> palette =
        Palette(image, label, std::clamp(colours, 1, kMaxLogoColours));
    if (palette.empty()) {
        error = "it shows nothing but its background";
        return std::nullopt;
    }
    Assign(image, palette, label, whiteDropped);
    // Painted largest first, each colour over the region of those after it too, so that
    // neighbouring colours leave no gap between their outlines.
    std::vector<double> area(palette.size(), 0);
    for (const int l : label)
        if (l != kBackground) area[static_cast<std::size_t>(l)] += 1;
    std::vector<int> order(palette.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return area[static_cast<std::size_t>(a)] > area[static_cast<std::size_t>(b)];
    });
    std::vector<int> rank(palette.size());
    for (std::size_t r = 0; r < order.size(); ++r)
        rank[static_cast<std::size_t>(order[r])] = static_cast<int>(r);
    const int w = image.width(), h = image.height();
    std::vector<Shape> shapes;
    for (std::size_t r = 0; r < order.size(); ++r) {
        if (area[static_cast<std::size_t>(order[r])] == 0) continue;
        const QPainterPath path = Trace(
            w, h,
            [&](int x, int y) {
                const int l = label[At(w, x, y)];
                return l != kBackground && rank[static_cast<std::size_t>(l)] >= static_cast<int>(r);
            },
            error);
        if (!error.empty()) return std::nullopt;
        if (!path.isEmpty())
            shapes.push_back({path, QColor(palette[static_cast<std::size_t>(order[r])])});
    }
    const double share = Matched(image, background, shapes);
    if (share < kFaithfulShare)
        approximated.insert("it is traced in " + std::to_string(palette.size()) +
                            (palette.size() == 1 ? " flat colour" : " flat colours") +
                            " matching " + std::to_string(static_cast<int>(share * 100)) +
                            " % of its pixels, where a faithful trace matches " +
                            std::to_string(static_cast<int>(kFaithfulShare * 100)) +
                            " % (a photograph or a gradient cannot be traced faithfully)");
    auto logo = LogoOfShapes(std::move(shapes), QRectF(0, 0, w, h), oneColour,
                             std::move(approximated), error);
    if (logo) {
        logo->colours = static_cast<int>(palette.size());
        logo->matched = share;
    }
    return logo;
}

std::optional<LogoProgram> ConvertPictureLogo(const QByteArray& bytes, int colours, bool oneColour,
                                              std::string& error) {
    if (IsBitmapPicture(bytes)) return ConvertBitmapLogo(bytes, colours, oneColour, error);
    if (!MayBeSvg(bytes)) {
        // Told as what the user gave, where the SVG reader would say it is not XML.
        error = "it is neither a bitmap this program reads (PNG, JPEG, BMP, GIF, WebP) nor an SVG";
        return std::nullopt;
    }
    return ConvertSvgLogo(bytes, oneColour, error);
}

}  // namespace placardo
