#include "symbols/svg_markup.h"

#include <QHash>
#include <QXmlStreamReader>
#include <vector>

namespace placardo {
namespace {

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

}  // namespace

// The markup is read once before Qt SVG sees it: the picture must stand alone and stay small.
bool CheckMarkup(const QByteArray& svg, std::string& error) {
    if (svg.size() > kMaxSvgBytes) {
        error = "it is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
        return false;
    }
    QXmlStreamReader xml(svg);
    std::vector<Element> elements;
    QHash<QString, std::vector<int>> ids;
    std::vector<int> open;  // the elements not yet ended, outermost first
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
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
                const int index = static_cast<int>(elements.size());
                Element& e = elements.emplace_back();
                if (!open.empty())
                    elements[static_cast<std::size_t>(open.back())].children.push_back(index);
                open.push_back(index);
                for (const QXmlStreamAttribute& a : xml.attributes()) {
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
