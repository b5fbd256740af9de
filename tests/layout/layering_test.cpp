// The layering README's Layout table states, checked on the includes: every target sees the
// project root as its include path, so nothing but this test stops a folder from reaching one
// below it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
// A folder or sub-folder ("batch/dialogs") to the library targets its sources are built into.
using Targets = std::map<std::string, std::set<std::string>>;

struct Layout {
    Layers layers;
    Targets targets;
};

// The cells of a table row, without the outer bars.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t at = 1, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
        cells.push_back(line.substr(at, bar - at));
    return cells;
}

// A row's targets cell names its library targets; one followed by sub-folders in brackets
// ("`placardo_batch_widgets` (`batch/dialogs/`)") is built from those, any other from the row's
// folders and the sub-folders no target claims.
Layout ReadLayoutTable(const std::string& readme) {
    Layout layout;
    const std::size_t section = readme.find("\n## Layout\n");
    if (section == std::string::npos) return layout;
    std::istringstream lines(readme.substr(section + 1));
    std::string line;
    std::getline(lines, line);  // the heading
    const std::regex folder("`([a-z_/]+)/`");
    const std::regex target(R"(`(placardo_[a-z_]+)`( \(([^)]*)\))?)");
    int row = 0;
    while (std::getline(lines, line) && !line.starts_with("## ")) {
        if (!line.starts_with("| `")) continue;
        const std::vector<std::string> cells = Cells(line);
        std::vector<std::string> folders;
        for (std::sregex_iterator m(cells[0].begin(), cells[0].end(), folder), end; m != end; ++m)
            if (const std::string name = (*m)[1].str(); name.find('/') == std::string::npos) {
                layout.layers.emplace(name, row);
                folders.push_back(name);
            }
        if (cells.size() > 2) {
            const std::string& named = cells[2];
            for (std::sregex_iterator m(named.begin(), named.end(), target), end; m != end; ++m) {
                const std::string within = (*m)[3].str();
                std::vector<std::string> from;
                for (std::sregex_iterator f(within.begin(), within.end(), folder); f != end; ++f)
                    from.push_back((*f)[1].str());
                for (const std::string& dir : from.empty() ? folders : from)
                    layout.targets[dir].insert((*m)[1].str());
            }
        }
        ++row;
    }
    return layout;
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
    std::string folder;   // of the file it reaches
    std::string reached;  // that file, relative to the root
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
                                     m[2].str(), *reached,
                                     fs::weakly_canonical(candidate)
                                         .lexically_relative(fs::weakly_canonical(root))
                                         .string()});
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

// The library targets of every CMakeLists.txt, each source as a path from the root.
std::vector<std::pair<std::string, std::string>> LibrarySources(const fs::path& root) {
    static const std::regex library(R"(placardo_library\(\s*(\w+)\s+SOURCES\s+([^)]*)\))");
    std::vector<std::pair<std::string, std::string>> sources;
    for (const std::string& top : SourceFolders(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (entry.path().filename() != "CMakeLists.txt") continue;
            const std::string text = Slurp(entry.path().string());
            const fs::path dir = entry.path().parent_path().lexically_relative(root);
            for (std::sregex_iterator m(text.begin(), text.end(), library), end; m != end; ++m) {
                std::istringstream words((*m)[2].str());
                for (std::string word; words >> word && word != "LINKS";)
                    if (word.find('$') == std::string::npos)
                        sources.emplace_back((dir / word).lexically_normal().string(), (*m)[1]);
            }
        }
    }
    return sources;
}

std::string Joined(const std::vector<std::string>& nodes) {
    std::string text;
    for (const std::string& node : nodes) text += (text.empty() ? "" : ", ") + node;
    return text;
}

// Every library source built into a target its folder's row does not give that folder: the
// deepest folder the table names decides.
std::vector<std::string> TargetViolations(const fs::path& root, const Targets& targets) {
    std::vector<std::string> violations;
    for (const auto& [file, target] : LibrarySources(root)) {
        const std::set<std::string>* allowed = nullptr;
        std::string owner;
        for (fs::path dir = fs::path(file).parent_path(); !dir.empty(); dir = dir.parent_path())
            if (const auto found = targets.find(dir.string()); found != targets.end()) {
                allowed = &found->second;
                owner = found->first;
                break;
            }
        if (allowed != nullptr && allowed->contains(target)) continue;
        std::string violation = file;
        violation.append(" is built into ").append(target).append(" (");
        if (allowed)
            violation.append(owner).append("/ is ").append(
                Joined({allowed->begin(), allowed->end()}));
        else
            violation.append("its folder names no target");
        violations.push_back(violation + ")");
    }
    return violations;
}

using Graph = std::map<std::string, std::set<std::string>>;

// The strongly connected parts of more than one node (Tarjan), each as its nodes in order.
std::vector<std::vector<std::string>> Cycles(const Graph& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> cycles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        if (const auto edges = graph.find(node); edges != graph.end())
            for (const std::string& to : edges->second) {
                if (!index.contains(to)) {
                    visit(to);
                    low[node] = std::min(low[node], low[to]);
                } else if (onStack.contains(to)) {
                    low[node] = std::min(low[node], index[to]);
                }
            }
        if (low[node] != index[node]) return;
        std::vector<std::string> part;
        do {
            part.push_back(stack.back());
            onStack.erase(stack.back());
            stack.pop_back();
        } while (part.back() != node);
        if (part.size() > 1) {
            std::sort(part.begin(), part.end());
            cycles.push_back(part);
        }
    };
    for (const auto& [node, edges] : graph)
        if (!index.contains(node)) visit(node);
    return cycles;
}

// A file and its header are one unit: "symbols/svg_logo" for svg_logo.h and svg_logo.cpp.
std::string Unit(const std::string& path) { return fs::path(path).replace_extension().string(); }

// Includes within each folder that go against its sub-folders' direction (a sub-folder uses its
// folder, never the other way), and sub-folders, headers or units' sources that include each
// other in a circle. A header may include one whose source uses it in turn: sign_fields.h
// describes the record that sign.cpp reads by it.
std::vector<std::string> CircleViolations(const fs::path& root, const Layers& layers) {
    std::vector<std::string> violations;
    Graph sources, headers, folders;
    for (const auto& [folder, row] : layers) {
        if (!fs::is_directory(root / folder)) continue;
        for (const Include& include : ProjectIncludes(root, folder)) {
            if (include.file.ends_with(".cpp"))
                sources[Unit(include.file)].insert(Unit(include.reached));
            else
                headers[include.file].insert(include.reached);
            const std::string from = fs::path(include.file).parent_path().string();
            const std::string to = fs::path(include.reached).parent_path().string();
            if (include.folder != folder || from == to) continue;
            if (to.starts_with(from + "/")) {
                std::string violation = include.file;
                violation.append(":").append(std::to_string(include.line)).append(" includes ");
                violation.append(include.named).append(" (").append(to);
                violation.append("/ is a sub-folder of ").append(from).append("/)");
                violations.push_back(violation);
            } else
                folders[from].insert(to);
        }
    }
    for (const auto& cycle : Cycles(sources))
        violations.push_back("sources include each other's headers: " + Joined(cycle));
    for (const auto& cycle : Cycles(headers))
        violations.push_back("headers include each other: " + Joined(cycle));
    for (const auto& cycle : Cycles(folders))
        violations.push_back("sub-folders include each other: " + Joined(cycle));
    return violations;
}

const fs::path kRoot = PLACARDO_SOURCE_DIR;

TEST(LayeringTest, EveryIncludeReachesItsOwnFolderOrOneAboveItInTheLayoutTable) {
    const Layers layers = ReadLayoutTable(Slurp((kRoot / "README.md").string())).layers;
    ASSERT_FALSE(layers.empty()) << "README.md has no Layout table";
    for (const std::string& folder : SourceFolders(kRoot))
        EXPECT_TRUE(layers.contains(folder)) << folder << "/ holds sources but is not in the table";
    for (const std::string& violation : LayerViolations(kRoot, layers)) ADD_FAILURE() << violation;
}

TEST(LayeringTest, EverySourceIsBuiltIntoTheTargetItsFolderNames) {
    const Layout layout = ReadLayoutTable(Slurp((kRoot / "README.md").string()));
    ASSERT_TRUE(layout.targets.contains("batch/dialogs")) << "README.md's table names no targets";
    for (const std::string& violation : TargetViolations(kRoot, layout.targets))
        ADD_FAILURE() << violation;
}

TEST(LayeringTest, SubFoldersUseTheirFolderAndNoFilesIncludeEachOtherInACircle) {
    const Layers layers = ReadLayoutTable(Slurp((kRoot / "README.md").string())).layers;
    for (const std::string& violation : CircleViolations(kRoot, layers)) ADD_FAILURE() << violation;
}

// As its row says, the installer shares only platform/ with the editor, and the icon data.
TEST(LayeringTest, TheInstallerUsesOnlyThePlatformTheCataloguesAndTheIcons) {
    for (const Include& include : ProjectIncludes(kRoot, "install"))
        EXPECT_TRUE(include.folder == "install" || include.folder == "platform" ||
                    include.folder == "translations" || include.named == "resources/icons.h")
            << include.file << ":" << include.line << " includes " << include.named;
}

// The checks themselves, on a tree small enough to see each way an include can reach a folder,
// a file can land in another target and files or sub-folders can include each other.
TEST(LayeringTest, TheChecksFindEachWayOfBreakingTheLayout) {
    const fs::path root = fs::temp_directory_path() / ("layering-" + std::to_string(getpid()));
    fs::remove_all(root);
    const auto put = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        Put((root / name).string(), text);
    };
    put("README.md",
        "# x\n\n## Layout\n\n| folder | holds | targets |\n|---|---|---|\n"
        "| `base/` | a | `placardo_base` (Gui), `placardo_base_ui` (`base/ui/`) |\n"
        "| `mid/`, `side/` | b | `placardo_mid` |\n| `top/` | c |\n\n## Next\n\n"
        "| `after/` | not a layer | `placardo_after` |\n");
    put("base/a.h", "");
    put("base/near.h", "#include \"a.h\"\n#include <vector>\n#include \"gtest/gtest.h\"\n");
    put("mid/m.h", "#include \"base/a.h\"\n#include \"side/s.h\"\n");
    put("side/s.h", "");
    put("top/t.h", "");
    put("stray/x.h", "");
    put("base/up.cpp", "#include \"mid/m.h\"\n  #  include <top/t.h>\n#include \"../side/s.h\"\n");
    put("base/deep/d.h", "#include \"stray/x.h\"\n");

    const Layout layout = ReadLayoutTable(Slurp((root / "README.md").string()));
    const Layers& layers = layout.layers;
    EXPECT_EQ(layers, (Layers{{"base", 0}, {"mid", 1}, {"side", 1}, {"top", 2}}));
    EXPECT_EQ(layout.targets, (Targets{{"base", {"placardo_base"}},
                                       {"base/ui", {"placardo_base_ui"}},
                                       {"mid", {"placardo_mid"}},
                                       {"side", {"placardo_mid"}}}));
    std::vector<std::string> found = LayerViolations(root, layers);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/deep/d.h:1 includes stray/x.h (stray/ is not in the table)",
                         "base/up.cpp:1 includes mid/m.h (mid/ is below)",
                         "base/up.cpp:2 includes top/t.h (top/ is below)",
                         "base/up.cpp:3 includes ../side/s.h (side/ is below)",
                     }));
    EXPECT_EQ(SourceFolders(root), (std::set<std::string>{"base", "mid", "side", "stray", "top"}));

    put("base/CMakeLists.txt",
        "placardo_library(placardo_base\n  SOURCES\n    up.cpp\n    ui/w.cpp\n  LINKS x)\n"
        "placardo_library(placardo_base_ui SOURCES ui/v.cpp ${generated} deep/e.cpp LINKS y)\n");
    put("top/CMakeLists.txt", "placardo_library(placardo_top SOURCES t.cpp)\n");
    found = TargetViolations(root, layout.targets);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/deep/e.cpp is built into placardo_base_ui (base/ is placardo_base)",
                         "base/ui/w.cpp is built into placardo_base (base/ui/ is placardo_base_ui)",
                         "top/t.cpp is built into placardo_top (its folder names no target)",
                     }));

    put("base/a.cpp", "#include \"base/ui/v.h\"\n");  // into its own sub-folder
    put("base/ui/v.h", "");
    put("base/ui/v.cpp", "#include \"base/a.h\"\n");
    put("base/b.h", "#include \"base/c.h\"\n");  // headers in a circle
    put("base/c.h", "#include \"base/d.h\"\n");
    put("base/d.h", "#include \"b.h\"\n");
    put("base/e.cpp", "#include \"base/f.h\"\n");  // sources that use each other
    put("base/f.cpp", "#include \"base/h.h\"\n");
    put("base/h.cpp", "#include \"base/e.h\"\n");
    put("base/e.h", "");
    put("base/h.h", "");
    put("base/f.h", "#include \"base/g.h\"\n");  // a header used by its helper's source
    put("base/g.h", "");
    put("base/g.cpp", "#include \"base/f.h\"\n");
    put("side/p/p.h", "#include \"side/q/q.h\"\n");  // sub-folders in a circle
    put("side/q/q.h", "#include \"side/r/r.h\"\n");
    put("side/r/r.h", "#include \"side/p/other.h\"\n");
    put("side/p/other.h", "");
    found = CircleViolations(root, layers);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/a.cpp:1 includes base/ui/v.h (base/ui/ is a sub-folder of base/)",
                         "headers include each other: base/b.h, base/c.h, base/d.h",
                         "sources include each other's headers: base/a, base/ui/v",
                         "sources include each other's headers: base/e, base/f, base/h",
                         "sub-folders include each other: side/p, side/q, side/r",
                     }));
    fs::remove_all(root);
}

}  // namespace
}  // namespace placardo::test
