// logo add|list|remove: the logo library in the program's directory, whose logos are the
// symbols of the "LOGO" category.

#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/catalogue.h"
#include "model/logo_library.h"
#include "platform/input_file.h"
#include "platform/quoted.h"
#include "symbols/raster_logo.h"
#include "symbols/svg_logo.h"
#include "symbols/svg_markup.h"

namespace placardo::cli {
namespace {

// A name that is bad or taken is a wrong command line, as is a logo the library lacks.
int Add(const Args& args) {
    // The word "add" is itself the first positional, hence two for one picture.
    if (args.positionals().size() != 2) return UsageError("logo", "logo add takes one picture");
    const std::string& path = args.positionals()[1];
    // Without --name the name comes from the file's name; only then does the message below suggest
    // giving one. The name is checked before the picture is read, so a bad or taken one costs no
    // conversion.
    const std::string name = args.get("name", LogoNameOfFile(path));
    if (const std::string fault = NewLogoNameFault(LogoFolder(), name); !fault.empty())
        return UsageError("logo", args.has("name") ? fault : fault + "; give one with --name");
    int colours = kDefaultLogoColours;
    if (args.has("colours")) {
        const auto n = ParseIndex(args.get("colours"));
        // The range is checked while the value still has ParseIndex's type, so the cast to int
        // below cannot cut it short.
        if (!n || *n < 1 || *n > kMaxLogoColours)
            return UsageError("logo", "--colours takes a whole number from 1 to " +
                                          std::to_string(kMaxLogoColours) + ", not " +
                                          Quoted(args.get("colours")));
        colours = static_cast<int>(*n);
    }
    std::string error;
    // The result line goes to standard output, which therefore must not be the picture itself, as
    // in "logo add a.svg >> a.svg".
    if (Output::IsAnInput(Output::kStandardOutput, {path}, error)) return UsageError("logo", error);
    const auto bytes = ReadWholeFile(path, "picture", kMaxRasterBytes, error);
    if (!bytes) return Fail("logo", error);
    const auto program = ConvertPictureLogo(QByteArray::fromStdString(*bytes), colours,
                                            args.has("one-colour"), error);
    if (!program) return Fail("logo", Quoted(path) + " cannot become a logo: " + error);
    int number = 0;
    if (!AddLogo(LogoFolder(), {name, program->width, program->text}, number, error))
        return Fail("logo", error);
    std::cout << "logo " << number << ": " << Quoted(name) << '\n';
    // Approximations do not undo the addition: the logo is already in the library, each difference
    // is warned about, and only the exit status tells it from an exact conversion.
    for (const std::string& what : program->approximated)
        Warn("logo", Quoted(path) + " is drawn otherwise than it looks: " + what);
    return program->approximated.empty() ? kExitOk : kExitWarning;
}

// Prints each logo under its slot in the library. Empty slots are skipped but not renumbered: with
// slots 0 and 2 filled, the numbers shown are 0 and 2.
int List() {
    std::vector<std::string> warnings;
    const LogoLibrary library = LoadLogoLibrary(LogoFolder(), warnings);
    for (const std::string& w : warnings) Warn("logo", w);
    for (std::size_t n = 0; n < library.logos.size(); ++n)
        if (const auto& logo = library.logos[n])
            std::cout << n << '\t' << Quoted(logo->name) << "\twidth " << logo->width << '\n';
    return kExitOk;
}

// Looks the name up before removing, to tell two failures apart: an unknown name is a usage error
// that lists the names there are, while a logo that is found but cannot be removed is a failure of
// the command.
int Remove(const Args& args) {
    if (args.positionals().size() != 2) return UsageError("logo", "logo remove takes one NAME");
    const std::string& name = args.positionals()[1];
    std::vector<std::string> unreadable;
    const LogoLibrary library = LoadLogoLibrary(LogoFolder(), unreadable);
    std::string names;
    // Names are gathered on the way to a match, so the list is complete only when the loop ends
    // without one, which is the only case that prints it.
    for (const auto& logo : library.logos) {
        if (!logo) continue;
        if (logo->name == name) {
            std::string error;
            return RemoveLogo(LogoFolder(), name, error) ? kExitOk : Fail("logo", error);
        }
        names += (names.empty() ? "" : ", ") + Quoted(logo->name);
    }
    return UsageError("logo", "there is no logo named " + Quoted(name) + "; " +
                                  (names.empty() ? "the library is empty" : "the logos: " + names));
}

}  // namespace

// Picks the action by the first positional. The options that belong to add are refused first, so
// that list and remove do not silently ignore them. No positional gives an empty word, which
// matches no action and ends at the last message.
int RunLogo(const Args& args) {
    const std::string what = args.positionals().empty() ? "" : args.positionals()[0];
    if ((args.has("name") || args.has("one-colour") || args.has("colours")) && what != "add")
        return UsageError("logo", "--name, --one-colour and --colours go with logo add");
    if (what == "add") return Add(args);
    // A list with a further word is not matched here and also ends at the last message.
    if (what == "list" && args.positionals().size() == 1) return List();
    if (what == "remove") return Remove(args);
    return UsageError("logo", "add, list or remove is needed");
}

}  // namespace placardo::cli
