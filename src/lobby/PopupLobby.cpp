/*
 * Runs the lobby screen: it sets up the pager and the top bar, forwards page moves, redraws the
 * currency and stamina labels and decides which popup or tutorial comes up by itself. Init starts
 * all this and leaves CheckLobbyState to run once the loading scene is gone; that method goes
 * through its checks in order of priority. The player's state is read afresh from the save
 * document held by GameManager, which may be absent. Tutorials run in StoryBoard, whose static
 * tutoType shows whether one is active. Callbacks that wait hold a Ref to the lobby and test it
 * before use.
 */
#include "lobby/PopupLobby.h"

#include <string>

#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tutorial_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundBGM.h"
#include "lobby/contents/ContentsInfo.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "lobby/equip/EquipInfo.h"
#include "lobby/main/MainInfo.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"
#include "lobby/stamina/PopupStaminaShop.h"
#include "mining/BuildController.h"
#include "mining/board/BuildingInfoBoard.h"
#include "mining/building/PopupBuildingOpen.h"
#include "services/NuvIAP.h"

using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;

namespace {

// Borrowed from the smart pointer GameManager holds, and null while there is no document, so
// callers test it and fetch it again instead of keeping it.
EnterLobbyData* Doc() {
    return GameManager::Instance()->enterLobby.get();
}

// Without a document no chapter counts as cleared, which keeps every tutorial gated by a chapter
// shut.
bool IsClear(int32_t chapter) {
    EnterLobbyData* doc = Doc();
    return doc && doc->IsClearChapter(chapter);
}

// Null when the tables are not there or the chapter has no row; OnResumeAccept relies on this to
// recognise a run it cannot resume.
const cChapter_Attribute* ChapterRow(int32_t cIdx) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->MainStage_DataTable.Chapter_Attribute)
        if (row.ChapterIDX == cIdx) return &row;
    return nullptr;
}

const cBuilding_Attribute* BuildingRow(eBuildingType type) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->MiningBuilding_DataTable.Building_Attribute)
        if (row.BuildingType == type) return &row;
    return nullptr;
}

// An unassigned label is passed over, so the refresh methods need no tests of their own.
void SetLabel(const Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

// ---- Opening -----------------------------------------------------------------------------------------

void PopupLobby::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupLobby::OnEnable() {
    PopupBase::OnEnable();
    SoundBGM::Instance()->Play("BGM_Lobby");
}

void PopupLobby::Init() {
    GameManager* gm = GameManager::Instance();
    gm->Save_OffRewardCheckStartTime(true);
    gm->SetConstructionBuff();
    // The value is static and survives the previous lobby. If it still said Main, the pager's jump
    // to the main page would count as a move to the current page and move nothing.
    LobbyScrollObject::CurUIState = LobbyUIState::Shop;
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) {
        // The pager needs the design width; without a UI root the usual 1080 is taken.
        const engine::ui::Root* root = engine::ui::Root::For(transform());
        const float width = root ? static_cast<float>(root->manualWidth) : 1080.0f;
        pager->Init(LobbyStateInfos, width);
    }
    // The first drawing of the top bar goes through OnUpdateReward, the same path later changes
    // take, with a record that carries nothing but its kind.
    UpdateRewardData finance;
    finance.iUT = eItemUseType::IUT_Finance;
    OnUpdateReward(finance);
    UpdateRewardData staminaData;
    staminaData.iUT = eItemUseType::IUT_Stamina;
    OnUpdateReward(staminaData);
    // Paid purchases not yet delivered (a kill, a deferred payment) are granted at the first lobby entry.
    NuvIAP::Instance()->ProcessPendingPurchases();
    // The lobby may be closed before the loading scene is gone, so the callback holds a Ref and
    // does nothing if the popup no longer exists.
    gm->DestroyLoadScene([self = Ref<PopupLobby>(this)] {
        if (PopupLobby* lobby = self.Get()) lobby->CheckLobbyState();
    });
}

// ---- Navigation --------------------------------------------------------------------------------------

void PopupLobby::OnMoveShop() {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Shop, 0, false);
}

void PopupLobby::OnMoveDiaShop() {
    // Tab 3 is the shop's diamond section.
    OnLobbyMoveTo(LobbyUIState::Shop, 3);
}

void PopupLobby::OnMoveDeckSetting() {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Equip, 0, false);
}

void PopupLobby::OnMoveMain() {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Main, 0, false);
}

void PopupLobby::OnMoveClan() {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Ability, -1, false);
}

void PopupLobby::OnMoveETC_Contents() {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Contents, 0, false);
}

// The pager refuses an inactive page, so a call can leave the lobby where it is; callers get no
// result to tell them.
void PopupLobby::OnLobbyMoveTo(LobbyUIState state, int32_t tab) {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(state, tab, false);
}

void PopupLobby::OnClickStaminaShop() {
    PopupStaminaShop::Open();
}

// Runs the whole pass again from its first step, so the priorities hold here just as they do on
// entry.
void PopupLobby::OnUpdateAutoLobbyPopupCheck() {
    CheckLobbyState();
}

// ---- Top bar -----------------------------------------------------------------------------------------

void PopupLobby::OnUpdateReward(const UpdateRewardData& data) {
    // Kinds other than stamina and finance change nothing in the top bar. Stamina also refreshes
    // the charge timer, since a new amount can start or end charging.
    if (data.iUT == eItemUseType::IUT_Stamina) {
        RefreshStamina();
        OnUpdateGameContentsTimer();
    } else if (data.iUT == eItemUseType::IUT_Finance) {
        RefreshFinance();
    }
}

// The arguments are not used: the label is read from the document, so the gain must already be
// entered there when this is called.
void PopupLobby::OnUpdateSpaceResources(Ref<engine::Transform> trans, const cItem_Attribute& attr,
                                        const cRandomReward& reward) {
    (void)trans;
    (void)attr;
    (void)reward;
    RefreshDollar();
}

void PopupLobby::RefreshStamina() {
    EnterLobbyData* doc = Doc();
    // A missing document or stamina record shows as 0 instead of leaving the old text.
    const int64_t value = doc && doc->staminaInfo ? doc->staminaInfo->value : 0;
    SetLabel(stamina.Lb, NuvLocalization::Format("ui_lobby", 7, value, GameConst::Max_Stamina_Value));
}

void PopupLobby::RefreshFinance() {
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    // Find gives null for a currency with no entry, which is shown as 0.
    auto amount = [doc](eFinanceType type) {
        const int64_t* held = doc->financeAsset.Find(type);
        return held ? *held : int64_t{0};
    };
    SetLabel(goldLb, NuvLocalization::Format("ui_lobby", 8, amount(eFinanceType::FT_Gold)));
    SetLabel(diaLb, NuvLocalization::Format("ui_lobby", 8, amount(eFinanceType::FT_Dia)));
    RefreshDollar();
    SetLabel(tinLb, NuvLocalization::Format("ui_lobby", 8,
                                            GameUtils::NumberFormat(amount(eFinanceType::FT_Tin), "F2")));
    SetLabel(tungLb, NuvLocalization::Format(
                         "ui_lobby", 8, GameUtils::NumberFormat(amount(eFinanceType::FT_Tungsten), "F2")));
    SetLabel(helLb, NuvLocalization::Format("ui_lobby", 8,
                                            GameUtils::NumberFormat(amount(eFinanceType::FT_Helium3), "F2")));
}

// Kept apart from RefreshFinance so that a gain of space resources can redraw this one label.
void PopupLobby::RefreshDollar() {
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    const int64_t* held = doc->financeAsset.Find(eFinanceType::FT_Dollar);
    SetLabel(dollarLb,
             NuvLocalization::Format("ui_lobby", 8, GameUtils::NumberFormat(held ? *held : 0, "F2")));
}

void PopupLobby::OnUpdateGameContentsTimer() {
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->staminaInfo) return;
    // The result is used as the seconds already gone by in the current charge; zero or less means
    // nothing is charging, and the timer group is hidden.
    const double charge = doc->staminaInfo->OnUpdateStaminaChargeTime();
    GameObject* group = stamina.chargeObj.Get();
    if (charge <= 0.0) {
        if (group) group->SetActive(false);
        return;
    }
    if (group) group->SetActive(true);
    // What is left is cut to whole seconds: a charge time of 600 with 125.4 gone by leaves 474.6,
    // shown as 474.
    const auto left = static_cast<int64_t>(GameConst::Stamina1_ChargeTime_Sec - charge);
    SetLabel(stamina.timeLabel, GameManager::Instance()->TimeToString_OnlyNumber(static_cast<double>(left)));
}

// Every group is hidden first and the wanted ones are then shown: 0, 2 and 3 on the Contents page,
// 1, 2 and 3 on the others. A group beyond index 3 therefore stays hidden.
void PopupLobby::OnChangeCenter(LobbyUIState state, bool isSame, int32_t tab, bool isImmediate) {
    (void)isSame;
    (void)tab;
    (void)isImmediate;
    for (const Ref<GameObject>& group : topObjs)
        if (GameObject* g = group.Get()) g->SetActive(false);
    auto show = [this](size_t i) {
        if (i < topObjs.size())
            if (GameObject* g = topObjs[i].Get()) g->SetActive(true);
    };
    show(state == LobbyUIState::Contents ? 0 : 1);
    show(2);
    show(3);
    // The grid is laid out last, when the set of visible groups is final.
    if (engine::ui::Grid* grid = topGrid.Get()) grid->Reposition();
}

// ---- Automatic popups --------------------------------------------------------------------------------

void PopupLobby::CheckLobbyState() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    PopupManager* popups = PopupManager::Instance();

    // 1. An interrupted chapter is offered back before anything else.
    if (doc->ingameCacheData && doc->ingameCacheData->mainSatageInfo &&
        doc->ingameCacheData->mainSatageInfo->curWave > 1) {
        // Reached from wave 2 on; a run broken off in wave 1 is not offered back.
        const Ref<PopupLobby> self(this);
        PopupCommon::Show(
            PopupCommon::Type::TwoBtn, "", NuvLocalization::Format("ui_lobby", 27),
            [self] {
                if (PopupLobby* lobby = self.Get()) lobby->OnResumeAccept();
            },
            [self] {
                if (PopupLobby* lobby = self.Get()) lobby->OnResumeCancel();
            });
        // The pass stops while the question is open. Refusing starts it again from the top, and
        // accepting leaves for the chapter's scene.
        return;
    }

    // 2. and 3. A running tutorial or the open mission center holds everything after it.
    CheckTutorial();
    // CheckTutorial returns nothing, so whether it started a tutorial is read from the static
    // tutoType.
    if (StoryBoard::tutoType != eTutorialType::TT_None || popups->IsContain(ePopupType::MissionCenter))
        return;

    // 4. and 5. The idle reward, while it is shown nothing later opens.
    if (!gm->GetOffRewards().empty() && gm->GetOffRewardElapsedHours() > 1.0 &&
        !popups->IsContain(ePopupType::OfflineRewardInfo))
        PopupOfflineRewardInfo::Open();
    // Asked separately from the opening above, so a reward popup that was already open holds back
    // the later steps too.
    if (popups->IsContain(ePopupType::OfflineRewardInfo)) return;

    // 6. Back from a daily dungeon: its list and its join popup, once.
    const eDungeonGroupType last = gm->lastPlayDungeon;
    if (!popups->IsContain(ePopupType::DailyEventInfo) &&
        (last == eDungeonGroupType::DGT_Gold || last == eDungeonGroupType::DGT_Dia)) {
        // The stage popup reads the last dungeon (its lost-battle tutorial), so it is cleared after.
        if (auto* list = popups->MakePopup<PopupDailyEventInfo>(ePopupType::DailyEventInfo, false, true,
                                                                ::PopupState::None)) {
            list->InitDailyEvent();
            list->ForcedOpen(last);
        }
        // Cleared even when the list popup could not be made, so the return from the dungeon is
        // not handled again on the next pass.
        gm->lastPlayDungeon = eDungeonGroupType::DGT_None;
        return;
    }

    // 7. The gold-pack offer.
    if (gm->CheckGoldPackPopupOpen(true)) {
        // The offer goes through the main page's own button handler, after the button has been
        // brought up to date. Without the pager or the page nothing opens.
        if (LobbyScrollObject* pager = LobbyScrollObj.Get()) {
            if (MainInfo* main = pager->GetUIObject<MainInfo>(LobbyUIState::Main)) {
                main->SyncGoldPackageBtn();
                main->OnClickGoldPackage();
            }
        }
    }
}

// The answer comes some time after the question, so the cache is tested again. On success it is
// left as it is.
void PopupLobby::OnResumeAccept() {
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->ingameCacheData || !doc->ingameCacheData->mainSatageInfo) return;
    const int32_t chapter = doc->ingameCacheData->mainSatageInfo->chapterIdx;
    if (const cChapter_Attribute* row = ChapterRow(chapter)) {
        GameManager::Instance()->StartSceneChange(row->SceneName);
        return;
    }
    // A cache the tables cannot resume would prompt again at every pass; it is dropped instead.
    engine::Debug::LogWarning("resume: no chapter row " + std::to_string(chapter) +
                              "; the resume cache is cleared");
    OnResumeCancel();
}

void PopupLobby::OnResumeCancel() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->ingameCacheData) return;
    // ClearCashData takes the ability record by reference, so an empty one is made first if the
    // document has none.
    if (!doc->mainAbility) doc->mainAbility.emplace();
    const int32_t chapter =
        doc->ingameCacheData->mainSatageInfo ? doc->ingameCacheData->mainSatageInfo->chapterIdx : 1;
    // The chapter was copied out above, before the cache is cleared; 1 stands in when there is no
    // stage record. The pass may restart only after this, because its first step would ask again
    // while the cache still showed a wave above 1.
    doc->ingameCacheData->ClearCashData(*doc->mainAbility, chapter);
    gm->SaveEnterLobby();
    CheckLobbyState();
}

void PopupLobby::StartTutorial(eTutorialType type) {
    StoryBoard::Instance()->StartStoryBoard(StoryBoard::eStoryBoardType::Tutorial, type);
}

// Starts at most one tutorial: the order of the tests is their priority, and every branch that
// starts one leaves the method. The helper returns void, so "return mainAndStart(...)" merely ends
// the method after the start.
void PopupLobby::CheckTutorial() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    // A stored entry of a type the table no longer has steps for stays as it is and never starts.
    const TableManager* tables = TableManager::Instance();
    // Without tables this is false for every type, so no tutorial starts.
    auto due = [gm, tables](eTutorialType type) {
        const auto* steps = tables ? GetStepData(tables->Tutorial_DataTable, type) : nullptr;
        return steps && !steps->empty() && gm->IsPlayTutorial(type);
    };
    // The move is requested first but is animated, so the tutorial can begin while the pager is
    // still on its way.
    auto mainAndStart = [this](eTutorialType type) {
        OnMoveMain();
        StartTutorial(type);
    };

    // Comes before the basic lobby tutorial, and needs the last play to have been a main stage
    // that was lost.
    if (due(eTutorialType::TT_IngameLose) && gm->lastPlayDungeon == eDungeonGroupType::DGT_MainStage &&
        doc->ingameCacheData && doc->ingameCacheData->curSatageLose)
        return mainAndStart(eTutorialType::TT_IngameLose);
    if (due(eTutorialType::TT_LobbyBasic)) return mainAndStart(eTutorialType::TT_LobbyBasic);
    if (due(eTutorialType::TT_DrawEquipment) && IsClear(1))
        return mainAndStart(eTutorialType::TT_DrawEquipment);
    if (due(eTutorialType::TT_Equipment) && IsClear(1)) {
        // With every owned weapon equipped the later tutorials wait for a second weapon.
        if (!doc->equipItems) return;
        // Looks for the first weapon that is not equipped. The loop takes items by reference
        // because IsEquiped is given the address of the stored item, which a copy would not have.
        for (const EquipItemData& item : doc->equipItems->haveItems) {
            if (item.slotType != eEquipmentGroupType::EGT_Weapon || doc->equipItems->IsEquiped(&item))
                continue;
            // This branch does not move to the main page; it only turns the equipment page to its
            // weapon tab before the tutorial starts.
            if (LobbyScrollObject* pager = LobbyScrollObj.Get())
                if (EquipInfo* equip = pager->GetUIObject<EquipInfo>(LobbyUIState::Equip))
                    equip->ForcedOnTabChange(eEquipmentGroupType::EGT_Weapon);
            StartTutorial(eTutorialType::TT_Equipment);
            return;
        }
        return;
    }
    if (due(eTutorialType::TT_OpenMissionCenter) && IsClear(GameConst::Mission_Center_Open_Chapter))
        return mainAndStart(eTutorialType::TT_OpenMissionCenter);
    if (due(eTutorialType::TT_UseTimerBox) && IsClear(3) && doc->boxInfo && doc->boxInfo->IsActivePossible())
        return mainAndStart(eTutorialType::TT_UseTimerBox);
    if (due(eTutorialType::TT_ChargeReward) && IsClear(4)) {
        // The tutorial needs an idle reward to show. If none has built up, time is added and
        // saved, and the main page's reward display is set again from the new values.
        if (gm->GetOffRewards().empty()) {
            gm->Forced_Add_OffRewardTime();
            gm->SaveEnterLobby();
            if (LobbyScrollObject* pager = LobbyScrollObj.Get())
                if (MainInfo* main = pager->GetUIObject<MainInfo>(LobbyUIState::Main))
                    main->offReward.Set(gm->GetOffRewards(), gm->GetOffRewardElapsedTimeSec());
        }
        mainAndStart(eTutorialType::TT_ChargeReward);
        StoryBoard::Instance()->SaveEndTutoData(false);
        return;
    }
    if (const TableManager* t = TableManager::Instance()) {
        // The table's row order decides between several dungeons that are due. MaxClearChapter 0
        // asks for no chapter; 5 asks for chapter 5 to be cleared.
        for (const auto& row : t->Dungeon_DataTable.Dungeon_Attribute) {
            if (due(row.CheckTutorialType) && (row.MaxClearChapter == 0 || IsClear(row.MaxClearChapter)))
                return mainAndStart(row.CheckTutorialType);
        }
    }
    if (due(eTutorialType::TT_OpenSpaceMining) && IsClear(GameConst::Space_Mining_Open_Chapter)) {
        // The idle time is kept both as a stored integer and in the document; both are reset, so
        // neither brings old time into the newly opened base.
        gm->DeleteInt("RobotOffRewardTimeSec", true);
        if (doc->buildInfo) doc->buildInfo->offRewardTimeSec = 0;
        mainAndStart(eTutorialType::TT_OpenSpaceMining);
        if (BuildController* base = BaseScreen()) base->RemoveTutoBeforeRobot();
        return;
    }
    // Without a command center the level is 0, so a building whose open level is 1 or more stays
    // closed.
    const int32_t commandLv =
        doc->buildInfo && doc->buildInfo->commandCenter ? doc->buildInfo->commandCenter->lv : 0;
    const std::pair<eTutorialType, eBuildingType> centers[] = {
        {eTutorialType::TT_OpenTinCenter, eBuildingType::BT_TinCenter},
        {eTutorialType::TT_OpenTungCenter, eBuildingType::BT_TungstenCenter},
    };
    // Tin is tested before tungsten, and one building opens per pass. With an open level of 3,
    // command level 2 passes the building over and level 3 opens it.
    for (const auto& [type, building] : centers) {
        const cBuilding_Attribute* row = BuildingRow(building);
        if (due(type) && row && commandLv >= row->BuildingOpenLevel) return BuildingOpenSequence(*row, type);
    }
    if (due(eTutorialType::TT_OpenSkillResearch) && IsClear(GameConst::SkillResearchOpenChapter)) {
        // Jumps at once, unlike mainAndStart, so the tutorial does not begin during a page
        // animation.
        if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Main, 0, true);
        StartTutorial(eTutorialType::TT_OpenSkillResearch);
    }
}

// Null when the pager, the page's component or its controller is missing; both callers test for
// it.
BuildController* PopupLobby::BaseScreen() const {
    LobbyScrollObject* pager = LobbyScrollObj.Get();
    ContentsInfo* contents = pager ? pager->GetUIObject<ContentsInfo>(LobbyUIState::Contents) : nullptr;
    return contents ? contents->controller.Get() : nullptr;
}

void PopupLobby::BuildingOpenSequence(const cBuilding_Attribute& row, eTutorialType type) {
    if (LobbyScrollObject* pager = LobbyScrollObj.Get()) pager->OnMove(LobbyUIState::Contents, 0, true);
    PopupManager* popups = PopupManager::Instance();
    // Clears the other popups before the new one is made, since it would otherwise be removed
    // along with them. The lobby is spared because the sequence goes on in it.
    popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
    auto* open =
        popups->MakePopup<PopupBuildingOpen>(ePopupType::BuildingOpen, false, true, ::PopupState::None);
    // The close callback works on the lobby, so the sequence goes no further if the lobby is not
    // among the open popups.
    if (!open || !popups->Get<PopupLobby>(ePopupType::Lobby)) return;
    open->InitBuildingOpen(row);
    // The tutorial starts when the building-open popup closes.
    open->SetCloseCallback([self = Ref<PopupLobby>(this), type] {
        PopupLobby* lobby = self.Get();
        if (!lobby) return;
        if (BuildController* base = lobby->BaseScreen())
            if (BuildingInfoBoard* board = base->buildingInfo.Get()) board->CloseBoard();
        // The page may have changed while the popup was open; if Contents is still in the centre,
        // this moves nothing.
        lobby->OnMoveETC_Contents();
        lobby->StartTutorial(type);
    });
}
