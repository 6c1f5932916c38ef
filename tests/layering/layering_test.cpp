// Reads every include of the product and refuses an edge the layering does not allow: the
// engine knows no game folder, the base layer no game area, and nothing reaches into the player
// or the tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Layers = std::map<std::string, std::set<std::string>>;

const fs::path kRoot = GH_SOURCE_DIR;
const fs::path kRules = kRoot / "tests/layering/allowed-includes.txt";

Layers ReadLayers(const fs::path& file) {
    Layers layers;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) {
            ADD_FAILURE() << file << ": a line without 'area:': " << line;
            continue;
        }
        std::istringstream words(line.substr(colon + 1));
        auto& allowed = layers[line.substr(0, colon)];
        for (std::string word; words >> word;) allowed.insert(word);
    }
    return layers;
}

bool IsSource(const fs::path& p) {
    auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

// The top-level folder an include lands in: the include's own first folder when it names a
// folder of the tree (the house style), else the folder of the file it resolves to beside the
// includer. Empty for a header that is no part of the tree.
std::string TargetArea(const std::string& include, const fs::path& includer) {
    auto slash = include.find('/');
    if (slash != std::string::npos && slash > 0 && include.substr(0, 2) != "..") {
        auto first = include.substr(0, slash);
        if (fs::is_directory(kRoot / first)) return first;
    }
    auto beside = (includer.parent_path() / include).lexically_normal();
    if (!fs::exists(beside)) return "";
    auto rel = beside.lexically_relative(kRoot);
    if (rel.empty() || *rel.begin() == "..") return "";
    return rel.begin()->string();
}

struct Edge {
    std::string where;  // file:line
    std::string include;
    std::string from, to;
};

// Every quoted include of the given areas' sources that lands in another top-level folder.
std::vector<Edge> CrossIncludes(const std::set<std::string>& areas) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Edge> edges;
    for (const auto& area : areas) {
        if (!fs::is_directory(kRoot / area)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / area)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                auto to = TargetArea(m[1], entry.path());
                if (to.empty() || to == area) continue;
                edges.push_back(
                    {entry.path().lexically_relative(kRoot).string() + ":" + std::to_string(number), m[1],
                     area, to});
            }
        }
    }
    return edges;
}

std::vector<std::string> Forbidden(const Layers& layers) {
    std::set<std::string> areas;
    for (const auto& [area, allowed] : layers) areas.insert(area);
    std::vector<std::string> faults;
    for (const auto& e : CrossIncludes(areas)) {
        if (layers.at(e.from).count(e.to)) continue;
        std::string why = layers.count(e.to) ? e.from + "/ may not include " + e.to + "/"
                                             : e.to + "/ is no area of the layering";
        faults.push_back(e.where + ": #include \"" + e.include + "\": " + why);
    }
    return faults;
}

TEST(Layering, EveryIncludeOfTheProductFollowsTheAllowedEdges) {
    Layers layers = ReadLayers(kRules);
    ASSERT_TRUE(layers.count("engine")) << kRules << " names no engine";
    auto faults = Forbidden(layers);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " include(s) break the layering (" << kRules.string()
                                << "):" << all;
}

TEST(Layering, TheRulesKeepTheEngineAloneAndThePlayerAndToolsUnreached) {
    // The rules file is where an edge gets allowed; these are the edges it must never allow.
    Layers layers = ReadLayers(kRules);
    for (const auto& [area, allowed] : layers) {
        EXPECT_FALSE(allowed.count("app")) << area << " may not include the player";
        EXPECT_FALSE(allowed.count("tools")) << area << " may not include the tools";
        for (const auto& to : allowed) EXPECT_TRUE(layers.count(to)) << area << " allows unknown " << to;
    }
    EXPECT_TRUE(layers["engine"].empty()) << "the engine includes nothing of the game";
    EXPECT_EQ(layers["core"], std::set<std::string>{"engine"}) << "the base layer includes only the engine";
    EXPECT_FALSE(layers["data"].count("outgame")) << "the data layer does not reach into the out-game";
}

// The frame's order reads in one table: the product joins the loop through AttachToFrame and its
// slots, and only tests and tools add hooks of their own.
TEST(Layering, TheProductJoinsTheFrameOnlyThroughItsTable) {
    static const std::regex kHook(R"(\bAddFrameHook\s*\()");
    std::vector<std::string> found;
    for (const auto& [area, allowed] : ReadLayers(kRules)) {
        if (area == "tools" || !fs::is_directory(kRoot / area)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / area)) {
            const fs::path rel = entry.path().lexically_relative(kRoot);
            if (!entry.is_regular_file() || !IsSource(entry.path()) || rel.parent_path() == "engine/time")
                continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::regex_search(line, kHook))
                    found.push_back(rel.string() + ":" + std::to_string(number));
        }
    }
    std::string all;
    for (const auto& f : found) all += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "AddFrameHook outside the frame table (use AttachToFrame and a FrameSlot):"
                               << all;
}

}  // namespace
