// The main page's template and the templates it makes at run time: the time-box row, one planet per
// chapter with its turning animator, and the marker over the time boxes.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationType.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "data/tables/TableManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "lobby/PlanetSpawnController.h"
#include "lobby/main/MainInfo.h"
#include "lobby/main/TimeBoxList.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Target = DLL_Datatables::eTotorialActionTargetType;
using Action = StoryBoard::eStoryBoardCopyAction;

namespace {

// The chapters the sample content ships; a planet template exists for each.
constexpr int kPlanetCount = 21;
// One turn of a planet, in seconds.
constexpr float kPlanetTurnSeconds = 60.0f;
// One name serves three places that must agree: the clip, the animator state that holds it and the
// spawner's planetAniName. Changing only one of them would leave the spawner naming a state the
// animators don't have.
constexpr const char* kPlanetTurnState = "Planet_Turn";
// Three cells of 190 take 570 units, which fits the 640 wide board behind them; a fourth would
// need 760.
constexpr int kFirstClearIcons = 3;

// Gives the button no position, because the grid it is put under places it. The caption hangs on
// the button itself, so hiding the button hides its text as well.
ui::Button* SideButton(const TemplateBuilder& b, MainInfo* page, GameObject* grid, const std::string& name,
                       const std::string& caption, void (MainInfo::*handler)()) {
    ui::Button* button = b.Button(grid, name, 150, 130, 12, {}, "lobby_side_button");
    // A null handler leaves the button without a click, for a caller that binds one later.
    if (handler) button->onClick.Add(ui::Handler(page, handler));
    b.Label(button->gameObject(), "Label", 140, 36, 13, Vector3(0.0f, -50.0f, 0.0f), 24)->SetText(caption);
    return button;
}

// Hangs the lock in the button's upper right corner, at depth 14 so that it lies over the caption
// at 13. It is left shown here; the caller keeps the returned object to switch it.
GameObject* Lock(const TemplateBuilder& b, ui::Button* button) {
    GameObject* lock =
        b.Sprite(button->gameObject(), "lockObj", "lock_icon", 60, 60, 14, Vector3(45.0f, 35.0f, 0.0f))
            ->gameObject();
    return lock;
}

// A spawn point's turn: once round the rim in kPlanetTurnSeconds, starting at `startDeg`, upright on
// the surface; keyed every 30 degrees.
std::shared_ptr<engine::AnimationClip> TurnClip(float startDeg) {
    // Twelve steps split the turn into 30 degrees and 5 seconds each, which takes thirteen keys,
    // counting both ends.
    constexpr int kKeys = 12;
    constexpr float kRadius = 230.0f;
    auto clip = engine::AnimationClip::Make(kPlanetTurnState, kPlanetTurnSeconds, engine::WrapMode::Loop);
    std::vector<engine::Keyframe3> positions, angles;
    // The loop runs to kKeys inclusive: the last key, at 60 seconds, stands 360 degrees on from
    // the first and so at the same place, which lets the looping clip start over without a jump.
    for (int i = 0; i <= kKeys; ++i) {
        const float t = kPlanetTurnSeconds * static_cast<float>(i) / kKeys;
        // Subtracting makes the turn clockwise. With a start of 90, key 3 falls at 15 seconds and
        // 0 degrees, so the point has gone from the top (0, 230) to the right side (230, 0).
        const float deg = startDeg - 360.0f * static_cast<float>(i) / kKeys;
        const float rad = deg * engine::Mathf::Deg2Rad;
        positions.push_back({t, Vector3(kRadius * std::cos(rad), kRadius * std::sin(rad), 0.0f)});
        // Less 90 degrees, a point at the top has rotation 0 and one at the right side -90, so its
        // up direction faces away from the centre. The angles run on below zero, from 0 to -360
        // for a start of 90, and aren't wrapped: a wrapped value would make the interpolation
        // between two keys swing back the long way.
        angles.push_back({t, Vector3(0.0f, 0.0f, deg - 90.0f)});
    }
    clip->AddCurve("", engine::AnimatedProperty::LocalPosition, std::move(positions));
    clip->AddCurve("", engine::AnimatedProperty::LocalEulerAngles, std::move(angles));
    return clip;
}

// Makes one chapter's planet: the chapter number picks both the root's name and the surface
// sprite, so a sprite "planet_N" is expected for each registered chapter. The surface is 420 wide,
// a radius of 210, and the spawn points circle at 230, just outside its edge.
GameObject* BuildPlanet(int chapter) {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
    GameObject* root = b.Root("Planet_" + std::to_string(chapter));
    auto* spawner = root->AddComponent<PlanetSpawnController>();
    spawner->planetAniName = kPlanetTurnState;
    b.Sprite(root, "Surface", "planet_" + std::to_string(chapter), 420, 420, 8);
    // Three places on the rim, a third of a turn apart, each turning with its own animator.
    // The shipped display rows are idle ones.
    const AnimationType kinds[] = {AnimationType::Idle, AnimationType::Idle, AnimationType::Idle};
    // The start angles come out as 90, 210 and 330 degrees. As all three clips take the same time
    // for a turn, the points keep this spacing for as long as their animators run in step.
    for (size_t i = 0; i < std::size(kinds); ++i) {
        GameObject* point = b.Child(root, "SpawnPoint_" + std::to_string(i));
        point->AddComponent<engine::Animator>()->AddState(kPlanetTurnState,
                                                          TurnClip(90.0f + 120.0f * static_cast<float>(i)));
        // The transform is that of the moving point, not of the planet, and the kind at the same
        // index goes with it; a new entry in kinds adds a point, but the 120 degree step must then
        // change too.
        spawner->spawnPoints.push_back({Ref<engine::Transform>(point->transform()), kinds[i]});
    }
    return root;
}

// A single sprite without children or handlers. Its width of 880 equals four of the time-box
// grid's 220 wide cells, and depth 30 puts it above the rows' own widgets, which use 20 to 24.
GameObject* BuildBoxTargetEffect() {
    const TemplateBuilder b;
    GameObject* root = b.Root("BoxTargetEffect");
    auto* look = root->AddComponent<ui::Sprite>();
    look->spriteName = "box_target_effect";
    look->SetDimensions(880, 240);
    look->depth = 30;
    return root;
}

}  // namespace

// Must run before anything asks for these paths. Only the builders are stored here; the objects
// are made when a template is needed.
void MainInfo::RegisterTemplates() {
    TimeBoxList::RegisterTemplate();
    // Registers chapters 0 to 20. The lambda captures c by value because it runs after the loop
    // has moved on; a reference would dangle.
    for (int c = 0; c < kPlanetCount; ++c)
        engine::Resources::RegisterTemplate("Effect/Planet_" + std::to_string(c),
                                            [c] { return BuildPlanet(c); });
    engine::Resources::RegisterTemplate("UI/List/BoxTargetEffect", BuildBoxTargetEffect);
}

// Builds the tree from top to bottom and stores each object the page later refreshes in the page's
// fields, so the component is added before its children. Clicks are bound to this very page.
// Labels without a text here stay blank until a refresh fills them.
GameObject* MainInfo::BuildPage(const TemplateBuilder& b, GameObject* grid) {
    GameObject* root = b.Child(grid, "Page_Main");
    root->AddComponent<ui::Widget>()->SetDimensions(1080, 1700);
    auto* page = root->AddComponent<MainInfo>();

    page->chapterName =
        Ref<ui::Label>(b.Label(root, "chapterName", 640, 60, 12, Vector3(0.0f, 640.0f, 0.0f), 44));
    ui::Button* info =
        b.Button(root, "chapterInfoBtn", 90, 90, 12, Vector3(380.0f, 640.0f, 0.0f), "info_button");
    info->onClick.Add(ui::Handler(page, &MainInfo::OnClickChapterInfo));
    // The arrows are 110 wide and centred 320 from the middle, so their inner edges lie at 265.
    // That leaves room for a planet centred on chapterPos, whose spawn points reach out to 230.
    ui::Button* prev = b.Button(root, "prevBtn", 110, 160, 12, Vector3(-320.0f, 300.0f, 0.0f), "arrow_left");
    prev->onClick.Add(ui::Handler(page, &MainInfo::OnClickPrevChapter));
    ui::Button* next = b.Button(root, "nextBtn", 110, 160, 12, Vector3(320.0f, 300.0f, 0.0f), "arrow_right");
    next->onClick.Add(ui::Handler(page, &MainInfo::OnClickNextChapter));
    page->chapterPos =
        Ref<engine::Transform>(b.Child(root, "chapterPos", Vector3(0.0f, 300.0f, 0.0f))->transform());
    page->lastWave = Ref<ui::Label>(b.Label(root, "lastWave", 400, 44, 12, Vector3(0.0f, 40.0f, 0.0f), 34));

    // Board and icons share this parent, so one switch shows or hides the whole panel.
    GameObject* clear = b.Child(root, "clearReward", Vector3(0.0f, -130.0f, 0.0f));
    page->clearReward.parent = Ref<GameObject>(clear);
    b.Sprite(clear, "bg", "first_clear_board", 640, 200, 10);
    GameObject* iconGrid = b.Child(clear, "grid");
    auto* cells = iconGrid->AddComponent<ui::Grid>();
    cells->cellWidth = 190.0f;
    cells->pivot = ui::Pivot::Center;
    page->clearReward.grid = Ref<ui::Grid>(cells);
    // Each place gets an empty iconPos to hold an icon and a taken mark beside it at depth 20. The
    // place's index in the vector matches the number in its name.
    for (int i = 0; i < kFirstClearIcons; ++i) {
        GameObject* place = b.Child(iconGrid, "icon_" + std::to_string(i));
        MainInfo::cFirstClearIconPos icon;
        icon.parent = Ref<GameObject>(place);
        icon.iconPos = Ref<GameObject>(b.Child(place, "iconPos"));
        icon.takeObj = Ref<GameObject>(b.Sprite(place, "takeObj", "check_mark", 80, 80, 20)->gameObject());
        page->clearReward.icons.push_back(icon);
    }

    ui::Button* start =
        b.Button(root, "mainDungeonBtn", 440, 170, 12, Vector3(0.0f, -420.0f, 0.0f), "lobby_start_button");
    start->onClick.Add(ui::Handler(page, &MainInfo::OnClickStartChapter));
    page->mainDungeonBtn = Ref<ui::Button>(start);
    StoryBoard_Clone::Add(start->gameObject(), Target::TATT_Lobby_Stage_Btn, Action::UIButton);
    b.Label(start->gameObject(), "Label", 400, 60, 13, Vector3(0.0f, 25.0f, 0.0f), 48)->SetText("Start");
    // The cost sits on the start button below its caption, so it moves and hides with the button.
    page->chapterCostValue = Ref<ui::Label>(
        b.Label(start->gameObject(), "chapterCostValue", 200, 44, 13, Vector3(0.0f, -45.0f, 0.0f), 34));

    // Cells are 150 high for buttons of 130, which leaves gaps of 20. At x -455 a 150 wide button
    // spans -530 to -380 and stays inside the page's half width of 540; the right column mirrors
    // this.
    GameObject* left = b.Child(root, "leftGrid", Vector3(-455.0f, 560.0f, 0.0f));
    auto* leftCells = left->AddComponent<ui::Grid>();
    leftCells->arrangement = ui::GridArrangement::Vertical;
    leftCells->cellHeight = 150.0f;
    page->leftGrid = Ref<ui::Grid>(leftCells);
    ui::Button* mission =
        SideButton(b, page, left, "missionCenterBtn", "Missions", &MainInfo::OnClickMissionCenter);
    page->missionCenterBtn = Ref<ui::Button>(mission);
    StoryBoard_Clone::Add(mission->gameObject(), Target::TATT_MissionCenterBtn, Action::UIButton);
    page->missionCenterLockObj = Ref<GameObject>(Lock(b, mission));
    ui::Button* pass = SideButton(b, page, left, "spacePassBtn", "Pass", &MainInfo::OnClickSpacePass);
    page->spacePassBtn = Ref<ui::Button>(pass);
    page->spacePassLockObj = Ref<GameObject>(Lock(b, pass));
    ui::Button* dungeon =
        SideButton(b, page, left, "dailyDungeonBtn", "Dungeons", &MainInfo::OnClickDailyDungeonInfo);
    page->dailyDungeonObj = Ref<GameObject>(dungeon->gameObject());
    StoryBoard_Clone::Add(dungeon->gameObject(), Target::TATT_LobbyDungeonBtn, Action::UIButton);
    page->dailyLockObj = Ref<GameObject>(Lock(b, dungeon));
    // No reference is kept, as the page has no field for this button: it has neither a lock nor a
    // countdown.
    SideButton(b, page, left, "settingsBtn", "Settings", &MainInfo::OnClickSettings);

    GameObject* right = b.Child(root, "rightGrid", Vector3(455.0f, 560.0f, 0.0f));
    auto* rightCells = right->AddComponent<ui::Grid>();
    rightCells->arrangement = ui::GridArrangement::Vertical;
    rightCells->cellHeight = 150.0f;
    page->rightGrid = Ref<ui::Grid>(rightCells);
    ui::Button* idle = SideButton(b, page, right, "offRewardBtn", "Idle Reward", &MainInfo::OnClickOffReward);
    // Both fields point to the same button: obj switches it as a whole, btn reaches the component.
    page->offReward.obj = Ref<GameObject>(idle->gameObject());
    page->offReward.btn = Ref<ui::Button>(idle);
    StoryBoard_Clone::Add(idle->gameObject(), Target::TATT_Lobby_OffRewardBtn, Action::UIButton);
    page->adPackageObj = Ref<GameObject>(
        SideButton(b, page, right, "adPackageBtn", "No Ads", &MainInfo::OnClickRemoveADPackage)
            ->gameObject());
    ui::Button* ad2 =
        SideButton(b, page, right, "adPackage2Btn", "No Ads Sale", &MainInfo::OnClickRemoveADPackage2);
    page->adPackage2Obj = Ref<GameObject>(ad2->gameObject());
    // The countdown sits at the button's top edge, opposite the caption at -50, and as a child it
    // goes away together with the offer.
    page->adPackage2RemainTime =
        Ref<ui::Label>(b.Label(ad2->gameObject(), "remainTime", 140, 30, 14, Vector3(0.0f, 50.0f, 0.0f), 22));
    page->goldBoostObj = Ref<GameObject>(
        SideButton(b, page, right, "goldBoostBtn", "Gold x2", &MainInfo::OnClickGoldBoost)->gameObject());
    ui::Button* goldPack =
        SideButton(b, page, right, "goldPackBtn", "Gold Pack", &MainInfo::OnClickGoldPackage);
    page->goldPackBtn = Ref<ui::Button>(goldPack);
    page->goldPackRemainTime = Ref<ui::Label>(
        b.Label(goldPack->gameObject(), "remainTime", 140, 30, 14, Vector3(0.0f, 50.0f, 0.0f), 22));
    // Its click is bound when the pack is offered.
    page->wellComePackBtn =
        Ref<ui::Button>(SideButton(b, page, right, "wellComePackBtn", "Welcome", nullptr));

    // Mark 0 sums up the others; 1 dungeon keys, 2 missions, 3 passes.
    const std::pair<GameObject*, Vector3> marks[] = {
        {root, Vector3(-395.0f, 620.0f, 0.0f)},
        {dungeon->gameObject(), Vector3(55.0f, 50.0f, 0.0f)},
        {mission->gameObject(), Vector3(55.0f, 50.0f, 0.0f)},
        {pass->gameObject(), Vector3(55.0f, 50.0f, 0.0f)},
    };
    // The position in the marks table becomes the index in newMarkObjs, so reordering the table
    // changes what each index means. Mark 0 hangs on the page root and therefore doesn't depend on
    // a side button being shown.
    for (size_t i = 0; i < std::size(marks); ++i)
        page->newMarkObjs.emplace_back(
            b.Sprite(marks[i].first, "newMark_" + std::to_string(i), "new_mark", 36, 36, 16, marks[i].second)
                ->gameObject());

    // Left empty here; the rows come from their own template. Four cells of 220 starting at -330
    // would stand at -330, -110, 110 and 330, evenly about the middle.
    GameObject* boxes = b.Child(root, "timeBoxGrid", Vector3(-330.0f, -660.0f, 0.0f));
    auto* boxCells = boxes->AddComponent<ui::Grid>();
    boxCells->cellWidth = 220.0f;
    page->timeBoxGrid = Ref<ui::Grid>(boxCells);
    GameObject* mon = b.Child(root, "monGrid", Vector3(0.0f, 300.0f, 0.0f));
    page->monGrid = Ref<ui::Grid>(mon->AddComponent<ui::Grid>());
    return root;
}
