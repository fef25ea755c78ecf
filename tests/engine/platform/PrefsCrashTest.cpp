// A process killed in the middle of saving leaves the last committed state whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace engine {
namespace {

using testkit::TempFolder;

constexpr int kKeys = 40;

std::string Payload(int32_t generation) {
    // Long enough that one commit spans several pages.
    return std::string(6000, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}

// Every key of one generation; odd generations also hold "odd", even ones have deleted it.
void WriteGeneration(int32_t g) {
    for (int k = 0; k < kKeys; ++k) Prefs::SetInt("k" + std::to_string(k), g);
    Prefs::SetFloat("f", static_cast<float>(g) + 0.25f);
    Prefs::SetString("s", Payload(g));
    if (g % 2) {
        Prefs::SetInt("odd", g);
    } else {
        Prefs::DeleteKey("odd");
    }
}

[[noreturn]] void RunWriter(const std::filesystem::path& dir, int reportFd) {
    try {
        Prefs::Open(dir);
    } catch (...) {
        _exit(3);
    }
    for (int32_t g = Prefs::GetInt("k0", 0) + 1;; ++g) {
        WriteGeneration(g);
        if (!Prefs::Save()) _exit(4);
        if (write(reportFd, &g, sizeof g) != sizeof g) _exit(5);
    }
}

// The generation on storage, after checking that every entry belongs to it.
int32_t CheckWholeGeneration() {
    int32_t g = Prefs::GetInt("k0", -1);
    EXPECT_GE(g, 1);
    for (int k = 0; k < kKeys; ++k) EXPECT_EQ(Prefs::GetInt("k" + std::to_string(k), -1), g) << "key k" << k;
    EXPECT_EQ(Prefs::GetFloat("f", -1.0f), static_cast<float>(g) + 0.25f);
    EXPECT_EQ(Prefs::GetString("s"), Payload(g));
    EXPECT_EQ(Prefs::HasKey("odd"), g % 2 == 1);
    if (g % 2) {
        EXPECT_EQ(Prefs::GetInt("odd"), g);
    }
    return g;
}

TEST(PrefsCrash, KilledWriterLeavesTheLastCommitWhole) {
    TempFolder dir;
    Prefs::Close();
    int32_t lastSeen = 0;
    // Several rounds, each reopening what the previous kill left behind, at varying points of a save.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(dir.Path(), fds[1]);
        }
        close(fds[1]);

        // Let it commit a stretch of generations, then kill it at an arbitrary moment.
        int32_t reported = lastSeen;
        int32_t g = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (reported < lastSeen + 15 && std::chrono::steady_clock::now() < deadline &&
               read(fds[0], &g, sizeof g) == sizeof g)
            reported = g;
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with " << WEXITSTATUS(status);
        while (read(fds[0], &g, sizeof g) == sizeof g) reported = g;
        close(fds[0]);
        ASSERT_GE(reported, lastSeen + 15) << "the writer made too little progress";

        Prefs::Open(dir.Path());
        int32_t stored = CheckWholeGeneration();
        // Everything reported as saved is there; at most the save in flight got further.
        EXPECT_GE(stored, reported);
        EXPECT_LE(stored, reported + 1);
        Prefs::Close();
        lastSeen = stored;
    }
}

}  // namespace
}  // namespace engine
