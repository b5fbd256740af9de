#pragma once
// The byte layout of the sign record as one table: serialising, reading and dumping all walk it.

#include <cstddef>
#include <span>

#include "model/sign.h"

namespace placardo {

enum class FieldType { Int16, Float, Text };

struct SignField {
    const char* name;
    const char* group;   // "rules" for the fields of the Rule entries, else nullptr
    std::size_t offset;  // of entry 0, in bytes from the start of the record
    std::size_t stride;  // bytes from one entry to the next in the file
    int count;           // 1 for a scalar
    FieldType type;
    std::size_t width;  // bytes of one text entry; 2 or 4 for numbers
    void* (*at)(Sign&, int);
};

std::span<const SignField> SignFields();

// Room for lines' full texts: the bytes from `from` to the end of each entry of a text field
// whose text ends before `from`, which every earlier version reads past its terminator and
// never shows (text_extension.h).
struct TextRoom {
    const char* field;
    std::size_t from;
};
std::span<const TextRoom> TextRooms();
const SignField& FieldNamed(const char* name);

inline const void* FieldAt(const SignField& f, const Sign& s, int i) {
    return f.at(const_cast<Sign&>(s), i);
}

}  // namespace placardo
