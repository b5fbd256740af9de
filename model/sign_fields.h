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

inline const void* FieldAt(const SignField& f, const Sign& s, int i) {
    return f.at(const_cast<Sign&>(s), i);
}

}  // namespace placardo
