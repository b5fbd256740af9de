#include "print/printer_device.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cerrno>
#include <cstring>

#include "platform/painter_surface.h"
#include "platform/quoted.h"
#include "platform/temporaries.h"
#include "print/pdf_device.h"

namespace placardo {
namespace {

// The resolution the print server sets the printer to unless told otherwise; Qt's own choice
// is a fixed 1200 dpi, whatever the printer.
int DefaultResolution(const std::string& printer) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!dest) return kFallbackDpi;
    int dpi = kFallbackDpi;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        ipp_attribute_t* attr =
            cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution");
        int y = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int x = attr ? ippGetResolution(attr, 0, &y, &units) : 0;
        if (x > 0 && units == IPP_RES_PER_INCH) dpi = x;
        // x is positive here, so adding a half rounds to the nearest.
        if (x > 0 && units == IPP_RES_PER_CM)
            dpi = static_cast<int>(x * 2.54 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return dpi;
}

void Configure(QPrinter& printer, const PageSetup& setup) {
    printer.setDocName(QString::fromLatin1(kDocumentName));
    // Without full-page mode the painter's origin is the corner of the printable area, which is
    // where the placement offsets are counted from.
    printer.setFullPage(false);
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageSize(
        QPageSize(setup.size == PaperSize::Legal ? QPageSize::Legal : QPageSize::Letter));
    printer.setPaperSource(setup.source == PaperSource::AutomaticBin ? QPrinter::Auto
                                                                     : QPrinter::Manual);
    // Qt starts from margins of its own; the printable area is what the printer cannot reach.
    const QPageLayout layout = printer.pageLayout();
    // The margins come after size and orientation because the smallest ones allowed depend on
    // both.
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

// The file Qt writes the document into, in the temporary folder: one of the process's
// temporaries, so that a terminating signal removes it as well. Not a ".pdf" name: that would
// turn the printer into a plain PDF writer.
class SpoolFile {
public:
    SpoolFile() {
        const std::string dir = QFile::encodeName(QDir::tempPath()).toStdString();
        const int fd = CreateTemporary(dir + "/placardo-job.spool", path_, slot_);
        if (fd >= 0) {
            ::close(fd);
        } else {
            why_ = std::strerror(errno);
            path_ = dir;
        }
    }
    ~SpoolFile() {
        if (why_.empty()) ::unlink(path_.c_str());
        DropTemporary(slot_);
    }
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    const std::string& path() const { return path_; }
    const std::string& why() const { return why_; }  // when it could not be made

private:
    std::string path_;
    std::string why_;
    int slot_ = -1;
};

// Qt lays the document out for the printer and writes it into a spool file; the job goes to the
// server only at End, so that its answer can be heard.
class PrinterDevice final : public PageDevice {
public:
    // The queue name is kept because the CUPS calls and the messages need it as a plain string;
    // the resolution has to be set before painting begins.
    explicit PrinterDevice(const QPrinterInfo& info)
        : printer_(info, QPrinter::HighResolution), name_(info.printerName().toStdString()) {
        printer_.setResolution(DefaultResolution(name_));
    }

    bool Begin(const PageSetup& setup, std::string& error) override {
        setup_ = page_ = setup;
        if (!spool_.why().empty()) {
            error = "cannot make a spool file for the printer " + Quoted(name_) + " in " +
                    Quoted(spool_.path()) + ": " + spool_.why();
            return false;
        }
        Configure(printer_, setup);
        printer_.setOutputFileName(QFile::decodeName(spool_.path().c_str()));
        if (!painter_.begin(&printer_)) {
            error = "the printer " + Quoted(name_) + " cannot start a page";
            return false;
        }
        surface_.emplace(painter_);
        return true;
    }

    // Valid only between a successful Begin and the End or Abort that follows, as the optional is
    // empty at other times.
    Surface& surface() override { return *surface_; }

    bool NewPage(const PageSetup& setup, std::string& error) override {
        const bool turned = setup.landscape != page_.landscape || setup.size != page_.size;
        if (turned) {
            mixedOrientation_ = mixedOrientation_ || setup.landscape != setup_.landscape;
            mixedSize_ = mixedSize_ || setup.size != setup_.size;
            printer_.setPageOrientation(setup.landscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
            printer_.setPageSize(
                QPageSize(setup.size == PaperSize::Legal ? QPageSize::Legal : QPageSize::Letter));
        }
        page_ = setup;
        if (printer_.newPage()) {
            // The surface knows the page's printable area from when it was made.
            if (turned) surface_.emplace(painter_);
            return true;
        }
        error = "the printer " + Quoted(name_) + " cannot start another page";
        return false;
    }

    bool End(std::string& error) override {
        surface_.reset();
        if (!painter_.end()) {
            error = "the printer " + Quoted(name_) + " could not finish the document";
            return false;
        }
        if (!SpoolIsWhole()) {
            error = "the document for the printer " + Quoted(name_) +
                    " could not be written whole into " + Quoted(spool_.path()) +
                    " (is its disk full?)";
            return false;
        }
        return Submit(error);
    }

    // Nothing is submitted on this path, and the spool file goes with its temporary folder when
    // the device is destroyed. The check lets Abort follow a Begin that failed before the painter
    // was active.
    void Abort() override {
        surface_.reset();
        if (painter_.isActive()) painter_.end();
    }

    std::string Destination() const override { return name_; }

private:
    // Qt's printer does not say when its spool file refused a write; a document cut short, as on
    // a full disk, lacks the end of file mark its last write puts there.
    bool SpoolIsWhole() const {
        QFile file(printer_.outputFileName());
        constexpr qint64 kTail = 64;
        if (!file.open(QIODevice::ReadOnly) || file.size() < kTail ||
            !file.seek(file.size() - kTail))
            return false;
        return file.read(kTail).contains("%%EOF");
    }

    bool Submit(std::string& error) {
        // The standard media names, which every queue maps to its own paper sizes.
        const char* media =
            setup_.size == PaperSize::Legal ? "na_legal_8.5x14in" : "na_letter_8.5x11in";
        // A job of sheets of several parts has pages of their own sizes and orientations, which
        // one option for the whole job would override.
        cups_option_t* options = nullptr;
        int count = mixedSize_ ? 0 : cupsAddOption("media", media, 0, &options);
        count = cupsAddOption("sides", "one-sided", count, &options);
        count = cupsAddOption("media-source",
                              setup_.source == PaperSource::AutomaticBin ? "auto" : "manual", count,
                              &options);
        // IPP's enum: 3 portrait, 4 landscape. A bare "landscape" option reads as false.
        if (!mixedOrientation_)
            count = cupsAddOption("orientation-requested", setup_.landscape ? "4" : "3", count,
                                  &options);
        const int job =
            cupsPrintFile(name_.c_str(), spool_.path().c_str(), kDocumentName, count, options);
        cupsFreeOptions(count, options);
        if (job > 0) return true;
        error =
            "the print server refused the job for " + Quoted(name_) + ": " + cupsLastErrorString();
        return false;
    }

    QPrinter printer_;
    std::string name_;
    PageSetup setup_;  // of the first sheet
    PageSetup page_;   // of the page being made
    bool mixedOrientation_ = false;
    bool mixedSize_ = false;
    SpoolFile spool_;
    QPainter painter_;
    std::optional<PainterSurface> surface_;
};

}  // namespace

std::optional<QPrinterInfo> DefaultPrinter() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    return info;
}

std::optional<QPrinterInfo> NamedPrinter(const std::string& name) {
    QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull()) return std::nullopt;
    return info;
}

std::string PrintServerProblem() {
    constexpr int kConnectMilliseconds = 5000;
    const std::string server = cupsServer();
    // A blocking connection with a limit of five seconds, so a dead server cannot hold the caller
    // for long. It only proves that the server can be reached and is closed at once.
    http_t* http = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMilliseconds, nullptr);
    if (http) {
        httpClose(http);
        return "";
    }
    // A local socket is named by its path, a host with its port.
    return "cannot reach the print server at " +
           Quoted(server.starts_with('/') ? server : server + ":" + std::to_string(ippPort()));
}

std::unique_ptr<PageDevice> OpenPrinterDevice(const QPrinterInfo& printer) {
    return std::make_unique<PrinterDevice>(printer);
}

// No painting takes place; the area follows from the page layout alone. At 300 dpi, letter paper
// with margins of 0.25 in gives 2400 x 3150 pixels.
PrintableArea MeasurePrinter(const QPrinterInfo& info) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(DefaultResolution(info.printerName().toStdString()));
    Configure(printer, PageSetup{PaperSize::Letter, false, PaperSource::AutomaticBin});
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    return {printer.resolution(), printer.resolution(), area.width(), area.height()};
}

DefaultDevice OpenDefaultPageDevice(std::string& error) {
    if (const auto printer = DefaultPrinter()) return {OpenPrinterDevice(*printer), false};
    const QString path = NewDocumentsPdfPath();
    if (path.isEmpty()) {
        // The message is set only here, where the returned device is null; falling back to a PDF
        // file leaves it untouched and is told by the flag.
        error = "There is no printer, and no PDF file can be made in the documents folder.";
        return {};
    }
    return {OpenPdfDevice(QFile::encodeName(path).toStdString()), true};
}

}  // namespace placardo
