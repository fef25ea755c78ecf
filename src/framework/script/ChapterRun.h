#pragma once
// A whole battle played without a player: once the lobby stands it starts main chapter N (as the main
// page's start does, without the stamina), a daily dungeon at its selected stage, or the stored chapter
// at its cached wave (through the lobby's question to continue it, which other plans decline); attached,
// it waits instead for a battle its caller's own taps start. It takes the first card of every offer and
// declines the extra level through the real popups, takes the revival while an ad is possible, and ends
// the run when the result opens (or right after a chosen wave's save). With a trace
// file it writes one JSON object a line: "start", "pick", "wave", "revival", "cast" (each special skill cast
// made) and, after the quit save, "end" with the stored document's SHA-256.
//
//   ChapterRun run(plan);
//   while (run.Advance()) engine::Frame::Step();
//   ... quit save ...
//   run.Finish();
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"

class PopupBase;

class ChapterRun {
  public:
    struct Plan {
        std::optional<int32_t> chapter;
        std::optional<DLL_Datatables::eDungeonGroupType> dungeon;
        bool resume = false;
        // The caller's own taps start the battle (the lobby's enter button): the run waits for it and plays
        // it to its result instead of starting one itself.
        bool attach = false;
        std::optional<int32_t> quitAfterWave;
        std::optional<std::filesystem::path> trace;
        // Written into the "start" line.
        uint32_t seed = 0;
        double step = 1.0 / 60.0;
    };

    // Exit code of a run refused once the tables and the document are known (no chapter row, nothing
    // to resume, a wave past the last).
    static constexpr int kRefusedExitCode = 2;
    // Frames the lobby stands before the run starts, so its opening has settled.
    static constexpr int kLobbySettleFrames = 60;

    explicit ChapterRun(Plan plan);
    // The run listens to the battle's casts through itself, so it stays where it was made.
    ~ChapterRun();
    ChapterRun(const ChapterRun&) = delete;
    ChapterRun& operator=(const ChapterRun&) = delete;

    // Before each frame: false once the run should end (the result is open, the chosen wave is saved,
    // or the run was refused).
    bool Advance();
    // After the quit save: the "end" line. A refused run writes nothing.
    void Finish();

    int exitCode() const { return exitCode_; }
    // The one line of a refused run.
    const std::string& error() const { return error_; }
    bool started() const { return state_ != State::WaitLobby; }

  private:
    enum class State { WaitLobby, WaitBattle, Battle, Done, Refused };

    // The lobby's start: the document is prepared and, with changeScene, the battle scene asked for;
    // false (with the error) when the plan cannot run on these tables and this document.
    bool StartBattle(bool changeScene = true);
    // The lobby's question whether to continue an interrupted chapter, on top: --resume takes it (its
    // yes starts the battle), any other plan declines it and starts afresh. False while none is asked.
    bool AnswerResumeQuestion();
    void OnBattleFrame();
    void OnCast(int32_t skillIdx, DLL_Datatables::eSpecialSkillType type);
    // One tap through the hit test, queued for the next frame; false when it would not land.
    static bool TapIfReachable(const std::string& path);
    void Write(const std::string& line);
    // Game seconds since the battle's start line.
    double Elapsed() const;

    Plan plan_;
    State state_ = State::WaitLobby;
    int lobbyFrames_ = 0;
    int exitCode_ = 0;
    std::string error_;
    std::ofstream trace_;
    double startTime_ = 0.0;
    int32_t lastWave_ = 0;
    // The offer or revival popup already answered, so each is answered once.
    engine::Ref<PopupBase> answeredOffer_;
    engine::Ref<PopupBase> declinedExtra_;
    engine::Ref<PopupBase> answeredRevival_;
    // What the end line reports, read while the battle still exists.
    bool ended_ = false;
    std::string endLine_;
};
