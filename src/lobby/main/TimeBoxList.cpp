/*
 * Runs one row of the lobby's time boxes, from an idle box through its countdown to the opened
 * reward. Set copies the slot and its table rows into the widget and draws them; taps then move
 * the slot from None to Active and from Finish back to None, while the content timer moves it from
 * Active to Finish. The save document holds the real state and the row only a copy, which is read
 * again before a countdown starts. State changes are written to the document first and broadcast
 * afterwards, because a broadcast can bind this same row again.
 */
#include "lobby/main/TimeBoxList.h"

#include "content/MissionData.h"
#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Reward_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/timebox/PopupTimeBoxInfo.h"
#include "lobby/timebox/PopupTimeBoxRewardInfo.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kTemplatePath = "UI/List/TimeBoxList";
// Texts (sheet "ui_lobby").
constexpr int kFinishKey = 90, kStartKey = 65;

// Borrowed from the game manager and possibly null. It is fetched anew at each use instead of
// being stored in the row.
EnterLobbyData* Doc() {
    return GameManager::Instance()->enterLobby.get();
}

void SetShown(GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// Takes a reference to a component and switches the whole object it sits on; an empty reference is
// skipped. References to a GameObject go through Get() to the overload above.
template <typename T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(shown);
}

}  // namespace

// Each line is rolled on its own, so one box can give several rewards, or none when every roll
// misses. Without tables the result is empty too.
std::vector<cRandomFixReward> TimeBoxList::RollBox(const std::vector<cTimeBox_RewardGroup>& lines) {
    std::vector<cRandomFixReward> rolled;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return rolled;
    for (const cTimeBox_RewardGroup& line : lines) {
        // A roll equal to Chance still wins; only a higher one drops the line.
        if (GameUtils::GetRandomChance() > line.Chance) continue;
        // A line whose reward can't be chosen adds nothing, and the others still count.
        if (auto reward =
                ChooseRandomFixReward(tables->Reward_DataTable, line.RandomFixRewardIDX, line.Amount))
            rolled.push_back(*reward);
    }
    return rolled;
}

// Clears the data of the previous box before looking up the new one, so a reused row can't show or
// roll a former box's rewards.
void TimeBoxList::Set(const BoxSlot& slotInfo) {
    boxSlot = slotInfo;
    boxAttr.reset();
    boxRewardGroup.clear();
    if (boxSlot.boxType != eItemType::IT_None) {
        if (const cTimeBox_Attribute* attr = TimeBoxInfo::FindAttribute(boxSlot.boxType)) boxAttr = *attr;
        if (const TableManager* tables = TableManager::Instance())
            for (const cTimeBox_RewardGroup& line : tables->TimeBox_DataTable.TimeBox_RewardGroup)
                if (line.ItemType == boxSlot.boxType) boxRewardGroup.push_back(line);
    }
    // Asked only after the lookup, since the code below reads boxAttr without a test whenever this
    // is true. An empty slot counts as None whatever state it carries.
    const bool hasBox = HasBox();
    const BoxActiveState state = hasBox ? boxSlot.state : BoxActiveState::None;
    // Comes down to a box that isn't counting: the tag shows for a waiting and for a finished box,
    // and gives way to the remaining time while the box is active.
    SetShown(activeBtn, state == BoxActiveState::Finish || (hasBox && state != BoxActiveState::Active));
    SetShown(remainingObj.Get(), hasBox && state == BoxActiveState::Active);
    SetShown(boxInfoObj.Get(), hasBox);
    SetShown(fullChageTime, hasBox && state == BoxActiveState::None);

    GameManager* gm = GameManager::Instance();
    if (hasBox) {
        // The icon is made once and reused by later binds, which only change its content.
        if (!boxIcon && iconPos) {
            if (Icon_ETC* icon = gm->MakeIcon<Icon_ETC>(iconPos.Get(), "Icon_ETC", false))
                boxIcon = engine::Ref<Icon_ETC>(icon);
        }
        if (Icon_ETC* icon = boxIcon.Get()) {
            icon->Set(boxSlot.boxType, 1.0f);
            SetShown(icon->val, false);
            SetShown(icon->bg, false);
        }
        // This is the full opening time, shown while the box waits; the time left has its own
        // label.
        if (ui::Label* full = fullChageTime.Get()) full->SetText(gm->TimeToString_One(boxAttr->OpenTimeSec));
        if (ui::Label* tier = takeChapter.Get())
            tier->SetText(NuvLocalization::Format("ui_name", boxAttr->TierNameKey));
    } else if (Icon_ETC* icon = boxIcon.Get()) {
        // The reference is emptied at once, so the next box makes a new icon instead of using the
        // one being destroyed.
        engine::Destroy(icon->gameObject());
        boxIcon = engine::Ref<Icon_ETC>();
    }

    // Backgrounds run 01 for empty, 02 waiting, 03 active and 04 finished. Only a finished box
    // changes the tag and its text as well.
    std::string bgSprite = hasBox ? "box_open_bg_02" : "box_open_bg_01";
    std::string tagSprite = "tag_bg_01";
    int stateKey = kStartKey;
    if (state == BoxActiveState::Active) {
        bgSprite = "box_open_bg_03";
    } else if (state == BoxActiveState::Finish) {
        bgSprite = "box_open_bg_04";
        tagSprite = "tag_bg_03";
        stateKey = kFinishKey;
    }
    if (ui::Sprite* s = bg.Get()) s->spriteName = bgSprite;
    // The button lies over bg at the same size, so both need the new sprite or the old look would
    // stay on top.
    if (ui::Button* b = btn.Get())
        if (auto* sprite = b->GetComponent<ui::Sprite>()) sprite->spriteName = bgSprite;
    if (ui::Button* b = activeBtn.Get())
        if (auto* sprite = b->GetComponent<ui::Sprite>()) sprite->spriteName = tagSprite;
    if (ui::Label* label = activeState.Get()) label->SetText(NuvLocalization::Format("ui_lobby", stateKey));
    // Last: its countdown may finish the slot, and the finish broadcast binds this row again.
    CheckBottomUI();
}

// Brings the row's copy up to date, then decides on the ad button and the countdown.
void TimeBoxList::CheckBottomUI() {
    // The document's slot is the truth: accelerations move its start after this widget was bound.
    if (EnterLobbyData* doc = Doc(); doc && doc->boxInfo)
        if (const BoxSlot* current = doc->boxInfo->GetSlot(boxSlot.slotIdx)) boxSlot = *current;
    // The minimum date means no start has been recorded, so the former value is kept.
    if (!IsMinDate(boxSlot.saveDateTime)) saveDateTime = boxSlot.saveDateTime;
    // Hidden first, so the early return below leaves no ad button on an idle or finished box.
    SetShown(adBtn, false);
    if (!HasBox() || boxSlot.state != BoxActiveState::Active) return;
    const EnterLobbyData* doc = Doc();
    const bool adPossible =
        doc && doc->adInfo && doc->adInfo->IsPossible(GameManager::GetAdsType(boxSlot.slotIdx));
    SetShown(adBtn, adPossible);
    CountDown();
}

void TimeBoxList::OnUpdateGameContentsTimer() {
    if (HasBox() && boxSlot.state == BoxActiveState::Active) CountDown();
}

// Computes the time left from the start date at each tick instead of counting down a stored
// number, so time spent away counts too. With an opening time of 3600 and a start 3000 seconds
// ago, 600 remain; after 3700 the result of -100 becomes 0 and the box finishes.
void TimeBoxList::CountDown() {
    if (!boxAttr) return;
    double remaining = boxAttr->OpenTimeSec - (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
    if (remaining <= 0.0) {
        remaining = 0.0;
        GameManager* gm = GameManager::Instance();
        EnterLobbyData* doc = Doc();
        if (doc && doc->boxInfo) {
            // Both the document and the copy must say Finish before the broadcast: a rebind that
            // still found Active would come back here and finish the box again. Without a document
            // the state stays Active, the label shows zero and the next tick retries.
            doc->boxInfo->ChangeState(boxSlot.slotIdx, BoxActiveState::Finish);
            boxSlot.state = BoxActiveState::Finish;
            gm->SaveEnterLobby();
            gm->Notify_OnFinishTimerBox();
        }
    }
    if (ui::Label* label = remainTime.Get()) label->SetText(GameManager::Instance()->TimeToString(remaining));
}

void TimeBoxList::OnClickList() {
    if (!HasBox()) return;
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->boxInfo) return;
    GameManager* gm = GameManager::Instance();
    switch (boxSlot.state) {
        case BoxActiveState::None: {
            {
                // Groups the state change and the ad reset into one save, and its block ends
                // before the broadcast so that listeners run after it.
                GameManager::SaveScope scope;
                doc->boxInfo->ChangeState(boxSlot.slotIdx, BoxActiveState::Active);
                // Every new timer offers the slot's full number of ad accelerations.
                if (doc->adInfo) doc->adInfo->Reset(GameManager::GetAdsType(boxSlot.slotIdx));
                gm->SaveEnterLobby();
            }
            gm->Notify_OnActiveTimerBox();
            break;
        }
        case BoxActiveState::Active:
            OnClickBoxInfo();
            break;
        case BoxActiveState::Finish:
            OpenBox();
            break;
    }
}

// Rolls before touching the slot, so an empty result leaves the box finished and the next tap
// rolls again. Relies on OnClickList having checked the box and the document.
void TimeBoxList::OpenBox() {
    const std::vector<cRandomFixReward> rolled = RollBox(boxRewardGroup);
    if (rolled.empty()) {
        engine::Debug::LogError("Not Find clearReward Data");
        return;
    }
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    // A copy, because a broadcast during the credit may bind this row again and reset boxAttr
    // before the popup reads it.
    const cTimeBox_Attribute attr = *boxAttr;
    gm->SetAnalyticsLogEvent(engine::Format("IT_TimeBox_{0}", attr.OpenTimeSec));
    {
        // Emptying the slot and the credit are one save: a stop between them must neither lose the
        // reward nor leave the box to be opened again.
        GameManager::SaveScope scope;
        doc->boxInfo->ChangeState(boxSlot.slotIdx, BoxActiveState::None);
        if (doc->mission) doc->mission->AddMissionCount(eUserActionType::UAT_BoxOpen, 1, 0, true);
        gm->OnSyncReward(false, RewardTakePlace::TimeBox, rolled);
    }
    // Shows the very list that was credited. The reward is already saved, so a missing popup costs
    // only the display.
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupTimeBoxRewardInfo>(
            ePopupType::TimeBoxRewardInfo, false, true, ::PopupState::None))
        popup->InitTimeBoxReward(attr, rolled);
    gm->Notify_OnTakeTimerBox();
}

void TimeBoxList::OnClickBoxInfo() {
    if (!HasBox()) return;
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupTimeBoxInfo>(ePopupType::TimeBoxInfo, false,
                                                                            true, ::PopupState::None))
        popup->InitTimeBoxReward(boxSlot, *boxAttr, boxRewardGroup);
}

// Takes over the box, its slot and its start time only; the reward lines stay as they were and
// nothing is redrawn.
void TimeBoxList::CopyTutoData(const TimeBoxList& boxList) {
    boxAttr = boxList.boxAttr;
    boxSlot = boxList.boxSlot;
    saveDateTime = boxList.saveDateTime;
}

void TimeBoxList::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b;
        GameObject* root = b.Root(kListName);
        auto* row = root->AddComponent<TimeBoxList>();
        ui::Sprite* bg = b.Sprite(root, "bg", "box_open_bg_01", 200, 200, 20);
        row->bg = engine::Ref<ui::Sprite>(bg);
        ui::Button* btn = b.Button(root, "btn", 200, 200, 21, {}, "box_open_bg_01");
        btn->onClick.Add(ui::Handler(row, &TimeBoxList::OnClickList));
        row->btn = engine::Ref<ui::Button>(btn);
        row->iconPos = engine::Ref<GameObject>(b.Child(root, "iconPos", Vector3(0.0f, 10.0f, 0.0f)));
        ui::Button* active =
            b.Button(root, "activeBtn", 180, 40, 22, Vector3(0.0f, -70.0f, 0.0f), "tag_bg_01");
        // The tag lies on top of the large button and would take the tap itself, so it gets the
        // same handler.
        active->onClick.Add(ui::Handler(row, &TimeBoxList::OnClickList));
        row->activeBtn = engine::Ref<ui::Button>(active);
        row->activeState = engine::Ref<ui::Label>(b.Label(active->gameObject(), "activeState", 180, 36, 23));
        GameObject* remaining = b.Child(root, "remainingObj", Vector3(0.0f, 70.0f, 0.0f));
        row->remainingObj = engine::Ref<GameObject>(remaining);
        row->remainTime = engine::Ref<ui::Label>(b.Label(remaining, "remainTime", 180, 36, 22));
        row->fullChageTime =
            engine::Ref<ui::Label>(b.Label(root, "fullChageTime", 180, 30, 22, Vector3(0.0f, -40.0f, 0.0f)));
        row->takeChapter =
            engine::Ref<ui::Label>(b.Label(root, "takeChapter", 180, 30, 22, Vector3(0.0f, 90.0f, 0.0f)));
        GameObject* info = b.Child(root, "boxInfoObj", Vector3(70.0f, 70.0f, 0.0f));
        ui::Button* infoBtn = b.Button(info, "infoBtn", 50, 50, 24, {}, "btn_info");
        infoBtn->onClick.Add(ui::Handler(row, &TimeBoxList::OnClickBoxInfo));
        row->boxInfoObj = engine::Ref<GameObject>(info);
        ui::Button* ad = b.Button(root, "adBtn", 80, 60, 23, Vector3(0.0f, -100.0f, 0.0f), "ad_button");
        // Opens the box's info popup, like the info button, and starts no ad by itself. The button
        // stays hidden until CheckBottomUI finds an ad possible.
        ad->onClick.Add(ui::Handler(row, &TimeBoxList::OnClickBoxInfo));
        ad->gameObject()->SetActive(false);
        row->adBtn = engine::Ref<ui::Button>(ad);
        return root;
    });
}
