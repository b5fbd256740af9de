#include "symbols/symbol_program.h"

#include <utility>

#include "symbols/symbol_state.h"
#include "symbols/tokenizer.h"

namespace placardo {

SymbolWord NextWord(bool& more) {
    char word[kWordSize];
    int isNumber = 0;
    int isOperator = 0;
    more = Next(word, isNumber, isOperator) != 0;
    SymbolWord w;
    if (isOperator) {
        w.kind = SymbolWord::Kind::Operator;
        w.op = *FindOperator(word);
    } else if (isNumber) {
        w.kind = SymbolWord::Kind::Number;
        if (const std::optional<float> value = NumberValue(word)) {
            w.hasValue = true;
            w.value = *value;
        }
    }
    return w;
}

// The tokenizer reads from the engine's input, which is put back as it was.
SymbolProgram::SymbolProgram(const char* text) {
    if (!text) return;
    const char* const input = std::exchange(SymState().Input, text);
    for (bool more = true; more;) words_.push_back(NextWord(more));
    SymState().Input = input;
}

const SymbolProgram& SymbolPrograms::Of(const char* text) {
    return programs_.try_emplace(text, text).first->second;
}

}  // namespace placardo
