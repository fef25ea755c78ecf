// The generated families of the shipped asset are exactly what tools/contentgen writes, so a hand edit
// of a generated sheet (lost at the next run) fails here rather than later.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "testkit/tables/TableTestUtil.h"

namespace {

// The tool sits beside the test folder of the same build (build/<preset>/contentgen).
std::string ToolPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    const auto tool = self.parent_path().parent_path() / "contentgen";
    return std::filesystem::exists(tool) ? tool.string() : "";
}

int Check(const std::string& tool, const std::string& dir, std::string& output) {
    output.clear();
    std::FILE* pipe = ::popen(("'" + tool + "' --check --out '" + dir + "' 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buf;
    while (std::fgets(buf.data(), buf.size(), pipe)) output += buf.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GeneratedContent, ShippedSheetsMatchTheGeneratorAndAHandEditIsNamed) {
    const std::string tool = ToolPath();
    if (tool.empty()) FAIL() << "contentgen is not built in this build folder (build the contentgen target)";
    std::string output;
    EXPECT_EQ(Check(tool, tabletest::kShippedAsset, output), 0) << output;

    tabletest::TempDir dir;
    tabletest::CopyAsset(tabletest::kShippedAsset, dir.str());
    const std::string path = dir.str() + "/Tower_DataTable/Ability_Upgrade.tsv";
    auto lines = tabletest::SplitLines(tabletest::ReadText(path));
    ASSERT_GT(lines.size(), 2u);
    lines[2] += "5";  // the NeedGold of one level
    tabletest::WriteText(path, tabletest::JoinLines(lines));
    EXPECT_EQ(Check(tool, dir.str(), output), 1);
    EXPECT_EQ(output, path + ": differs from the generated rows\n");
}

}  // namespace
