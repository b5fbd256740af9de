/*
 * Turns a program's text into typed words ahead of drawing: the constructor calls NextWord until
 * the text ends, and the cache keeps each result under the text's pointer.
 */
#include "symbols/symbol_program.h"

#include "symbols/tokenizer.h"

namespace placardo {

SymbolWord NextWord(const char*& input, bool& more) {
    char word[kWordSize];
    int isNumber = 0;
    int isOperator = 0;
    more = Next(input, word, isNumber, isOperator) != 0;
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

SymbolProgram::SymbolProgram(const char* text) {
    if (!text) return;
    // The word that ends the text is kept too, so trailing spaces add an empty one, a Number
    // without a value.
    for (bool more = true; more;) words_.push_back(NextWord(text, more));
}

const SymbolProgram& SymbolPrograms::Of(const char* text) {
    return programs_.try_emplace(text, text).first->second;
}

}  // namespace placardo
