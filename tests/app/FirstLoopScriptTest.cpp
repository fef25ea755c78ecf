// The first full loop run by the shipped script: lobby, chapter, result and back to the lobby, with the
// chapter's stamina spent on screen and in the stored document.
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

TEST(FirstLoopScriptTest, AChapterStartedFromTheMainPageEndsBackInTheLobbyWithItsStaminaSpent) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("first_loop.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("scene: Lobby\npopup: Lobby\n", 0), 0u) << r.out.substr(0, 400);

    // One chapter costs 5 of the full 30; a regeneration cycle may have passed during the battle.
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(r.out, shown,
                                  std::regex("PopupLobby/Board/Top/group_1/stamina/Lb Label \"(\\d+)/30\"")))
        << r.out;
    const int bar = std::stoi(shown[1]);
    EXPECT_TRUE(bar == 25 || bar == 26) << bar;

    const std::string doc = run.StoredDocument();
    const auto stored = nlohmann::json::parse(doc);
    EXPECT_EQ(stored["staminaInfo"]["value"].get<int>(), bar);
    EXPECT_TRUE(run.ShotIsPng());
    // The main page as pictured: the chapter, its cost and waves.
    EXPECT_NE(r.out.find("Page_Main/chapterName Label \"Chapter "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Page_Main/mainDungeonBtn/chapterCostValue Label \"5\""), std::string::npos);
    EXPECT_NE(r.out.find("Page_Main/lastWave Label \"Waves "), std::string::npos);
}

}  // namespace
