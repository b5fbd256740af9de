#pragma once
// A sign record as JSON: every field by its record name, texts as UTF-8, and what is damaged.

#include <optional>
#include <string>
#include <vector>

#include "cli/json_writer.h"
#include "model/palette.h"
#include "model/sign.h"

namespace placardo::cli {

void WriteSignJson(JsonWriter& json, const Sign& sign, long index, const Palette& palette);

// What dump prints: the record at index, or a lone record as an object, or all as an array.
// index must be below records.size().
std::string RecordsJson(const std::vector<Sign>& records, std::optional<long> index,
                        const Palette& palette);

}  // namespace placardo::cli
