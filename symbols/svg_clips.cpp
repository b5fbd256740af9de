#include "symbols/svg_clips.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>

namespace placardo {
namespace {

// The markers' colours, which no picture is likely to paint: the clipped element's shapes begin
// after the first, its clip's after the second, and the third ends them.
constexpr QRgb kMarkers[] = {qRgb(0xfe, 0x01, 0xfd), qRgb(0xfe, 0x02, 0xfd),
                             qRgb(0xfe, 0x03, 0xfd)};

QString Marker(int n) {
    return QStringLiteral(
               "<rect width=\"1\" height=\"1\" stroke=\"none\" fill-opacity=\"1\" "
               "fill=\"%1\"/>")
        .arg(QColor(kMarkers[n]).name());
}

// What a clip path holds, as its markup.
struct Clip {
    QString content;    // its children, as written
    QString transform;  // its own transform attribute
    bool plain = true;  // in user space, and of shapes and groups alone
    int elements = 0;
};

const QLatin1String kShapes[] = {QLatin1String("path"),    QLatin1String("rect"),
                                 QLatin1String("circle"),  QLatin1String("ellipse"),
                                 QLatin1String("polygon"), QLatin1String("polyline"),
                                 QLatin1String("line"),    QLatin1String("g")};

bool IsShape(QStringView name) {
    for (const QLatin1String& s : kShapes)
        if (name == s) return true;
    return false;
}

// Elements whose content is drawn only through a reference, if at all.
bool IsDefinition(QStringView name) {
    for (const char* d : {"defs", "clipPath", "mask", "symbol", "marker", "pattern"})
        if (name == QLatin1String(d)) return true;
    return false;
}

// The id of the clip path in clip-path's value "url(#id)", or empty.
QString ClipId(QStringView value) {
    value = value.trimmed();
    if (!value.startsWith(QLatin1String("url(")) || !value.endsWith(u')')) return {};
    value = value.mid(4).chopped(1).trimmed();
    if (value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"'))
        value = value.mid(1).chopped(1);
    return value.startsWith(u'#') ? value.mid(1).toString() : QString();
}

// The clip an element's attributes name, by attribute or in its style attribute.
QString ClipOf(const QXmlStreamAttributes& attributes) {
    if (attributes.hasAttribute(QLatin1String("clip-path")))
        return ClipId(attributes.value(QLatin1String("clip-path")));
    for (const QStringView declaration : attributes.value(QLatin1String("style")).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0 && declaration.left(colon).trimmed() == QLatin1String("clip-path"))
            return ClipId(declaration.mid(colon + 1));
    }
    return {};
}

// Where the tag read after offset `before` begins: the reader may have looked one character into
// it while reading the text before it.
qint64 TagStart(const QString& text, qint64 before) { return text.lastIndexOf(u'<', before); }

QHash<QString, Clip> ReadClips(const QString& text) {
    QHash<QString, Clip> clips;
    QXmlStreamReader xml(text);
    Clip* open = nullptr;
    int depth = 0;  // within the open clip path
    qint64 contentStart = 0;
    while (!xml.atEnd()) {
        const qint64 before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open) {
                ++depth;
                ++open->elements;
                open->plain = open->plain && IsShape(xml.name());
            } else if (xml.name() == QLatin1String("clipPath")) {
                const QXmlStreamAttributes a = xml.attributes();
                open = &clips[a.value(QLatin1String("id")).toString()];
                open->transform = a.value(QLatin1String("transform")).toString();
                open->plain =
                    a.value(QLatin1String("clipPathUnits")) != QLatin1String("objectBoundingBox");
                contentStart = xml.characterOffset();
                depth = 0;
            }
        } else if (token == QXmlStreamReader::EndElement && open) {
            if (depth-- > 0) continue;
            open->content = text.mid(contentStart, TagStart(text, before) - contentStart);
            open = nullptr;
        }
    }
    return clips;
}

}  // namespace

std::optional<QByteArray> MarkClips(const QByteArray& svg, Unapplied& unapplied,
                                    std::string& error) {
    if (!svg.contains("clip-path")) return svg;
    {
        QXmlStreamReader declaration(svg);
        while (!declaration.atEnd() && declaration.readNext() != QXmlStreamReader::StartElement) {
        }
        const QStringView encoding = declaration.documentEncoding();
        if (!encoding.isEmpty() && encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive)) {
            unapplied.insert("clip paths are not applied");
            return svg;
        }
    }
    const QString text = QString::fromUtf8(svg);
    const QHash<QString, Clip> clips = ReadClips(text);
    // Insertions by offset into the text, in the order they are met.
    std::vector<std::pair<qint64, QString>> inserts;
    struct Element {
        QString after;  // what is set after its end: its clip's shapes
        bool clipped = false;
    };
    std::vector<Element> ends;  // the open elements, outermost first
    qint64 copied = 0;
    int copiedElements = 0, definitions = 0;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        const qint64 before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString id = ClipOf(xml.attributes());
            const auto clip = id.isEmpty() ? clips.end() : clips.find(id);
            definitions += IsDefinition(xml.name());
            const bool root = ends.empty();
            ends.emplace_back();
            if (id.isEmpty()) continue;
            if (clip == clips.end() || !clip->plain || definitions > 0 || root ||
                xml.name() == QLatin1String("tspan") || xml.name() == QLatin1String("textPath")) {
                unapplied.insert("clip paths are not applied");
                continue;
            }
            copied += clip->content.size();
            copiedElements += clip->elements;
            if (copied > kMaxSvgBytes || copiedElements > kMaxSvgElements) {
                error = "its clip paths would draw more than " + std::to_string(kMaxSvgElements) +
                        " elements or " + std::to_string(kMaxSvgBytes >> 20) + " MB again";
                return std::nullopt;
            }
            inserts.emplace_back(TagStart(text, before), "<g>" + Marker(0));
            const QString transform = xml.attributes().value(QLatin1String("transform")).toString();
            ends.back().after = Marker(1) + "<g transform=\"" + transform.toHtmlEscaped() +
                                "\" fill=\"#000\" fill-opacity=\"1\" stroke=\"none\" " +
                                "opacity=\"1\"><g transform=\"" + clip->transform.toHtmlEscaped() +
                                "\">" + clip->content + "</g></g>" + Marker(2) + "</g>";
            ends.back().clipped = true;
        } else if (token == QXmlStreamReader::EndElement && !ends.empty()) {
            definitions -= IsDefinition(xml.name());
            if (ends.back().clipped) inserts.emplace_back(xml.characterOffset(), ends.back().after);
            ends.pop_back();
        }
    }
    if (xml.hasError() || inserts.empty()) return svg;
    QString out;
    qint64 at = 0;
    for (const auto& [offset, insert] : inserts) {
        out += QStringView(text).mid(at, offset - at);
        out += insert;
        at = offset;
    }
    out += QStringView(text).mid(at);
    return out.toUtf8();
}

void ApplyClips(std::vector<Shape>& shapes) {
    struct Open {
        std::size_t clipped, clip = 0;  // where the element's shapes and its clip's begin
        bool clipSeen = false;
    };
    std::vector<Shape> out;
    std::vector<Open> open;
    for (Shape& s : shapes) {
        const QRgb rgb = s.colour.rgb() | 0xff000000u;
        if (rgb == kMarkers[0]) {
            open.push_back({out.size()});
        } else if (rgb == kMarkers[1] && !open.empty()) {
            open.back().clip = out.size();
            open.back().clipSeen = true;
        } else if (rgb == kMarkers[2] && !open.empty() && open.back().clipSeen) {
            const Open o = open.back();
            open.pop_back();
            QPainterPath clip;
            for (std::size_t i = o.clip; i < out.size(); ++i) clip = clip.united(out[i].path);
            out.resize(o.clip);
            for (std::size_t i = o.clipped; i < out.size(); ++i)
                out[i].path = out[i].path.intersected(clip);
            out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(o.clipped),
                                     out.end(), [](const Shape& c) { return c.path.isEmpty(); }),
                      out.end());
        } else {
            out.push_back(std::move(s));
        }
    }
    shapes = std::move(out);
}

}  // namespace placardo
