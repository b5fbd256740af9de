#pragma once
// A symbol program cut into its words once, to be drawn many times: a print job draws the same
// few pictograms on every sign of a batch, and cutting the text costs about as much as drawing
// it. Drawing the words is drawing the text (see PrintSym); only the cutting is done ahead.

#include <cstdint>
#include <memory>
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
    // Unique to this cutting for the run: a program cut again (a logo replaced mid-run, whose
    // text may come at the old one's address) never shares it, so what is kept of a drawing by
    // it is never served for another.
    uint64_t serial() const { return serial_; }

private:
    std::vector<SymbolWord> words_;
    uint64_t serial_;
};

// The programs of one job, each cut the first time it is asked for, by the address of its text.
// A text that does not last for the run (a logo's) comes with its owner: once that is gone, its
// address may hold another program, which is cut anew, and the words of gone owners are dropped.
class SymbolPrograms {
public:
    const SymbolProgram& Of(const char* text, const std::shared_ptr<const void>& owner = nullptr);

private:
    struct Cut {
        SymbolProgram program;
        std::weak_ptr<const void> owner;
        bool owned = false;
    };
    std::unordered_map<const char*, Cut> programs_;
};

}  // namespace placardo
