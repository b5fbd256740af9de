#pragma once
// Command-line words of one placardo-batch command: positionals and "--name value" options.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace placardo::cli {

class Args {
public:
    // valueOptions take a value; flags do not. "-o" is short for "--output".
    static std::optional<Args> Parse(const std::vector<std::string>& words,
                                     const std::vector<std::string>& valueOptions,
                                     const std::vector<std::string>& flags, std::string& error);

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
