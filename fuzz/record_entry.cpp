// A sign record file as it comes from disk: loading, what dump does with it, and the draw
// area's paint onto a recording surface.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

#include "batch/record_file.h"
#include "fuzz/device_bounds.h"
#include "fuzz/fuzz_entries.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/sign_json.h"
#include "paint/sign_painter.h"
#include "symbols/symbol_context.h"

namespace placardo::fuzz {

std::string RunRecord(std::span<const uint8_t> bytes) {
    std::string error;
    const auto file = ParseRecordFile(bytes, "input", error);
    if (!file) {
        if (bytes.size() >= kSignRecordSize) return "a file of whole records was refused: " + error;
        return error.empty() ? "a short file was refused without a message" : "";
    }
    if (file->records.size() != bytes.size() / kSignRecordSize ||
        file->trailingBytes != bytes.size() % kSignRecordSize)
        return "records and trailing bytes do not add up to the file size";

    // Saving what was loaded gives the same bytes back, damage and all, but for the bytes
    // after a text's terminator, which are zero; and it reads back as the same record.
    for (std::size_t i = 0; i < file->records.size(); ++i) {
        const SignBytes again = SerializeSign(file->records[i]);
        const auto* read = bytes.data() + i * kSignRecordSize;
        for (std::size_t k = 0; k < kSignRecordSize; ++k)
            if (again[k] != read[k] && again[k] != 0)
                return "record " + std::to_string(i) + " does not save back to its bytes";
        if (RecordsJson({DeserializeSign(again.data())}, std::nullopt, FactoryPalette()) !=
            RecordsJson({file->records[i]}, std::nullopt, FactoryPalette()))
            return "record " + std::to_string(i) + " reads back as another record once saved";
    }

    const std::string json = RecordsJson(file->records, std::nullopt, FactoryPalette());
    QJsonParseError parsed{};
    QJsonDocument::fromJson(QByteArray::fromStdString(json), &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return "dump wrote invalid JSON (" + parsed.errorString().toStdString() + ")";

    // The draw area's paint at the start scale and at the largest render scale, each input from
    // a fresh symbol engine so that a finding replays alone.
    SymbolContext symbols;
    for (const Sign& sign : file->records) {
        for (const float globalScale : {1.0f, 16.0f}) {
            const int part = PartOf(sign);
            RecordingSurface surface;
            ColorRef textColor = kBlack;
            PaintSign(surface, {sign, FactoryPalette(), globalScale},
                      InchesToPixels(PartWidth(part), part, globalScale),
                      InchesToPixels(PartHeight(part), part, globalScale), false, textColor,
                      symbols);
            const std::string fault = DeviceFault(surface);
            if (!fault.empty()) return "the painter asked for " + fault;
        }
    }
    return "";
}

}  // namespace placardo::fuzz
