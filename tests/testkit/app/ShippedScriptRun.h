#pragma once
// A run of the built game with one of the shipped scripts of tests/app/scripts/: a fresh data folder,
// headless, tutorials skipped, the goldens' clock, --dump and a screenshot; then the document it stored.
#include <filesystem>
#include <string>
#include <vector>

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
        Run(scriptName);
    }

    // Fresh folders and no run yet (the test runs with RunOptions).
    struct NoScript {};
    explicit ShippedScriptRun(NoScript) : shot(scratch.Path() / "shot.png") {}

    // Runs another shipped script on the same data folder, so it starts from what the last run stored.
    void Run(const std::string& scriptName) {
        const auto script = std::filesystem::path(STARHOLD_SOURCE_DIR) / "tests/app/scripts" / scriptName;
        result =
            FinishProcess(StartProcess(StarholdBinary(),
                                       {"--headless", "--data-dir", data.Path().string(), "--clock",
                                        "2026-12-26T10:00:00+00:00", "--tutorial-skip", "--script",
                                        script.string(), "--dump", "--screenshot", shot.string()},
                                       scratch.Path(), HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"})),
                          scratch.Path());
    }

    // Runs the game headless on the same data folder without a script, with these options added (for
    // example "--clock" and "--seconds").
    void RunOptions(const std::vector<std::string>& options) {
        std::vector<std::string> args{"--headless", "--data-dir", data.Path().string(), "--tutorial-skip"};
        args.insert(args.end(), options.begin(), options.end());
        result = FinishProcess(StartProcess(StarholdBinary(), args, scratch.Path(),
                                            HeadlessEnvironment({"ASAN_OPTIONS=detect_leaks=0"})),
                               scratch.Path());
    }

    // Replaces the stored save document, for the next run to load.
    void StoreDocument(const std::string& text) const {
        engine::Prefs::Open(data.Path());
        const std::string token = engine::Prefs::GetString("player_token", "");
        engine::Prefs::SetString("myGameData_enterLobby_" + token, text);
        engine::Prefs::Save();
        engine::Prefs::Close();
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
