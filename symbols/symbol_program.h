#pragma once
// A symbol program cut into its words once, to be drawn many times: a print job draws the same
// few pictograms on every sign of a batch, and cutting the text costs about as much as drawing
// it. Drawing the words is drawing the text (see PrintSym); only the cutting is done ahead.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "symbols/operators.h"

namespace placardo {

struct SymbolWord {
    enum class Kind : uint8_t { Number, Operator, Other };
    Kind kind = Kind::Other;
    Op op = Op::Newpath;    // an operator's
    bool hasValue = false;  // a number's value, as NumberValue reads it
    float value = 0.0f;
};

// The next word of input, as Next cuts it; more is false when the text ends there.
SymbolWord NextWord(const char*& input, bool& more);

class SymbolProgram {
public:
    // Null is the program of no words.
    explicit SymbolProgram(const char* text);
    std::span<const SymbolWord> words() const { return words_; }

private:
    std::vector<SymbolWord> words_;
};

// The programs of one job, each cut the first time it is asked for, by the address of its text:
// for texts that outlive the cache and do not change, as the catalogue's.
class SymbolPrograms {
public:
    const SymbolProgram& Of(const char* text);

private:
    std::unordered_map<const char*, SymbolProgram> programs_;
};

}  // namespace placardo
