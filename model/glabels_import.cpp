/*
 * Finds a named label template in a gLabels XML file and rewrites it as the text fields of a part
 * definition, with lengths in millimetres. ReadGlabelsTemplate resolves the path, reads the file,
 * has Templates parse it into a list, then looks up the name, follows an equivalent part if need
 * be, and checks shape and paper before it fills in the fields. One layout becomes a grid with
 * origin and step; several become a list of corners. A refusal returns nullopt and leaves its
 * reason in error.
 */
#include "model/glabels_import.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/input_file.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// The largest of the data set's files is well under this.
constexpr std::uint64_t kMaxTemplateFileBytes = 16 << 20;

struct Layout {
    int nx = 1;
    int ny = 1;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;  // millimetres
};

struct Label {
    QString shape;  // the element's name: Label-rectangle, Label-round, ...
    double width = 0, height = 0, round = 0;
    std::vector<Layout> layouts;
};

struct Template {
    QString brand, part, size, equiv;
    double width = 0, height = 0;  // of a paper size "Other"
    std::optional<Label> label;
    QString Name() const { return brand + QLatin1Char(' ') + part; }
};

// A length in millimetres: a number with pt, in, mm, cm or pc, or points without a unit.
bool Length(const QXmlStreamAttributes& a, const char* key, double& mm) {
    const QString text = a.value(QLatin1String(key)).toString().trimmed();
    // A refused length leaves mm untouched. Templates ignores the result and relies on this: an
    // absent or unreadable attribute keeps the 0 its field starts with.
    if (text.isEmpty()) return false;
    struct Unit {
        const char* suffix;
        double mm;
    };
    constexpr Unit kUnits[] = {
        {"pt", 25.4 / 72}, {"in", 25.4}, {"mm", 1.0}, {"cm", 10.0}, {"pc", 25.4 / 6}};
    QString number = text;
    double factor = 25.4 / 72;
    for (const Unit& u : kUnits)
        if (text.endsWith(QLatin1String(u.suffix))) {
            // Each suffix is two letters long, and a text can end in just one of them. "0.5in"
            // becomes 0.5 x 25.4 = 12.7, as does "36", taken as points.
            number = text.chopped(2).trimmed();
            factor = u.mm;
        }
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0) return false;
    mm = v * factor;
    return true;
}

// Nesting is not tracked: a label or layout goes to the template read last, so the order of
// elements in the file carries the structure.
std::vector<Template> Templates(const QByteArray& xml, std::string& error) {
    std::vector<Template> all;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView element = reader.name();
        const QXmlStreamAttributes a = reader.attributes();
        if (element == QLatin1String("Template")) {
            Template t;
            t.brand = a.value(QLatin1String("brand")).toString();
            t.part = a.value(QLatin1String("part")).toString();
            t.size = a.value(QLatin1String("size")).toString();
            t.equiv = a.value(QLatin1String("equiv")).toString();
            Length(a, "width", t.width);
            Length(a, "height", t.height);
            all.push_back(t);
        } else if (element.startsWith(QLatin1String("Label-")) && !all.empty() &&
                   !all.back().label) {
            Label label;
            label.shape = element.toString();
            Length(a, "width", label.width);
            Length(a, "height", label.height);
            Length(a, "round", label.round);
            all.back().label = label;
        } else if (element == QLatin1String("Layout") && !all.empty() && all.back().label) {
            Layout l;
            l.nx = a.value(QLatin1String("nx")).toInt();
            l.ny = a.value(QLatin1String("ny")).toInt();
            Length(a, "x0", l.x0);
            Length(a, "y0", l.y0);
            Length(a, "dx", l.dx);
            Length(a, "dy", l.dy);
            all.back().label->layouts.push_back(l);
        }
    }
    // The templates read up to the error are still returned; the caller must look at error to know
    // that the list is incomplete.
    if (reader.hasError())
        error = "it is no XML file gLabels reads: " + reader.errorString().toStdString() +
                " at line " + std::to_string(reader.lineNumber());
    return all;
}

std::string Mm(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    // Four decimals guarantee a point for the trimming to stop at: 25.4 gives "25.4000" and then
    // "25.4", 10 gives "10." and then "10". Without the point, the zero of 10 itself would go.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::optional<std::string> Paper(const Template& t) {
    if (t.size == QLatin1String("A4")) return "a4";
    if (t.size == QLatin1String("A5")) return "a5";
    if (t.size == QLatin1String("US-Letter")) return "letter";
    if (t.size == QLatin1String("US-Legal")) return "legal";
    if (t.width > 0 && t.height > 0) return Mm(t.width) + "x" + Mm(t.height) + "mm";
    return std::nullopt;
}

QString Resolved(const std::string& path) {
    QString name = QFile::decodeName(path.c_str());
    if (QDir::isAbsolutePath(name) || QFile::exists(name)) return name;
    return QDir(QString::fromLatin1(kGlabelsFolder)).filePath(name);
}

}  // namespace

std::optional<PartFields> ReadGlabelsTemplate(const std::string& path, const std::string& name,
                                              std::string& error) {
    const std::string file = QFile::encodeName(Resolved(path)).toStdString();
    const auto xml = ReadWholeFile(file, "gLabels template file", kMaxTemplateFileBytes, error);
    if (!xml) return std::nullopt;
    const auto fault = [&](const std::string& why) {
        // why may be error itself: the right side is built in full before it is assigned.
        error = Quoted(file) + ": " + why;
        return std::nullopt;
    };
    const std::vector<Template> all = Templates(QByteArray::fromStdString(*xml), error);
    // error is the sole sign of a failed parse, so it must be empty when Templates is called, or a
    // good file is refused.
    if (!error.empty()) return fault(error);
    const QString wanted = QString::fromStdString(name).trimmed();
    // Where two templates share a name, the first in the file wins. The pointer stays valid
    // because the list is const and outlives its use.
    const auto find = [&](const QString& n) -> const Template* {
        for (const Template& t : all)
            if (t.Name().compare(n, Qt::CaseInsensitive) == 0) return &t;
        return nullptr;
    };
    const Template* t = find(wanted);
    if (!t) {
        std::string some;
        for (std::size_t k = 0; k < all.size() && k < 5; ++k)
            some += (k ? ", " : "") + Quoted(all[k].Name().toStdString());
        return fault("no template is named " + Quoted(name) +
                     (all.empty() ? "; the file holds none"
                                  : "; it holds " + some + (all.size() > 5 ? ", ..." : "")));
    }
    // An equivalent part is another brand's or number's name for a label defined once.
    const Template* defined = t;
    // The reference is followed one step and within the same brand. If the target is absent, or
    // itself just a reference, the next test refuses it.
    if (!t->label && !t->equiv.isEmpty()) defined = find(t->brand + QLatin1Char(' ') + t->equiv);
    if (!defined || !defined->label || defined->label->layouts.empty())
        return fault("the template " + Quoted(name) + " defines no label with a layout");
    const Label& label = *defined->label;
    if (label.shape != QLatin1String("Label-rectangle"))
        return fault("the template " + Quoted(name) + " is a label of another shape (" +
                     label.shape.mid(6).toStdString() +
                     "); only rectangles, rounded or not, are sheets of inserts");
    // Paper and name come from the template asked for, not from the one that defines the label.
    const auto paper = Paper(*t);
    if (!paper)
        return fault("the template's paper " + Quoted(t->size.toStdString()) +
                     " is none Placardo knows: a4, a5, letter, legal or one given by its size");
    PartFields fields;
    fields.name = t->Name().toStdString().substr(0, kMaxPartName);
    fields.paper = *paper;
    fields.insert = Mm(label.width) + "x" + Mm(label.height) + "mm";
    if (label.round > 0) fields.radius = Mm(label.round) + "mm";
    if (label.layouts.size() == 1) {
        const Layout& l = label.layouts[0];
        fields.grid = std::to_string(l.nx) + "x" + std::to_string(l.ny);
        fields.origin = Mm(l.x0) + "," + Mm(l.y0) + "mm";
        fields.step = Mm(l.dx) + "," + Mm(l.dy) + "mm";
        return fields;
    }
    // Several layouts: each corner of each, in the order gLabels numbers them.
    std::size_t count = 0;
    for (const Layout& l : label.layouts) {
        // Tested before this layout's corners are written, so a huge nx or ny does not build a
        // huge text. Counts below 1 must be caught first, since a negative one would turn into an
        // enormous size_t; a missing count arrives as 0 from toInt and ends here too.
        if (l.nx < 1 || l.ny < 1 ||
            (count += static_cast<std::size_t>(l.nx) * static_cast<std::size_t>(l.ny)) >
                static_cast<std::size_t>(kMaxCustomPositions))
            return fault("the template's layouts hold more than " +
                         std::to_string(kMaxCustomPositions) + " labels, or none");
        for (int row = 0; row < l.ny; ++row)
            for (int column = 0; column < l.nx; ++column) {
                if (!fields.corners.empty()) fields.corners.push_back(' ');
                fields.corners.append(Mm(l.x0 + column * l.dx));
                fields.corners.push_back(',');
                fields.corners.append(Mm(l.y0 + row * l.dy));
            }
    }
    // The unit is written once for the whole list: 2 by 1 labels from 5,10 at a dx of 70 give
    // "5,10 75,10mm".
    fields.corners += "mm";
    return fields;
}

}  // namespace placardo
