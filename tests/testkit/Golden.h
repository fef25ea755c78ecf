#pragma once
// Golden files: a whole output compared byte for byte with its file under tests/golden/. Every golden
// comparison goes through here, so the one update switch means the same everywhere.
//
//   EXPECT_TRUE(testkit::MatchesGolden(Driver::Dump(), "ui/popup_common.txt"));
//
// STARHOLD_UPDATE_GOLDEN=1 rewrites the file with the output instead and names it on stderr. Under
// CI=true nothing is ever rewritten: the comparison runs, so a CI run cannot bless its own output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testkit {

inline std::filesystem::path GoldenPath(std::string_view relative) {
    return std::filesystem::path(STARHOLD_GOLDEN_DIR) / relative;
}

// True when this run should rewrite golden files rather than compare with them.
inline bool UpdatingGolden() {
    const char* update = std::getenv("STARHOLD_UPDATE_GOLDEN");
    const char* ci = std::getenv("CI");
    return update && std::string_view(update) == "1" && !(ci && std::string_view(ci) == "true");
}

// The golden file's bytes; empty when it is missing (callers assert on what they need).
inline std::string ReadGolden(std::string_view relative) {
    std::ifstream in(GoldenPath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The output against a golden file given by its full path, failing with the first line that differs.
inline ::testing::AssertionResult MatchesGoldenFile(const std::string& actual,
                                                    const std::filesystem::path& path) {
    if (UpdatingGolden()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
        out.close();
        if (!out) return ::testing::AssertionFailure() << "cannot rewrite golden file " << path.string();
        std::fprintf(stderr, "rewrote golden file %s\n", path.string().c_str());
        return ::testing::AssertionSuccess();
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return ::testing::AssertionFailure()
               << "missing golden file " << path.string() << " (STARHOLD_UPDATE_GOLDEN=1 writes it)";
    std::ifstream in(path, std::ios::binary);
    const std::string expected(std::istreambuf_iterator<char>(in), {});
    if (actual == expected) return ::testing::AssertionSuccess();

    size_t at = 0, line = 1;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        if (actual[at] == '\n') ++line;
        ++at;
    }
    auto lineAround = [at](const std::string& text) {
        size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        start = start == std::string::npos || at == 0 ? 0 : start + 1;
        size_t end = text.find('\n', start);
        return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    };
    return ::testing::AssertionFailure()
           << "output differs from golden file " << path.string() << " at line " << line
           << "\n  golden: " << lineAround(expected) << "\n  actual: " << lineAround(actual) << "\n("
           << expected.size() << " bytes golden, " << actual.size()
           << " bytes actual; STARHOLD_UPDATE_GOLDEN=1 rewrites the file)";
}

// The output against its file under tests/golden/ ("ui/popup_common.txt").
inline ::testing::AssertionResult MatchesGolden(const std::string& actual, std::string_view relative) {
    return MatchesGoldenFile(actual, GoldenPath(relative));
}

}  // namespace testkit
