// A whole battle's trace lists the special skills it casts: when, which skill and which kind, and only
// pick skills the run has taken.
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/Process.h"

namespace {

using json = nlohmann::json;

TEST(ChapterRunCast, AChapterThreeRunTracesItsCastsOfPickedSpecialSkills) {
    const std::filesystem::path binary = testkit::StarholdBinary();
    ASSERT_TRUE(!binary.empty() && std::filesystem::exists(binary)) << "build the starhold target";
    testkit::TempFolder scratch;
    testkit::TempFolder data;
    const auto trace = scratch.Path() / "cast.jsonl";
    const std::vector<std::string> args = {
        "--headless", "--data-dir", data.Path().string(), "--clock", "2026-12-26T10:00:00+00:00",
        "--seconds",  "1800",       "--chapter",          "3",       "--seed",
        "1",          "--trace",    trace.string()};
    pid_t pid = testkit::StartProcess(binary, args, scratch.Path(),
                                      testkit::HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"}));
    const testkit::RunResult run = testkit::FinishProcess(pid, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::set<int> picked;
    int casts = 0;
    double lastCast = 0.0;
    std::istringstream in(testkit::ReadBytes(trace));
    for (std::string text; std::getline(in, text);) {
        if (text.empty()) continue;
        const json line = json::parse(text);
        if (line["ev"] == "pick" && line.contains("chosen")) picked.insert(line["chosen"].get<int>());
        if (line["ev"] != "cast") continue;
        ++casts;
        const double t = line["t"].get<double>();
        EXPECT_GE(t, lastCast) << text;
        lastCast = t;
        const std::string type = line["type"].get<std::string>();
        EXPECT_EQ(type.rfind("SST_", 0), 0u) << text;
        // A pick skill's level runs skill 10 × card + level; drop skills have keys of their own.
        const int skill = line["SkillIDX"].get<int>();
        if (skill < 100000) {
            EXPECT_TRUE(picked.count(skill / 10)) << text << " casts a card not picked";
        }
    }
    EXPECT_GT(casts, 0);
}

}  // namespace
