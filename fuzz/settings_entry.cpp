// A settings file "Placardo.ini" of any bytes: the margins a print job reads from it, the unit
// the main window reads, and the first start that adds the margins when they are missing.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "fuzz/fuzz_entries.h"
#include "platform/profile.h"
#include "print/settings_file.h"

namespace placardo::fuzz {

std::string RunSettings(std::span<const uint8_t> bytes) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Placardo.ini"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "";
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    const Margins read = ReadMargins(file);
    if (!std::isfinite(read.xGap) || !std::isfinite(read.yGap))
        return "a margin read as no finite number";
    if (Profile::Read(file).Get("View", "IsInch", "1", 2).size() > 1)
        return "IsInch longer than its buffer";

    const bool setUp = IsPageSetUp(Profile::Read(file));
    std::string error;
    const PrintableArea printer{300, 300, 2400, 3150};
    if (!InitPageSetUp(file, printer, error)) return "";  // too large to be rewritten: left alone
    if (!IsPageSetUp(Profile::Read(file)))
        return "still not set up after the first start wrote the margins";
    const Margins after = ReadMargins(file);
    if (setUp && (after.xGap != read.xGap || after.yGap != read.yGap))
        return "the first start changed margins that were already there";
    if (!setUp && (after.xGap != 0.25f || after.yGap != 0.25f))
        return "the measured margins did not read back";
    return "";
}

}  // namespace placardo::fuzz
