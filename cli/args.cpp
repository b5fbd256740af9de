#include "cli/args.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace placardo::cli {

std::optional<Args> Args::Parse(const std::vector<std::string>& words,
                                const std::vector<std::string>& valueOptions,
                                const std::vector<std::string>& flags, std::string& error) {
    auto known = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    Args args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        if (word == "-o") word = "--output";
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            args.positionals_.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (known(flags, name)) {
            args.options_[name] = "";
        } else if (known(valueOptions, name)) {
            if (i + 1 >= words.size()) {
                error = "option " + word + " needs a value";
                return std::nullopt;
            }
            args.options_[name] = words[++i];
        } else {
            error = "unknown option " + words[i];
            return std::nullopt;
        }
    }
    return args;
}

std::string Args::get(const std::string& name, const std::string& fallback) const {
    const auto it = options_.find(name);
    return it == options_.end() ? fallback : it->second;
}

std::optional<long> ParseIndex(const std::string& text) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<float> ParseNumber(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Pair> ParsePair(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Pair{*x, *y};
}

}  // namespace placardo::cli
