// A sign record file as it comes from disk: loading, what dump does with it, and the draw
// area's paint onto a recording surface.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cstring>
#include <vector>

#include "batch/record_file.h"
#include "fuzz/device_bounds.h"
#include "fuzz/fuzz_entries.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/sign_fields.h"
#include "model/sign_json.h"
#include "model/sign_record.h"
#include "paint/sign_painter.h"
#include "symbols/symbol_context.h"

namespace placardo::fuzz {
namespace {

// The bytes of each record's room for full texts, as its fields lay it out.
std::vector<bool> RoomBytes(std::span<const uint8_t> bytes) {
    std::vector<bool> room(bytes.size());
    for (std::size_t base = 0; base + kSignRecordSize <= bytes.size(); base += kSignRecordSize)
        for (const TextRoom& r : TextRooms()) {
            const SignField& f = FieldNamed(r.field);
            for (int k = 0; k < f.count; ++k) {
                const std::size_t at = base + f.offset + f.stride * static_cast<std::size_t>(k);
                if (strnlen(reinterpret_cast<const char*>(bytes.data() + at), f.width) < r.from)
                    for (std::size_t b = r.from; b < f.width; ++b) room[at + b] = true;
            }
        }
    return room;
}

}  // namespace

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
    // after a text's terminator, which are zero or, in the room lines' full texts take, the full
    // texts that still belong to their lines; it reads back as the same record, and saving that
    // gives the same bytes again.
    const std::vector<bool> room = RoomBytes(bytes);
    for (std::size_t i = 0; i < file->records.size(); ++i) {
        const SignBytes again = SerializeSign(file->records[i]);
        const auto* read = bytes.data() + i * kSignRecordSize;
        for (std::size_t k = 0; k < kSignRecordSize; ++k)
            if (again[k] != read[k] && again[k] != 0 && !room[i * kSignRecordSize + k])
                return "record " + std::to_string(i) + " does not save back to its bytes";
        const Sign reread = DeserializeSign(again.data());
        if (RecordsJson({reread}, std::nullopt, FactoryPalette()) !=
            RecordsJson({file->records[i]}, std::nullopt, FactoryPalette()))
            return "record " + std::to_string(i) + " reads back as another record once saved";
        if (SerializeSign(reread) != again)
            return "record " + std::to_string(i) + " saves differently a second time";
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
