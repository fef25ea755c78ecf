// The cost of SaveEnterLobby on a full document (every sub-object filled) against committing the same
// bytes to SQLite directly, with and without the preference store in between. The goal: a save costs
// at most twice the raw write of its bytes.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "engine/values/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"

namespace {

using namespace DLL_Datatables;

// Moves the row into a shared const copy that the document owns, so the rows below need no loaded
// table to point into.
template <typename Row>
RowRef<Row> Own(Row row) {
    return std::make_shared<const Row>(std::move(row));
}

// A document as a player far into the game would have it.
std::shared_ptr<EnterLobbyData> FullDocument() {
    auto doc = std::make_shared<EnterLobbyData>();
    // Everything below writes through sub-objects it does not create, such as adInfo and boxInfo,
    // so this call comes before any of it.
    doc->FirstInit();
    for (const auto& e : engine::EnumEntries<eAdsType>()) {
        ADcount c;
        c.max = 5;
        c.cur = 2;
        c.showCnt = 40;
        doc->adInfo->dicAdsChecker.Set(e.value, c);
    }
    // Twelve purchases of each kind, with ids 300 to 311 for Dia and 10 to 21 for Stamina.
    for (int i = 0; i < 12; ++i) {
        doc->buyShopInfo->OnUpdateBuyData(ShopType::Dia, 300 + i, eBuyType::BT_Infinity,
                                          eActiveFunctionType::AFT_None);
        doc->buyShopInfo->OnUpdateBuyData(ShopType::Stamina, 10 + i, eBuyType::BT_Day,
                                          eActiveFunctionType::AFT_None);
    }
    // One entry per enum value here and in the other EnumEntries loops, so the document grows by
    // itself when an enum gains a value.
    for (const auto& e : engine::EnumEntries<eTutorialType>()) {
        TutorialDesc t;
        t.tutoType = e.value;
        t.isEnd = true;
        doc->tutorials.push_back(t);
    }
    // The amount has 13 digits and does not fit in 32 bits, so the 64-bit literal matters.
    for (const auto& e : engine::EnumEntries<eFinanceType>())
        doc->financeAsset.Set(e.value, 9'000'000'000'123LL);
    // The slots must exist before the loop indexes them.
    doc->boxInfo->slots.resize(4);
    for (int i = 0; i < 4; ++i) {
        doc->boxInfo->slots[i].slotIdx = i;
        doc->boxInfo->slots[i].boxType = static_cast<eItemType>(200 + i);
        doc->boxInfo->slots[i].state = BoxActiveState::Active;
        // Game sets the fake clock before it calls this function, so the time comes from that
        // clock and not from the machine's.
        doc->boxInfo->slots[i].saveDateTime = engine::DeviceClock::Now();
    }
    // Sixty different item types, 1000 to 1059, with levels cycling from 1 to 9: i = 10 gives type
    // 1010, level 2 and count 10.
    for (int i = 0; i < 60; ++i) {
        EquipItemData item;
        item.lv = 1 + i % 9;
        item.cnt = i;
        item.itemType = static_cast<eItemType>(1000 + i);
        item.slotType = eEquipmentGroupType::EGT_Armor;
        item.rarity = eRarityType::RT_3;
        item.slotIdx = -1;
        doc->equipItems->haveItems.push_back(item);
        // Each item also gets an option row under the same type and with the same level, so the
        // list and the dictionary describe the same sixty items.
        cEquipment_Status status;
        status.EquipmentType = item.itemType;
        status.Lv = item.lv;
        status.Equip_EffectValue = 0.1f * i;
        status.Retention_EffectValue = 0.05f * i;
        doc->equipItems->option->dicHaveItemOptions.Set(item.itemType, Own(status));
    }
    // Runs once after the loop, when all the items and their option rows are in place.
    doc->equipItems->SyncOptionData();
    doc->drawLvInfo->dicDrawLv.Set(eDrawType::DT_Equipment, DrawLevel{7, 33});
    doc->drawLvInfo->dicDrawLv.Set(eDrawType::DT_Costume, DrawLevel{1, 0});
    for (int c = 1; c <= 30; ++c) {
        doc->clearChapterList.push_back(c);
        doc->ingameCacheData->chapter->chapterInfo.Set(c, 30);
    }
    doc->AddTimer("GoldPackOpenTime", 1800);
    doc->AddTimer("ADPass2_Open", 3600);
    for (int i = 0; i < 3; ++i) {
        SecondFinanceInfo info;
        info.fTtype = static_cast<eItemType>(4 + i);
        info.value = 2;
        info.maxValue = 3;
        doc->secondFinance->list.push_back(info);
    }
    // Fills only the stages already in the list and adds none, so the size of this part depends on
    // what the document starts with.
    for (auto& stage : doc->dungeonInfo->stageInfoList)
        for (int s = 1; s <= 20; ++s) stage.clearChapterList.push_back(s);
    // A reference, not a copy: the writes below must land in the document's own tower.
    TowerInfo& tower = *doc->ingameCacheData->towerInfo;
    tower.lv = 12;
    tower.curExp = 123.5f;
    tower.maxExp = 300.0f;
    // Ten skills under the keys 10, 20 and so on up to 100. Each gets its own info and data
    // objects, so no two entries share state.
    for (int s = 0; s < 10; ++s) {
        auto info = std::make_shared<PickSkillInfo>();
        info->pickSkillLv = 3;
        info->data = std::make_shared<PickSkillData>();
        info->data->pickAttr = Own(cPickSkill_Attribute{});
        info->data->curData = Own(cPickSkill_Lv{});
        info->data->attribute = Own(cSkill_Attribute{});
        info->data->bullet = Own(cSkill_Bullet{});
        // Puts an empty list in place before the loop pushes through it. The drop skills further
        // down hold their list directly and need no such step.
        info->data->passives.emplace();
        for (int p = 0; p < 3; ++p) info->data->passives->push_back(Own(cSkill_Passive{}));
        info->lastData = Own(cPickSkill_Lv{});
        tower.dicSkills.Set(10 * s + 10, info);
    }
    // Has to follow the skill loop, so that it works on all ten skills and not on an empty
    // dictionary.
    tower.CombineData();
    for (int d = 0; d < 3; ++d) {
        DropSkillData drop;
        drop.skillIdx = 500 + d;
        drop.dropAttr = Own(cDropSkill_Attribute{});
        drop.attribute = Own(cSkill_Attribute{});
        drop.passives.push_back(Own(cSkill_Passive{}));
        doc->ingameCacheData->skills.Set(drop.skillIdx, drop);
    }
    // The flag is true for days 1 to 3 and false for days 4 to 7, so both values get written.
    for (int day = 1; day <= 7; ++day)
        doc->attendance->dic7DayAttendance.Set(day, AttendanceDayInfo{day < 4});
    // Counts run from 0 to 63 in steps of 7, so no mission reaches its maximum of 100.
    for (int i = 0; i < 10; ++i) {
        DailyMission m;
        m.idx = 1000 + i;
        m.uAT = eUserActionType::UAT_MonsterKill;
        m.maxCnt = 100;
        m.curCnt = 7 * i;
        doc->mission->daily.push_back(m);
    }
    for (const auto& e : engine::EnumEntries<eUserActionType>()) {
        Achievement a;
        a.uAT = e.value;
        a.idx = 50000 + static_cast<int>(e.value);
        a.maxCnt = 500;
        doc->mission->achieve.push_back(a);
        doc->mission->records.Add(e.value, 3, 1);
    }
    for (int i = 0; i < 20; ++i)
        doc->researchInfo->pickSkill.list.push_back(ResearchPickSkillInfo{10 * i, i % 5});
    // Changes the robots already in the list; an empty list would stay empty.
    for (auto& robot : *doc->buildInfo->robotList) {
        robot.robotType = eItemType::IT_RobotRare;
        robot.resourceType = CollectType::Tungsten;
    }
    // Thirty entries in each pass. For i = 9 the mission entry is {10, 150, true, false}; from i =
    // 10 on its third field is false, while the chapter entries keep it true.
    for (int i = 0; i < 30; ++i) {
        doc->passInfo->chapterPass->push_back(SpacePassData{i + 1, i + 1, true, false});
        doc->passInfo->missionPass->push_back(SpacePassData{i + 1, 15 * (i + 1), i < 10, false});
    }
    return doc;
}

// Owns a folder for the length of a scope. If it cannot be created, dir stays empty and the
// destructor removes nothing.
struct TempFolder {
    std::filesystem::path dir;
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "starhold-bench-save-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the real path.
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which matters because
        // an exception leaving a destructor ends the program.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

// Engine, clock, store and a signed-in player with a full document.
struct Game {
    // A member, so it exists before the constructor body opens the store in it and is removed only
    // after the destructor body has closed the store.
    TempFolder folder;
    Game() {
        engine::Engine::Reset();
        engine::Debug::SetEcho(false);
        engine::DeviceClock::SetFake(engine::DateTime::Local(2026, 12, 18, 12, 0, 0, 540));
        engine::Prefs::Open(folder.dir);
        for (int i = 0; i < 40; ++i) engine::Prefs::SetInt("entry" + std::to_string(i), i);
        // The same id ends the key that the two benchmarks writing raw text use, so all of them
        // store under keys of a similar kind.
        GameManager::Instance()->InitPlayerData("0123456789abcdef0123456789abcdef");
        GameManager::Instance()->enterLobby = FullDocument();
        // The first write of the document happens here, outside every timed loop.
        GameManager::Instance()->SaveEnterLobby();
    }
    ~Game() {
        engine::Prefs::Close();
        engine::Engine::Reset();
    }
};

void BM_SaveEnterLobby(benchmark::State& state) {
    Game game;
    GameManager& gm = *GameManager::Instance();
    int generation = 0;
    for (auto _ : state) {
        // Changes the document before each save, so no pass saves the same content twice in a row.
        // The value wraps from 1999 to 0, which changes the text length by a few digits at most.
        gm.enterLobby->mission->dailyMissionPoint = ++generation % 2000;
        gm.SaveEnterLobby();
    }
    // Read once after the loop, so it adds nothing to the measured time.
    state.counters["bytes"] = static_cast<double>(gm.LoadString("enterLobby", "", true).size());
}
BENCHMARK(BM_SaveEnterLobby)->Unit(benchmark::kMicrosecond);

// The serialisation alone.
void BM_WriteDocumentText(benchmark::State& state) {
    Game game;
    const EnterLobbyData& doc = *GameManager::Instance()->enterLobby;
    // DoNotOptimize keeps the compiler from dropping a result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(SaveJson::Write(doc));
}
BENCHMARK(BM_WriteDocumentText)->Unit(benchmark::kMicrosecond);

// The same bytes through the preference store: one entry set and committed.
void BM_PrefsWriteSameBytes(benchmark::State& state) {
    Game game;
    // Serialised once before the loop, so the timing covers the store alone.
    std::string text = SaveJson::Write(*GameManager::Instance()->enterLobby);
    int generation = 0;
    for (auto _ : state) {
        // Swaps one character near the end, giving b, c and so on to z, then a. Each pass has a
        // new value of the same length. The text need not stay valid JSON, as nothing here parses
        // it, but it must have at least two characters.
        text[text.size() - 2] = static_cast<char>('a' + (++generation % 26));
        engine::Prefs::SetString("myGameData_enterLobby_0123456789abcdef0123456789abcdef", text);
        if (!engine::Prefs::Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_PrefsWriteSameBytes)->Unit(benchmark::kMicrosecond);

// The same bytes straight into an SQLite table of the same shape, one transaction per write, with the
// store's durability settings left at SQLite's defaults.
void BM_RawSqliteWriteSameBytes(benchmark::State& state) {
    Game game;
    const std::string text = SaveJson::Write(*GameManager::Instance()->enterLobby);
    // A second folder, so the raw database stays apart from the store's files, which Game keeps in
    // its own.
    TempFolder folder;
    sqlite3* db = nullptr;
    if (sqlite3_open((folder.dir / "raw.db").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("no database");
        return;
    }
    // In WAL mode with synchronous=FULL, SQLite syncs the log at each commit, so the timed loop
    // pays for durable writes.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Prepared once, so parsing the SQL is not timed. The key is the primary key, so each pass
    // replaces the same row and the table stays at one row.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, 'string', ?2)", -1,
                       &stmt, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying. The key literal and text
        // both outlive the statement and never change.
        sqlite3_bind_text(stmt, 1, "myGameData_enterLobby_0123456789abcdef0123456789abcdef", -1,
                          SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        // A stepped statement must be reset before it can be bound again; without this the binds
        // of the next pass would fail.
        sqlite3_reset(stmt);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWriteSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
