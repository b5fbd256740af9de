/*
 * Runs poppler's command-line tools on a PDF and turns what they print into numbers, words and
 * images that tests can compare. One helper starts the tools and hands back their standard output,
 * from which regular expressions pick the values; page images come by way of a PNG in a temporary
 * folder. Page operators are the exception: they are read from the file's own bytes and inflated
 * here. A value that the output lacks keeps its default or stays out of the list.
 */
#include "tests/print/pdf_tools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <iterator>
#include <sstream>

#include "model/palette.h"
#include "paint/sign_painter.h"

namespace placardo::test {
namespace {

// Blocks until the program ends, for at most a minute. A program that does not start or finish in
// time gives an empty string, which the regular expressions below take as no match.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftoppm's rendering of one page with the options given.
QImage Render(const std::string& path, int page, int dpi, QStringList options) {
    // The folder and its PNG are deleted on return; by then QImage's constructor has loaded the
    // pixels into memory.
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    // With -singlefile the output is named exactly prefix plus .png, without a page number, so the
    // name to load is known beforehand.
    options << "-png"
            << "-singlefile"
            << "-r" << QString::number(dpi) << "-f" << QString::number(page) << "-l"
            << QString::number(page) << QString::fromStdString(path) << prefix;
    Run("pdftoppm", options);
    return QImage(prefix + ".png");
}

}  // namespace

std::string MissingPopplerTools() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts", "pdfimages", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return std::string(tool) + " is not installed (poppler-utils)";
    return "";
}

// Without a page range pdfinfo describes the first page. MultilineOption lets ^ match at each
// line's start, so the order of the lines does not matter.
PdfInfo PdfInfoOf(const std::string& path) {
    const QString out = Run("pdfinfo", {QString::fromStdString(path)});
    PdfInfo info;
    const auto pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption).match(out);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption)
                          .match(out);
    if (size.hasMatch()) info.pageSize = {size.captured(1).toDouble(), size.captured(2).toDouble()};
    const auto rot =
        QRegularExpression(R"(^Page rot:\s+(\d+))", QRegularExpression::MultilineOption).match(out);
    if (rot.hasMatch()) info.rotation = rot.captured(1).toInt();
    const auto title =
        QRegularExpression(R"(^Title:\s+(.*)$)", QRegularExpression::MultilineOption).match(out);
    if (title.hasMatch()) info.title = title.captured(1).trimmed().toStdString();
    return info;
}

std::string PdfText(const std::string& path) {
    return Run("pdftotext", {QString::fromStdString(path), "-"}).toStdString();
}

std::vector<PdfWord> PdfWords(const std::string& path) {
    const QString html = Run("pdftotext", {"-bbox", QString::fromStdString(path), "-"});
    // One pattern matches both page tags and words, so they come in document order: each page tag
    // raises the counter before the words of that page are reached.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(5).toStdString(), m.captured(1).toDouble(),
                         m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

std::string PdfFonts(const std::string& path) {
    return Run("pdffonts", {QString::fromStdString(path)}).toStdString();
}

// pdffonts lists a header of two lines, then a font a line with "yes" or "no" under "emb".
bool EveryFontEmbedded(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    int fonts = 0;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2) continue;
        // Fields are counted from the end because the type may be one word or two. In "F CID
        // TrueType Identity-H yes yes yes 12 0" there are nine words, and index 9 - 5 = 4 is
        // "emb". The size test comes first so that the unsigned subtraction cannot wrap.
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        // name, type words..., encoding, emb, sub, uni, object, id
        if (w.size() < 7 || w[w.size() - 5] != "yes") return false;
        ++fonts;
    }
    // A table without fonts is a failure too, so an empty output does not pass for embedded fonts.
    return fonts > 0;
}

std::vector<QSizeF> PdfPageSizes(const std::string& path) {
    const QString out = Run("pdfinfo", {"-f", "1", "-l", "9999", QString::fromStdString(path)});
    std::vector<QSizeF> sizes;
    auto it = QRegularExpression(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)",
                                 QRegularExpression::MultilineOption)
                  .globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

std::vector<QSizeF> PdfBoxSizes(const std::string& path, const char* box) {
    const QString out =
        Run("pdfinfo", {"-box", "-f", "1", "-l", "9999", QString::fromStdString(path)});
    std::vector<QSizeF> sizes;
    auto it = QRegularExpression(
                  QStringLiteral(R"(^Page\s+\d+ %1:\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))")
                      .arg(QLatin1String(box)),
                  QRegularExpression::MultilineOption)
                  .globalMatch(out);
    while (it.hasNext()) {
        const auto m = it.next();
        // pdfinfo gives a box as left, bottom, right, top, so the size is a difference: 9 9 621
        // 801 is 612 by 792.
        sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return sizes;
}

int PdfImageCount(const std::string& path) {
    // A header of two lines, then an image a line.
    const QStringList lines =
        Run("pdfimages", {"-list", QString::fromStdString(path)}).split('\n', Qt::SkipEmptyParts);
    return static_cast<int>(lines.size()) - 2;
}

QImage PdfPage(const std::string& path, int page, int dpi) { return Render(path, page, dpi, {}); }

QImage PdfPageArea(const std::string& path, int page, int dpi, const QRect& area) {
    // The crop options count in pixels at the given dpi, not in points, and pixel (0, 0) of the
    // result is the area's top-left corner.
    return Render(path, page, dpi,
                  {"-aa", "no", "-aaVector", "no", "-x", QString::number(area.x()), "-y",
                   QString::number(area.y()), "-W", QString::number(area.width()), "-H",
                   QString::number(area.height())});
}

std::string PdfContent(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    static const QRegularExpression stream(R"(/FlateDecode[^>]*>>\s*stream\r?\n)",
                                           QRegularExpression::DotMatchesEverythingOption);
    std::string content;
    // Latin-1 turns each byte into one character, so a match's offsets are also byte offsets into
    // the raw data. UTF-8 decoding would shift them.
    for (auto it = stream.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto match = it.next();
        const qsizetype begin = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        // qUncompress wants the unpacked size up front; page content packs to more than a
        // sixty-fourth of its size.
        QByteArray packed = pdf.mid(begin, end - begin);
        const quint32 guess = static_cast<quint32>(packed.size()) * 64u + 1024u;
        // qUncompress reads the size as four bytes, highest first, ahead of the zlib data. For
        // 1000 packed bytes the guess is 65024, or 00 00 FE 00.
        const char size[4] = {static_cast<char>(guess >> 24), static_cast<char>(guess >> 16),
                              static_cast<char>(guess >> 8), static_cast<char>(guess)};
        packed.prepend(size, 4);
        const QByteArray unpacked = qUncompress(packed);
        // Fonts and images unpack too; only page content holds path operators.
        if (unpacked.contains(" re\n") || unpacked.contains(" l\n"))
            content += unpacked.toStdString();
    }
    return content;
}

QRgb PaletteRgb(const char* name) {
    const ColorRef c = ColorOfName(FactoryPalette(), name);
    // qRgb sets alpha to 255; the mask clears it so that the value compares equal to a pixel
    // masked the same way.
    return qRgb(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                static_cast<int>(BlueOf(c))) &
           0xFFFFFFu;
}

}  // namespace placardo::test
