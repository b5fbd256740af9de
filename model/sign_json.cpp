/*
 * Writes sign records as JSON by walking the field table, so names and order in the output are
 * those of the table. WriteSignJson sends plain fields to WriteField and runs of grouped fields to
 * WriteGroup, both of which end in WriteValue, then adds the warnings. WriteRecordsJson fetches
 * one record at a time and hands its text to the sink before the next, and RecordsJson collects
 * those pieces into one string.
 */
#include "model/sign_json.h"

#include <cstring>
#include <span>

#include "model/line_text.h"
#include "model/sign_check.h"
#include "model/sign_fields.h"
#include "model/text_codec.h"

namespace placardo {
namespace {

// The casts rely on the row's type matching the member that at() points to. The lineText field is
// recognised by its address, not its name.
void WriteValue(JsonWriter& json, const SignField& f, const Sign& sign, int i) {
    const void* p = FieldAt(f, sign, i);
    switch (f.type) {
        case FieldType::Int16:
            json.Int(*static_cast<const int16_t*>(p));
            break;
        case FieldType::Float:
            json.Float(*static_cast<const float*>(p));
            break;
        case FieldType::Text:
            // A line's text as it is drawn; its stand-in is what earlier versions show.
            json.String(p == sign.lineText[i]
                            ? LineText(sign, i)
                            : Utf8FromWindows1252(FieldText(static_cast<const char*>(p), f.width)));
            break;
    }
}

void WriteField(JsonWriter& json, const SignField& f, const Sign& sign) {
    json.Key(f.name);
    // A count of 1 gives a bare value instead of an array. Arrays are written at full length, so
    // numLines = 2 still gives 30 margins.
    if (f.count == 1) return WriteValue(json, f, sign, 0);
    json.BeginArray(f.type != FieldType::Text);
    for (int i = 0; i < f.count; ++i) WriteValue(json, f, sign, i);
    json.EndArray();
}

// The fields of one group, as an array of objects with one member per field.
void WriteGroup(JsonWriter& json, std::span<const SignField> group, const Sign& sign) {
    json.Key(group.front().group);
    json.BeginArray();
    // Turns the table round: the rows are fields, but the output has one object per entry, so the
    // entry is the outer loop. The first row's count serves for the whole group.
    for (int i = 0; i < group.front().count; ++i) {
        json.BeginObject(true);
        for (const SignField& f : group) {
            json.Key(f.name);
            WriteValue(json, f, sign, i);
        }
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void WriteSignJson(JsonWriter& json, const Sign& sign, long index, const Palette& palette) {
    json.BeginObject();
    json.Key("index");
    json.Int(index);
    const std::span<const SignField> fields = SignFields();
    for (std::size_t k = 0; k < fields.size();) {
        if (!fields[k].group) {
            WriteField(json, fields[k++], sign);
            continue;
        }
        // Finds the end of the run with the same group name. For the rules, k is 4 and end stops
        // at 9, so five fields go to WriteGroup and the walk goes on at lineMargin. The names are
        // compared as text because equal literals may have different addresses.
        std::size_t end = k;
        while (end < fields.size() && fields[end].group &&
               std::strcmp(fields[end].group, fields[k].group) == 0)
            ++end;
        WriteGroup(json, fields.subspan(k, end - k), sign);
        k = end;
    }
    json.Key("warnings");
    json.BeginArray();
    for (const std::string& w : SignWarnings(sign, palette)) json.String(w);
    json.EndArray();
    json.EndObject();
}

// On false the sink may already hold part of the output, such as an opened array and the records
// before the failed one, so the caller must discard it. A given index is passed to record without
// being compared with count.
bool WriteRecordsJson(std::size_t count, std::optional<long> index, const Palette& palette,
                      const std::function<std::optional<Sign>(std::size_t)>& record,
                      const std::function<void(std::string_view)>& sink) {
    JsonWriter json;
    const auto one = [&](std::size_t i) {
        const std::optional<Sign> sign = record(i);
        if (!sign) return false;
        WriteSignJson(json, *sign, static_cast<long>(i), palette);
        sink(json.Take());
        return true;
    };
    if (index) {
        if (!one(static_cast<std::size_t>(*index))) return false;
    } else {
        json.BeginArray();
        for (std::size_t i = 0; i < count; ++i)
            if (!one(i)) return false;
        json.EndArray();
    }
    sink(json.Take() + "\n");
    return true;
}

// The index must be within records, since the lookup does not check it. With that kept, each
// lookup yields a sign, so the result of WriteRecordsJson needs no test.
std::string RecordsJson(const std::vector<Sign>& records, std::optional<long> index,
                        const Palette& palette) {
    std::string out;
    WriteRecordsJson(
        records.size(), index, palette,
        [&](std::size_t i) { return std::optional<Sign>(records[i]); },
        [&](std::string_view text) { out += text; });
    return out;
}

}  // namespace placardo
