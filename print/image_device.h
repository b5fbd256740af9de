#pragma once
// Sheets as images of the whole paper, as a printer with the given unprintable margins prints
// them: the device's origin is the printable area's corner, `margins` in from the paper's. The
// job draws in the PDF sheets' units, so positions, bleed and crop marks are what they print
// there, whatever the images' own resolution; below it, edges are smoothed as a scaled-down
// picture of the sheet would show them.

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

#include "platform/painter_surface.h"
#include "print/page_device.h"
#include "print/pdf_device.h"
#include "print/settings_file.h"

namespace placardo {

class ImageDevice final : public PageDevice {
public:
    explicit ImageDevice(const Margins& margins, double dpi = kPdfDpi)
        : margins_(margins), dpi_(dpi) {}

    bool Begin(const PageSetup& setup, std::string& error) override;
    Surface& surface() override { return *surface_; }
    bool NewPage(const PageSetup& setup, std::string& error) override;
    bool End(std::string& error) override;
    void Abort() override;
    std::string Destination() const override { return "an image"; }

    // The finished pages, white paper where nothing was drawn.
    std::vector<QImage>& pages() { return pages_; }

private:
    bool StartPage(std::string& error);
    void EndPage();

    Margins margins_;
    double dpi_;
    PageSetup setup_;
    QImage page_;
    QPainter painter_;
    std::optional<PainterSurface> surface_;
    std::vector<QImage> pages_;
};

// The paper of a page set-up in inches, as the page is turned.
QSizeF PaperInches(const PageSetup& setup);

}  // namespace placardo
