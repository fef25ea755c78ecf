/*
 * Fills and runs the popup that offers to unlock drop skills, and builds its template.
 * InitSkillInfo fills and shows it, and SetTuto may then swap the two normal buttons for the
 * tutorial's one. A finished ad and the tutorial button both lead to UnlockAndClose, which
 * broadcasts the unlock through GameManager and closes the popup. The builder at the end creates
 * the widgets and stores references to them in the popup's fields.
 */
#include "battle_ui/hud/PopupDropSkillInfo.h"

#include "battle/IngameData.h"
#include "battle_ui/StoryBoard_Clone.h"
#include "data/localization/NuvLocalization.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "services/NuvAdvertisement.h"
#include "ui/Ui.h"

using DLL_Datatables::eAdsType;

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr int kBottomExplainKey = 263;
constexpr int kCoolTimeKey = 36;

}  // namespace

void PopupDropSkillInfo::InitPopup() {
    FindTweenAni(false, {});
    StopPopupBlock();
}

void PopupDropSkillInfo::InitSkillInfo(const DropSkillData& dropSkill) {
    // SetTuto must be called after this method, because the tutorial button is hidden again here.
    if (tutoBtnObj) tutoBtnObj->SetActive(false);
    // Hidden while its contents change, then shown before ResizeColliders, which skips widgets
    // that are not active in the hierarchy.
    gameObject()->SetActive(false);
    skillIdx = dropSkill.skillIdx;
    // Without a drop row the name, pictures and explanations keep their previous contents; the
    // cool-down text is still set.
    if (const auto* drop = dropSkill.dropAttr.get()) {
        if (skillIcon) skillIcon->spriteName = drop->PrefabName;
        if (skillBg) skillBg->spriteName = engine::Format("{0}_button", drop->PrefabName);
        const std::string name = NuvLocalization::Format("ui_name", drop->NameKey);
        for (const auto& label : skillName)
            if (label) label->SetText(name);
        if (skillExplain) skillExplain->SetText(NuvLocalization::Format("ui_explain", drop->ExplainKey));
        if (bottomExplain) bottomExplain->SetText(NuvLocalization::Format(kSheet, kBottomExplainKey, name));
    }
    // A missing attribute shows as 0.0. The number has one decimal, so 12 seconds becomes "12.0".
    const float cool = dropSkill.attribute ? dropSkill.attribute->CoolTimeSec : 0.0f;
    if (coolTime)
        coolTime->SetText(NuvLocalization::Format(kSheet, kCoolTimeKey, engine::Format("{0:0.0}", cool)));
    // Time is frozen under this popup: the opening block would never end on scaled time.
    if (engine::Time::timeScale() <= 0.0f) StopPopupBlock();
    gameObject()->SetActive(true);
    ResizeColliders();
}

void PopupDropSkillInfo::ResizeColliders() {
    // Hidden buttons are skipped, so this has to run again whenever another button is shown, as
    // SetTuto does.
    for (const auto* w : {&tutoBtnWidget, &adBtnWidget, &packageBtnWidget, &closeBtnWidget}) {
        engine::ui::Widget* widget = w->Get();
        if (!widget || !widget->gameObject()->ActiveInHierarchy()) continue;
        if (auto* collider = widget->GetComponent<engine::ui::TouchCollider>()) {
            // The area is centred on the widget's origin and takes its size: a 300 by 110 widget
            // gets a 300 by 110 touch area.
            collider->center = engine::Vector2(0.0f, 0.0f);
            collider->size =
                engine::Vector2(static_cast<float>(widget->width()), static_cast<float>(widget->height()));
        }
    }
}

void PopupDropSkillInfo::OnClickAD() {
    // This only requests the ad. The unlock waits for OnSuccessShowAD to be called with the same
    // ad type.
    NuvAdvertisement::Instance()->Show(DLL_Datatables::eAD_Kind::Reward, eAdsType::ADT_SkillSlotOpen);
}

void PopupDropSkillInfo::OnSuccessShowAD(eAdsType callState) {
    // A success reported for another ad type must not unlock anything here.
    if (callState != eAdsType::ADT_SkillSlotOpen) return;
    UnlockAndClose();
}

void PopupDropSkillInfo::UnlockAndClose() {
    if (unlocked_) return;
    // Set before the broadcast, so a second press or a call back from a listener returns at once
    // instead of unlocking twice.
    unlocked_ = true;
    // Keep a handle: the unlock broadcast reaches listeners that may close popups.
    engine::Ref<PopupDropSkillInfo> keep(this);
    GameManager::Instance()->Notify_OnUnLockDropSkill();
    // The handle is empty if a listener has destroyed the popup, and then no member may be called.
    if (keep) ClosePopup();
}

void PopupDropSkillInfo::ClosePopup() {
    // The speed is restored in this override, so the close button and both unlock paths get it
    // alike. Without a battle there is no speed to restore.
    if (IngameData* battle = IngameData::Existing()) battle->SetIngameSpeed();
    PopupBase::ClosePopup();
}

void PopupDropSkillInfo::SetTuto() {
    // The two button groups occupy the same place on the board, so one is hidden before the other
    // shows. Resizing comes last because the tutorial button was inactive until now.
    if (twoBtnObj) twoBtnObj->SetActive(false);
    if (tutoBtnObj) tutoBtnObj->SetActive(true);
    ResizeColliders();
}

void PopupDropSkillInfo::OnClickForcedSkillUnLock() {
    UnlockAndClose();
}

// ---- Template ----------------------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(38).WithButtonSprite("popup_button_02");

constexpr int kAdButtonKey = 264;
constexpr int kCloseButtonKey = 25;
constexpr int kUnlockButtonKey = 265;

// Creates a button with a localized label and binds its click to a method of the popup. The button
// is returned so that the caller can reach its sprite or object.
ui::Button* AddButton(GameObject* parent, const std::string& name, engine::Vector3 pos, int key,
                      PopupDropSkillInfo* popup, void (PopupDropSkillInfo::*action)()) {
    ui::Button* b = B.LabeledButton(parent, name, 300, 110, 4, pos);
    TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(b), kSheet, key);
    b->onClick.Add(ui::Handler(popup, action));
    return b;
}

// Builds the object tree from the root down: the dim, the board, then the board's contents. The
// popup component is added early because the button handlers need its pointer.
GameObject* BuildDropSkillInfo() {
    GameObject* root = B.UiRoot("PopupDropSkillInfo");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    auto* popup = root->AddComponent<PopupDropSkillInfo>();
    // The dim takes every touch that misses the board, so nothing of the battle screen reacts.
    ui::Sprite* dim = B.Sprite(root, "Dim", "popup_dim", 1080, 1920, 0);
    dim->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    dim->gameObject()->AddComponent<ui::TouchCollider>();
    ui::Sprite* boardSprite = B.Sprite(root, "Board", "popup_board", 880, 900, 1);
    // The board has its own touch area, so a touch between its buttons also stops at the popup.
    boardSprite->gameObject()->AddComponent<ui::TouchCollider>();
    GameObject* board = boardSprite->gameObject();

    // The name is a list of labels that all get the same text; this template supplies one.
    popup->skillName = {Ref<ui::Label>(B.Label(board, "skillName", 700, 70, 2, {0, 370, 0}, 48))};
    popup->skillBg = Ref<ui::Sprite>(B.Sprite(board, "skillBg", "", 200, 200, 2, {0, 200, 0}));
    popup->skillIcon = Ref<ui::Sprite>(B.Sprite(board, "skillIcon", "", 160, 160, 3, {0, 200, 0}));
    popup->coolTime = Ref<ui::Label>(B.Label(board, "coolTime", 600, 50, 2, {0, 60, 0}));
    popup->skillExplain = Ref<ui::Label>(B.Label(board, "skillExplain", 760, 160, 2, {0, -50, 0}, 34));
    popup->bottomExplain = Ref<ui::Label>(B.Label(board, "bottomExplain", 760, 80, 2, {0, -190, 0}, 32));

    // The buttons are placed relative to this group, so hiding it hides both. Their centres are
    // 340 apart, which leaves a gap of 40 between buttons 300 wide.
    GameObject* two = B.Child(board, "twoBtnObj", {0, -350, 0});
    ui::Button* ad =
        AddButton(two, "AdBtn", {170, 0, 0}, kAdButtonKey, popup, &PopupDropSkillInfo::OnClickAD);
    ui::Button* close =
        AddButton(two, "CloseBtn", {-170, 0, 0}, kCloseButtonKey, popup, &PopupDropSkillInfo::ClosePopup);
    ui::Button* package = B.Button(board, "PackageBtn", 90, 90, 4, {370, 380, 0}, "package_button");
    package->onClick.Add(ui::Handler(popup, &PopupDropSkillInfo::OnClickPackage));
    package->gameObject()->SetActive(false);
    popup->twoBtnObj = Ref<GameObject>(two);
    // The stored widgets sit on the button objects themselves, where ResizeColliders looks for the
    // touch area to fit.
    popup->adBtnWidget = Ref<ui::Widget>(ad->GetComponent<ui::Sprite>());
    popup->closeBtnWidget = Ref<ui::Widget>(close->GetComponent<ui::Sprite>());
    popup->packageBtnWidget = Ref<ui::Widget>(package->GetComponent<ui::Sprite>());

    GameObject* tuto = B.Child(board, "tutoBtnObj", {0, -350, 0});
    ui::Button* unlock = AddButton(tuto, "TutoBtn", {}, kUnlockButtonKey, popup,
                                   &PopupDropSkillInfo::OnClickForcedSkillUnLock);
    // The group starts hidden, and SetTuto is what shows it. The marker is added to the button
    // regardless, so it is in place by then.
    tuto->SetActive(false);
    StoryBoard_Clone::Add(unlock->gameObject(),
                          DLL_Datatables::eTotorialActionTargetType::TATT_DropSkill_UnLock,
                          StoryBoard::eStoryBoardCopyAction::UIButton);
    popup->tutoBtnObj = Ref<GameObject>(tuto);
    popup->tutoBtnWidget = Ref<ui::Widget>(unlock->GetComponent<ui::Sprite>());
    return root;
}

}  // namespace

void PopupDropSkillInfo::RegisterTemplate() {
    // Passes the builder as a function under the popup's path. Registration has to come before the
    // popup is first requested by that path.
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildDropSkillInfo);
}
