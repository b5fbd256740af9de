#pragma once
// Sheets as pages of a PDF file at 300 dots per inch, the page's corner as the origin: text stays
// text with its fonts embedded, symbols and rules stay vectors. The file is written beside its
// place and renamed over it at End, so an abandoned or failed job leaves any previous file whole.

#include <QPageLayout>
#include <QString>
#include <memory>
#include <string>

#include "print/page_device.h"

namespace placardo {

inline constexpr int kPdfDpi = 300;

// path is bytes, passed to the system as they are.
std::unique_ptr<PageDevice> OpenPdfDevice(const std::string& path);

// The page of a PDF sheet: the paper size and orientation of the setup, no margins.
QPageLayout PdfPageLayout(const PageSetup& setup);

// A name not yet taken in the user's documents folder ("Placardo Print.pdf", "Placardo Print
// 2.pdf", ...), the folder created when missing; empty when it cannot be.
QString NewDocumentsPdfPath();

}  // namespace placardo
