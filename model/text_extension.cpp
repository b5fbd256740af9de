/*
 * Keeps lines' full texts in the unused tails of certain text fields, treated as one continuous
 * stream of bytes. The stream is a header of mark, length and hash, then entries of line number,
 * text length, guard and text. Writer and reader find the tails by the same rule, from where each
 * field's short text ends, so a longer font or colour name can take room away. A wrong mark,
 * length or hash drops the whole stream, a wrong guard just its entry. The sizing functions count
 * the same bytes as the writer and must change with it.
 */
#include "model/text_extension.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/line_text.h"
#include "model/sign_check.h"
#include "model/sign_fields.h"
#include "model/stand_in.h"
#include "model/text_codec.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

constexpr uint8_t kMark[3] = {'U', '8', 1};

// A run of bytes in the record: its offset from the record's start and its length.
struct Span {
    std::size_t at;
    std::size_t size;
};

// The tail of each entry of the field begins at byte `from` and runs to the field's width.
struct ResolvedRoom {
    const SignField* field;
    std::size_t from;
};

// The room table with its fields looked up once.
std::span<const ResolvedRoom> Rooms() {
    static const std::vector<ResolvedRoom> rooms = [] {
        std::vector<ResolvedRoom> all;
        for (const TextRoom& room : TextRooms())
            all.push_back({&FieldNamed(room.field), room.from});
        return all;
    }();
    return rooms;
}

// Visits the tails, in order, of a record whose entry k of field f starts at entry(f, k), while
// visit returns true.
template <class EntryAt, class Visit>
void ForEachSpan(EntryAt entry, Visit visit) {
    // A tail is free only if the text and its NUL end before it. With `from` at 20, a 19-byte text
    // has its NUL at byte 19 and lends the tail; a 20-byte or unterminated one does not.
    for (const ResolvedRoom& room : Rooms()) {
        const SignField& f = *room.field;
        for (int k = 0; k < f.count; ++k)
            if (strnlen(entry(f, k), f.width) < room.from &&
                !visit(Span{f.offset + f.stride * static_cast<std::size_t>(k) + room.from,
                            f.width - room.from}))
                return;
    }
}

const char* InSign(const Sign& sign, const SignField& f, int k) {
    return static_cast<const char*>(FieldAt(f, sign, k));
}

const char* InRecord(const uint8_t* record, const SignField& f, int k) {
    return reinterpret_cast<const char*>(record + f.offset +
                                         f.stride * static_cast<std::size_t>(k));
}

std::vector<Span> SpansOf(const Sign& sign) {
    std::vector<Span> spans;
    ForEachSpan([&](const SignField& f, int k) { return InSign(sign, f, k); },
                [&](Span s) { return spans.push_back(s), true; });
    return spans;
}

std::vector<Span> SpansOf(const uint8_t* record) {
    std::vector<Span> spans;
    ForEachSpan([&](const SignField& f, int k) { return InRecord(record, f, k); },
                [&](Span s) { return spans.push_back(s), true; });
    return spans;
}

// The visitor returns false, so the walk stops at the first free tail and no list is built.
std::optional<Span> FirstSpan(const uint8_t* record) {
    std::optional<Span> first;
    ForEachSpan([&](const SignField& f, int k) { return InRecord(record, f, k); },
                [&](Span s) { return first = s, false; });
    return first;
}

// 32-bit FNV-1a. Passing an earlier result as h continues that hash over more bytes. The cast
// keeps bytes from 0x80 up from being sign-extended.
uint32_t Fnv(std::string_view bytes, uint32_t h = 2166136261u) {
    for (const char c : bytes) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// What an entry belongs to: the line's stand-in where it stands on the sign, so that an entry
// follows no other line that an earlier version moves into its place.
uint32_t Guard(const Sign& sign, int i) {
    // The exact bits are hashed, so the smallest change of baseline makes the entry stale.
    const auto baseline = std::bit_cast<uint32_t>(sign.lineBaseline[i]);
    char bits[4];
    for (int k = 0; k < 4; ++k) bits[k] = static_cast<char>(baseline >> (8 * k));
    return Fnv({bits, 4}, Fnv(FieldText(sign.lineText[i])));
}

void Put(std::string& out, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>(v >> (8 * k));
}

// Reads low byte first, as Put writes. Bounds are the caller's to check.
uint32_t Get(std::string_view in, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + static_cast<std::size_t>(k)]))
             << (8 * k);
    return v;
}

std::size_t Total(const std::vector<Span>& spans) {
    std::size_t n = 0;
    for (const Span& s : spans) n += s.size;
    return n;
}

}  // namespace

std::size_t TextRoomBytes(const Sign& sign) { return Total(SpansOf(sign)); }

void WriteTextExtension(const Sign& sign, SignBytes& record) {
    // Signs without full texts leave here before any tail is looked up.
    bool any = false;
    for (int i = 0; i < LineCount(sign) && !any; ++i) any = sign.lineFull[i][0] != '\0';
    if (!any) return;
    const std::vector<Span> spans = SpansOf(sign);
    const std::size_t room = Total(spans);
    std::string entries;
    for (int i = 0; i < LineCount(sign); ++i) {
        if (!HasFullText(sign, i)) continue;
        const std::string_view text = FieldText(sign.lineFull[i]);
        // Skips rather than stops, since a later, shorter text may still fit. With 100 bytes of
        // room, the first entry can hold 100 - 9 - 6 = 85 bytes of text.
        if (kExtensionHeader + entries.size() + kEntryHeader + text.size() > room) continue;
        // Line and length get one byte each, so neither may exceed 255.
        Put(entries, static_cast<uint32_t>(i), 1);
        Put(entries, static_cast<uint32_t>(text.size()), 1);
        Put(entries, Guard(sign, i), 4);
        entries += text;
    }
    if (entries.empty()) return;
    std::string all(reinterpret_cast<const char*>(kMark), sizeof kMark);
    Put(all, static_cast<uint32_t>(entries.size()), 2);
    Put(all, Fnv(entries), 4);
    all += entries;
    std::size_t from = 0;
    for (const Span& s : spans) {
        if (from >= all.size()) break;
        // The stream is split wherever a tail ends: 100 bytes over tails of 30 and 80 go as 30 and
        // 70.
        const std::size_t n = std::min(s.size, all.size() - from);
        std::memcpy(record.data() + s.at, all.data() + from, n);
        from += n;
    }
}

void ReadTextExtension(const uint8_t* record, Sign& sign) {
    // Cleared first, so each early return below leaves the lines without full texts.
    for (auto& full : sign.lineFull) full[0] = '\0';
    // Most records have none: the mark, which the first tail holds whole, says so at once.
    const std::optional<Span> first = FirstSpan(record);
    if (!first || std::memcmp(record + first->at, kMark, sizeof kMark) != 0) return;
    std::string all;
    for (const Span& s : SpansOf(record))
        all.append(reinterpret_cast<const char*>(record + s.at), s.size);
    if (all.size() < kExtensionHeader || std::memcmp(all.data(), kMark, sizeof kMark) != 0) return;
    const std::size_t length = Get(all, 3, 2);
    // The size check above keeps this subtraction from wrapping; a length beyond the room is
    // rejected before the view is made.
    if (length > all.size() - kExtensionHeader) return;
    const std::string_view entries(all.data() + kExtensionHeader, length);
    if (Fnv(entries) != Get(all, 5, 4)) return;
    for (std::size_t at = 0; at + kEntryHeader <= entries.size();) {
        const auto line = static_cast<int>(Get(entries, at, 1));
        const std::size_t bytes = Get(entries, at + 1, 1);
        const uint32_t guard = Get(entries, at + 2, 4);
        // An entry running past the end leaves no known start for the next, so reading stops;
        // lines already filled keep their texts.
        if (at + kEntryHeader + bytes > entries.size()) return;
        const std::string_view text = entries.substr(at + kEntryHeader, bytes);
        // Moves on before the checks, so a rejected entry is skipped and the next is still read.
        at += kEntryHeader + bytes;
        // The line number is tested first because Guard indexes the sign's arrays with it.
        if (line >= kMaxLines || bytes >= kFullTextWidth || guard != Guard(sign, line) ||
            text.find('\0') != std::string_view::npos)
            continue;
        // Copied before the last test because HasFullText looks at the text in the sign.
        CopyText(sign.lineFull[line], text);
        // A text this version would not keep as it stands (malformed UTF-8, say) is no full text
        // of this line.
        if (!HasFullText(sign, line) || LineTextForm(text) != text) sign.lineFull[line][0] = '\0';
    }
}

// With 200 bytes of room and one other full text of 40 bytes, line i may take 200 - (9 + 6) - (6 +
// 40) = 139. Returns 0 when the others already use it all.
std::size_t FullTextRoom(const Sign& sign, int i, int replaced) {
    std::size_t used = kExtensionHeader + kEntryHeader;
    for (int j = 0; j < std::min(LineCount(sign), replaced); ++j)
        if (j != i && HasFullText(sign, j))
            used += kEntryHeader + FieldText(sign.lineFull[j]).size();
    const std::size_t room = TextRoomBytes(sign);
    return room > used ? room - used : 0;
}

bool FullTextsFit(const Sign& sign) {
    std::size_t need = kExtensionHeader;
    bool any = false;
    for (int i = 0; i < LineCount(sign); ++i)
        if (HasFullText(sign, i)) {
            any = true;
            need += kEntryHeader + FieldText(sign.lineFull[i]).size();
        }
    // Without full texts no header is written either, so such a sign fits even with no room.
    return !any || need <= TextRoomBytes(sign);
}

std::string CutToFit(const Sign& sign, int i, std::string_view utf8, int replaced) {
    std::string text = LineTextForm(utf8);
    if (SpelledInWindows1252(text)) return text;
    const std::size_t room = FullTextRoom(sign, i, replaced);
    // Also stops once the character that needed a full text is cut off, since the rest then takes
    // no room here.
    while (!SpelledInWindows1252(text) && text.size() > room) {
        // The last character goes: its continuation bytes, then its first byte.
        while (!text.empty() && (static_cast<uint8_t>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
    // With no room at all the line keeps its Windows-1252 spelling rather than nothing.
    if (text.empty()) return Utf8FromWindows1252(StandIn(LineTextForm(utf8)));
    return text;
}

}  // namespace placardo
