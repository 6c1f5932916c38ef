/*
 * Runs the built glassharbor-tool as a separate process and checks what a caller of its csv2json
 * command sees: exit code, standard output and standard error. Each test writes its table into a
 * temporary folder, passes the path on a command line, and compares the captured streams. Rows go
 * to standard output as one JSON array, while warnings and failure reasons go to standard error,
 * so the output stays parseable when the table has defects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

class Csv2JsonTool : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process reuse the name one after another, each removing the
        // folder when it ends.
        dir_ = std::filesystem::temp_directory_path() / ("gh-csv2json-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Binary mode matters here: the tables' CR LF, lone LF and byte-order mark must reach the tool
    // exactly as written.
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The shell splits args into words and sends both streams to files in the test's folder. A
    // later run overwrites them, so they are read back before returning. std::system gives a wait
    // status, from which WEXITSTATUS takes the exit code.
    ToolRun Tool(const std::string& args) {
        std::string cmd = std::string(GH_BUILD_DIR) + "/glassharbor-tool " + args + " >" +
                          (dir_ / "out").string() + " 2>" + (dir_ / "err").string();
        int status = std::system(cmd.c_str());
        return {WEXITSTATUS(status), Slurp(dir_ / "out"), Slurp(dir_ / "err")};
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(Csv2JsonTool, PrintsRowTextsByEitherRules) {
    // Saved as a file, the table ends in a line break; as for import --csv, that is no row.
    std::string file =
        WriteFile("items.csv", "id,itemName\r\n3,\"鍵,箱\"\r\n4,\"say \"\"hi\"\"\nC:\\temp\"\r\n");
    ToolRun sheet = Tool("csv2json " + file);
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_EQ(sheet.err, "");
    // The array's elements are strings that each hold a row's JSON text, not nested objects. By
    // the sheet rules the line break in the second row becomes the bytes C2 A5 followed by "n";
    // with --local it stays an escaped LF.
    EXPECT_EQ(nlohmann::json::parse(sheet.out),
              nlohmann::json({R"({"id":"3","itemName":"鍵,箱"})",
                              "{\"id\":\"4\",\"itemName\":\"say \\\"hi\\\"\xC2\xA5nC:\\\\temp\"}"}));

    ToolRun local = Tool("csv2json " + file + " --local");
    ASSERT_EQ(local.exitCode, 0) << local.err;
    EXPECT_EQ(nlohmann::json::parse(local.out),
              nlohmann::json(
                  {R"({"id":"3","itemName":"鍵,箱"})", R"({"id":"4","itemName":"say \"hi\"\nC:\\temp"})"}));
}

TEST_F(Csv2JsonTool, WarnsOnStandardErrorNamingLineAndColumn) {
    std::string file = WriteFile("short.csv", "\xEF\xBB\xBFid,itemName,note\r\n1,a\r\n2,b,c,d");
    ToolRun r = Tool("csv2json " + file);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json({R"({"id":"1","itemName":"a","note":""})",
                                                            R"({"id":"2","itemName":"b","note":"c"})"}));
    EXPECT_NE(r.err.find("warning: CSV line 2: 2 cells where the header has 3; column 3 reads as empty"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("warning: CSV line 3: 4 cells where the header has 3; the cells from column 4 on"),
              std::string::npos)
        << r.err;
}

TEST_F(Csv2JsonTool, FailuresExitOneAndUsageErrorsTwoWithOneLineReason) {
    // This table is sound, so the failures that use it come from the arguments alone. Code 2 means
    // the command line was wrong, code 1 that the named input could not be read, as with a missing
    // file or a folder.
    std::string file = WriteFile("a.csv", "id\r\n1");
    const std::vector<std::pair<std::string, int>> failing = {
        {"csv2json", 2},
        {"csv2json " + file + " --x", 2},
        {"csv2json " + file + " " + file, 2},
        {"no-such-command", 2},
        {"", 2},
        {"csv2json " + (dir_ / "missing.csv").string(), 1},
        {"csv2json " + dir_.string(), 1},
    };
    for (const auto& [args, code] : failing) {
        ToolRun r = Tool(args);
        EXPECT_EQ(r.exitCode, code) << args;
        EXPECT_EQ(r.out, "") << args;
        // Called without arguments, the tool is held only to its exit code and an empty standard
        // output, not to a one-line reason.
        if (!args.empty()) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        }
    }
}

TEST_F(Csv2JsonTool, HelpExitsZero) {
    ToolRun r = Tool("csv2json --help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("csv2json FILE [--local]"), std::string::npos);
    ToolRun list = Tool("--help");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.out.find("csv2json"), std::string::npos);
}
