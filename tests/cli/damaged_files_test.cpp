// Hand-made damaged files from tests/data/damaged/: each is either shown with warnings that
// name the damage, or refused with a message and exit 1; never a crash. Exit 3 is done with a
// warning on stderr.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "batch/record_file.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

struct Damaged {
    const char* file;
    int exitCode;
    const char* message;  // in stderr; "" when the file is usable and nothing is said
    const char* warning;  // in the first record's warnings; nullptr when nothing is shown
};

const Damaged kDamaged[] = {
    {"counts_too_large.tpl", 0, "", "numLines is 31, outside 0..30; 30 are used"},
    {"counts_too_large.tpl", 0, "", "numRules is 6, outside 0..5; 5 are used"},
    {"negative_counts.tpl", 0, "", "numSymbols is -32768, outside 0..10; 0 are used"},
    {"unknown_part_99.tpl", 0, "", "part is 99, outside 0..12; part 0 is used"},
    {"text_without_nul.tpl", 0, "", "lineText[0] has no terminating NUL; its 50 bytes are used"},
    {"text_without_nul.tpl", 0, "", "background has no terminating NUL"},
    {"nan_floats.tpl", 0, "", "lineSize[0] is not a finite number"},
    {"nan_floats.tpl", 0, "", "rules[0].top is not a finite number"},
    {"infinite_floats.tpl", 0, "", "symbolSize[0] is not a finite number"},
    {"infinite_floats.tpl", 0, "", "rules[0].left is not a finite number"},
    {"huge_measures.tpl", 0, "",
     "lineSize[0] is 1e+30 inches, beyond the 54 a render can draw; it is drawn bounded"},
    {"huge_measures.tpl", 0, "", "lineBaseline[0] is -80 inches"},
    {"all_ff.tpl", 0, "", "part is -1"},
    {"empty.tpl", 1, "the file is empty (0 bytes)", nullptr},
    {"short_6599.tpl", 1, "6599 bytes, too short for a sign record of 6600 bytes", nullptr},
    {"long_13201.plb", 3, "the last 1 bytes are ignored", ""},
};

std::string PathOf(const Damaged& d) {
    return std::string(PLACARDO_TEST_DATA) + "/damaged/" + d.file;
}

TEST(DamagedFiles, DumpNamesTheDamageOrRefusesTheFile) {
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.file);
        const std::string path = PathOf(d);
        const CliResult r = RunCli({"dump", path});
        // A damaged field is said on stderr too: the JSON is written, with a warning.
        ASSERT_EQ(r.exitCode, d.exitCode == 0 ? 3 : d.exitCode) << r.err;
        EXPECT_NE(r.err.find(*d.message ? d.message : "damaged field"), std::string::npos) << r.err;
        if (!d.warning) {
            EXPECT_EQ(r.out, "");
            continue;
        }
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
        const QJsonObject first = doc.isArray() ? doc.array()[0].toObject() : doc.object();
        QStringList list;
        for (const auto& w : first["warnings"].toArray()) list << w.toString();
        const std::string warnings = list.join('\n').toStdString();
        if (*d.warning)
            EXPECT_NE(warnings.find(d.warning), std::string::npos) << warnings;
        else
            EXPECT_EQ(warnings, "");
    }
}

// A usable record paints onto an image of exactly its insert's screen size (part 0 when the part
// is damaged); nothing is written for a file that holds no record.
TEST(DamagedFiles, RenderPaintsTheInsertOrRefusesTheFile) {
    QTemporaryDir dir;
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.file);
        const std::string png = dir.filePath(QString(d.file) + ".png").toStdString();
        const CliResult r = RunCli({"render", PathOf(d), "-o", png});
        // What dump lists among a record's fields, render can only say on stderr: done with a
        // warning.
        ASSERT_EQ(r.exitCode, d.exitCode == 0 ? 3 : d.exitCode) << r.err;
        if (*d.message) {
            EXPECT_NE(r.err.find(d.message), std::string::npos) << r.err;
        }
        if (d.warning && *d.warning) {
            EXPECT_NE(r.err.find(std::string("warning: ") + d.warning), std::string::npos) << r.err;
        }

        std::string error;
        const auto file = RecordReader::Open(PathOf(d), error);
        const QImage image(QString::fromStdString(png));
        if (!file) {
            EXPECT_TRUE(image.isNull());
            continue;
        }
        const int part = PartOf(*file->Read(0, error));
        EXPECT_EQ(image.width(), InchesToPixels(PartWidth(part), part, 1.0f));
        EXPECT_EQ(image.height(), InchesToPixels(PartHeight(part), part, 1.0f));
    }
}

// Export too says what it drew bounded: a PDF or SVG looks whole, whatever the record asked.
TEST(DamagedFiles, ExportSaysWhatItHadToBound) {
    QTemporaryDir dir;
    for (const char* name : {"huge.svg", "huge.pdf"}) {
        const CliResult r =
            RunCli({"export", std::string(PLACARDO_TEST_DATA) + "/damaged/huge_measures.tpl", "-o",
                    dir.filePath(name).toStdString()});
        EXPECT_EQ(r.exitCode, 3) << name;
        EXPECT_NE(r.err.find("warning: lineSize[0] is 1e+30 inches"), std::string::npos) << r.err;
    }
}

// A usable record prints a page into the PDF, with status 3 when it was damaged; a file that
// holds no record writes no PDF.
TEST(DamagedFiles, PrintWritesAPageAndSaysTheFileWasDamaged) {
    QTemporaryDir dir;
    for (const Damaged& d : kDamaged) {
        SCOPED_TRACE(d.file);
        const QString pdf = dir.filePath(QString(d.file) + ".pdf");
        const CliResult r = RunCli({"print", PathOf(d), "--pdf", pdf.toStdString()});
        // As for render: what dump lists among a record's fields is a warning here.
        EXPECT_EQ(r.exitCode, d.exitCode == 0 ? 3 : d.exitCode) << r.err;
        EXPECT_NE(r.err.find(d.message), std::string::npos) << r.err;
        std::string error;
        if (!RecordReader::Open(PathOf(d), error)) {
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        QFile out(pdf);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_TRUE(out.read(5) == "%PDF-");
    }
}

}  // namespace
}  // namespace placardo::test
