// Lines drawn as codes, read back with real decoders (ZBar's zbarimg, libdmtx's dmtxread for
// Data Matrix, which ZBar does not read) from every picture the tool makes: the screen's
// rendering at scale 1, a 300-dpi PNG, a PDF rasterised by poppler and an SVG rendered by
// librsvg, each at the smallest size the editor's dialog accepts for the text.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <regex>

#include "model/line_code.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/print/pdf_tools.h"

namespace placardo::test {
namespace {

constexpr int16_t kPls48 = 4;  // 8.08 in wide, room for bar codes

Sign CodeSign(std::string_view face, const std::string& utf8, float size) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = kPls48;
    s.numLines = 1;
    CopyText(s.lineText[0], Windows1252FromUtf8(utf8));
    CopyText(s.lineFont[0], face);
    CopyText(s.lineColor[0], "02 Black");
    s.lineJustify[0] = 2;  // centred
    s.lineMargin[0] = 4.04f;
    s.lineBaseline[0] = 3.6f;
    s.lineSize[0] = size;
    return s;
}

// The smallest size, in hundredths of an inch, that the dialog lets the text have.
float SmallestSize(std::string_view face, const std::string& utf8) {
    for (int hundredths = 1; hundredths <= 400; ++hundredths) {
        const float size = static_cast<float>(hundredths) / 100;
        if (!LineCodeProblem(CodeSign(face, utf8, size), 0)) return size;
    }
    return 0;
}

std::string RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

// What a real decoder reads in the picture: "QR-Code:text", "CODE-128:text", "DataMatrix:text".
// dmtxread misses modules of many pixels unless it shrinks the picture first.
std::string Decoded(const std::string& png) {
    const QString file = QString::fromStdString(png);
    const std::string zbar = RunTool("zbarimg", {"-q", file});
    if (!zbar.empty()) return zbar.substr(0, zbar.size() - 1);
    for (const char* shrink : {"1", "2", "4"}) {
        const std::string dmtx = RunTool("dmtxread", {"-N1", "-m", "5000", "-S", shrink, file});
        if (!dmtx.empty()) return "DataMatrix:" + dmtx;
    }
    return "";
}

struct Case {
    std::string_view face;
    std::string text;     // UTF-8, as typed
    std::string decoded;  // what the decoder reports
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.face << " '" << c.text << "'"; }

class CliCodeLine : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"zbarimg", "dmtxread", "rsvg-convert"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is missing";
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
    }
    std::string Path(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }
    QTemporaryDir dir_;
};

class CliCodeLines : public CliCodeLine, public ::testing::WithParamInterface<Case> {};

TEST_P(CliCodeLines, EveryPictureDecodesToTheText) {
    const Case& c = GetParam();
    const float size = SmallestSize(c.face, c.text);
    ASSERT_GT(size, 0) << "no size takes " << c.text;
    const std::string tpl =
        WriteFile(dir_, "code.tpl", RecordBytes(CodeSign(c.face, c.text, size)));

    const CliResult screen = RunCli({"render", tpl, "-o", Path("screen.png")});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    EXPECT_EQ(Decoded(Path("screen.png")), c.decoded) << "on screen at scale 1, size " << size;

    const CliResult png = RunCli({"export", tpl, "-o", Path("print.png")});
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(Decoded(Path("print.png")), c.decoded) << "PNG at 300 dpi";

    const CliResult pdf = RunCli({"export", tpl, "-o", Path("print.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    ASSERT_TRUE(PdfPage(Path("print.pdf"), 1, 300).save(QString::fromStdString(Path("pdf.png"))));
    EXPECT_EQ(Decoded(Path("pdf.png")), c.decoded) << "PDF rasterised at 300 dpi";

    const CliResult svg = RunCli({"export", tpl, "-o", Path("print.svg")});
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    RunTool("rsvg-convert",
            {"--dpi-x", "300", "--dpi-y", "300", "-b", "white", "-o",
             QString::fromStdString(Path("svg.png")), QString::fromStdString(Path("print.svg"))});
    EXPECT_EQ(Decoded(Path("svg.png")), c.decoded) << "SVG rendered at 300 dpi";
}

// Not one rectangle a module: in a PDF the background, the quiet zone and the code are three
// fills, in an SVG the code is one path.
TEST_F(CliCodeLine, AQrCodeInAPdfOrAnSvgIsOneFilledPath) {
    const std::string tpl = WriteFile(
        dir_, "qr.tpl", RecordBytes(CodeSign("QR Code", "https://example.org/room/101", 1.5f)));
    const CliResult pdf = RunCli({"export", tpl, "-o", Path("qr.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    const std::string content = PdfContent(Path("qr.pdf"));
    const auto count = [&](const std::regex& op) {
        return std::distance(std::sregex_iterator(content.begin(), content.end(), op),
                             std::sregex_iterator());
    };
    EXPECT_EQ(count(std::regex(R"(\n(f|f\*|B|b)\n)")), 3) << content.substr(0, 2000);
    EXPECT_GT(count(std::regex(R"(\nh\n)")), 100) << "the modules' runs, closed in the one path";

    const CliResult svg = RunCli({"export", tpl, "-o", Path("qr.svg")});
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    const std::string markup = ReadFile(Path("qr.svg"));
    const std::regex path(R"re(<path d="([^"]*)")re");
    std::smatch only;
    ASSERT_TRUE(std::regex_search(markup, only, path)) << markup;
    EXPECT_EQ(std::distance(std::sregex_iterator(markup.begin(), markup.end(), path),
                            std::sregex_iterator()),
              1);
    EXPECT_GT(std::count(only[1].first, only[1].second, 'M'), 100);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One booking URL a room from a CSV file: a text too long for the line's size is a warning
// naming the sign in import, print and export, and the rest scan.
TEST_F(CliCodeLine, ACsvColumnFillsACodeLine) {
    const std::string design =
        WriteFile(dir_, "door.tpl", RecordBytes(CodeSign("QR Code", "x", 0.8f)));
    const std::string csv =
        WriteFile(dir_, "rooms.csv", "Url\nRoom 101\nhttps://rooms.example.org/102\n");
    const std::string batch = Path("rooms.plb");
    const std::string tooSmall =
        "sign 2, line 1 'https://rooms.example.org/102' as QR Code will not scan: this QR Code "
        "needs a size of at least 1.08 in to scan";
    const CliResult import = RunCli({"import", design, csv, "-o", batch});
    EXPECT_EQ(import.exitCode, 3) << import.err;
    EXPECT_TRUE(Has(import.err, "warning: " + tooSmall)) << import.err;
    EXPECT_FALSE(Has(import.err, "sign 1,")) << import.err;

    const CliResult print = RunCli({"print", batch, "--pdf", Path("rooms.pdf")});
    EXPECT_EQ(print.exitCode, 3) << print.err;
    EXPECT_TRUE(Has(print.err, tooSmall)) << print.err;
    const CliResult exported = RunCli({"export", batch, "-o", Path("room-%d.png")});
    EXPECT_EQ(exported.exitCode, 3) << exported.err;
    EXPECT_TRUE(Has(exported.err, tooSmall)) << exported.err;
    EXPECT_EQ(Decoded(Path("room-1.png")), "QR-Code:Room 101");

    // A text the code cannot hold at all is drawn as text, and said so.
    const std::string ean =
        WriteFile(dir_, "ean.tpl", RecordBytes(CodeSign("EAN-13", "40063A", 2)));
    const CliResult letters = RunCli({"export", ean, "-o", Path("ean.svg")});
    EXPECT_EQ(letters.exitCode, 3);
    EXPECT_TRUE(Has(letters.err,
                    "line 1 '40063A' cannot be drawn as EAN-13 (EAN-13 takes "
                    "digits only); it is drawn as text"))
        << letters.err;
    EXPECT_TRUE(Has(ReadFile(Path("ean.svg")), ">40063A</text>"));
}

// --fit shrinks text lines; a code keeps its size, since smaller it might not scan.
TEST_F(CliCodeLine, FitLeavesACodeLineAlone) {
    Sign s = CodeSign("QR Code", "Room 101", 1.5f);
    s.lineJustify[0] = 0;
    s.lineMargin[0] = 7.5f;
    const std::string design = WriteFile(dir_, "door.tpl", RecordBytes(s));
    const std::string text = WriteFile(dir_, "rooms.txt", "Room 102\n");
    const CliResult fit = RunCli({"import", design, text, "-o", Path("rooms.plb"), "--fit"});
    EXPECT_EQ(fit.exitCode, 3) << fit.err;
    EXPECT_TRUE(Has(fit.err, "sign 1, line 1 'Room 102' runs ")) << fit.err;
    EXPECT_TRUE(Has(fit.err, "past the right edge, as a code keeps its size")) << fit.err;
    const CliResult dump = RunCli({"dump", Path("rooms.plb"), "--index", "0"});
    EXPECT_TRUE(Has(dump.out, "\"lineSize\": [1.5,")) << dump.out;
}

const std::string kUrl = "https://rooms.example.org/book?room=101&day=mon";

INSTANTIATE_TEST_SUITE_P(
    Symbologies, CliCodeLines,
    ::testing::Values(Case{"QR Code", "Room 101", "QR-Code:Room 101"},
                      Case{"QR Code", kUrl, "QR-Code:" + kUrl},
                      Case{"QR Code", "Zürich Café, 5 €", "QR-Code:Zürich Café, 5 €"},
                      // The most a line holds: 49 characters.
                      Case{"QR Code", std::string(49, 'W'), "QR-Code:" + std::string(49, 'W')},
                      Case{"Data Matrix", "Room 101", "DataMatrix:Room 101"},
                      Case{"Data Matrix", kUrl, "DataMatrix:" + kUrl},
                      Case{"Code 128", "Room 101", "CODE-128:Room 101"},
                      Case{"Code 128", "b?x=1&y=2", "CODE-128:b?x=1&y=2"},
                      Case{"EAN-13", "4006381333931", "EAN-13:4006381333931"},
                      // Twelve digits take their check digit.
                      Case{"EAN-13", "400638133393", "EAN-13:4006381333931"}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name;
        for (const char c : param.param.face)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name + "_" + std::to_string(param.index);
    });

}  // namespace
}  // namespace placardo::test
