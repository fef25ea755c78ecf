/*
 * Builds the objects robots are made of and registers them, together with the popups and sounds,
 * under the paths they are loaded by. The builders create the object trees and wire the
 * components' refs; SCVAction and the popups later switch the parts on and off. Several lists are
 * read by index elsewhere, so the order in which parts are appended matters.
 * RegisterRobotTemplates has to run before any of these objects is requested.
 */
#include "mining/robots/RobotTemplates.h"

#include <string>

#include "data/tables/TableEnums.h"
#include "engine/animation/Animation.h"
#include "engine/core/Assets.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/shop/DrawChanceList.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/PopupOreSetting.h"
#include "mining/popups/PopupRobotDrawChance.h"
#include "mining/popups/PopupRobotMerge.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "mining/robots/SCVAction.h"
#include "mining/robots/SpeechBubbleBase.h"
#include "ui/Ui.h"

using DLL_Datatables::eItemType;
namespace ui = engine::ui;

namespace {

// The robot's clips, all looping.
constexpr const char* kClips[] = {"Ani_robot_idle", "Ani_robot_move", "Ani_robot_mine",
                                  "Ani_robot_MineSpecial", "Ani_robot_cart_move"};

// Builds one working robot. The root carries the movement and the clips, while an inner object
// holds the body and tools, so that SCVAction can tilt or hide these without touching the root.
engine::GameObject* BuildRobot(eItemType type) {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby");
    const std::string name = engine::EnumName(type);
    engine::GameObject* root = b.Root(name);
    root->AddComponent<ui::Widget>()->SetDimensions(60, 60);
    auto* scv = root->AddComponent<SCVAction>();
    auto* anim = root->AddComponent<engine::Animation>();
    // The clip names must match the strings SCVAction::UpdateAnimation plays.
    for (const char* clip : kClips)
        anim->AddClip(engine::AnimationClip::Make(clip, 1.0f, engine::WrapMode::Loop));
    scv->anim = engine::Ref<engine::Animation>(anim);
    engine::GameObject* model = b.Child(root, "scvObject");
    b.Sprite(model, "body", "robot_" + name, 60, 60, 5);
    scv->scvObject = engine::Ref<engine::GameObject>(model);
    // The index picks the tool: SCVAction shows entry 1 for robots above rare and entry 0 for the
    // others while they mine.
    for (const char* tool : {"weapon_0", "weapon_1"}) {
        engine::GameObject* obj = b.Child(model, tool, {20, 10, 0});
        b.Sprite(obj, "img", std::string("robot_") + tool, 24, 24, 6);
        // Parts start hidden; UpdateAnimation shows the ones a state needs.
        obj->SetActive(false);
        scv->weaponObjs.emplace_back(obj);
    }
    // Entry 0 is shown for every load, plus the entry whose index equals the numeric value of the
    // target's CollectType. The order must therefore follow that enum. The carts hang on the root,
    // so neither tilting nor hiding the model affects them.
    for (const char* cart : {"cart", "cart_tin", "cart_tungsten", "cart_helium3"}) {
        engine::GameObject* obj = b.Child(root, cart, {0, -26, 0});
        b.Sprite(obj, "img", std::string("robot_") + cart, 40, 24, 4);
        obj->SetActive(false);
        scv->cartObjs.emplace_back(obj);
    }
    // Switched by SCVAction::OnChangeDayAndNight. It hangs on the root, so it stays visible while
    // the model is hidden during mining.
    engine::GameObject* light = b.Child(root, "rightObj", {0, 30, 0});
    b.Sprite(light, "img", "robot_light", 30, 30, 7);
    light->SetActive(false);
    scv->rightObj = engine::Ref<engine::GameObject>(light);
    return root;
}

// Builds the pooled speech bubble that SCVAction requests by the name "SpeechBubble".
engine::GameObject* BuildSpeechBubble() {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby");
    engine::GameObject* root = b.Root("SpeechBubble");
    auto* bubble = root->AddComponent<SpeechBubbleBase>();
    ui::Sprite* img = b.Sprite(root, "img", "SpeechBubble_1", 90, 60, 9, {0, 60, 0});
    // Only the picture is hidden; the root with its component stays active.
    img->gameObject()->SetActive(false);
    bubble->img = engine::Ref<ui::Sprite>(img);
    // The first three positions lie to the right of the robot and the remaining ones to the left.
    // Bubble numbers start at 1 on the way out and at 4 on the way home.
    for (size_t i = 0; i < bubble->imgPos.size(); ++i)
        bubble->imgPos[i] = engine::Vector3(i < 3 ? 30.0f : -30.0f, 60.0f, 0.0f);
    auto* player = root->AddComponent<ui::TweenPlayer>();
    // The tween player sits on the root but moves the picture, which is a separate object.
    player->tweenTarget = engine::Ref<engine::GameObject>(img->gameObject());
    bubble->playTween = engine::Ref<ui::TweenPlayer>(player);
    return root;
}

// Builds one row of the merge popup's chance list. The picture, colors and rate are filled in by
// PopupRobotMerge.
engine::GameObject* BuildMergeChanceList() {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
    engine::GameObject* root = b.Root("MergeChanceList");
    root->AddComponent<ui::Widget>()->SetDimensions(600, 70);
    auto* list = root->AddComponent<DrawChanceList>();
    list->rarityImgBG = engine::Ref<ui::Sprite>(b.Sprite(root, "rarityImgBG", "rarity_bg", 600, 66, 3));
    list->rarityImg = engine::Ref<ui::Sprite>(b.Sprite(root, "rarityImg", "", 140, 44, 4, {-180, 0, 0}));
    list->value = engine::Ref<ui::Label>(b.Label(root, "value", 260, 44, 5, {150, 0, 0}));
    return root;
}

}  // namespace

// Registers everything under the names used for loading, so changing a path here means changing
// its callers as well.
void RegisterRobotTemplates() {
    // The lambda captures the type by value, because it can run after the loop variable is gone.
    // For the common robot the path is "UI/Prefab/IT_RobotCommon".
    for (eItemType type : {eItemType::IT_RobotCommon, eItemType::IT_RobotMagic, eItemType::IT_RobotRare,
                           eItemType::IT_RobotUnique, eItemType::IT_RobotLegend})
        engine::Resources::RegisterTemplate("UI/Prefab/" + engine::EnumName(type),
                                            [type] { return BuildRobot(type); });
    engine::Resources::RegisterTemplate("UI/Prefab/SpeechBubble", BuildSpeechBubble);
    engine::Resources::RegisterTemplate("UI/List/MergeChanceList", BuildMergeChanceList);
    Icon_Robot::RegisterTemplate();
    PopupOreSetting::RegisterTemplate();
    PopupRobotMerge::RegisterTemplate();
    PopupRobotMergeResult::RegisterTemplate();
    PopupRobotDrawChance::RegisterTemplate();
    // PopupRobotMerge plays "Robot_Merge" and SCVAction plays "AcquireCash"; both use the bare
    // name without the folder.
    for (const char* clip : {"AcquireCash", "Robot_Merge"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 0.5f});
}
