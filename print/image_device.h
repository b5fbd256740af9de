#pragma once
// Sheets as images of the whole paper, as a printer with the given unprintable margins prints
// them: the device's origin is the printable area's corner, `margins` in from the paper's. The
// resolution is the PDF sheets', so bleed and crop marks come out as long as they print there.

#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

#include "platform/painter_surface.h"
#include "print/page_device.h"
#include "print/settings_file.h"

namespace placardo {

class ImageDevice final : public PageDevice {
public:
    explicit ImageDevice(const Margins& margins) : margins_(margins) {}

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
    PageSetup setup_;
    QImage page_;
    QPainter painter_;
    std::optional<PainterSurface> surface_;
    std::vector<QImage> pages_;
};

// The paper of a page set-up in inches, as the page is turned.
QSizeF PaperInches(const PageSetup& setup);

}  // namespace placardo
