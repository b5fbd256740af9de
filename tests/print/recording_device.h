/*
 * Stands in for a printer in tests: the printing code calls Begin(), draws on surface(), asks for
 * further pages and finishes with End() or Abort(), while each page is kept as a recording. The
 * test then reads the pages, their setups and the flags telling which calls were made. surface()
 * needs a Begin() that succeeded, since that adds the first page.
 */
#pragma once
// A page device that keeps each page as a recording, for exact device coordinates in tests.

#include <memory>
#include <vector>

#include "platform/recording_surface.h"
#include "print/page_device.h"

namespace placardo::test {

class RecordingDevice final : public PageDevice {
public:
    // By default 2550 x 3300 dots at 300 to the inch, which is 8.5 x 11 inches.
    explicit RecordingDevice(const DeviceCaps& caps = {300, 300, 2550, 3300}) : caps_(caps) {}

    bool Begin(const PageSetup& setup, std::string& error) override {
        setup_ = setup;
        setups = {setup};
        began = true;
        // A refused start leaves `began` set but adds no page.
        if (failBegin) error = "device refused";
        if (failBegin) return false;
        pages.push_back(std::make_unique<RecordingSurface>(caps_, keepsCurves));
        return true;
    }
    Surface& surface() override { return *pages.back(); }
    bool NewPage(const PageSetup& setup, std::string&) override {
        setups.push_back(setup);
        pages.push_back(std::make_unique<RecordingSurface>(caps_, keepsCurves));
        return true;
    }
    bool End(std::string& error) override {
        ended = true;
        if (failEnd) error = "server refused the job";
        return !failEnd;
    }
    void Abort() override { aborted = true; }
    std::string Destination() const override { return "recording"; }

    const PageSetup& setup() const { return setup_; }
    RecordingSurface& page(std::size_t i) { return *pages.at(i); }

    std::vector<std::unique_ptr<RecordingSurface>> pages;
    std::vector<PageSetup> setups;  // of each page
    bool began = false;
    bool ended = false;
    bool aborted = false;
    bool failBegin = false;
    bool failEnd = false;
    // Read as each page is made, so it has to be set before Begin() to hold for the first one.
    bool keepsCurves = false;  // as a printer's pages, rather than a raster's

private:
    DeviceCaps caps_;
    PageSetup setup_;
};

}  // namespace placardo::test
