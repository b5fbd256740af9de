#pragma once
// Lines' full texts in the record's room that earlier versions ignore; the layout is beside the
// field table (sign_fields.cpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/sign.h"

namespace placardo {

// Bytes of the entries' header, and of each entry's header before its text.
inline constexpr std::size_t kExtensionHeader = 9;
inline constexpr std::size_t kEntryHeader = 6;

// All the room the sign's fonts and colours lend, header included.
std::size_t TextRoomBytes(const Sign& sign);

// Writes the full texts of lines 0 .. numLines - 1 into a record whose fields are written;
// writes nothing when no line has one. Entries past the room are left out.
void WriteTextExtension(const Sign& sign, SignBytes& record);

// Fills lineFull from a record whose fields are read; a missing, damaged or stale entry leaves
// its line with its field.
void ReadTextExtension(const uint8_t* record, Sign& sign);

// The bytes of full text line i may take in the record beside the other lines' full texts; lines
// from `replaced` on, which are about to be set, are not counted.
std::size_t FullTextRoom(const Sign& sign, int i, int replaced = kMaxLines);

// Whether the record holds every line's full text: what the sign's fonts and colours lend is
// enough for them.
bool FullTextsFit(const Sign& sign);

// The longest start of utf8 (whole characters, in LineTextForm) that fits line i; its
// Windows-1252 stand-in when no character of it fits.
std::string CutToFit(const Sign& sign, int i, std::string_view utf8, int replaced = kMaxLines);

}  // namespace placardo
