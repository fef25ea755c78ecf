/*
 * Edits two settings of the base in different ways. Robot assignments change on the icons' own
 * copies: InitSetting fills them, icon clicks and the reset alter them, and OnClickSave compares
 * them with the slots and writes the differences. Shares change directly in the lobby data, so
 * they need no save button. Both paths notify the game manager before saving. The chosen ore in
 * selectResourceType is what icon clicks and the counter refer to, and it has to be set before
 * ForcedRosourceTabChange refreshes the popup.
 */
#include "mining/popups/PopupOreSetting.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/templates/TemplateBuilder.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/OreSettingTab.h"
#include "mining/popups/ResourceSettings.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kCountKey = 412, kTungstenClosedKey = 413, kHeliumClosedKey = 414, kNoOreKey = 419,
              kTooManyKey = 508, kSavedKey = 509;
// The index order shared by the tabs, the share rows and their click handlers. The name arrays in
// RegisterTemplate follow the same order and have to change with it.
constexpr std::array<CollectType, 3> kOres{CollectType::Tin, CollectType::Tungsten, CollectType::Helium_3};
constexpr float kShareStep = 0.1f;

// Points into the live lobby data, so a write through it takes effect before any save. Null while
// there is no lobby data or no base.
SpaceBuildInfo* Base() {
    GameManager* gm = GameManager::Instance();
    return gm->enterLobby && gm->enterLobby->buildInfo ? &*gm->enterLobby->buildInfo : nullptr;
}

// A missing command center counts as level 0, which closes an ore whose opening level is above 0.
int32_t CenterLv() {
    const SpaceBuildInfo* base = Base();
    return base && base->commandCenter ? base->commandCenter->lv : 0;
}

void Notice(int key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

}  // namespace

// None also ends in the default branch and gets tin's limit.
int32_t PopupOreSetting::MaxRobotsOf(CollectType ore) {
    switch (ore) {
        case CollectType::Tungsten:
            return GameConst::Tungsten_Robot_Max_Setting;
        case CollectType::Helium_3:
            return GameConst::Helium3_Robot_Max_Setting;
        default:
            return GameConst::Tin_Robot_Max_Setting;
    }
}

// Works out the open slots from the command center's level row and the passive bonus. If the base,
// the center, the tables or the level's row is missing, robotMaxCnt and the locks stay as they
// were.
void PopupOreSetting::SyncLocks() {
    const SpaceBuildInfo* base = Base();
    const TableManager* tables = TableManager::Instance();
    if (!base || !base->commandCenter || !tables) return;
    const auto& rows = tables->MiningBuilding_DataTable.Building_Ability;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const cBuilding_Ability& r) {
        return r.BuildingType == eBuildingType::BT_CommandCenter && r.BuildingLv == base->commandCenter->lv;
    });
    if (row == rows.end()) return;
    // The cast drops the fraction of the bonus: 4 open slots and a bonus of 2.7 give 6, so icons 0
    // to 5 are open and icon 6 is the first locked one.
    robotMaxCnt =
        row->RobotSlotOpenNumber +
        static_cast<int32_t>(GameManager::Instance()->GetPassiveValue(eEffectType::ET_Robot_Slot_Add));
    for (size_t i = 0; i < robotIcons.size(); ++i)
        if (Icon_Robot* icon = robotIcons[i].Get())
            if (icon->lockObj) icon->lockObj->SetActive(static_cast<int32_t>(i) >= robotMaxCnt);
}

// Only a finished command center or robot center refreshes the locks; the icons' unsaved ore
// choices are not touched.
void PopupOreSetting::OnFinishConstructing(BuildingInfo& info) {
    if (info.state != BuildState::Finish) return;
    if (info.eBtype != eBuildingType::BT_CommandCenter && info.eBtype != eBuildingType::BT_RobotCenter)
        return;
    SyncLocks();
}

// Fills the popup from the base and can be called again: existing icons are reused, and ore
// choices that were not saved are overwritten by the slots' values.
void PopupOreSetting::InitSetting() {
    SpaceBuildInfo* base = Base();
    const TableManager* tables = TableManager::Instance();
    if (!base || !base->robotList || !tables) return;
    selectResourceType = CollectType::Tin;
    ui::Grid* grid = robotIconGrid.Get();
    GameManager* gm = GameManager::Instance();
    const auto& robots = *base->robotList;
    for (size_t i = 0; i < robots.size(); ++i) {
        // Icons are made only for slots that have none yet. With 10 icons and 12 robots, entries
        // 10 and 11 are made, each with its click handler bound to its own index.
        if (i >= robotIcons.size()) {
            Icon_Robot* made =
                grid ? gm->MakeIcon<Icon_Robot>(grid->gameObject(), Icon_Robot::kListName, false) : nullptr;
            if (made && made->btn)
                made->btn->onClick.Set(
                    ui::Handler(this, &PopupOreSetting::OnClickRobotIcon, static_cast<int32_t>(i)));
            // A failed icon is stored as an empty reference too, because robotIcons[i] has to stay
            // the partner of robots[i]; OnClickSave pairs them by index.
            robotIcons.emplace_back(made);
        }
        Icon_Robot* icon = robotIcons[i].Get();
        if (!icon) continue;
        // Set hides the check mark, which comes back only in OnSyncResourceRobot at the end of
        // this method.
        icon->Set(GetItemAttribute(tables->Item_DataTable, robots[i].robotType));
        icon->CopyRobot(robots[i]);
        const std::string check = Icon_Robot::CheckSpriteOf(robots[i].resourceType);
        if (!check.empty()) icon->SetCheckImg(check);
    }
    // Has to follow the loop, since Set switches the lock off for a slot with a robot and on for
    // one without, whatever the number of open slots.
    SyncLocks();
    if (grid) grid->Reposition();
    ShowShares();
    if (!settingTab.empty() && settingTab.front()) settingTab.front()->SetValue(true);
    ForcedRosourceTabChange(CollectType::Tin);
}

// Marks the tab of the target ore and restarts its tween. It does not change selectResourceType,
// so callers set that first; otherwise the counter would describe a different ore than the marked
// tab.
void PopupOreSetting::ForcedRosourceTabChange(CollectType target) {
    for (auto& tab : oreSettingTab)
        if (tab) tab->Toggle(false);
    for (auto& tab : oreSettingTab) {
        if (!tab || tab->type != target) continue;
        tab->Toggle(true);
        if (tab->tween) {
            // Rewound first so that the tween runs from its start even if it has already played.
            tab->tween->ResetToBeginning();
            tab->tween->PlayForward();
        }
    }
    OnSyncResourceRobot();
}

// Counts the icons' copies, not the saved slots, so the limit and the counter follow edits that
// are not saved yet. Slots without a robot do not count.
int32_t PopupOreSetting::CountOn(CollectType ore) const {
    int32_t n = 0;
    for (const auto& ref : robotIcons) {
        const Icon_Robot* icon = ref.Get();
        if (icon && icon->robotInfo && icon->robotInfo->robotType != eItemType::IT_None &&
            icon->robotInfo->resourceType == ore)
            ++n;
    }
    return n;
}

// Refreshes the counter for the chosen ore, and the check marks for all ores: a robot on tungsten
// keeps its mark while the tin tab is open.
void PopupOreSetting::OnSyncResourceRobot() {
    if (ui::Label* label = currentResourceCnt.Get())
        label->SetText(NuvLocalization::Format("ui_lobby", kCountKey, CountOn(selectResourceType),
                                               MaxRobotsOf(selectResourceType)));
    for (const auto& ref : robotIcons) {
        Icon_Robot* icon = ref.Get();
        if (!icon || !icon->checkImg) continue;
        const bool shown = icon->robotInfo && icon->robotInfo->robotType != eItemType::IT_None &&
                           icon->robotInfo->resourceType != CollectType::None;
        icon->checkImg->gameObject()->SetActive(shown);
    }
}

void PopupOreSetting::OnClickRosourceTab(int32_t index) {
    // An index out of range keeps the current ore; the level check and the refresh still run.
    if (index >= 0 && index < static_cast<int32_t>(kOres.size()))
        selectResourceType = kOres[static_cast<size_t>(index)];
    // Tin has no level check, which is why it can serve as the fallback for the other two.
    const int32_t lv = CenterLv();
    if (selectResourceType == CollectType::Helium_3 && lv < GameConst::Helium3_Open_Lv) {
        Notice(kHeliumClosedKey);
        selectResourceType = CollectType::Tin;
    } else if (selectResourceType == CollectType::Tungsten && lv < GameConst::Tungsten_Open_Lv) {
        Notice(kTungstenClosedKey);
        selectResourceType = CollectType::Tin;
    }
    ForcedRosourceTabChange(selectResourceType);
}

// Toggles the robot on the chosen ore. A robot working on another ore is moved over directly,
// without being released first.
void PopupOreSetting::OnClickRobotIcon(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(robotIcons.size())) return;
    Icon_Robot* icon = robotIcons[static_cast<size_t>(index)].Get();
    if (!icon || !icon->robotInfo || icon->robotInfo->robotType == eItemType::IT_None) return;
    const int32_t n = CountOn(selectResourceType);
    const int32_t m = MaxRobotsOf(selectResourceType);
    // Leaving is tested before the limit, so a robot can be taken off an ore that is full. With a
    // limit of 6 and 6 robots assigned, a seventh is refused until one leaves.
    if (icon->robotInfo->resourceType == selectResourceType) {
        icon->robotInfo->resourceType = CollectType::None;
    } else if (n >= m) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kTooManyKey, m));
        return;
    } else {
        icon->robotInfo->resourceType = selectResourceType;
    }
    const std::string check = Icon_Robot::CheckSpriteOf(icon->robotInfo->resourceType);
    // For None the old sprite name stays, which does not show because OnSyncResourceRobot hides
    // the mark.
    if (!check.empty()) icon->SetCheckImg(check);
    OnSyncResourceRobot();
}

// Runs in two passes: the first only checks, so one robot without an ore stops the save before any
// slot is written. The second writes the slots whose ore differs.
void PopupOreSetting::OnClickSave() {
    for (const auto& ref : robotIcons) {
        const Icon_Robot* icon = ref.Get();
        if (icon && icon->robotInfo && icon->robotInfo->robotType != eItemType::IT_None &&
            icon->robotInfo->resourceType == CollectType::None) {
            Notice(kNoOreKey);
            return;
        }
    }
    SpaceBuildInfo* base = Base();
    if (!base || !base->robotList) return;
    bool changed = false;
    // The list may have changed length since the icons were built, so only indexes present in both
    // are compared.
    const size_t count = std::min(base->robotList->size(), robotIcons.size());
    for (size_t i = 0; i < count; ++i) {
        const Icon_Robot* icon = robotIcons[i].Get();
        if (!icon || !icon->robotInfo || icon->robotInfo->robotType == eItemType::IT_None) continue;
        const RobotInfo& slot = (*base->robotList)[i];
        // Skipping equal slots keeps changed false when nothing was edited, and then neither the
        // notification nor the save happens.
        if (icon->robotInfo->resourceType == slot.resourceType) continue;
        base->ChangeRobotResource(slot.slotIdx, icon->robotInfo->resourceType);
        changed = true;
    }
    if (changed) {
        GameManager* gm = GameManager::Instance();
        gm->Notify_OnChangeRobotResource();
        gm->SaveEnterLobby();
    }
    // Also shown when nothing differed, as confirmation that the setting stands.
    Notice(kSavedKey);
}

// Clears the copies only; the base keeps its assignments. Since OnClickSave refuses robots without
// an ore, each one needs a new ore before this can be saved.
void PopupOreSetting::OnClickReset() {
    for (const auto& ref : robotIcons) {
        Icon_Robot* icon = ref.Get();
        if (icon && icon->robotInfo && icon->robotInfo->robotType != eItemType::IT_None)
            icon->robotInfo->resourceType = CollectType::None;
    }
    OnSyncResourceRobot();
}

void PopupOreSetting::ShowShares() {
    const SpaceBuildInfo* base = Base();
    if (!base || !base->resourcesRatio) return;
    for (auto& ref : resourceSetting) {
        ResourceSettings* setting = ref.Get();
        if (!setting) continue;
        // A row whose ore has no share entry keeps the text it had.
        if (const float* share = base->resourcesRatio->Find(setting->type)) setting->Show(*share);
    }
}

// Moves one ore's share by delta, keeps it within the limits and saves at once. The other ores'
// shares are not adjusted to balance it.
void PopupOreSetting::ChangeShare(int32_t oreIndex, float delta) {
    SpaceBuildInfo* base = Base();
    if (!base || !base->resourcesRatio || oreIndex < 0 || oreIndex >= static_cast<int32_t>(kOres.size()))
        return;
    const CollectType ore = kOres[static_cast<size_t>(oreIndex)];
    // Find gives a pointer to the stored share, so the assignment below changes the base itself.
    float* share = base->resourcesRatio->Find(ore);
    if (!share) return;
    const float old = *share;
    float next = old + delta;
    if (next < GameConst::Ore_Ratio_settings_Min_Value) next = GameConst::Ore_Ratio_settings_Min_Value;
    if (next > GameConst::Ore_Ratio_settings_Max_Value) next = GameConst::Ore_Ratio_settings_Max_Value;
    *share = next;
    // Pressing an arrow at a limit clamps back to the old value, so nothing is notified or saved.
    // With a maximum of 1.0, a step of 0.1 from 0.95 gives 1.05, is cut to 1.0 and counts as a
    // change; the next press does not.
    if (next != old) {
        GameManager* gm = GameManager::Instance();
        gm->Notify_OnChangeResourceRatio();
        gm->SaveEnterLobby();
    }
    ShowShares();
}

void PopupOreSetting::OnClickRatioDown(int32_t oreIndex) {
    ChangeShare(oreIndex, -kShareStep);
}

void PopupOreSetting::OnClickRatioUp(int32_t oreIndex) {
    ChangeShare(oreIndex, kShareStep);
}

void PopupOreSetting::OnClickRatioReset() {
    SpaceBuildInfo* base = Base();
    if (!base || !base->resourcesRatio) return;
    bool changed = false;
    for (CollectType ore : kOres) {
        float* share = base->resourcesRatio->Find(ore);
        if (!share || *share == GameConst::Ore_Ratio_settings_Min_Value) continue;
        *share = GameConst::Ore_Ratio_settings;
        changed = true;
    }
    // One notification and one save cover all the ores, instead of one pair per ore.
    if (changed) {
        GameManager* gm = GameManager::Instance();
        gm->Notify_OnChangeResourceRatio();
        gm->SaveEnterLobby();
    }
    ShowShares();
}

// Builds the popup in code and binds its handlers; the icons are left out because InitSetting
// makes them to match the robot list.
void PopupOreSetting::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b =
            TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);
        engine::GameObject* root = b.UiRoot("PopupOreSetting", 1.0f);
        auto* popup = root->AddComponent<PopupOreSetting>();
        b.PopupDim(root);
        engine::GameObject* board = b.PopupBoard(root, 1000, 1500);
        ui::Button* close = b.Button(board, "closeBtn", 100, 100, 6, {440, 690, 0}, "popup_close");
        // The cast makes the object's type match the class of the member function handed over with
        // it.
        close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
        engine::GameObject* page = b.Child(board, "settingTab", {-300, 690, 0});
        auto* toggle = page->AddComponent<ui::Toggle>();
        page->AddComponent<ui::Widget>()->SetDimensions(200, 80);
        popup->settingTab.emplace_back(toggle);

        static const char* const kTabNames[3] = {"tinTab", "tungstenTab", "helium3Tab"};
        // Gives x positions -320, 0 and 320; the same i picks the ore and is what the click
        // handler receives.
        for (int32_t i = 0; i < 3; ++i) {
            ui::Button* btn = b.LabeledButton(board, kTabNames[i], 280, 90, 3,
                                              {-320.0f + 320.0f * static_cast<float>(i), 580, 0}, "tab_off");
            btn->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickRosourceTab, i));
            auto* tab = btn->gameObject()->AddComponent<OreSettingTab>();
            tab->type = kOres[static_cast<size_t>(i)];
            tab->btn = engine::Ref<ui::Button>(btn);
            tab->tween = engine::Ref<ui::TweenPosition>(btn->gameObject()->AddComponent<ui::TweenPosition>());
            engine::GameObject* on = b.Child(btn->gameObject(), "on");
            b.Sprite(on, "onImg", "tab_on", 280, 90, 4);
            engine::GameObject* off = b.Child(btn->gameObject(), "off");
            tab->activate.emplace_back(on);
            tab->deactivate.emplace_back(off);
            popup->oreSettingTab.emplace_back(tab);
        }
        popup->currentResourceCnt =
            engine::Ref<ui::Label>(b.Label(board, "currentResourceCnt", 400, 50, 3, {0, 500, 0}));
        engine::GameObject* gridObj = b.Child(board, "robotIconGrid", {-390, 420, 0});
        auto* grid = gridObj->AddComponent<ui::Grid>();
        grid->arrangement = ui::GridArrangement::Horizontal;
        // Six cells of 150 take 900 of the board's width of 1000, and the 140 wide icons leave
        // gaps of 10.
        grid->maxPerLine = 6;
        grid->cellWidth = 150;
        grid->cellHeight = 150;
        grid->pivot = ui::Pivot::TopLeft;
        popup->robotIconGrid = engine::Ref<ui::Grid>(grid);

        static const char* const kShareNames[3] = {"tinSetting", "tungstenSetting", "helium3Setting"};
        for (int32_t i = 0; i < 3; ++i) {
            // The rows sit at -380, -480 and -580, so the ratio reset button at -480 is level with
            // the middle one.
            const float y = -380.0f - 100.0f * static_cast<float>(i);
            engine::GameObject* row = b.Child(board, kShareNames[i], {0, y, 0});
            auto* setting = row->AddComponent<ResourceSettings>();
            setting->type = kOres[static_cast<size_t>(i)];
            ui::Button* left = b.Button(row, "left", 80, 80, 3, {-200, 0, 0}, "btn_arrow_left");
            left->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickRatioDown, i));
            ui::Button* right = b.Button(row, "right", 80, 80, 3, {200, 0, 0}, "btn_arrow_right");
            right->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickRatioUp, i));
            setting->left = engine::Ref<ui::Button>(left);
            setting->right = engine::Ref<ui::Button>(right);
            setting->value = engine::Ref<ui::Label>(b.Label(row, "value", 200, 60, 3));
            popup->resourceSetting.emplace_back(setting);
        }
        ui::Button* ratioReset =
            b.LabeledButton(board, "ratioResetBtn", 200, 80, 3, {380, -480, 0}, "btn_gray");
        ratioReset->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickRatioReset));
        ui::Button* reset = b.LabeledButton(board, "resetBtn", 300, 110, 3, {-200, -660, 0}, "btn_gray");
        reset->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickReset));
        ui::Button* save = b.LabeledButton(board, "saveBtn", 300, 110, 3, {200, -660, 0}, "btn_green");
        save->onClick.Add(ui::Handler(popup, &PopupOreSetting::OnClickSave));
        return root;
    });
}
