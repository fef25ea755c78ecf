// A process killed while it saves the document over and over leaves a whole document that it saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "testkit/save/SaveTestFixture.h"

namespace {

using savetest::SaveFixture;

class GameManagerSaveCrashTest : public SaveFixture {};

TEST_F(GameManagerSaveCrashTest, AKilledSaverLeavesAWholeSavedDocument) {
    NewPlayer();
    engine::Prefs::Close();  // a database connection must not cross the fork
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        engine::Prefs::Open(H().DataDir());
        for (int32_t counter = 1;; ++counter) {
            Doc().mission->dailyMissionPoint = counter;
            Doc().playerData->nickName = std::string(static_cast<size_t>(counter % 97) * 50, 'n');
            GM().SaveEnterLobby();
            if (write(pipeFd[1], &counter, sizeof counter) != sizeof counter) _exit(1);
        }
    }
    close(pipeFd[1]);
    int32_t lastReported = 0;
    while (lastReported < 40) {
        const ssize_t n = read(pipeFd[0], &lastReported, sizeof lastReported);
        ASSERT_EQ(n, static_cast<ssize_t>(sizeof lastReported)) << "the saver stopped";
    }
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Drain what the child reported before it died.
    int32_t value = 0;
    while (read(pipeFd[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) lastReported = value;
    close(pipeFd[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::Prefs::Open(H().DataDir());
    const std::string text = Stored();
    EnterLobbyData read;
    std::string error;
    SaveJson::ReadLog log;
    ASSERT_TRUE(SaveJson::Read(text, read, error, &log)) << error;
    EXPECT_TRUE(log.problems.empty());
    ASSERT_TRUE(read.mission && read.playerData);
    const int32_t counter = read.mission->dailyMissionPoint;
    // The save after the last report may have been committed too.
    EXPECT_GE(counter, lastReported);
    EXPECT_LE(counter, lastReported + 1);
    EXPECT_EQ(read.playerData->nickName, std::string(static_cast<size_t>(counter % 97) * 50, 'n'));
    // And it is a document the keep rule accepts.
    GM().InitLobbyData(text);
    EXPECT_EQ(Backup(), "");
    EXPECT_EQ(Doc().mission->dailyMissionPoint, counter);
}

}  // namespace
