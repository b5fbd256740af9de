/*
 * Appends JSON text to out_ piece by piece, with open_ as a stack of the objects and arrays not
 * yet closed. Values and keys pass through Separate first, which writes the comma and line break
 * they need. Ends must match begins, since closing reads the top of the stack without a test.
 */
#include "model/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace placardo {

void JsonWriter::Newline() {
    out_ += '\n';
    out_.append(2 * open_.size(), ' ');
}

void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Frame& frame = open_.back();
    if (!frame.empty) out_ += frame.oneLine ? ", " : ",";
    if (!frame.oneLine) Newline();
    frame.empty = false;
}

void JsonWriter::BeginObject(bool oneLine) {
    Separate();
    out_ += '{';
    open_.push_back({true, oneLine});
}

void JsonWriter::EndObject() {
    const Frame frame = open_.back();
    // Popped before Newline, which indents by depth, so the bracket lines up with the line that
    // opened it.
    open_.pop_back();
    if (!frame.empty && !frame.oneLine) Newline();
    out_ += '}';
}

void JsonWriter::BeginArray(bool oneLine) {
    Separate();
    out_ += '[';
    open_.push_back({true, oneLine});
}

void JsonWriter::EndArray() {
    EndObject();
    out_.back() = ']';
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    out_ += ": ";
    // Set last, because the Separate inside String would clear it.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8) {
    Separate();
    out_ += '"';
    for (char c : utf8) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of
                // this branch.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out_ += buf;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonWriter::Int(long value) {
    Separate();
    out_ += std::to_string(value);
}

void JsonWriter::Float(float value) {
    // Null separates for itself; calling it after Separate would write a second comma.
    if (!std::isfinite(value)) return Null();
    Separate();
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, result.ptr);
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

}  // namespace placardo
