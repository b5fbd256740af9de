/*
 * Turns a program's text into typed words once and keeps them by the text's address, checking at
 * each lookup that an owned text still has the same owner.
 */
#include "symbols/symbol_program.h"

#include <atomic>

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
    static std::atomic<uint64_t> cut{0};
    serial_ = ++cut;
    if (!text) return;
    // The word that ends the text is kept too, so an empty text still gives one word.
    for (bool more = true; more;) words_.push_back(NextWord(text, more));
}

const SymbolProgram& SymbolPrograms::Of(const char* text,
                                        const std::shared_ptr<const void>& owner) {
    const auto found = programs_.find(text);
    // An expired owner locks to null, so a new owner's text at a reused address fails the match
    // and is cut again.
    if (found != programs_.end() && (!found->second.owned || found->second.owner.lock() == owner))
        return found->second.program;
    std::erase_if(programs_, [](const auto& entry) {
        return entry.second.owned && entry.second.owner.expired();
    });
    Cut& cut = programs_.insert_or_assign(text, Cut{SymbolProgram(text), owner, owner != nullptr})
                   .first->second;
    return cut.program;
}

}  // namespace placardo
