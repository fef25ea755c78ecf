/*
 * Shows how a battle ended and what it paid, and restarts the game when closed. BuildResult
 * creates the widgets and the two looks; InitResult then hides the optional parts, shows those
 * that fit the mode and outcome, writes the texts and adds an icon per reward. Its data comes from
 * the spawn info passed in and from the current IngameData, which may be absent. In resultList,
 * thumbImgs and settings alike, index 0 stands for a loss and index 1 for a win, so BuildResult
 * must push them in that order.
 */
#include "battle_ui/popups/PopupResult.h"

#include <algorithm>
#include <string>

#include "battle/IngameData.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/PopupTemplates.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// The sheet for the keys below; dungeon names are the exception and come from "ui_name".
constexpr const char* kSheet = "ui_lobby";
constexpr int kDungeonTitleKey = 315;
constexpr int kDungeonLoseWaveKey = 316;
constexpr int kDungeonStageKey = 317;
constexpr int kLoseTitleKey = 15;
constexpr int kWinTitleKey = 14;
constexpr int kWaveKey = 17;
constexpr int kTutorialChapterKey = 232;
constexpr int kChapterKey = 16;
constexpr int kPercentKey = 76;
// Three headings for the reward list: 543 for a win, 542 for a loss that paid a FailPercent
// reward, 541 for any other loss.
constexpr int kWinRewardTitleKey = 543;
constexpr int kFailProgressRewardTitleKey = 542;
constexpr int kLoseRewardTitleKey = 541;
constexpr int kWaveCountKey = 7;
constexpr int kKillCountKey = 8;

// Skips an unset reference, so InitResult can switch parts that a template left out.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Decides between the two loss headings; without a battle there are no rewards to look at.
bool HasReward(const IngameData* battle, MainStageTakeRewardType type) {
    if (!battle) return false;
    return std::any_of(battle->clearRewards.begin(), battle->clearRewards.end(),
                       [type](const cClearReward& r) { return r.takeType == type; });
}

// The first row of the group gives the name. Without tables or a matching row the result is empty,
// and the stage text is then formatted with an empty name.
std::string DungeonName(eDungeonGroupType mode) {
    if (const TableManager* tables = TableManager::Instance()) {
        for (const auto& row : tables->Dungeon_DataTable.Dungeon_Attribute)
            if (row.DungeonGroupType == mode) return NuvLocalization::Format("ui_name", row.NameKey);
    }
    return std::string();
}

}  // namespace

void PopupResult::InitPopup() {
    FindTweenAni(true, {});
    StopPopupBlock();
}

// Without a battle the result counts as a main chapter with no kills and no rewards. The
// template's widgets must already be in place, since this only fills and switches them.
void PopupResult::InitResult(const EnemySpawnController::cChapterSpawnInfo& chapterInfo, bool isWin) {
    const IngameData* battle = IngameData::Existing();
    const eDungeonGroupType mode = battle ? battle->ingameMode : eDungeonGroupType::DGT_MainStage;
    const bool daily = mode == eDungeonGroupType::DGT_Gold || mode == eDungeonGroupType::DGT_Dia;

    // Everything optional goes off first, so only what the branches below turn on can show,
    // whatever state the widgets were in.
    for (auto& panel : resultList) SetActive(panel.root, false);
    for (auto& board : dailyFailBoards) SetActive(board, false);
    for (auto& img : thumbImgs) SetActive(img, false);
    SetActive(emptyObj, false);
    SetActive(mainChapterBoard, false);
    SetActive(dailyBoard, false);

    if (daily) {
        SetActive(dailyBoard, true);
        // Both outcome panels get their texts; which of them is seen is settled further down.
        for (auto& panel : resultList)
            SetText(panel.title, NuvLocalization::Format(kSheet, kDungeonTitleKey));
        if (!resultList.empty())
            SetText(resultList[0].wave, NuvLocalization::Format(kSheet, kDungeonLoseWaveKey));
        // The stage played; the save may already point at the next one after a first clear.
        const std::string stage = NuvLocalization::Format(kSheet, kDungeonStageKey, DungeonName(mode),
                                                          engine::Format("{0:D2}", chapterInfo.chapter));
        for (auto& panel : resultList) SetText(panel.chapter, stage);
        if (!isWin) {
            // Index 0 is the gold board and 1 the dia board, as pushed by BuildResult. A dungeon
            // win shows neither.
            const size_t board = mode == eDungeonGroupType::DGT_Gold ? 0 : 1;
            if (board < dailyFailBoards.size()) SetActive(dailyFailBoards[board], true);
        }
    } else {
        SetActive(mainChapterBoard, true);
        // The wave in which the battle stopped doesn't count: curWave 8 gives 7, while curWave 1
        // or 0 gives 0 and never a negative number.
        const int32_t w = std::max(0, chapterInfo.curWave - 1);
        if (resultList.size() > 0) {
            SetText(resultList[0].title, NuvLocalization::Format(kSheet, kLoseTitleKey));
            SetText(resultList[0].wave, NuvLocalization::Format(kSheet, kWaveKey, w));
        }
        if (resultList.size() > 1)
            SetText(resultList[1].title, NuvLocalization::Format(kSheet, kWinTitleKey));
        // A chapter below 1 is the tutorial, whose text takes no number.
        const std::string chapter = chapterInfo.chapter < 1
                                        ? NuvLocalization::Format(kSheet, kTutorialChapterKey)
                                        : NuvLocalization::Format(kSheet, kChapterKey, chapterInfo.chapter);
        for (auto& panel : resultList) SetText(panel.chapter, chapter);

        // The win state is written first as the default, and a loss then overwrites it. The look
        // changes on every loss; the bar value, percentage and heading change only while the
        // Ingame popup is in the popup list.
        ApplyLook(1);
        if (progress) progress->SetValue(1.0f);
        SetText(progressValue, NuvLocalization::Format(kSheet, kPercentKey, 100));
        SetText(rewardTitle, NuvLocalization::Format(kSheet, kWinRewardTitleKey));
        if (isWin) {
            if (thumbImgs.size() > 1) SetActive(thumbImgs[1], true);
        } else {
            if (!thumbImgs.empty()) SetActive(thumbImgs[0], true);
            ApplyLook(0);
            if (PopupManager::Instance()->IsContain(ePopupType::Ingame)) {
                // The fraction drives both bar and text: 0.637 sets the bar to 0.637 and reads 63,
                // because the cast drops the decimals. A negative fraction, or no battle, counts
                // as 0.
                const float value = std::max(0.0f, battle ? battle->monsterNormalize : 0.0f);
                if (progress) progress->SetValue(value);
                SetText(rewardTitle, NuvLocalization::Format(
                                         kSheet, HasReward(battle, MainStageTakeRewardType::FailPercent)
                                                     ? kFailProgressRewardTitleKey
                                                     : kLoseRewardTitleKey));
                SetText(progressValue,
                        NuvLocalization::Format(kSheet, kPercentKey, static_cast<int32_t>(value * 100.0f)));
            }
        }
        // A win reports the full count, such as 20 of 20, without relying on curWave; a loss uses
        // w, such as 7 of 20.
        SetText(waveExplain, NuvLocalization::Format(kSheet, kWaveCountKey, isWin ? chapterInfo.maxWave : w,
                                                     chapterInfo.maxWave));
        SetText(monKillCnt,
                NuvLocalization::Format(kSheet, kKillCountKey, battle ? battle->totalMonKillCnt : 0));
    }

    const size_t shown = isWin ? 1 : 0;
    if (shown < resultList.size()) SetActive(resultList[shown].root, true);
    // These names must match the clips registered by RegisterBattlePopupTemplates.
    if (SoundPlay* sound = SoundPlay::instance())
        sound->Play(true, isWin ? "Chapter_Clear" : "Chapter_Fail", Sound_Type::Not_Overlap);

    // The icons go to the grid on the board that was turned on above, as the other board is
    // hidden.
    ui::Grid* target = daily ? dailyGrid.Get() : grid.Get();
    if (battle && target) {
        for (const cClearReward& reward : battle->clearRewards) {
            auto* icon = GameManager::Instance()->MakeIcon<Icon_ETC>(target->gameObject(), "Icon_ETC", false);
            // A reward whose icon can't be made is skipped, and the rest still follow.
            if (!icon) continue;
            icon->Set(reward.ItemType, reward.ItemValue);
            if (!daily) icon->OnSyncX2();
            if (reward.takeType == MainStageTakeRewardType::FirstClear) icon->SetRibbon(std::string());
        }
    }
    // Laid out once the last icon is in, since a grid places the children it has at the time of
    // the call.
    if (grid) grid->Reposition();
    if (dailyGrid) dailyGrid->Reposition();

    if (!daily) {
        // Emptiness is read from the grid, not from clearRewards, so rewards without an icon count
        // as absent too, and so does a missing grid. The heading and the empty note exclude each
        // other.
        const bool empty = !grid || grid->GetChildList().empty();
        SetActive(emptyObj, empty);
        if (rewardTitle) rewardTitle->gameObject()->SetActive(!empty);
    }
}

// Takes the index of a look, 0 for loss and 1 for win, and puts its fill picture, thumb and
// heading colours on the shared widgets. Both looks must exist, since the thumb is reached through
// settings[0] even for a win; otherwise nothing changes.
void PopupResult::ApplyLook(size_t look) {
    if (settings.size() < 2 || look >= settings.size()) return;
    const WinLoseSettings& s = settings[look];
    // Only the loss look has a thumb; the win look shows the bar without one.
    SetActive(settings[0].tumb, look == 0);
    if (progress) {
        // Hiding the thumb is not enough for a win: the bar's reference is cleared too, so the bar
        // has no thumb left to move.
        progress->thumb = look == 0 && s.tumb ? engine::Ref<engine::Transform>(s.tumb->transform())
                                              : engine::Ref<engine::Transform>();
        // Only a sprite has a picture to swap; with another kind of widget, or none, the cast
        // gives null and the fill stays as it is.
        if (auto* fill = dynamic_cast<ui::Sprite*>(progress->foregroundWidget.Get()))
            fill->spriteName = s.spriteName;
    }
    // The colours are hex strings, top first: a loss runs from FF9C9C down to C8383C. With fewer
    // than two the heading keeps its present colours.
    if (rewardTitle && s.winColor.size() >= 2) {
        rewardTitle->applyGradient = true;
        rewardTitle->gradientTop = GameUtils::GetColor(s.winColor[0]);
        rewardTitle->gradientBottom = GameUtils::GetColor(s.winColor[1]);
    }
}

void PopupResult::ClosePopup() {
    if (closing) return;
    // Set before the base class closes the popup, so a second tap or a nested call returns early
    // and the game restarts only once.
    closing = true;
    PopupBase::ClosePopup();
    GameManager::Instance()->RestartGame();
}

namespace {

const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(36).WithButtonSprite("popup_button_02");

// Both panels sit at the same place, which works because only one is shown at a time. Without
// withWave the wave reference stays unset; InitResult writes a wave text only to the loss panel.
IngameResultList BuildPanel(engine::GameObject* board, const std::string& name, bool withWave) {
    IngameResultList panel;
    engine::GameObject* go = B.Child(board, name, {0.0f, 560.0f, 0.0f});
    panel.root = engine::Ref<engine::GameObject>(go);
    panel.title = engine::Ref<ui::Label>(B.Label(go, "title", 700, 90, 3, {0.0f, 60.0f, 0.0f}, 64));
    panel.chapter = engine::Ref<ui::Label>(B.Label(go, "chapter", 700, 50, 3, {0.0f, -20.0f, 0.0f}));
    if (withWave) panel.wave = engine::Ref<ui::Label>(B.Label(go, "wave", 700, 50, 3, {0.0f, -80.0f, 0.0f}));
    return panel;
}

// A line holds at most 4 icons, so 6 rewards make one line of 4 and one of 2.
ui::Grid* AddIconGrid(engine::GameObject* parent, const std::string& name, engine::Vector3 pos) {
    engine::GameObject* go = B.Child(parent, name, pos);
    auto* grid = go->AddComponent<ui::Grid>();
    grid->cellWidth = 170.0f;
    grid->cellHeight = 190.0f;
    grid->maxPerLine = 4;
    grid->pivot = ui::Pivot::Center;
    return grid;
}

engine::GameObject* BuildResult() {
    namespace pt = popup_templates;
    engine::GameObject* root = B.UiRoot("PopupResult");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    auto* popup = root->AddComponent<PopupResult>();
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
    engine::GameObject* board = B.PopupBoard(root, 960, 1560);

    popup->resultList.push_back(BuildPanel(board, "LosePanel", true));
    popup->resultList.push_back(BuildPanel(board, "WinPanel", false));
    // The loss picture comes first, then the win picture at the same spot; InitResult shows one by
    // that index.
    popup->thumbImgs.emplace_back(
        B.Sprite(board, "LoseImg", "result_fail", 360, 240, 2, {0.0f, 320.0f, 0.0f})->gameObject());
    popup->thumbImgs.emplace_back(
        B.Sprite(board, "WinImg", "result_clear", 360, 240, 2, {0.0f, 320.0f, 0.0f})->gameObject());

    engine::GameObject* main = B.Child(board, "MainChapterBoard");
    popup->mainChapterBoard = engine::Ref<engine::GameObject>(main);
    ui::Sprite* barBg = B.Sprite(main, "progress", "result_gauge_bg", 700, 40, 2, {0.0f, 130.0f, 0.0f});
    auto* bar = barBg->gameObject()->AddComponent<ui::ProgressBar>();
    // Starts with the win picture; ApplyLook replaces the sprite name for a loss.
    ui::Sprite* fill = B.Sprite(barBg->gameObject(), "fill", "result_gauge_clear", 700, 40, 3);
    fill->type = ui::SpriteType::Filled;
    bar->foregroundWidget = engine::Ref<ui::Widget>(fill);
    bar->backgroundWidget = engine::Ref<ui::Widget>(barBg);
    popup->progress = engine::Ref<ui::ProgressBar>(bar);
    // Not given to the bar here: it is kept in settings[0], and ApplyLook hands it over for a
    // loss.
    ui::Sprite* thumb = B.Sprite(barBg->gameObject(), "thumb", "result_gauge_thumb", 60, 60, 4);
    popup->progressValue =
        engine::Ref<ui::Label>(B.Label(main, "progressValue", 200, 50, 3, {0.0f, 70.0f, 0.0f}));
    popup->waveExplain =
        engine::Ref<ui::Label>(B.Label(main, "waveExplain", 400, 50, 3, {-200.0f, 10.0f, 0.0f}));
    popup->monKillCnt =
        engine::Ref<ui::Label>(B.Label(main, "monKillCnt", 400, 50, 3, {200.0f, 10.0f, 0.0f}));
    popup->rewardTitle =
        engine::Ref<ui::Label>(B.Label(main, "rewardTitle", 700, 60, 3, {0.0f, -80.0f, 0.0f}, 44));
    popup->grid = engine::Ref<ui::Grid>(AddIconGrid(main, "grid", {0.0f, -250.0f, 0.0f}));
    engine::GameObject* empty = B.Child(main, "emptyObj", {0.0f, -250.0f, 0.0f});
    // Key 541 is also the plain loss heading. The heading is hidden whenever this note shows, so
    // the text doesn't appear twice.
    TemplateBuilder::Localize(B.Label(empty, "Label", 700, 50, 3), "ui_lobby", 541);
    popup->emptyObj = engine::Ref<engine::GameObject>(empty);
    // Each look lists its thumb, its fill sprite and its two heading colours. The loss look must
    // come first.
    popup->settings.push_back(
        {engine::Ref<engine::GameObject>(thumb->gameObject()), "result_gauge_fail", {"FF9C9C", "C8383C"}});
    popup->settings.push_back(
        {engine::Ref<engine::GameObject>(), "result_gauge_clear", {"FFF3A0", "E8A21E"}});

    engine::GameObject* daily = B.Child(board, "DailyBoard");
    popup->dailyBoard = engine::Ref<engine::GameObject>(daily);
    // Gold before dia, the order by which InitResult picks the board of a lost dungeon.
    popup->dailyFailBoards.emplace_back(
        B.Sprite(daily, "GoldFailBoard", "result_dungeon_gold_fail", 700, 200, 2, {0.0f, 100.0f, 0.0f})
            ->gameObject());
    popup->dailyFailBoards.emplace_back(
        B.Sprite(daily, "DiaFailBoard", "result_dungeon_dia_fail", 700, 200, 2, {0.0f, 100.0f, 0.0f})
            ->gameObject());
    popup->dailyGrid = engine::Ref<ui::Grid>(AddIconGrid(daily, "dailyGrid", {0.0f, -200.0f, 0.0f}));

    // Placed on the outer board, not on a mode's own board, so both modes can be closed.
    ui::Button* close = B.LabeledButton(board, "CloseBtn", 360, 120, 3, {0.0f, -660.0f, 0.0f});
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(close), "ui_lobby", 20);
    // The handler names the base method, but the call is virtual and runs PopupResult::ClosePopup,
    // which restarts the game.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return root;
}

}  // namespace

void PopupResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildResult);
}
