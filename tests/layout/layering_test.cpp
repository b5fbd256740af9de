// The layering README's Layout table states, checked on the includes: every target sees the
// project root as its include path, so nothing but this test stops a folder from reaching one
// below it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/file_bytes.h"

namespace placardo::test {
namespace {

namespace fs = std::filesystem;

// Folder name to its row in the table, from the ground up; folders of one row share it.
using Layers = std::map<std::string, int>;

Layers ReadLayoutTable(const std::string& readme) {
    Layers layers;
    const std::size_t section = readme.find("\n## Layout\n");
    if (section == std::string::npos) return layers;
    std::istringstream lines(readme.substr(section + 1));
    std::string line;
    std::getline(lines, line);  // the heading
    const std::regex folder("`([a-z_]+)/`");
    int row = 0;
    while (std::getline(lines, line) && !line.starts_with("## ")) {
        if (!line.starts_with("| `")) continue;
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        for (std::sregex_iterator m(first.begin(), first.end(), folder), end; m != end; ++m)
            layers.emplace((*m)[1].str(), row);
        ++row;
    }
    return layers;
}

bool IsSource(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

// The folder of the root a path lies in, or none for a path outside it or at its top.
std::optional<std::string> TopFolder(const fs::path& root, const fs::path& path) {
    const fs::path relative =
        fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(root));
    if (relative.empty() || *relative.begin() == ".." || ++relative.begin() == relative.end())
        return std::nullopt;
    return relative.begin()->string();
}

struct Include {
    std::string file;  // relative to the root
    int line;
    std::string named;
    std::string folder;  // of the file it reaches
};

// The project files each source of that folder includes, found as the compiler finds them: a
// quoted name beside the including file first, then under the root.
std::vector<Include> ProjectIncludes(const fs::path& root, const std::string& folder) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch m;
            if (!std::regex_search(text, m, directive)) continue;
            std::vector<fs::path> candidates;
            if (m[1] == "\"") candidates.push_back(entry.path().parent_path() / m[2].str());
            candidates.push_back(root / m[2].str());
            for (const fs::path& candidate : candidates) {
                if (!fs::is_regular_file(candidate)) continue;
                if (const auto reached = TopFolder(root, candidate))
                    found.push_back({entry.path().lexically_relative(root).string(), number,
                                     m[2].str(), *reached});
                break;
            }
        }
    }
    return found;
}

// Every include that reaches a folder below its own in the table, or one the table lacks.
std::vector<std::string> LayerViolations(const fs::path& root, const Layers& layers) {
    std::vector<std::string> violations;
    for (const auto& [folder, row] : layers) {
        if (!fs::is_directory(root / folder)) continue;
        for (const Include& include : ProjectIncludes(root, folder)) {
            const auto reached = layers.find(include.folder);
            if (reached != layers.end() && reached->second <= row) continue;
            violations.push_back(include.file + ":" + std::to_string(include.line) + " includes " +
                                 include.named + " (" + include.folder + "/ is " +
                                 (reached == layers.end() ? "not in the table" : "below") + ")");
        }
    }
    return violations;
}

// The root's folders that hold sources; build trees (make's build*, and any holding a CMake cache,
// as dpkg-buildpackage's obj-*) and hidden folders are not the project's.
std::set<std::string> SourceFolders(const fs::path& root) {
    std::set<std::string> folders;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with('.') || name.starts_with("build") ||
            fs::exists(top.path() / "CMakeCache.txt"))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path()))
            if (entry.is_regular_file() && IsSource(entry.path())) {
                folders.insert(name);
                break;
            }
    }
    return folders;
}

const fs::path kRoot = PLACARDO_SOURCE_DIR;

TEST(LayeringTest, EveryIncludeReachesItsOwnFolderOrOneAboveItInTheLayoutTable) {
    const Layers layers = ReadLayoutTable(Slurp((kRoot / "README.md").string()));
    ASSERT_FALSE(layers.empty()) << "README.md has no Layout table";
    for (const std::string& folder : SourceFolders(kRoot))
        EXPECT_TRUE(layers.contains(folder)) << folder << "/ holds sources but is not in the table";
    for (const std::string& violation : LayerViolations(kRoot, layers)) ADD_FAILURE() << violation;
}

// As its row says, the installer shares only platform/ with the editor, and the icon data.
TEST(LayeringTest, TheInstallerUsesOnlyThePlatformAndTheIcons) {
    for (const Include& include : ProjectIncludes(kRoot, "install"))
        EXPECT_TRUE(include.folder == "install" || include.folder == "platform" ||
                    include.named == "resources/icons.h")
            << include.file << ":" << include.line << " includes " << include.named;
}

// The check itself, on a tree small enough to see each way an include can reach a folder.
TEST(LayeringTest, TheCheckFindsEachWayOfReachingALowerFolder) {
    const fs::path root = fs::temp_directory_path() / ("layering-" + std::to_string(getpid()));
    fs::remove_all(root);
    const auto put = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        Put((root / name).string(), text);
    };
    put("README.md",
        "# x\n\n## Layout\n\n| folder | holds |\n|---|---|\n| `base/` | a |\n"
        "| `mid/`, `side/` | b |\n| `top/` | c |\n\n## Next\n\n| `after/` | not a layer |\n");
    put("base/a.h", "");
    put("base/near.h", "#include \"a.h\"\n#include <vector>\n#include \"gtest/gtest.h\"\n");
    put("mid/m.h", "#include \"base/a.h\"\n#include \"side/s.h\"\n");
    put("side/s.h", "");
    put("top/t.h", "");
    put("stray/x.h", "");
    put("base/up.cpp", "#include \"mid/m.h\"\n  #  include <top/t.h>\n#include \"../side/s.h\"\n");
    put("base/deep/d.h", "#include \"stray/x.h\"\n");

    const Layers layers = ReadLayoutTable(Slurp((root / "README.md").string()));
    EXPECT_EQ(layers, (Layers{{"base", 0}, {"mid", 1}, {"side", 1}, {"top", 2}}));
    std::vector<std::string> found = LayerViolations(root, layers);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/deep/d.h:1 includes stray/x.h (stray/ is not in the table)",
                         "base/up.cpp:1 includes mid/m.h (mid/ is below)",
                         "base/up.cpp:2 includes top/t.h (top/ is below)",
                         "base/up.cpp:3 includes ../side/s.h (side/ is below)",
                     }));
    EXPECT_EQ(SourceFolders(root), (std::set<std::string>{"base", "mid", "side", "stray", "top"}));
    fs::remove_all(root);
}

}  // namespace
}  // namespace placardo::test
