#include "print/pdf_device.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

#include "platform/painter_surface.h"

namespace placardo {
namespace {

constexpr int kMaxNumberedNames = 9999;

QPageSize PageSizeOf(PaperSize size) {
    return QPageSize(size == PaperSize::Legal ? QPageSize::Legal : QPageSize::Letter);
}

class PdfDevice final : public PageDevice {
  public:
    explicit PdfDevice(const QString& path) : file_(path) {}

    bool Begin(const PageSetup& setup, std::string& error) override {
        if (!file_.open(QIODevice::WriteOnly)) return Fail(error);
        writer_.emplace(&file_);
        writer_->setResolution(kPdfDpi);
        writer_->setTitle(QString::fromLatin1(kDocumentName));
        writer_->setCreator(QStringLiteral("Placardo"));
        writer_->setPageLayout(QPageLayout(
            PageSizeOf(setup.size),
            setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        if (!painter_.begin(&*writer_)) return Fail(error);
        surface_.emplace(painter_);
        return true;
    }

    Surface& surface() override { return *surface_; }

    bool NewPage(std::string& error) override { return writer_->newPage() || Fail(error); }

    bool End(std::string& error) override {
        surface_.reset();
        const bool painted = painter_.end();
        if (!painted || !file_.commit()) return Fail(error);
        return true;
    }

    void Abort() override {
        surface_.reset();
        if (painter_.isActive()) painter_.end();
        file_.cancelWriting();
    }

    std::string Destination() const override { return file_.fileName().toStdString(); }

  private:
    bool Fail(std::string& error) {
        error = "cannot write the PDF file '" + file_.fileName().toStdString() + "'";
        if (!file_.errorString().isEmpty()) error += ": " + file_.errorString().toStdString();
        return false;
    }

    QSaveFile file_;
    std::optional<QPdfWriter> writer_;
    QPainter painter_;
    std::optional<PainterSurface> surface_;
};

}  // namespace

std::unique_ptr<PageDevice> OpenPdfDevice(const QString& path) {
    return std::make_unique<PdfDevice>(path);
}

QString NewDocumentsPdfPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QDir dir(folder);
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString name = n == 1 ? QStringLiteral("Placardo Print.pdf")
                                    : QStringLiteral("Placardo Print %1.pdf").arg(n);
        if (!QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    }
    return {};
}

}  // namespace placardo
