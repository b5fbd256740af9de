// part add|list|remove: the user's own parts, the sheets of inserts in the settings directory's
// "parts" folder.

#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "model/glabels_import.h"
#include "model/parts.h"
#include "platform/quoted.h"

namespace placardo::cli {
namespace {

// A definition that does not print, or a name that is bad or taken, is a wrong command line.
int Add(const Args& args) {
    // Takes a definition either from the options or from a gLabels template. Both ways end in the
    // same PartFields, so CompilePart and the name check treat them alike.
    if (args.positionals().size() != 1) return UsageError("part", "part add takes no FILE");
    PartFields fields;
    // Each entry of kPartKeys pairs an option's name with a pointer to the member that holds its
    // text, so an option added to that table is read here without further code.
    for (const auto& [key, member] : kPartKeys) fields.*member = args.get(key);
    std::string error;
    // Unequal means exactly one of the two was given.
    if (args.has("from-glabels") != args.has("template"))
        return UsageError("part", "--from-glabels and --template go together");
    if (args.has("from-glabels")) {
        // Skips the first entry, which must therefore stay "name", the one key allowed beside a
        // template. With another key in front, that option would pass this test and then be lost
        // when the template's fields replace all the others.
        const bool more = std::any_of(kPartKeys.begin() + 1, kPartKeys.end(),
                                      [&](const PartKey& k) { return args.has(k.key); });
        if (more) return UsageError("part", "a gLabels template takes no other definition");
        auto read = ReadGlabelsTemplate(args.get("from-glabels"), args.get("template"), error);
        if (!read) return Fail("part", error);
        // The option wins over the template's own name, and has to be applied before the fields
        // are copied.
        if (args.has("name")) read->name = args.get("name");
        fields = *read;
    } else if (!args.has("name")) {
        return UsageError("part", "part add needs --name");
    }
    // Compiled before the name is checked, and from here on the name is the one in the compiled
    // part.
    const auto part = CompilePart(fields, error);
    if (!part) return UsageError("part", error);
    if (const std::string fault = NewPartNameFault(PartFolder(), part->fields.name); !fault.empty())
        return UsageError("part", fault);
    int number = 0;
    if (!AddPart(PartFolder(), *part, number, error)) return Fail("part", error);
    std::cout << "part " << number << ": " << Quoted(part->fields.name) << ", "
              << part->corners.size() << " position" << (part->corners.size() == 1 ? "" : "s")
              << '\n';
    return kExitOk;
}

// Prints the user's parts with the numbers they have in the program: kFirstCustomPart plus the
// slot. An empty slot is skipped but keeps its number, so the part in slot 2 is listed as
// kFirstCustomPart + 2 even when slot 1 is empty.
int List() {
    std::vector<std::string> warnings;
    const PartLibrary library = LoadPartLibrary(PartFolder(), warnings);
    for (const std::string& w : warnings) Warn("part", w);
    for (std::size_t k = 0; k < library.size(); ++k)
        if (const auto& part = library[k])
            std::cout << kFirstCustomPart + static_cast<int>(k) << '\t' << Quoted(part->fields.name)
                      << '\t' << PartSizeText(kFirstCustomPart + static_cast<int>(k), !part->metric)
                      << '\t' << part->corners.size() << " on " << part->fields.paper
                      << (part->landscape ? " landscape" : "") << '\n';
    return kExitOk;
}

// Tries the removal first and sorts out the kind of error only when it fails.
int Remove(const Args& args) {
    if (args.positionals().size() != 2) return UsageError("part", "part remove takes one NAME");
    const std::string& name = args.positionals()[1];
    std::string error;
    if (RemovePart(PartFolder(), name, error)) return kExitOk;
    // A name that finds no part, or one numbered below kNumParts, is a wrong command line. A name
    // that still finds a part beyond those means that the removal itself failed.
    return FindPartByCode(name) < 0 || FindPartByCode(name) < kNumParts ? UsageError("part", error)
                                                                        : Fail("part", error);
}

}  // namespace

// Picks the action by the first positional, after refusing a definition's options for anything but
// add. An empty command line and a list with further words both end at the last message.
int RunPart(const Args& args) {
    const std::string what = args.positionals().empty() ? "" : args.positionals()[0];
    const bool definition = std::any_of(kPartKeys.begin(), kPartKeys.end(),
                                        [&](const PartKey& k) { return args.has(k.key); });
    if ((definition || args.has("from-glabels") || args.has("template")) && what != "add")
        return UsageError("part", "the options of a part's definition go with part add");
    if (what == "add") return Add(args);
    if (what == "list" && args.positionals().size() == 1) return List();
    if (what == "remove") return Remove(args);
    return UsageError("part", "add, list or remove is needed");
}

}  // namespace placardo::cli
