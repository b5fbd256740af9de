/*
 * Draws the pages of a job into images of the whole paper and collects them. Begin and NewPage
 * both go through StartPage, which makes a white image and sets up the painter so that the job can
 * draw in PDF units from the corner of the printable area. EndPage moves the finished image into
 * the list, so the pages are complete only after End.
 */
#include "print/image_device.h"

#include <cmath>

namespace placardo {

QSizeF PaperInches(const PageSetup& setup) {
    return PdfPageLayout(setup).fullRect(QPageLayout::Inch).size();
}

bool ImageDevice::Begin(const PageSetup& setup, std::string& error) {
    setup_ = setup;
    return StartPage(error);
}

bool ImageDevice::StartPage(std::string& error) {
    const QSizeF paper = PaperInches(setup_);
    page_ = QImage(static_cast<int>(std::lround(paper.width() * dpi_)),
                   static_cast<int>(std::lround(paper.height() * dpi_)), QImage::Format_RGB32);
    if (page_.isNull()) {
        error = "there is not enough memory for the image of a sheet";
        return false;
    }
    page_.fill(Qt::white);
    if (!painter_.begin(&page_)) {
        error = "Qt cannot paint on the image of a sheet";
        return false;
    }
    const double left = margins_.xGap * kPdfDpi;
    const double top = margins_.yGap * kPdfDpi;
    // The scale comes first, so the shift after it is counted in PDF units. In the other order the
    // margins would be taken as image pixels and be wrong at any other resolution.
    painter_.scale(dpi_ / kPdfDpi, dpi_ / kPdfDpi);
    painter_.translate(left, top);
    const double width = std::round(paper.width() * kPdfDpi);
    const double height = std::round(paper.height() * kPdfDpi);
    // The printable area is the paper less the margin on both sides, taking the right margin equal
    // to the left and the bottom equal to the top.
    const DeviceCaps caps{kPdfDpi, kPdfDpi, static_cast<int>(width - 2 * left),
                          static_cast<int>(height - 2 * top)};
    surface_.emplace(painter_, caps);
    if (dpi_ < kPdfDpi) painter_.setRenderHint(QPainter::Antialiasing, true);
    return true;
}

void ImageDevice::EndPage() {
    // The order matters: the surface draws through the painter, and the painter must let go of the
    // image before it is moved away.
    surface_.reset();
    painter_.end();
    pages_.push_back(std::move(page_));
    page_ = QImage();
}

bool ImageDevice::NewPage(const PageSetup& setup, std::string& error) {
    EndPage();
    setup_ = setup;
    return StartPage(error);
}

bool ImageDevice::End(std::string&) {
    EndPage();
    return true;
}

void ImageDevice::Abort() {
    surface_.reset();
    // The painter is not active when a page could not be started, so it is ended only if it is.
    // The pages finished earlier are dropped too.
    if (painter_.isActive()) painter_.end();
    pages_.clear();
}

}  // namespace placardo
