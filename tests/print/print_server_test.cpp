// Jobs through a real print server: this machine's cupsd with a cups-pdf queue as the default
// printer. What comes out of the queue is read back as a PDF.

#include "tests/print/print_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "print/settings_file.h"
#include "tests/print/batch_reader.h"
#include "tests/print/pdf_tools.h"
#include "tests/small_disk.h"

namespace placardo {
namespace {

using namespace test;

// A sign with one line of white text on blue. The tests look for the text in the PDF and for the
// blue at the middle of each insert, so changing either here changes what they must expect. `part`
// selects the sheet layout: part 0 puts four signs on a landscape sheet.
Sign Plate(int16_t part, const std::string& text) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    CopyText(s.background, "13 Regal Blue");
    s.numLines = 1;
    CopyText(s.lineText[0], text.c_str());
    CopyText(s.lineColor[0], "01 White");
    s.lineMargin[0] = 0.2f;
    s.lineBaseline[0] = 0.6f;
    s.lineSize[0] = 0.4f;
    return s;
}

// GoogleTest builds a new fixture for each test, so each one gets its own server with an empty job
// list. The exact numbers of PDFs and titles expected below depend on that.
class PrintServerJobs : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() also keeps the test body from running. The tools are looked for first,
        // so no server is started for a test that could not read its output.
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        if (const std::string why = server_.Start(); !why.empty())
            GTEST_SKIP() << "no print server: " << why;
    }
    PrintServer server_;
};

TEST_F(PrintServerJobs, TheQueueIsTheDefaultPrinterAndItsMarginsAreMeasured) {
    const auto printer = DefaultPrinter();
    ASSERT_TRUE(printer) << "no default printer";
    EXPECT_EQ(printer->printerName().toStdString(), kTestQueue);
    const PrintableArea area = MeasurePrinter(*printer);
    EXPECT_EQ(area.dpiX, 300) << "the queue's own resolution";
    // The queue prints the whole sheet: no margins.
    const Margins m = MeasuredMargins(area);
    EXPECT_NEAR(m.xGap, 0.0f, 0.01f);
    EXPECT_NEAR(m.yGap, 0.0f, 0.01f);
}

TEST_F(PrintServerJobs, ASignAndABatchComeOutOfTheQueueAsPdfPages) {
    std::string error;
    DefaultDevice opened = OpenDefaultPageDevice(error);
    ASSERT_TRUE(opened.device) << error;
    EXPECT_FALSE(opened.pdfInstead);
    PageDevice* single = opened.device.get();
    EXPECT_EQ(single->Destination(), kTestQueue);
    PrintOptions options;
    options.position = 1;
    // This job is handed over before the batch, and FinishedPdfs() sorts by job number, so it is
    // pdfs[0] and the batch is pdfs[1].
    const PrintOutcome one =
        PrintSingle(Plate(1, "Office 12"), FactoryPalette(), options, {}, *single);
    ASSERT_TRUE(one.ok) << one.error;

    std::vector<Sign> batch;
    batch.reserve(5);
    // Five signs at four to a sheet fill one page and put a single sign on the second, which the
    // colour checks below rely on.
    for (int k = 0; k < 5; ++k) batch.push_back(Plate(0, "Desk " + std::to_string(k)));
    auto device = OpenDefaultPageDevice(error).device;
    Sign lpSign = EmptySign();
    const PrintOutcome five =
        PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign, FactoryPalette(), {}, {}, *device);
    ASSERT_TRUE(five.ok) << five.error;

    const std::vector<std::string> pdfs = server_.FinishedPdfs();
    // An assertion rather than an expectation, because the lines below index both entries.
    ASSERT_EQ(pdfs.size(), 2u) << server_.ErrorLog();
    const PdfInfo door = PdfInfoOf(pdfs[0]);
    EXPECT_EQ(door.pages, 1);
    // In points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ(door.pageSize, QSizeF(612, 792)) << "letter";
    EXPECT_NE(PdfText(pdfs[0]).find("Office 12"), std::string::npos);

    // The landscape sheet comes out turned a quarter left onto letter paper, as a printer feeds
    // it: the sheet's point (x, y) lies at (y, 11 - x) on the page.
    const PdfInfo desks = PdfInfoOf(pdfs[1]);
    EXPECT_EQ(desks.pages, 2);
    EXPECT_EQ(desks.pageSize, QSizeF(612, 792));
    const QRgb blue = PaletteRgb("13 Regal Blue");
    // Gives the colour at the middle of place k. The factor 40 must match the resolution handed to
    // PdfPage() below: a sheet point (3, 2) lies at (2, 8) on the page, so pixel (80, 320) is
    // read. The mask drops the alpha byte.
    auto insertCentre = [](const QImage& page, int k) {
        const double x = partbase[0][k][0] + PartWidth(0) / 2,
                     y = partbase[0][k][1] + PartHeight(0) / 2;
        return page.pixel(static_cast<int>(y * 40), static_cast<int>((11.0 - x) * 40)) & 0xFFFFFF;
    };
    const QImage first = PdfPage(pdfs[1], 1, 40);
    const QImage second = PdfPage(pdfs[1], 2, 40);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(insertCentre(first, k), blue) << k;
    EXPECT_EQ(insertCentre(second, 0), blue);
    // The second place on the last sheet stays white, so the fifth sign was neither repeated nor
    // followed by leftovers of the first page.
    EXPECT_EQ(insertCentre(second, 1), 0xFFFFFFu);
    const std::string text = PdfText(pdfs[1]);
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(text.find("Desk " + std::to_string(k)), std::string::npos) << text;

    // FinishedPdfs() has already waited for the active jobs to end; asked earlier, this list could
    // still be short.
    EXPECT_EQ(server_.CompletedJobTitles(),
              (std::vector<std::string>{"Placardo Print", "Placardo Print"}));
    // The filters are told the sheet's orientation.
    EXPECT_EQ(server_.CompletedJobAttribute("orientation-requested"),
              (std::vector<std::string>{"portrait", "landscape"}));
    // No job carries an attribute of this name, and each such job still gives an empty entry,
    // hence two of them rather than an empty list.
    EXPECT_EQ(server_.CompletedJobAttribute("landscape"), (std::vector<std::string>{"", ""}));
}

TEST_F(PrintServerJobs, ABatchThatFailsToReadMidwayHandsNothingToTheServer) {
    QTemporaryDir dir;
    std::vector<Sign> batch;
    batch.reserve(12);
    for (int k = 0; k < 12; ++k) batch.push_back(Plate(0, "Desk " + std::to_string(k)));
    // The error names sign 6, counted from 1, so five signs were read before it. That is more than
    // the four of one sheet, so the failure falls on the second sheet and not before any page is
    // complete.
    ShrinkingBatch shrinking(dir.filePath("big.plb").toStdString(), batch, 5);
    std::string error;
    auto device = OpenDefaultPageDevice(error).device;
    ASSERT_TRUE(device) << error;
    Sign lpSign = EmptySign();
    const PrintOutcome out = PrintBatch(shrinking.read, std::ssize(batch), lpSign, FactoryPalette(),
                                        {}, {}, *device, shrinking.monitor);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("sign 6 of the batch"), std::string::npos) << out.error;
    EXPECT_TRUE(server_.FinishedPdfs().empty());
    // CUPS counts cancelled and aborted jobs among the completed ones too, so this also rules out
    // a job that reached the server and left no PDF.
    EXPECT_TRUE(server_.CompletedJobTitles().empty());
}

TEST_F(PrintServerJobs, AJobTheServerRefusesIsReportedAsFailed) {
    // The queue exists and can be opened, since only its "Accepting No" sets it apart. The refusal
    // therefore comes when the job is handed over, and PrintSingle() has to report it.
    const auto closed = NamedPrinter(kClosedQueue);
    ASSERT_TRUE(closed);
    auto device = OpenPrinterDevice(*closed);
    const PrintOutcome out = PrintSingle(Plate(1, "never"), FactoryPalette(), {}, {}, *device);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("the print server refused the job"), std::string::npos) << out.error;
}

// The spool file on a full disk: the document cut short goes nowhere, and no spool is left.
TEST_F(PrintServerJobs, ADocumentThatDoesNotFitTheSpoolDiskIsNotHandedOver) {
    SmallDisk disk(256);
    PLACARDO_NEED_DISK(disk);
    disk.Fill(16L * 1024);
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Set only now, after SetUp() has started the server, so cupsd keeps its own TempDir and just
    // this process's temporary files go to the small disk. It must come before the device is
    // opened and used.
    qputenv("TMPDIR", QByteArray::fromStdString(disk.path("")));
    std::vector<Sign> batch;
    batch.reserve(90);
    // At four to a sheet, 90 signs make 23 pages, the last with two signs.
    for (int k = 0; k < 90; ++k) batch.push_back(Plate(0, "Desk " + std::to_string(k)));
    std::string error;
    auto device = OpenDefaultPageDevice(error).device;
    ASSERT_TRUE(device) << error;
    Sign lpSign = EmptySign();
    const PrintOutcome out =
        PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign, FactoryPalette(), {}, {}, *device);
    // Destroyed before the folder is listed below, so the list shows what remains once the device
    // is gone.
    device.reset();
    qputenv("TMPDIR", tmpdir);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("could not be written whole into '" + disk.path("")),
              std::string::npos)
        << out.error;
    // "filler" is what Fill() put there. Hidden entries are listed as well, so a spool file whose
    // name begins with a dot would be noticed.
    EXPECT_EQ(QDir(QString::fromStdString(disk.path("")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"filler"});
    EXPECT_TRUE(server_.CompletedJobTitles().empty());
}

}  // namespace
}  // namespace placardo
