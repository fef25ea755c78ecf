/*
 * Builds in code the object trees of the pass popup, its two kinds of step row, the mission pass's
 * offer and its explanation, wires the buttons to their handlers and stores the parts needed later
 * in Ref fields. Registration only hands over the builder functions, so it has to happen before
 * one of these templates is requested. PopupSpacePass reaches its vectors by index, which makes
 * the order of the push_back and emplace_back calls here part of its contract: chapter pass first,
 * mission pass second. The ladders are built without step rows; the popup adds those when it is
 * initialised.
 */
#include "lobby/pass/PassTemplates.h"

#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/LobbyTemplateParts.h"
#include "lobby/pass/PopupSpacePass.h"
#include "lobby/pass/PopupSpacePass_MissionBuy.h"
#include "lobby/pass/PopupSpacePass_MissionInfo.h"
#include "lobby/pass/SpaceChapterPassList.h"
#include "lobby/pass/SpaceMissionPassList.h"
#include "ui/Ui.h"

namespace {

using namespace lobby_templates;
// Bound during static initialisation, so Builder() must not rely on globals of other source files
// being constructed already.
const TemplateBuilder& B = Builder();

// Also the grid's cell height and the length of each row's progress bar, so the bars of
// neighbouring rows join into one line. A different value for just one of the three would leave
// gaps or overlaps.
constexpr float kRowHeight = 200.0f;
constexpr float kViewHeight = 1000.0f;
// Paid rewards a step can show.
constexpr int kPaidIcons = 2;

// The three marks start hidden and the picture name empty, so a fresh icon shows no state until
// its row fills it. Depths rise from the picture (4) through the amount (5) and the lock and check
// (6) to the new mark (7), which keeps the marks drawn over the picture.
PassRewardIcon RewardIcon(GameObject* parent, Vector3 pos) {
    PassRewardIcon icon;
    GameObject* root = B.Child(parent, "PassRewardIcon", pos);
    icon.root = Ref<GameObject>(root);
    icon.img = Ref<ui::Sprite>(B.Sprite(root, "img", "", 110, 110, 4));
    icon.value = Ref<ui::Label>(B.Label(root, "value", 140, 40, 5, Vector3(0, -60.0f, 0), 28));
    icon.lockObj = Ref<GameObject>(Hidden(B.Sprite(root, "lockObj", "icon_lock", 60, 60, 6)->gameObject()));
    icon.finishObj =
        Ref<GameObject>(Hidden(B.Sprite(root, "finishObj", "icon_check", 80, 80, 6)->gameObject()));
    icon.newObj = Ref<GameObject>(
        Hidden(B.Sprite(root, "newObj", "icon_new", 40, 40, 7, Vector3(45.0f, 45.0f, 0))->gameObject()));
    return icon;
}

// What both step rows share: the bar, the lock and the two take buttons with their icons.
void BuildStepBody(SpacePassList* row, GameObject* root) {
    // The bar consists of two sprites of equal size; only the fill, one depth above the
    // background, is given to the ProgressBar as the part it resizes.
    auto* barObj = B.Child(root, "possibleProgress");
    B.Sprite(barObj, "bg", "gauge_bg", 20, static_cast<int>(kRowHeight), 1);
    ui::Sprite* fill = B.Sprite(barObj, "fill", "gauge_fill", 20, static_cast<int>(kRowHeight), 2);
    auto* bar = barObj->AddComponent<ui::ProgressBar>();
    bar->foregroundWidget = Ref<ui::Widget>(fill);
    row->possibleProgress = Ref<ui::ProgressBar>(bar);

    ui::Button* free = B.Button(root, "freeTakeBtn", 300, 180, 2, Vector3(-260.0f, 0, 0), "pass_slot_free");
    // The two take buttons cover most of the row, so each passes drags on to the scroll view;
    // without this component a drag that starts on a button would not scroll the ladder.
    free->gameObject()->AddComponent<ui::DragScrollView>();
    free->onClick.Add(ui::Handler(row, &SpacePassList::OnClickTake));
    row->freeTakeBtn = Ref<ui::Button>(free);
    // The free icon has to be pushed before the paid ones: rewardIcons holds the free reward at 0
    // and the paid rewards from 1 on.
    row->rewardIcons.push_back(RewardIcon(free->gameObject(), {}));

    ui::Button* paid = B.Button(root, "paidTakeBtn", 460, 180, 2, Vector3(220.0f, 0, 0), "pass_slot_paid");
    paid->gameObject()->AddComponent<ui::DragScrollView>();
    // Both buttons call the same handler, so a tap on either side ends up in one OnClickTake.
    paid->onClick.Add(ui::Handler(row, &SpacePassList::OnClickTake));
    row->paidTakeBtn = Ref<ui::Button>(paid);
    // Places the paid icons 200 apart around the button's centre: i = 0 gives x = -100 and i = 1
    // gives x = 100. The -100 start fits two icons; another kPaidIcons needs another start to stay
    // centred.
    for (int i = 0; i < kPaidIcons; ++i)
        row->rewardIcons.push_back(RewardIcon(paid->gameObject(), Vector3(-100.0f + 200.0f * i, 0, 0)));

    // Stands at x = -470, where the rows put their step labels, and at depth 8 it covers them
    // while it is shown.
    row->lockObj = Ref<GameObject>(
        Hidden(B.Sprite(root, "lockObj", "icon_lock", 60, 60, 8, Vector3(-470.0f, 0, 0))->gameObject()));
}

GameObject* BuildChapterRow() {
    GameObject* root = B.Root(SpaceChapterPassList::kListName);
    auto* row = root->AddComponent<SpaceChapterPassList>();
    row->chapterLb = Ref<ui::Label>(B.Label(root, "chapterLb", 90, 60, 4, Vector3(-470.0f, 0, 0), 40));
    BuildStepBody(row, root);
    return root;
}

GameObject* BuildMissionRow() {
    GameObject* root = B.Root(SpaceMissionPassList::kListName);
    auto* row = root->AddComponent<SpaceMissionPassList>();
    // The step number and its points share the column at x = -470, 30 above and 30 below the row's
    // middle, whereas the chapter row has one label centred there.
    row->step = Ref<ui::Label>(B.Label(root, "step", 90, 50, 4, Vector3(-470.0f, 30.0f, 0), 36));
    row->point = Ref<ui::Label>(B.Label(root, "point", 90, 40, 4, Vector3(-470.0f, -30.0f, 0), 26));
    BuildStepBody(row, root);
    return root;
}

// One ladder's page: a vertical scroll view with its grid and the grid's closing object.
GameObject* Ladder(GameObject* board, const std::string& page, const std::string& scrollName,
                   const std::string& gridName, Ref<ui::ScrollView>& scroll, Ref<ui::Grid>& grid,
                   Ref<GameObject>& lastObj) {
    GameObject* pageObj = B.Child(board, page);
    GameObject* list = B.Child(pageObj, scrollName, Vector3(0, 90.0f, 0));
    auto* panel = list->AddComponent<ui::Panel>();
    // The panel's own depth puts the whole list in front of panels with a lower one; the widget
    // depths inside only order the list's own content.
    panel->depth = 3;
    panel->clipping = ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(1000.0f, kViewHeight);
    auto* view = list->AddComponent<ui::ScrollView>();
    view->movement = ui::ScrollMovement::Vertical;
    scroll = Ref<ui::ScrollView>(view);
    // Puts the first cell's centre half a row below the top of the view: 1000 * 0.5 - 200 * 0.5 =
    // 400, so that row spans 300 to 500 and its upper edge meets the view's.
    auto* g = B.Child(list, gridName, Vector3(0, kViewHeight * 0.5f - kRowHeight * 0.5f, 0))
                  ->AddComponent<ui::Grid>();
    g->arrangement = ui::GridArrangement::Vertical;
    g->cellWidth = 1000.0f;
    g->cellHeight = kRowHeight;
    // There are no step rows to lay out yet. PopupSpacePass calls Reposition itself after it has
    // filled the grid.
    g->repositionNow = false;
    grid = Ref<ui::Grid>(g);
    // Being a child of the grid, the closing object takes a cell like a row does. It is created
    // before the rows, so the popup has to move it to the end before each layout.
    lastObj = Ref<GameObject>(B.Sprite(g->gameObject(), "lastObj", "pass_end", 1000, 60, 2)->gameObject());
    return pageObj;
}

// A pass's buy group: the bonus and the price button.
PopupSpacePass::BuyBtn BuyGroup(PopupSpacePass* popup, GameObject* page, const std::string& name,
                                void (PopupSpacePass::*onBuy)()) {
    // The member pointer onBuy lets one function serve both passes; the handler is the only
    // difference in behaviour between the two groups.
    PopupSpacePass::BuyBtn group;
    GameObject* root = B.Child(page, name, Vector3(0, -640.0f, 0));
    group.root = Ref<GameObject>(root);
    GameObject* bonus = B.Child(root, "bonusObj", Vector3(-330.0f, 0, 0));
    group.bonusObj = Ref<GameObject>(bonus);
    group.bonusValue = Ref<ui::Label>(B.Label(bonus, "bonusValue", 340, 50, 4));
    ui::Button* btn = B.LabeledButton(root, "btn", 360, 130, 4, Vector3(60.0f, 0, 0), "popup_button_04");
    btn->onClick.Add(ui::Handler(popup, onBuy));
    group.btn = Ref<ui::Button>(btn);
    return group;
}

GameObject* BuildPass() {
    GameObject* root = PopupRoot("PopupSpacePass");
    auto* popup = root->AddComponent<PopupSpacePass>();
    GameObject* board = DimAndBoard(root, 1060, 1700);
    CloseButton(board, popup, Vector3(460.0f, 800.0f, 0));
    ui::Button* help = B.Button(board, "helpBtn", 90, 90, 6, Vector3(-460.0f, 800.0f, 0), "icon_help");
    help->onClick.Add(ui::Handler(popup, &PopupSpacePass::OnClickHelp));

    ui::Button* chapterTab =
        B.Button(board, "chapterTab", 480, 110, 4, Vector3(-250.0f, 740.0f, 0), "tab_01");
    chapterTab->onClick.Add(ui::Handler(popup, &PopupSpacePass::OnClickChapterTab));
    ui::Button* missionTab = B.Button(board, "missionTab", 480, 110, 4, Vector3(250.0f, 740.0f, 0), "tab_01");
    missionTab->onClick.Add(ui::Handler(popup, &PopupSpacePass::OnClickMissionTab));
    // The marks are added in tab order, chapter then mission, which is the order OnSyncNewMark
    // expects when it pairs them with isNew.
    for (ui::Button* tab : {chapterTab, missionTab})
        popup->newMarks.emplace_back(
            Hidden(B.Sprite(tab->gameObject(), "newMark", "icon_new", 40, 40, 6, Vector3(220.0f, 40.0f, 0))
                       ->gameObject()));

    GameObject* chapterPage =
        Ladder(board, "chapterPage", "chapterPassScroll", "chapterPassGrid", popup->chapterPassScroll,
               popup->chapterPassGrid, popup->chapterGridLastObj);
    // Only the chapter page starts visible. Ladder fills the popup's Refs before the page is
    // hidden, so they are set for both pages.
    GameObject* missionPage =
        Hidden(Ladder(board, "missionPage", "missionPassScroll", "missionPassGrid", popup->missionPassScroll,
                      popup->missionPassGrid, popup->missionGridLastObj));
    popup->tabPages = {Ref<GameObject>(chapterPage), Ref<GameObject>(missionPage)};
    popup->missionPoint =
        Ref<ui::Label>(B.Label(missionPage, "missionPoint", 400, 60, 4, Vector3(0, 640.0f, 0), 40));
    // The chapter group has to be pushed first, since SetPrice treats buyBtns[0] as the chapter
    // pass and buyBtns[1] as the mission pass.
    popup->buyBtns.push_back(BuyGroup(popup, chapterPage, "buyBtn", &PopupSpacePass::OnClickBuyChapterPass));
    popup->buyBtns.push_back(BuyGroup(popup, missionPage, "buyBtn", &PopupSpacePass::OnClickBuyMissionPass));
    // The restart button is a child of the mission buy group, so it can only be seen while that
    // group's root is active; SetPrice turns the root back on for this. Its position here is the
    // one InitPass remembers as its home beside the buy button.
    ui::Button* reset = B.LabeledButton(popup->buyBtns[1].root.Get(), "missionPassResetBtn", 260, 130, 4,
                                        Vector3(380.0f, 0, 0), "popup_button_02");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(reset), "ui_lobby", 889);
    reset->onClick.Add(ui::Handler(popup, &PopupSpacePass::OnClickResetMissionPass));
    reset->gameObject()->SetActive(false);
    popup->missionPassResetBtn = Ref<ui::Button>(reset);
    // One effect and one bonus label per page, in page order, so index 0 belongs to the chapter
    // pass and 1 to the mission pass.
    for (GameObject* page : {chapterPage, missionPage}) {
        popup->buyEffect.emplace_back(Hidden(
            B.Sprite(page, "buyEffect", "effect_buy", 1000, 1000, 9, Vector3(0, 90.0f, 0))->gameObject()));
        popup->passBonusValue.emplace_back(
            B.Label(page, "passBonusValue", 600, 50, 4, Vector3(0, -460.0f, 0)));
    }
    return root;
}

GameObject* BuildMissionBuy() {
    GameObject* root = PopupRoot("PopupSpacePass_MissionBuy");
    auto* popup = root->AddComponent<PopupSpacePass_MissionBuy>();
    GameObject* board = DimAndBoard(root, 860, 760);
    CloseButton(board, popup, Vector3(370.0f, 330.0f, 0));
    popup->bonusValue = Ref<ui::Label>(B.Label(board, "bonusValue", 760, 60, 4, Vector3(0, 120.0f, 0), 40));
    ui::Button* buy =
        B.LabeledButton(board, "buyBtn", 340, 130, 4, Vector3(-190.0f, -220.0f, 0), "popup_button_04");
    buy->onClick.Add(ui::Handler(popup, &PopupSpacePass_MissionBuy::OnClickBuy));
    // The buy button is kept because InitBuy changes its label and enabled state; the restart
    // button gets its fixed text here and needs no Ref.
    popup->buyBtn = Ref<ui::Button>(buy);
    ui::Button* reset =
        B.LabeledButton(board, "resetBtn", 340, 130, 4, Vector3(190.0f, -220.0f, 0), "popup_button_02");
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(reset), "ui_lobby", 889);
    reset->onClick.Add(ui::Handler(popup, &PopupSpacePass_MissionBuy::OnClickResetMissionPass));
    return root;
}

GameObject* BuildMissionInfo() {
    GameObject* root = PopupRoot("PopupSpacePass_MissionInfo");
    auto* popup = root->AddComponent<PopupSpacePass_MissionInfo>();
    GameObject* board = DimAndBoard(root, 860, 1000);
    CloseButton(board, popup, Vector3(370.0f, 450.0f, 0));
    ui::Label* text = B.Label(board, "explain", 760, 800, 4, {}, 32);
    // Longer translations are scaled down to fit the 760 by 800 box instead of running past the
    // board.
    text->overflowMethod = ui::LabelOverflow::ShrinkContent;
    TemplateBuilder::Localize(text, "ui_lobby", 536);
    return root;
}

}  // namespace

void PopupSpacePass::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildPass);
    // The row templates are registered together with the popup because its Init methods create
    // rows through MakeList and stop filling a ladder when no row comes back.
    engine::Resources::RegisterTemplate("UI/List/SpaceChapterPassList", BuildChapterRow);
    engine::Resources::RegisterTemplate("UI/List/SpaceMissionPassList", BuildMissionRow);
}

void PopupSpacePass_MissionBuy::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildMissionBuy);
}

void PopupSpacePass_MissionInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildMissionInfo);
}

void RegisterPassTemplates() {
    PopupSpacePass::RegisterTemplate();
    PopupSpacePass_MissionBuy::RegisterTemplate();
    PopupSpacePass_MissionInfo::RegisterTemplate();
}
