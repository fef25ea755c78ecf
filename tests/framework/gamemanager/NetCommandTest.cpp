// The lobby request hook: offline, a request goes to the local server and no answer ever comes.
#include "framework/gamemanager/GameManager.h"

#include <gtest/gtest.h>

#include "data/records/RequestRecords.h"
#include "data/records/TestServerManager.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

class NetCommandTest : public GameManagerFixture {};

TEST_F(NetCommandTest, ALevelUpRequestReturnsWithoutEverCallingBack) {
    LevelUpStatus_Req req;
    req.uid = 42;
    req.skey = "key";
    req.Cnt = 3;
    int calls = 0;
    ASSERT_EQ(TestServerManager::Existing(), nullptr);
    Manager().NetCommand(LobbyProtocolType::ReqLevelUp, req,
                         [&calls](const std::string&, const CommonErrorResponse*) { ++calls; });
    // Asking is what makes the request server.
    EXPECT_NE(TestServerManager::Existing(), nullptr);
    for (int i = 0; i < 10; ++i) engine::Frame::Step();
    EXPECT_EQ(calls, 0);
}

}  // namespace
