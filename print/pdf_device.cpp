#include "print/pdf_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/home_directory.h"
#include "platform/painter_surface.h"
#include "print/blocked_output.h"

namespace placardo {
namespace {

constexpr int kMaxNumberedNames = 9999;

class PdfDevice final : public PageDevice {
public:
    explicit PdfDevice(std::string path) : path_(std::move(path)) {}

    bool Begin(const PageSetup& setup, std::string& error) override {
        setup_ = setup;
        file_.emplace(path_, error);
        if (!file_->device()) return false;
        output_.emplace(*file_->device());
        writer_.emplace(&*output_);
        writer_->setResolution(kPdfDpi);
        writer_->setTitle(QString::fromLatin1(kDocumentName));
        writer_->setCreator(QStringLiteral("Placardo"));
        writer_->setPageLayout(PdfPageLayout(setup));
        if (!painter_.begin(&*writer_)) return Abandon("Qt cannot paint into a PDF", error);
        surface_.emplace(painter_);
        return true;
    }

    Surface& surface() override { return *surface_; }

    // A sheet the file has refused ends the job there: the rest would be made for nothing.
    bool NewPage(const PageSetup& setup, std::string& error) override {
        const bool turned = setup.landscape != setup_.landscape || setup.size != setup_.size;
        setup_ = setup;
        if (turned) writer_->setPageLayout(PdfPageLayout(setup));
        if (file_->failure() == 0 && writer_->newPage()) {
            // The surface knows the page's printable area from when it was made.
            if (turned) surface_.emplace(painter_);
            return true;
        }
        return Abandon("Qt cannot start another page", error);
    }

    bool End(std::string& error) override {
        surface_.reset();
        const bool ended = painter_.end();
        output_->Flush();
        if (!ended) return Abandon("Qt could not finish the PDF", error);
        CloseDocument();
        const bool committed = file_->Commit(error);
        file_.reset();
        return committed;
    }

    void Abort() override {
        CloseDocument();
        file_.reset();
    }

    std::string Destination() const override { return path_; }

private:
    // Qt writes the document's tail while the painter ends, into the output and through it into
    // the file: the painter, the writer and the output go first, the file only after them.
    void CloseDocument() {
        surface_.reset();
        if (painter_.isActive()) painter_.end();
        writer_.reset();
        output_.reset();
    }

    // A failure at any step gives the file up then and there; a later Abort finds nothing left.
    bool Abandon(const std::string& why, std::string& error) {
        CloseDocument();
        const bool abandoned = file_->Abandon(why, error);
        file_.reset();
        return abandoned;
    }

    std::string path_;
    std::optional<AtomicFile> file_;
    std::optional<BlockedOutput> output_;
    std::optional<QPdfWriter> writer_;
    QPainter painter_;
    std::optional<PainterSurface> surface_;
    PageSetup setup_;  // of the page being made
};

}  // namespace

std::unique_ptr<PageDevice> OpenPdfDevice(const std::string& path) {
    return std::make_unique<PdfDevice>(path);
}

// Any size but Legal becomes Letter. Zero margins keep the origin at the paper's corner.
QPageLayout PdfPageLayout(const PageSetup& setup) {
    return QPageLayout(
        QPageSize(setup.size == PaperSize::Legal ? QPageSize::Legal : QPageSize::Letter),
        setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QString NewDocumentsPdfPath() {
    const QString folder = DocumentsDirectory();
    // mkpath also succeeds when the folder is already there.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QDir dir(folder);
    // With the plain name and number 2 taken, the answer is number 3. When all the names are taken
    // the result is empty, as for a folder that cannot be made.
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString name = n == 1 ? QStringLiteral("Placardo Print.pdf")
                                    : QStringLiteral("Placardo Print %1.pdf").arg(n);
        if (!QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    }
    return {};
}

}  // namespace placardo
