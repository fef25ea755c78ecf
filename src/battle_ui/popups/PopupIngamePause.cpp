/*
 * Builds the pause screen and runs it while the battle stands still. BuildPause creates the
 * widgets and stores them in the popup's fields; IngamePause then picks one of two boards by the
 * battle's mode and, for the main one, fills the slots from the owned pick skills. From there the
 * buttons lead on: help opens the recipe list, home asks first and then saves and restarts, and
 * resume goes through ClosePopup, which gives the battle its speed back.
 */
#include "battle_ui/popups/PopupIngamePause.h"

#include <string>

#include "battle/IngameData.h"
#include "battle_ui/PickSkillInfo.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/pickskill/PausePickSkillSlotList.h"
#include "battle_ui/pickskill/PickSkillTemplates.h"
#include "battle_ui/pickskill/PopupPickSkillCombineHelp.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

constexpr int kDungeonHomeKey = 324;
constexpr int kChapterHomeKey = 30;

// False without a battle, so the main-chapter board and its home question serve as the default.
bool InDailyDungeon() {
    const IngameData* battle = IngameData::Existing();
    return battle && (battle->ingameMode == eDungeonGroupType::DGT_Gold ||
                      battle->ingameMode == eDungeonGroupType::DGT_Dia);
}

// Pairs slots and owned skills by position. With 2 skills and 6 slots, slots 0 and 1 get a skill
// and slots 2 to 5 get null; skills beyond the last slot are not shown. Without a battle the list
// stays empty, so each slot gets null.
void FillSlots(const std::vector<engine::Ref<PausePickSkillSlotList>>& slots, ePickSkillType type) {
    const IngameData* battle = IngameData::Existing();
    std::vector<std::shared_ptr<PickSkillInfo>> owned;
    if (battle) owned = battle->towerInfo.GetCurrentPickSkillInfoList(type);
    for (size_t i = 0; i < slots.size(); ++i)
        if (PausePickSkillSlotList* slot = slots[i].Get())
            slot->InitList(i < owned.size() ? owned[i].get() : nullptr);
}

}  // namespace

void PopupIngamePause::InitPopup() {
    FindTweenAni(true, {});
    StopPopupBlock();
}

void PopupIngamePause::IngamePause() {
    if (board) board->SetActive(false);
    // All mode boards go off before one is chosen, so two can't show together whatever state they
    // were in.
    for (const auto& ui : uiList)
        if (ui) ui->SetActive(false);

    if (InDailyDungeon()) {
        // The dungeon board holds no slots, so there is nothing to fill on this path.
        if (uiList.size() > 1 && uiList[1]) uiList[1]->SetActive(true);
    } else {
        if (!uiList.empty() && uiList[0]) uiList[0]->SetActive(true);
        FillSlots(wSlotList, ePickSkillType::PST_Weapon);
        FillSlots(pSlotList, ePickSkillType::PST_Parts);
        if (wGrid) wGrid->Reposition();
        if (pGrid) pGrid->Reposition();
    }

    if (board) board->SetActive(true);
    if (helpBtn)
        if (auto* collider = helpBtn->gameObject()->GetComponent<ui::TouchCollider>())
            collider->autoFit = true;
}

void PopupIngamePause::OnClickHome() {
    const int key = InDailyDungeon() ? kDungeonHomeKey : kChapterHomeKey;
    // The yes callback captures nothing, so it doesn't depend on this popup still being alive when
    // the answer comes.
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, std::string(), NuvLocalization::Format("ui_lobby", key),
        [] {
            IngameData::Instance()->SaveExitIngame();
            // A tutorial left this way starts again from its first step; its board must not live on.
            StoryBoard::CancelRunning();
            GameManager::Instance()->RestartGame();
        },
        nullptr, ::PopupState::None);
}

void PopupIngamePause::OnClickHelp() {
    auto* help = PopupManager::Instance()->MakePopup<PopupPickSkillCombineHelp>(
        ePopupType::PickSkillCombineHelp, false, true, ::PopupState::None);
    if (help) help->InitCombineHelp();
}

void PopupIngamePause::ClosePopup() {
    // Closing is resuming: while time runs there is nothing to resume.
    if (engine::Time::timeScale() > 0.0f) return;
    PopupBase::ClosePopup();
    // Runs only after the time test above has passed, so a tap that is ignored leaves the speed
    // alone as well.
    if (IngameData* battle = IngameData::Existing()) battle->SetIngameSpeed();
}

namespace {

const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(36).WithButtonSprite("popup_button_02");

// The centre pivot keeps the slots centred on pos for any number of them.
ui::Grid* AddSlotGrid(engine::GameObject* parent, const std::string& name, engine::Vector3 pos) {
    engine::GameObject* go = B.Child(parent, name, pos);
    auto* grid = go->AddComponent<ui::Grid>();
    grid->cellWidth = 150.0f;
    grid->cellHeight = 150.0f;
    grid->pivot = ui::Pivot::Center;
    return grid;
}

engine::GameObject* BuildPause() {
    namespace pt = popup_templates;
    engine::GameObject* root = B.UiRoot("PopupIngamePause");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupIngamePause>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    engine::GameObject* board = B.PopupBoard(root, 900, 1100);
    popup->board = engine::Ref<engine::GameObject>(board);

    engine::GameObject* main = B.Child(board, "MainBoard");
    engine::GameObject* dungeon = B.Child(board, "DungeonBoard");
    // The order matters: IngamePause takes index 0 as the main-chapter board and index 1 as the
    // dungeon board.
    popup->uiList.emplace_back(main);
    popup->uiList.emplace_back(dungeon);
    ui::Grid* wGrid = AddSlotGrid(main, "wGrid", {0.0f, 220.0f, 0.0f});
    ui::Grid* pGrid = AddSlotGrid(main, "pGrid", {0.0f, 40.0f, 0.0f});
    popup->wGrid = engine::Ref<ui::Grid>(wGrid);
    popup->pGrid = engine::Ref<ui::Grid>(pGrid);
    // Slots are appended in the order they are built under the grid, so the list index that
    // FillSlots uses matches the order of the grid's children.
    for (int32_t k = 0; k < GameConst::PickSkillSlot_Weapon_Count; ++k)
        popup->wSlotList.emplace_back(pickskill_templates::BuildOwnedSlot(wGrid->gameObject()));
    for (int32_t k = 0; k < GameConst::PickSkillSlot_Parts_Count; ++k)
        popup->pSlotList.emplace_back(pickskill_templates::BuildOwnedSlot(pGrid->gameObject()));
    // The help button is a child of the main board and so disappears with it in a gold or dia
    // dungeon; home and close hang on the outer board and serve both modes.
    ui::Button* help = B.Button(main, "helpBtn", 90, 90, 3, {380.0f, 220.0f, 0.0f}, "btn_help");
    help->onClick.Add(ui::Handler(popup, &PopupIngamePause::OnClickHelp));
    popup->helpBtn = engine::Ref<ui::Button>(help);

    ui::Button* home = B.Button(board, "homeBtn", 160, 160, 3, {-180.0f, -400.0f, 0.0f}, "btn_home");
    home->onClick.Add(ui::Handler(popup, &PopupIngamePause::OnClickHome));
    ui::Button* close = B.Button(board, "CloseBtn", 160, 160, 3, {180.0f, -400.0f, 0.0f}, "btn_resume");
    // Bound through the base class, but the call is virtual, so a tap still reaches
    // PopupIngamePause::ClosePopup with its time test.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return root;
}

}  // namespace

void PopupIngamePause::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildPause);
}
