#pragma once
// A sign record as JSON: every field by its record name, texts as UTF-8, and what is damaged.

#include "cli/json_writer.h"
#include "model/palette.h"
#include "model/sign.h"

namespace placardo::cli {

void WriteSignJson(JsonWriter& json, const Sign& sign, long index, const Palette& palette);

}  // namespace placardo::cli
