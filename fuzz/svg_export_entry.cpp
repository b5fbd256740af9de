// A sign record as it comes from anyone's template, exported as an SVG for a web page: the file
// is well-formed XML holding only drawing elements, with no event handler, script or link,
// whatever the record's font names and texts hold.

#include <QBuffer>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

#include "fuzz/fuzz_entries.h"
#include "model/palette.h"
#include "model/sign.h"
#include "print/sign_export.h"

namespace placardo::fuzz {
namespace {

// What the export writes; anything else came out of a record.
const QSet<QString> kElements = {"svg",     "title",    "desc", "rect", "polygon", "polyline",
                                 "ellipse", "clipPath", "g",    "text", "path"};

std::string SvgFault(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (!kElements.contains(name)) return "an element " + name.toStdString();
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QString attribute = a.qualifiedName().toString().toLower();
            if (attribute.startsWith("on") || attribute.contains("href"))
                return "an element " + name.toStdString() + " with an attribute " +
                       attribute.toStdString();
        }
    }
    if (xml.hasError()) return "the SVG is no XML: " + xml.errorString().toStdString();
    return "";
}

}  // namespace

std::string RunSvgExport(std::span<const uint8_t> bytes) {
    std::array<uint8_t, kSignRecordSize> record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    const Sign sign = DeserializeSign(record.data());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    std::string error;
    if (!ExportSign(sign, FactoryPalette(), {ExportType::Svg, kExportDpi, bytes.size() % 2 != 0},
                    out, error))
        return "the export failed: " + error;
    return SvgFault(out.data());
}

}  // namespace placardo::fuzz
