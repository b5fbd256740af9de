#pragma once
// A sign record as JSON: every field by its record name, texts as UTF-8, and what is damaged.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/json_writer.h"
#include "model/palette.h"
#include "model/sign.h"

namespace placardo {

void WriteSignJson(JsonWriter& json, const Sign& sign, long index, const Palette& palette);

// What dump prints: the record at index as an object, or without one every record as an array,
// however many there are. index must be below count. Streams: record(i) is asked for one record at
// a time and each is given to sink as soon as it is written. False when record() fails (it says
// why).
bool WriteRecordsJson(std::size_t count, std::optional<long> index, const Palette& palette,
                      const std::function<std::optional<Sign>(std::size_t)>& record,
                      const std::function<void(std::string_view)>& sink);
// The same for records in memory, as one string.
std::string RecordsJson(const std::vector<Sign>& records, std::optional<long> index,
                        const Palette& palette);

}  // namespace placardo
