#include "symbols/svg_markup.h"

#include <zlib.h>

#include <QHash>
#include <QXmlStreamReader>
#include <cctype>
#include <vector>

namespace placardo {
namespace {

// How every gzip stream, and so every .svgz, begins.
constexpr const char* kGzipMagic = "\x1f\x8b";

// The elements of the markup as a tree, with the elements <use> draws again, to count what
// the picture draws once its references are followed.
struct Element {
    std::vector<int> children;
    QString uses;  // the id a <use> draws, or empty
};

// How many elements the picture draws from its root, each <use> counting what it draws again;
// counting stops past limit. A reference back into itself draws nothing more (nor does Qt SVG).
int DrawnElements(const std::vector<Element>& elements, const QHash<QString, std::vector<int>>& ids,
                  int limit) {
    enum class State { Unseen, Open, Done };
    std::vector<State> state(elements.size(), State::Unseen);
    std::vector<int> drawn(elements.size(), 0);
    const auto saturated = [limit](int a, int b) { return std::min(a + b, limit + 1); };
    // What an element draws below it: its children, then what it uses, every element of that
    // id (-1 past the last).
    const auto below = [&](const Element& e, std::size_t n) {
        if (n < e.children.size()) return e.children[n];
        n -= e.children.size();
        const auto ref = e.uses.isEmpty() ? ids.end() : ids.find(e.uses);
        return ref != ids.end() && n < ref->size() ? (*ref)[n] : -1;
    };
    // Depth first without recursion: a chain of references may be as long as the file.
    std::vector<std::pair<int, std::size_t>> stack = {{0, 0}};
    state[0] = State::Open;
    drawn[0] = 1;
    while (!stack.empty()) {
        const auto [at, n] = stack.back();
        const int child = below(elements[static_cast<std::size_t>(at)], n);
        if (child < 0) {
            state[static_cast<std::size_t>(at)] = State::Done;
            stack.pop_back();
            if (!stack.empty()) {
                const auto up = static_cast<std::size_t>(stack.back().first);
                drawn[up] = saturated(drawn[up], drawn[static_cast<std::size_t>(at)]);
            }
            continue;
        }
        ++stack.back().second;
        const auto c = static_cast<std::size_t>(child);
        if (state[c] == State::Unseen) {
            state[c] = State::Open;
            drawn[c] = 1;
            stack.emplace_back(child, 0);
        } else if (state[c] == State::Done) {
            drawn[static_cast<std::size_t>(at)] =
                saturated(drawn[static_cast<std::size_t>(at)], drawn[c]);
        }
    }
    return drawn[0];
}

// A url(...) in an attribute or a style sheet that points outside the file, or empty: Qt SVG
// would look for it and draw nothing in its place.
QString OutsideUrl(QStringView text) {
    for (qsizetype at = text.indexOf(QLatin1String("url(")); at >= 0;
         at = text.indexOf(QLatin1String("url("), at + 4)) {
        QStringView target = text.mid(at + 4);
        target = target.left(target.indexOf(u')') < 0 ? target.size() : target.indexOf(u')'));
        target = target.trimmed();
        if (target.size() >= 2 && (target.front() == u'\'' || target.front() == u'"') &&
            target.endsWith(target.front()))
            target = target.mid(1).chopped(1);
        if (!target.startsWith(u'#')) return target.left(80).toString();
    }
    return {};
}

// Presentation attributes and style properties Qt SVG does not draw, as they are named in a
// warning: in an element's attributes, or in a style sheet's rules.
void NoteUnapplied(QStringView name, QStringView value, bool styleSheet, Unapplied& unapplied) {
    static const std::pair<const char*, const char*> kProperties[] = {
        {"clip-path", "clip paths are not applied"},
        {"mask", "masks are not applied"},
        {"filter", "filters are not applied"}};
    for (const auto& [property, phrase] : kProperties) {
        const QLatin1String p(property);
        // Clip paths given by attributes are applied from the markup (svg_clips.h).
        if (!styleSheet && p == QLatin1String("clip-path")) continue;
        if (name == p && value.trimmed() != QLatin1String("none"))
            unapplied.insert(phrase);
        else if (name == QLatin1String("style"))
            for (const QStringView declaration : value.split(u';')) {
                const qsizetype colon = declaration.indexOf(u':');
                if (colon > 0 && declaration.left(colon).trimmed() == p &&
                    declaration.mid(colon + 1).trimmed() != QLatin1String("none"))
                    unapplied.insert(phrase);
            }
    }
}

}  // namespace

bool MayBeSvg(const QByteArray& bytes) {
    if (bytes.startsWith(kGzipMagic) || bytes.startsWith("\xff\xfe") ||
        bytes.startsWith("\xfe\xff"))
        return true;
    qsizetype i = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i])) != 0) ++i;
    return i < bytes.size() && bytes[i] == '<';
}

std::optional<QByteArray> Uncompressed(const QByteArray& svg, std::string& error) {
    if (!svg.startsWith(kGzipMagic)) return svg;
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        error = "its compressed data cannot be read";
        return std::nullopt;
    }
    QByteArray out(kMaxSvgBytes + 1, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(svg.data()));
    z.avail_in = static_cast<uInt>(svg.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    const auto produced = static_cast<qsizetype>(z.total_out);
    inflateEnd(&z);
    if (produced > kMaxSvgBytes) {
        error = "uncompressed it is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
        return std::nullopt;
    }
    if (status != Z_STREAM_END) {
        error = "its compressed data is damaged or cut short";
        return std::nullopt;
    }
    out.truncate(produced);
    return out;
}

// The markup is read once before Qt SVG sees it: the picture must stand alone and stay small.
bool CheckMarkup(const QByteArray& svg, std::string& error, Unapplied& unapplied) {
    if (svg.size() > kMaxSvgBytes) {
        error = "it is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
        return false;
    }
    QXmlStreamReader xml(svg);
    std::vector<Element> elements;
    QHash<QString, std::vector<int>> ids;
    std::vector<int> open;  // the elements not yet ended, outermost first
    bool inStyle = false;   // within a <style> element's rules
    const auto outside = [&](QStringView text) {
        const QString url = OutsideUrl(text);
        if (!url.isEmpty()) error = "it refers to \"" + url.toStdString() + "\" outside the file";
        return !url.isEmpty();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (inStyle) {
                    if (outside(xml.text())) return false;
                    QString rules = xml.text().toString();
                    rules.replace(u'{', u';').replace(u'}', u';');
                    NoteUnapplied(u"style", rules, true, unapplied);
                }
                break;
            case QXmlStreamReader::DTD:
                if (xml.text().contains(QLatin1String("<!ENTITY"))) {
                    error = "it declares entities";
                    return false;
                }
                break;
            case QXmlStreamReader::EntityReference:
                error = "it uses entities";
                return false;
            // Qt SVG reads the style sheet such an instruction names from the file system.
            case QXmlStreamReader::ProcessingInstruction:
                if (xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"),
                                                              Qt::CaseInsensitive) == 0) {
                    error = "it refers to a style sheet outside the file";
                    return false;
                }
                break;
            case QXmlStreamReader::StartElement: {
                if (static_cast<int>(elements.size()) >= kMaxSvgElements) {
                    error = "it has more than " + std::to_string(kMaxSvgElements) + " elements";
                    return false;
                }
                if (static_cast<int>(open.size()) >= kMaxSvgDepth) {
                    error = "its elements are nested deeper than " + std::to_string(kMaxSvgDepth);
                    return false;
                }
                if (xml.name() == QLatin1String("image")) {
                    error = "it holds a bitmap image, and a logo is drawn from shapes alone";
                    return false;
                }
                inStyle = xml.name() == QLatin1String("style");
                const int index = static_cast<int>(elements.size());
                Element& e = elements.emplace_back();
                if (!open.empty())
                    elements[static_cast<std::size_t>(open.back())].children.push_back(index);
                open.push_back(index);
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (outside(a.value())) return false;
                    NoteUnapplied(a.name(), a.value(), false, unapplied);
                    if (a.name() == QLatin1String("id")) ids[a.value().toString()].push_back(index);
                    if (a.name() != QLatin1String("href")) continue;
                    if (!a.value().startsWith(u'#')) {
                        error = "it refers to \"" + a.value().toString().left(80).toStdString() +
                                "\" outside the file";
                        return false;
                    }
                    if (xml.name() == QLatin1String("use")) e.uses = a.value().mid(1).toString();
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                inStyle = false;
                open.pop_back();
                break;
            default:
                break;
        }
    }
    if (xml.hasError()) {
        error = "it is not well-formed XML (line " + std::to_string(xml.lineNumber()) + ": " +
                xml.errorString().toStdString() + ")";
        return false;
    }
    if (!elements.empty() && DrawnElements(elements, ids, kMaxSvgElements) > kMaxSvgElements) {
        error = "through its <use> references it draws more than " +
                std::to_string(kMaxSvgElements) + " elements";
        return false;
    }
    return true;
}

}  // namespace placardo
