/*
 * Builds the lobby page around the mining base and decides what its lock and new marks show.
 * BuildPage creates the objects and stores references to them on the component, and InitContents
 * relies on those to set the lock and prepare the base. Several notification handlers end in
 * OnSyncNewMark, which works the marks out afresh from the lobby document and the base. The
 * robots' offline reward takes its own path: arriving on the page asks the game manager to check
 * it, and OnPossibleRobotOffReward turns the stored seconds into a popup.
 */
#include "lobby/contents/ContentsInfo.h"

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupBase.h"
#include "framework/popups/PopupManager.h"
#include "lobby/LobbyScrollObject.h"
#include "mining/BuildController.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"
#include "ui/Ui.h"

using DLL_Datatables::GameConst;

namespace {

// A missing manager or document counts as not cleared, which locks the page. OnSyncNewMark depends
// on this: after a true answer it dereferences enterLobby without a test of its own.
bool IsMiningCleared() {
    const GameManager* gm = GameManager::Existing();
    return gm && gm->enterLobby && gm->enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter);
}

}  // namespace

engine::GameObject* ContentsInfo::BuildPage(const TemplateBuilder& b, engine::GameObject* grid) {
    engine::GameObject* page = b.Child(grid, "Page_Contents");
    page->AddComponent<engine::ui::Widget>()->SetDimensions(1080, 1700);
    auto* info = page->AddComponent<ContentsInfo>();

    engine::GameObject* base = b.Child(page, "BuildController");
    info->controller = engine::Ref<BuildController>(BuildController::BuildLayout(b, base));

    engine::GameObject* reward = b.Child(page, "instantReward", engine::Vector3(380.0f, 600.0f, 0.0f));
    engine::ui::Button* rewardBtn = b.Button(reward, "btn", 200, 200, 5, {}, "robot_instant_reward");
    rewardBtn->onClick.Add(engine::ui::Handler(info, &ContentsInfo::OnClickInstantReward));

    // Mark k sits on the control it stands for.
    const engine::Vector3 markPos[kMarkCount] = {{470.0f, 800.0f, 0.0f},
                                                 {460.0f, 680.0f, 0.0f},
                                                 {-380.0f, 680.0f, 0.0f},
                                                 {-300.0f, 500.0f, 0.0f},
                                                 {-300.0f, 380.0f, 0.0f}};
    // The order of creation is the meaning of the index: OnSyncNewMark addresses marks by position
    // in newMarkObjs, so markPos and the pushes must stay in step. Mark 1 at (460, 680), for
    // instance, sits 80 right of and 80 above the instant reward at (380, 600).
    for (int32_t k = 0; k < kMarkCount; ++k) {
        engine::GameObject* mark =
            b.Sprite(page, "newMark", "new_mark", 40, 40, 12, markPos[k])->gameObject();
        mark->SetActive(false);
        info->newMarkObjs.emplace_back(mark);
    }

    // Cover, icon and label all hang under this one object, so InitContents switches them, and the
    // touch blocking, with a single SetActive.
    engine::GameObject* lock = b.Child(page, "lockObj");
    engine::ui::Sprite* cover = b.Sprite(lock, "cover", "lock_cover", 1080, 1700, 20);
    cover->color = engine::Color(0.0f, 0.0f, 0.0f, 0.7f);
    // The lock takes the touches meant for the base below it.
    cover->gameObject()->AddComponent<engine::ui::TouchCollider>();
    b.Sprite(lock, "lockIcon", "lock_icon", 120, 140, 21, engine::Vector3(0.0f, 80.0f, 0.0f));
    info->lockLb = engine::Ref<engine::ui::Label>(
        b.Label(lock, "lockLb", 900, 60, 21, engine::Vector3(0.0f, -40.0f, 0.0f), 40));
    info->lockObj = engine::Ref<engine::GameObject>(lock);
    return page;
}

void ContentsInfo::InitContents() {
    const bool locked = !IsMiningCleared();
    if (lockLb)
        lockLb->SetText(NuvLocalization::Format("ui_lobby", 450, GameConst::Space_Mining_Open_Chapter));
    if (lockObj) lockObj->SetActive(locked);
    if (BuildController* base = controller.Get()) {
        // The base is initialised even while the page is locked, and SetLock is applied after
        // that.
        base->InitBuildResources();
        if (locked) base->SetLock();
    }
    OnSyncNewMark();
}

// Starts with the marks all off, so one whose condition has ended goes dark without any record of
// its former state. While mining is not cleared, it stops there.
void ContentsInfo::OnSyncNewMark() {
    for (const auto& mark : newMarkObjs)
        if (mark) mark->SetActive(false);
    if (!IsMiningCleared()) return;
    GameManager* gm = GameManager::Instance();
    // The bounds test covers a component whose marks were not made by BuildPage, where newMarkObjs
    // is empty.
    auto show = [this](size_t k) {
        if (k < newMarkObjs.size() && newMarkObjs[k]) newMarkObjs[k]->SetActive(true);
    };
    const EnterLobbyData& doc = *gm->enterLobby;
    // Without a build record or a command center the level counts as 0.
    const int32_t centerLv =
        doc.buildInfo && doc.buildInfo->commandCenter ? doc.buildInfo->commandCenter->lv : 0;
    if (centerLv >= GameConst::Offline_Instant_Reward_CommandCenter_Lv &&
        doc.GetAdPossibleCount(DLL_Datatables::eAdsType::ADT_RobotOff_Instant) > 0)
        show(1);
    const BuildController* base = controller.Get();
    const bool upgrade = base && base->IsCommandUpgradePossible();
    // Mark 2 is shared: an upgrade lights 2 and 3, a robot draw 2 and 4, and both together light
    // all three.
    if (upgrade) {
        show(2);
        show(3);
    }
    if (base && base->IsRobotDrawPossible()) {
        show(2);
        show(4);
    }
    // The tab's mark follows the offline reward and the upgrade; a robot draw or an instant reward
    // alone does not light it.
    if (gm->IsPossibleRobotOffReward() || upgrade) show(0);
}

void ContentsInfo::OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) {
    (void)destState;
    (void)tab;
    (void)isImmediate;
    // The page is taken from CurUIState, not from destState, so this counts on CurUIState already
    // naming the new page when the call arrives. A change to the same page asks for no new check.
    if (!isSame && LobbyScrollObject::CurUIState == LobbyUIState::Contents)
        GameManager::Instance()->CheckRobotOffReward();
}

void ContentsInfo::OnPossibleRobotOffReward() {
    GameManager* gm = GameManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    const PopupBase* top = popups->CurrentPopup();
    if (gm->enterLobby && gm->enterLobby->buildInfo &&
        LobbyScrollObject::CurUIState == LobbyUIState::Contents && top &&
        top->PopupType == ePopupType::Lobby) {
        // Cleared only now the popup opens, so a covered lobby keeps the reward for the next visit.
        const int32_t seconds = gm->enterLobby->buildInfo->offRewardTimeSec;
        // The seconds were copied out before this, since the popup is filled after the stored
        // value is gone.
        gm->enterLobby->buildInfo->offRewardTimeSec = 0;
        popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
        if (auto* popup = popups->MakePopup<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward, false,
                                                                     true, ::PopupState::None))
            popup->InitOfflineReward(seconds);
    }
    // Runs whether or not the popup opened, because the tab's mark asks the game manager about
    // this same reward.
    OnSyncNewMark();
}

void ContentsInfo::OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                          const DLL_Datatables::cItem_Attribute& attr,
                                          const DLL_Datatables::cRandomReward& reward) {
    (void)trans;
    (void)attr;
    (void)reward;
    // The arguments are not needed: new resources can change what the base can afford, and the
    // marks are recomputed from the whole state.
    OnSyncNewMark();
}

// The ad count is tested at the click, as nothing in this class hides the button when no ad is
// left. The popup gets a fixed span from GameConst, unlike the offline reward, which passes on the
// stored seconds.
void ContentsInfo::OnClickInstantReward() {
    GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby || !gm->enterLobby->adInfo ||
        !gm->enterLobby->adInfo->IsPossible(DLL_Datatables::eAdsType::ADT_RobotOff_Instant))
        return;
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupOfflineInstantReward>(
            ePopupType::OfflineInstantReward, false, true, ::PopupState::None))
        popup->InitInstantReward(GameConst::Offline_Instant_Reward_Sec);
}
