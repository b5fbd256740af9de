#pragma once
// The one parser of placardo-batch's command lines: positionals and "--name value" options of a
// command's option table. "-o" is short for "--output", "--" ends the options, and "-" alone
// is a positional (standard output where an output may be a stream).

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace placardo::cli {

struct Option {
    const char* name;   // without the leading "--"
    const char* value;  // what it takes, as "N" or "W,H"; nullptr for a flag
    const char* help;
};

class Args {
public:
    static std::optional<Args> Parse(const std::vector<std::string>& words,
                                     std::span<const Option> options, std::string& error);
    // Whether the words ask for help ("--help" or "-h" before any "--").
    static bool AsksForHelp(const std::vector<std::string>& words);

    const std::vector<std::string>& positionals() const { return positionals_; }
    bool has(const std::string& name) const { return options_.count(name) != 0; }
    std::string get(const std::string& name, const std::string& fallback = {}) const;

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> options_;
};

// Whole non-negative number, or nullopt.
std::optional<long> ParseIndex(const std::string& text);
// A finite decimal number, whatever the C locale says about decimal points; or nullopt.
std::optional<float> ParseNumber(const std::string& text);

struct Pair {
    float x;
    float y;
};
// Two such numbers as "X,Y"; or nullopt.
std::optional<Pair> ParsePair(const std::string& text);

}  // namespace placardo::cli
