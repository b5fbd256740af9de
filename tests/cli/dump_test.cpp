/*
 * Builds sign records in memory, writes them as template or batch files and checks the JSON, the
 * warnings and the exit status that the dump command gives for them. Fresh makes a valid record
 * that a test then alters, RecordBytes turns it into file content, and Json parses what the
 * command printed. The file's ending takes part in the result: .tpl is read as one sign, other
 * names used here as a batch. Damage that still leaves a record to show gives status 3 with the
 * JSON printed, while an unusable file gives an error and no output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <limits>

#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// The part is set after the setup calls, so its value is the caller's whatever they put there. It
// is not checked, which lets a test pass 99 to get a damaged record.
Sign Fresh(int16_t part) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    return s;
}

// Text that is not JSON gives a null document, whose array() and object() are empty, so a broken
// dump fails the size and value checks instead of crashing the test.
QJsonDocument Json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out));
}

TEST(CliDump, BatchRecordsByIndexOrAll) {
    QTemporaryDir dir;
    Sign second = Fresh(6);
    second.numLines = 1;
    // The record holds Windows-1252, where the accented e and the en dash are one byte each
    // instead of two and three in UTF-8. In the literal a hex escape runs on over every hex digit
    // that follows, so the space or backslash after each one matters.
    CopyText(second.lineText[0], Windows1252FromUtf8("Caf\xC3\xA9 \xE2\x80\x93 Room 2"));
    const std::string path = WriteFile(
        dir, "b.plb", RecordBytes(Fresh(0)) + RecordBytes(second) + RecordBytes(Fresh(12)));

    const CliResult all = RunCli({"dump", path});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    const QJsonArray records = Json(all).array();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[2].toObject()["part"].toInt(), 12);
    EXPECT_EQ(records[2].toObject()["index"].toInt(), 2);

    // Indexes count from 0, so this is the record with part 6, and it comes as a bare object.
    const CliResult one = RunCli({"dump", path, "--index", "1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    const QJsonObject sign = Json(one).object();
    EXPECT_EQ(sign["part"].toInt(), 6);
    EXPECT_EQ(sign["lineText"].toArray()[0].toString(),
              QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x93 Room 2"));
    // Lines beyond numLines are dumped too: this sign uses one line, yet the text of its second is
    // still listed.
    EXPECT_EQ(sign["lineText"].toArray()[1].toString(), "Copy");
}

TEST(CliDump, DamagedRecordIsShownWithWarnings) {
    QTemporaryDir dir;
    // Four fields are damaged, one for each warning expected below: the part, the line count, a
    // size and a text.
    Sign s = Fresh(99);
    s.numLines = 40;
    s.lineSize[0] = std::numeric_limits<float>::quiet_NaN();
    // Fills the whole field, leaving no room for the terminating NUL; a reader that trusts the NUL
    // would run on into the next field.
    std::memset(s.lineText[1], 'A', kTextWidth);
    const std::string path = WriteFile(dir, "d.tpl", RecordBytes(s));
    const CliResult r = RunCli({"dump", path});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    // The whole error text is compared, so a fifth warning or a changed count fails here.
    EXPECT_EQ(r.err,
              "placardo-batch dump: warning: the record has 4 damaged fields, named in its "
              "\"warnings\"\n");
    const QJsonObject sign = Json(r).object();
    // The damaged value is shown as stored, not replaced by a valid one.
    EXPECT_EQ(sign["part"].toInt(), 99);
    // JSON has no NaN, so the number becomes null.
    EXPECT_TRUE(sign["lineSize"].toArray()[0].isNull());
    EXPECT_EQ(sign["lineText"].toArray()[1].toString(), QString(50, 'A'));
    const QJsonArray warnings = sign["warnings"].toArray();
    QStringList texts;
    for (const auto& w : warnings) texts << w.toString();
    const QString joined = texts.join('\n');
    EXPECT_TRUE(joined.contains("part is 99")) << joined.toStdString();
    EXPECT_TRUE(joined.contains("numLines is 40")) << joined.toStdString();
    EXPECT_TRUE(joined.contains("lineSize[0] is not a finite number")) << joined.toStdString();
    EXPECT_TRUE(joined.contains("lineText[1] has no terminating NUL")) << joined.toStdString();
}

// A script reads a batch as a list whatever its length, and a template, or one record asked for
// by --index, as an object.
TEST(CliDump, ABatchIsAlwaysAListAndATemplateAnObject) {
    QTemporaryDir dir;
    const std::string one = RecordBytes(Fresh(3));
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> extra;
        bool list;
        // Stays 0 where an object is expected, because array() of a document that holds an object
        // is empty.
        qsizetype records;  // in the list
    } cases[] = {
        {"none.plb", "", {}, true, 0},       {"one.plb", one, {}, true, 1},
        {"two.plb", one + one, {}, true, 2}, {"two.plb", one + one, {"--index", "1"}, false, 0},
        {"one.tpl", one, {}, false, 0},      {"one.tpl", one, {"--index", "0"}, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"dump", WriteFile(dir, c.name, c.bytes)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.exitCode, 0) << c.name << "\n" << r.err;
        const QJsonDocument json = Json(r);
        ASSERT_EQ(json.isArray(), c.list) << c.name;
        const QJsonArray list = json.array();
        // Picks the sign to look at from either shape. For an empty batch it is an empty object,
        // whose missing part reads as 0; otherwise the part is the 3 given to Fresh.
        const QJsonObject first =
            c.list ? (list.isEmpty() ? QJsonObject{} : list[0].toObject()) : json.object();
        EXPECT_EQ(list.size(), c.records) << c.name;
        EXPECT_EQ(first["part"].toInt(), c.list && c.records == 0 ? 0 : 3) << c.name;
    }
    // A template of two records is still one sign: the first, with a warning.
    const CliResult two = RunCli({"dump", WriteFile(dir, "two.tpl", one + one)});
    EXPECT_EQ(two.exitCode, 3);
    EXPECT_TRUE(Json(two).isObject());
    EXPECT_NE(two.err.find("holds 2 records where a template holds one"), std::string::npos)
        << two.err;
}

TEST(CliDump, UnusableFilesGiveClearMessages) {
    QTemporaryDir dir;
    const std::string record = RecordBytes(Fresh(1));
    // A row with exists false gets only a path and no file, so its bytes are unused. The row of
    // 6599 bytes is one short of a record, and EMPTY.TPL shows that the ending counts in capitals
    // too.
    struct Case {
        std::string name;
        std::vector<std::string> extra;
        std::string bytes;
        bool exists;
        std::string message;
    };
    const Case cases[] = {
        {"missing.tpl", {}, "", false, "no such file"},
        {"empty.tpl", {}, "", true, "the file is empty (0 bytes)"},
        {"EMPTY.TPL", {}, "", true, "the file is empty (0 bytes)"},
        {"none.plb", {"--index", "0"}, "", true, "holds 0 records; there is no record 0"},
        {"short.tpl", {}, record.substr(0, 6599), true, "6599 bytes, too short"},
        {"one.tpl", {"--index", "1"}, record, true, "holds 1 record; there is no record 1"},
        {"two.plb",
         {"--index", "7"},
         record + record,
         true,
         "holds 2 records; there is no record 7"},
        {"bad.tpl", {"--index", "x"}, record, true, "--index takes a whole number"},
    };
    for (const Case& c : cases) {
        const std::string path = c.exists
                                     ? WriteFile(dir, c.name, c.bytes)
                                     : dir.filePath(QString::fromStdString(c.name)).toStdString();
        std::vector<std::string> args = {"dump", path};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliResult r = RunCli(args);
        // The rows mix file errors with a bad option, so the status is only required not to be 0.
        EXPECT_NE(r.exitCode, 0) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
        // A failed dump prints no part of the JSON, so a script cannot take a fragment for a
        // result.
        EXPECT_TRUE(r.out.empty()) << c.name;
    }
    const CliResult r = RunCli({"dump", dir.path().toStdString()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("is a directory"), std::string::npos) << r.err;
}

// A batch may hold no signs, whatever its name unless it is a template's.
// A terabyte of records would take the better part of an hour to format: the dump ends with
// the first write that fails.
TEST(CliDump, AClosedPipeEndsTheDumpAtOnce) {
    QTemporaryDir dir;
    const std::string huge = WriteFile(dir, "huge.plb", "");
    // Growing an empty file this way makes a hole that reads as zeros and needs next to no disk
    // space. The shift is done in off_t because 1 << 40 does not fit an int.
    ASSERT_EQ(::truncate(huge.c_str(), off_t{1} << 40), 0);
    const CliResult r = RunCli({"dump", huge}, {.env = {}, .stdoutPath = {}, .closedStdout = true});
    // By default SIGPIPE kills a process that writes to a closed pipe. Status 1 and the message
    // show that the command outlives the signal and sees the failed write.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write to standard output: Broken pipe"), std::string::npos)
        << r.err;
}

TEST(CliDump, AnEmptyBatchIsAnEmptyList) {
    QTemporaryDir dir;
    for (const char* name : {"none.plb", "none"}) {
        const CliResult r = RunCli({"dump", WriteFile(dir, name, "")});
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err;
        // Compared as text, since a parsed document would not show a missing newline or stray
        // output.
        EXPECT_EQ(r.out, "[]\n") << name;
        EXPECT_EQ(r.err, "") << name;
    }
}

TEST(CliDump, TrailingBytesAreReportedAfterTheWholeRecords) {
    QTemporaryDir dir;
    const std::string record = RecordBytes(Fresh(1));
    // One byte more than two records: the two are dumped and the odd byte is only warned about.
    const std::string path = WriteFile(dir, "long.plb", record + record + "x");
    const CliResult r = RunCli({"dump", path});
    EXPECT_EQ(r.exitCode, 3) << "written, with a warning";
    EXPECT_EQ(Json(r).array().size(), 2);
    EXPECT_NE(r.err.find("the last 1 bytes are ignored"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace placardo::test
