/*
 * Splits a command's words into positionals and named options in one left-to-right pass, and turns
 * option text into numbers on request. Args::Parse knows an option only through the table it is
 * handed, so it checks names and missing values but not what a value means; a command does that
 * later with ParseIndex, ParseNumber or ParsePair. Failure is nullopt throughout, and only Parse
 * adds a text saying why.
 */
#include "cli/args.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/quoted.h"

namespace placardo::cli {

std::optional<Args> Args::Parse(const std::vector<std::string>& words,
                                std::span<const Option> options, std::string& error) {
    auto find = [&](const std::string& name) -> const Option* {
        const auto it = std::find_if(options.begin(), options.end(),
                                     [&](const Option& o) { return name == o.name; });
        return it == options.end() ? nullptr : &*it;
    };
    Args args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (optionsEnded || word == "-" || word.empty() || word[0] != '-') {
            args.positionals_.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Expanded before the lookup, so "-o a --output b" counts as one option given twice.
        if (word == "-o") word = "--output";
        const Option* option = word.starts_with("--") ? find(word.substr(2)) : nullptr;
        if (!option) {
            error = "unknown option " + Quoted(words[i]);
            return std::nullopt;
        }
        // Which of two values a script meant is a guess; refuse rather than keep the last.
        if (args.options_.contains(option->name)) {
            error = "option --" + std::string(option->name) + " given twice";
            return std::nullopt;
        }
        if (!option->value) {
            // The empty entry makes has() true for a flag; get() alone could not tell it from an
            // absent one.
            args.options_[option->name] = "";
            continue;
        }
        if (i + 1 >= words.size()) {
            error = "option " + word + " needs a value (" + option->value + ")";
            return std::nullopt;
        }
        // The next word is taken whatever it looks like, so "--at -1,2" stores "-1,2"; stepping i
        // keeps the loop from reading it again.
        args.options_[option->name] = words[++i];
    }
    return args;
}

bool Args::AsksForHelp(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (word == "--") return false;
        if (word == "--help" || word == "-h") return true;
    }
    return false;
}

std::string Args::get(const std::string& name, const std::string& fallback) const {
    const auto it = options_.find(name);
    return it == options_.end() ? fallback : it->second;
}

std::optional<long> ParseIndex(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must reach the end: "12x" is
    // refused, as is an overflow, through ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<float> ParseNumber(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite test.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Pair> ParsePair(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    // Split at the first comma only: "1,2,3" leaves "2,3" here, which ParseNumber refuses.
    const auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Pair{*x, *y};
}

}  // namespace placardo::cli
