#pragma once
// Where a print job's sheets go: a printer, a PDF file, or a recording in tests. One page per
// sheet; nothing reaches the printer or the file before End succeeds.

#include <string>

#include "platform/surface.h"
#include "print/sheet.h"

namespace placardo {

class PageDevice {
public:
    virtual ~PageDevice() = default;

    // Sets the page up, opens the document "Placardo Print" and its first page. The surface
    // reports the resolution and printable area of the device; it is valid until End or Abort.
    virtual bool Begin(const PageSetup& setup, std::string& error) = 0;
    virtual Surface& surface() = 0;
    // Ends the page and starts the next sheet, set up as `setup` says (a sheet of another part
    // may be turned or sized otherwise).
    virtual bool NewPage(const PageSetup& setup, std::string& error) = 0;
    // Ends the last page and hands the document over; false when it could not be delivered.
    virtual bool End(std::string& error) = 0;
    // Abandons the document: nothing is delivered.
    virtual void Abort() = 0;
    // Where the pages went, for the user: the printer's name or the file's path.
    virtual std::string Destination() const = 0;
};

}  // namespace placardo
