#pragma once
// Sheets on a printer of the system's print server (CUPS), through Qt Print Support: the page is
// laid out with the printer's own resolution and printable area, and the finished document is
// handed to the server, which may refuse it: that is reported, not passed over.

#include <QPrinterInfo>
#include <memory>
#include <optional>
#include <string>

#include "print/page_device.h"
#include "print/settings_file.h"

namespace placardo {

// The system's default printer, or nullopt when there is none.
std::optional<QPrinterInfo> DefaultPrinter();
// The printer of that name, or nullopt.
std::optional<QPrinterInfo> NamedPrinter(const std::string& name);
// Why the print server cannot be reached ("cannot reach the print server at ..."), or "" when
// it answers: a printer it does not name is then unknown, not merely out of reach.
std::string PrintServerProblem();

std::unique_ptr<PageDevice> OpenPrinterDevice(const QPrinterInfo& printer);

// The printer's resolution and printable area on letter paper in portrait.
PrintableArea MeasurePrinter(const QPrinterInfo& printer);

struct DefaultDevice {
    std::unique_ptr<PageDevice> device;  // null, with a message, when neither can be had
    bool pdfInstead = false;             // there is no printer: the sheets go into a PDF file
};

// The default printer, or when the system has none a new PDF file in the user's documents
// folder.
DefaultDevice OpenDefaultPageDevice(std::string& error);

}  // namespace placardo
