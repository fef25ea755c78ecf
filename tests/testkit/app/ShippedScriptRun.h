#pragma once
// A run of the built game with one of the shipped scripts of tests/app/scripts/: a fresh data folder,
// headless, tutorials skipped, the goldens' clock, --dump and a screenshot; then the document it stored.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "testkit/Process.h"

namespace testkit {

struct ShippedScriptRun {
    TempFolder scratch;
    TempFolder data;
    std::filesystem::path shot;
    RunResult result;

    explicit ShippedScriptRun(const std::string& scriptName) : shot(scratch.Path() / "shot.png") {
        const auto script = std::filesystem::path(STARHOLD_SOURCE_DIR) / "tests/app/scripts" / scriptName;
        result =
            FinishProcess(StartProcess(StarholdBinary(),
                                       {"--headless", "--data-dir", data.Path().string(), "--clock",
                                        "2026-12-26T10:00:00+00:00", "--tutorial-skip", "--script",
                                        script.string(), "--dump", "--screenshot", shot.string()},
                                       scratch.Path(), HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"})),
                          scratch.Path());
    }

    // The save document's text as the run stored it; empty when there is none.
    std::string StoredDocument() const {
        engine::Prefs::Open(data.Path());
        const std::string token = engine::Prefs::GetString("player_token", "");
        const std::string doc = engine::Prefs::GetString("myGameData_enterLobby_" + token, "");
        engine::Prefs::Close();
        return doc;
    }

    bool ShotIsPng() const { return ReadBytes(shot).substr(0, 8) == std::string("\x89PNG\r\n\x1a\n", 8); }
};

}  // namespace testkit
