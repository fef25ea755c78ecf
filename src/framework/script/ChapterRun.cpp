/*
 * Plays one battle without a player and writes what happens as one JSON object per line. Advance
 * is a state machine polled once per frame: it waits for a settled lobby, starts the planned
 * battle, waits until the battle runs, then hands each frame to OnBattleFrame, which reports
 * cleared waves and answers popups by tapping their buttons. Skill casts arrive separately through
 * a static listener. The last line is only prepared during the battle; Finish completes it with a
 * hash of the stored save, so it has to be called after the run is over and the save is written.
 */
#include "framework/script/ChapterRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/values/Enum.h"
#include "engine/values/Sha256.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "ui/Driver.h"

using DLL_Datatables::eDungeonGroupType;
using json = nlohmann::ordered_json;

namespace {

// Object paths given to the UI driver. They must match the popups' hierarchies: if a path no
// longer leads to a reachable button, no tap is made and the run keeps waiting at that popup.
constexpr const char* kFirstCard = "PopupPickSkill/Board/grid/Card[0]/btn";
constexpr const char* kDeclineExtraLevel = "PopupPickSkill/Board/AdLevelUpObj/AdCloseBtn";
constexpr const char* kRevivalOk = "PopupRevival/Board/OKBtn";
constexpr const char* kRevivalClose = "PopupRevival/Board/CloseBtn";
constexpr const char* kQuestionYes = "PopupCommon/Board/TwoButton/OkBtn";
constexpr const char* kQuestionNo = "PopupCommon/Board/TwoButton/CancelBtn";

const DLL_Datatables::cChapter_Attribute* ChapterRow(int32_t chapter) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->MainStage_DataTable.Chapter_Attribute)
        if (row.ChapterIDX == chapter) return &row;
    return nullptr;
}

const DLL_Datatables::cDungeon_Attribute* DungeonRow(eDungeonGroupType type) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->Dungeon_DataTable.Dungeon_Attribute)
        if (row.DungeonGroupType == type) return &row;
    return nullptr;
}

// The dungeon's last wave: the Wave of its last wave row, 0 without rows.
int32_t DungeonMaxWave(eDungeonGroupType type) {
    // Each matching row overwrites the one before, so the result follows the table's order: rows
    // with waves 1, 2 and 3 give 3.
    int32_t last = 0;
    if (const TableManager* t = TableManager::Instance())
        for (const auto& row : t->Dungeon_DataTable.Dungeon_Wave)
            if (row.DungeonGroupType == type) last = row.Wave;
    return last;
}

// Null whenever a link of the chain is missing, as before a battle has set up its controller.
// Callers test for it every frame instead of keeping the pointer.
EnemySpawnController* Spawner() {
    IngameData* data = IngameData::Existing();
    IngameModeBase* mode = data ? data->IngameController.Get() : nullptr;
    return mode ? mode->spawnController.Get() : nullptr;
}

PopupBase* TopPopup() {
    PopupManager* popups = PopupManager::Existing();
    return popups ? popups->CurrentPopup() : nullptr;
}

// Milliseconds are enough to tell events apart and keep the lines short.
double Round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

}  // namespace

// With attach the lobby states are skipped and the run joins a battle started elsewhere. The trace
// is emptied at opening, and binary mode keeps line ends identical on every platform. The listener
// captures this object's address, so the run must stay where it was constructed.
ChapterRun::ChapterRun(Plan plan) : plan_(std::move(plan)) {
    if (plan_.attach) state_ = State::WaitBattle;
    if (plan_.trace) trace_.open(*plan_.trace, std::ios::out | std::ios::trunc | std::ios::binary);
    IngameModeBase::castListener = [this](int32_t skillIdx, DLL_Datatables::eSpecialSkillType type) {
        OnCast(skillIdx, type);
    };
}

ChapterRun::~ChapterRun() {
    // The listener holds a raw pointer to this object, so a cast after destruction would otherwise
    // call into freed memory.
    IngameModeBase::castListener = nullptr;
}

void ChapterRun::OnCast(int32_t skillIdx, DLL_Datatables::eSpecialSkillType type) {
    // Casts outside the battle state are dropped: startTime_ is not set before it, and no events
    // should follow the end.
    if (state_ != State::Battle) return;
    json j;
    j["ev"] = "cast";
    j["t"] = Round3(Elapsed());
    j["SkillIDX"] = skillIdx;
    j["type"] = engine::EnumName(type);
    Write(j.dump());
}

// Returns true as long as the run wants further frames. False means it is finished or refused; in
// the second case exitCode_ and error_ hold the reason.
bool ChapterRun::Advance() {
    switch (state_) {
        case State::WaitLobby: {
            // Handled before the lobby test, because an open resume question covers the lobby
            // popup. Answering may already have moved the state to WaitBattle or Refused.
            if (AnswerResumeQuestion()) {
                lobbyFrames_ = 0;
                return state_ != State::Refused;
            }
            GameManager* gm = GameManager::Existing();
            PopupBase* top = TopPopup();
            const bool lobby = engine::SceneManager::ActiveSceneName() == "Lobby" && gm && gm->enterLobby &&
                               !gm->isEnterLobbyLock && top && top->PopupType == ePopupType::Lobby;
            // Counts consecutive frames only: any frame with another popup on top or the lobby
            // locked starts again from 0, so the battle is not started while the lobby is still
            // opening things.
            lobbyFrames_ = lobby ? lobbyFrames_ + 1 : 0;
            if (lobbyFrames_ < kLobbySettleFrames) return true;
            if (!StartBattle()) {
                state_ = State::Refused;
                exitCode_ = kRefusedExitCode;
                std::fprintf(stderr, "%s\n", error_.c_str());
                return false;
            }
            state_ = State::WaitBattle;
            return true;
        }
        case State::WaitBattle: {
            IngameData* data = IngameData::Existing();
            EnemySpawnController* spawner = Spawner();
            if (!data || !spawner || data->ingameState != InGameState::Start) return true;
            startTime_ = engine::Time::timeAsDouble();
            // Starts from the wave the battle begins with, so a chapter resumed at wave 5 does not
            // report waves 1 to 4 as cleared.
            lastWave_ = spawner->ChapterInfo.curWave;
            json j;
            j["ev"] = "start";
            j["t"] = 0.0;
            if (data->ingameMode == eDungeonGroupType::DGT_Gold ||
                data->ingameMode == eDungeonGroupType::DGT_Dia)
                j["dungeon"] = data->ingameMode == eDungeonGroupType::DGT_Gold ? "gold" : "dia";
            else
                j["chapter"] = spawner->ChapterInfo.chapter;
            j["stage"] = spawner->ChapterInfo.chapter;
            j["wave"] = spawner->ChapterInfo.curWave;
            j["seed"] = plan_.seed;
            j["step"] = plan_.step;
            j["coin"] = data->coin;
            j["gold"] = data->gold;
            j["level"] = data->towerInfo.lv;
            Write(j.dump());
            state_ = State::Battle;
            // The first battle frame is processed at once, after the start line, so anything
            // already on screen is not delayed by a frame.
            OnBattleFrame();
            return state_ == State::Battle;
        }
        case State::Battle:
            OnBattleFrame();
            return state_ == State::Battle;
        case State::Done:
        case State::Refused:
            return false;
    }
    return false;
}

// Returns true while the question is being dealt with, even if no tap got through yet, which keeps
// the caller from counting the frame as a settled lobby.
bool ChapterRun::AnswerResumeQuestion() {
    GameManager* gm = GameManager::Existing();
    PopupManager* popups = PopupManager::Existing();
    PopupBase* top = TopPopup();
    if (engine::SceneManager::ActiveSceneName() != "Lobby" || !gm || !gm->enterLobby ||
        gm->isEnterLobbyLock || !popups || !popups->IsContain(ePopupType::Lobby) || !top ||
        top->PopupType != ePopupType::Common)
        return false;
    const EnterLobbyData& doc = *gm->enterLobby;
    // Other questions use the same Common popup; a stored wave above 1 is what marks this one as
    // the offer to continue.
    const bool resumable = doc.ingameCacheData && doc.ingameCacheData->mainSatageInfo &&
                           doc.ingameCacheData->mainSatageInfo->curWave > 1;
    if (!resumable) return false;
    if (!plan_.resume) {
        (void)TapIfReachable(kQuestionNo);
        return true;
    }
    engine::Vector2 screen;
    // Only finds the button's position. The plan is checked and saved next, and the tap follows
    // last, so a refused plan leaves the question unanswered.
    if (engine::ui::Driver::Aim(kQuestionYes, &screen).status != engine::ui::TapStatus::Delivered)
        return true;
    // No scene change is requested here, since the tap on the yes button is left to bring the
    // battle up.
    if (!StartBattle(false)) {
        state_ = State::Refused;
        exitCode_ = kRefusedExitCode;
        std::fprintf(stderr, "%s\n", error_.c_str());
        return true;
    }
    (void)engine::ui::Driver::TapAt(screen, false);
    state_ = State::WaitBattle;
    return true;
}

// Checks the plan against the tables, then prepares and saves the lobby document. Each refusal
// sets error_ and returns before the save and the scene change.
bool ChapterRun::StartBattle(bool changeScene) {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData& doc = *gm->enterLobby;
    if (!doc.ingameCacheData) doc.ingameCacheData.emplace();
    IngameCacheData& cache = *doc.ingameCacheData;
    if (!cache.mainSatageInfo) cache.mainSatageInfo.emplace();
    MainStageContext& stage = *cache.mainSatageInfo;
    std::string scene;
    int32_t maxWave = 0;
    if (plan_.dungeon) {
        const auto* row = DungeonRow(*plan_.dungeon);
        maxWave = DungeonMaxWave(*plan_.dungeon);
        if (!row || maxWave == 0) {
            error_ = fmt::format("starhold: --dungeon {}: no such dungeon in the tables",
                                 *plan_.dungeon == eDungeonGroupType::DGT_Gold ? "gold" : "dia");
            return false;
        }
        scene = row->SceneName;
    } else {
        // Without a dungeon or resume, the plan must name a chapter, as the optional is read
        // unchecked.
        const int32_t chapter = plan_.resume ? stage.chapterIdx : *plan_.chapter;
        const auto* row = ChapterRow(chapter);
        if (!row) {
            error_ = plan_.resume
                         ? fmt::format("starhold: --resume: the stored chapter {} has no row", chapter)
                         : fmt::format("starhold: --chapter {}: no such chapter in the tables", chapter);
            return false;
        }
        if (plan_.resume && stage.curWave <= 1) {
            error_ = "starhold: --resume: no interrupted chapter to continue";
            return false;
        }
        scene = row->SceneName;
        maxWave = row->MaxWave;
    }
    // Refused up front because such a wave could never be cleared: with 10 waves, 10 is accepted
    // and 11 is not.
    if (plan_.quitAfterWave && *plan_.quitAfterWave > maxWave) {
        error_ = fmt::format("starhold: --quit-after-wave {}: the battle has {} waves", *plan_.quitAfterWave,
                             maxWave);
        return false;
    }
    // What the main page's start does, without the stamina: fresh per-battle ad quotas and the chapter's
    // first wave in the resume cache.
    if (doc.adInfo) doc.adInfo->Reset(DLL_Datatables::eBuyLimitType::BLT_Game);
    if (plan_.chapter) stage.SetChapter(*plan_.chapter, 1);
    // Saved before the scene change, so the stored document already describes the battle that is
    // about to load.
    gm->SaveEnterLobby();
    if (changeScene) gm->StartSceneChange(scene);
    return true;
}

// Waves come before popups, so a wave cleared in the same frame as the result appears is still
// written ahead of the end line.
void ChapterRun::OnBattleFrame() {
    IngameData* data = IngameData::Existing();
    EnemySpawnController* spawner = Spawner();
    PopupBase* top = TopPopup();

    if (data && spawner) {
        // The spawner moves its wave on just before the wave's save, so a higher wave is a cleared one.
        const int32_t cur = spawner->ChapterInfo.curWave;
        // Writes one line per wave passed: with lastWave_ 3 and a current wave of 5, waves 3 and 4
        // are reported.
        for (int32_t w = lastWave_; w < cur; ++w) {
            json j;
            j["ev"] = "wave";
            j["t"] = Round3(Elapsed());
            j["wave"] = w;
            j["kills"] = data->totalMonKillCnt;
            j["coin"] = data->coin;
            j["gold"] = data->gold;
            j["level"] = data->towerInfo.lv;
            Write(j.dump());
            // Returns before lastWave_ moves on. Quitting after wave 3, as the spawner steps from
            // 3 to 4, leaves 3 there for the end line.
            if (plan_.quitAfterWave && w >= *plan_.quitAfterWave) {
                state_ = State::Done;
                return;
            }
        }
        lastWave_ = std::max(lastWave_, cur);
    }

    if (!top) return;
    switch (top->PopupType) {
        case ePopupType::Result: {
            json j;
            j["ev"] = "end";
            j["win"] = data && data->isWin;
            j["wave"] = spawner ? spawner->ChapterInfo.curWave : 0;
            j["kills"] = data ? data->totalMonKillCnt : 0;
            j["coin"] = data ? data->coin : 0;
            j["gold"] = data ? data->gold : 0;
            json rewards = json::array();
            if (data)
                for (const cClearReward& r : data->clearRewards)
                    rewards.push_back({{"item", engine::EnumName(r.ItemType)},
                                       {"value", r.ItemValue},
                                       {"take", engine::EnumName(r.takeType)}});
            j["rewards"] = std::move(rewards);
            j["t"] = Round3(Elapsed());
            // Kept instead of written, because the save's hash can only be added in Finish.
            endLine_ = j.dump();
            ended_ = true;
            state_ = State::Done;
            return;
        }
        case ePopupType::PickSkill: {
            auto* offer = dynamic_cast<PopupPickSkill*>(top);
            // The offer is still locked until curTime reaches lockTime, so no card is tapped
            // before that.
            if (!offer || offer->curTime < offer->lockTime) return;
            if (answeredOffer_.Get() != offer) {
                json cards = json::array();
                for (int32_t k = 0; k < PopupPickSkill::kMaxCards; ++k)
                    if (IngamePickSkillList* card = offer->Card(k);
                        card && card->gameObject()->ActiveInHierarchy())
                        cards.push_back(card->attr.PickSkillIDX);
                // The cards are read before the tap, which may change the offer. If the tap fails,
                // the offer is not marked as answered and the next frame tries again.
                if (cards.empty() || !TapIfReachable(kFirstCard)) return;
                answeredOffer_ = engine::Ref<PopupBase>(offer);
                json j;
                j["ev"] = "pick";
                j["t"] = Round3(Elapsed());
                j["level"] = data ? data->towerInfo.lv : 0;
                j["cards"] = cards;
                j["chosen"] = cards.front();
                Write(j.dump());
                return;
            }
            // The extra level asks for an ad; the run never waits on one. The panel's buttons answer
            // only once its entrance has played, so the close is tapped until the offer goes.
            if (offer->AdLevelUpObj && offer->AdLevelUpObj->ActiveInHierarchy() &&
                TapIfReachable(kDeclineExtraLevel) && declinedExtra_.Get() != offer) {
                declinedExtra_ = engine::Ref<PopupBase>(offer);
                json j;
                j["ev"] = "pick";
                j["t"] = Round3(Elapsed());
                j["extraLevel"] = "declined";
                Write(j.dump());
            }
            return;
        }
        case ePopupType::Revival: {
            if (answeredRevival_.Get() == top) return;
            GameManager* gm = GameManager::Existing();
            // Accepts the revival only while its ad quota allows one, otherwise closes the
            // question. Either way each popup is answered once.
            const bool possible = gm && gm->enterLobby && gm->enterLobby->adInfo &&
                                  gm->enterLobby->adInfo->IsPossible(DLL_Datatables::eAdsType::ADT_Revival);
            if (!TapIfReachable(possible ? kRevivalOk : kRevivalClose)) return;
            answeredRevival_ = engine::Ref<PopupBase>(top);
            json j;
            j["ev"] = "revival";
            j["t"] = Round3(Elapsed());
            j["accepted"] = possible;
            Write(j.dump());
            return;
        }
        default:
            return;
    }
}

void ChapterRun::Finish() {
    // Nothing is written for a run that was refused or stopped before its end.
    if (!ended_ && state_ != State::Done) return;
    if (!ended_) {
        // Quit after a chosen wave: the end line says where the run stopped.
        json j;
        j["ev"] = "end";
        j["quit"] = true;
        j["wave"] = lastWave_;
        endLine_ = j.dump();
    }
    // The ordered JSON type keeps the keys as they were written, so the hash is appended as the
    // last field.
    json j = json::parse(endLine_);
    // The document as the quit left it in the store.
    const std::string token = engine::Prefs::GetString("player_token", "");
    const std::string stored = engine::Prefs::GetString("myGameData_enterLobby_" + token, "");
    j["save_sha256"] = engine::Sha256Hex(stored);
    Write(j.dump());
}

// Aims first and taps only if the button can be reached. False means that no tap was accepted, and
// callers then leave their state unchanged and retry on a later frame.
bool ChapterRun::TapIfReachable(const std::string& path) {
    engine::Vector2 screen;
    const engine::ui::TapResult aim = engine::ui::Driver::Aim(path, &screen);
    if (aim.status != engine::ui::TapStatus::Delivered) return false;
    return engine::ui::Driver::TapAt(screen, false).ok();
}

void ChapterRun::Write(const std::string& line) {
    if (!trace_.is_open()) return;
    trace_ << line << '\n';
    // Flushed per line, so the events written so far reach the file even if the process ends
    // abruptly.
    trace_.flush();
}

// Seconds since Advance saw the battle running; not meaningful before startTime_ is set there.
double ChapterRun::Elapsed() const {
    return engine::Time::timeAsDouble() - startTime_;
}
