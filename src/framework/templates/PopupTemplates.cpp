/*
 * Builds the popups, the item icon and the icon's effects as object trees in code, one builder
 * function for each template, and registers each builder under its resource path. A popup builder
 * makes the root with its camera and popup component, adds the dim and board where touches must be
 * held, then places controls and wires their clicks to the popup's methods. References to the
 * parts the popup works with later are stored in its fields. The shared builder B supplies atlas,
 * font size and button sprite, and is never changed after it is set up.
 */
#include "framework/templates/PopupTemplates.h"

#include <string>

#include "data/ui/NuvLocalize.h"
#include "engine/core/Engine.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupPauseLoading.h"
#include "framework/popups/PopupReview.h"
#include "framework/popups/PopupSetting.h"
#include "framework/popups/PopupShowReward.h"
#include "framework/popups/PopupSystemCheck.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;
namespace pt = popup_templates;

// Texts of the template labels (sheet "ui_lobby").
constexpr int kOkKey = 20;
// These numbers are looked up in kSheet when a label is localized, so each must match an entry
// there.
constexpr int kSettingsTitleKey = 561;
constexpr int kMusicKey = 562;
constexpr int kEffectsKey = 563;
constexpr int kPushKey = 564;
constexpr int kTermsKey = 565;
constexpr int kPrivacyKey = 566;
constexpr int kCloudSaveKey = 567;
constexpr int kLogoutKey = 197;
constexpr int kDeleteAccountKey = 287;
constexpr int kAdTestKey = 568;
constexpr int kReviewTitleKey = 569;
constexpr int kReviewTextKey = 570;
constexpr int kReviewRateKey = 571;
constexpr int kReviewLaterKey = 572;
constexpr int kRewardTitleKey = 573;
constexpr int kExitTitleKey = 210;
constexpr int kCancelKey = 25;

// Every popup draws from the common atlas with 40-point text and the plain button sprite.
const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(40).WithButtonSprite("popup_button_02");

// The sheet of the templates' fixed texts.
constexpr const char* kSheet = "ui_lobby";

// A label that always shows one text of the sheet.
ui::Label* FixedLabel(GameObject* parent, const std::string& name, int key, int w, int h, int depth,
                      Vector3 pos = {}, int fontSize = 0) {
    // A fontSize of 0 leaves the choice to B, which gives 40. Localize returns the label it was
    // given, so the result can be stored directly, as BuildSystemCheck does with titleLb.
    return B.Localize(B.Label(parent, name, w, h, depth, pos, fontSize), kSheet, key);
}

ui::Label* ButtonLabel(ui::Button* b) {
    return TemplateBuilder::ButtonLabel(b);
}

// For buttons whose text never changes by code. Where the popup keeps the label to fill it itself,
// as with the push switch, no key is attached.
void FixButtonText(ui::Button* b, int key) {
    B.Localize(ButtonLabel(b), kSheet, key);
}

// The popup's root with its UI root and its own camera.
template <typename T>
T* MakeRoot(const std::string& name, float cameraDepth = 0.0f) {
    // UiRoot has already added the ui::Root fetched here, so the pointer is valid. The popup
    // component goes on last, when the root and its camera exist, and the returned pointer is what
    // the builders wire handlers and fields to. The notice passes 90 as camera depth and the input
    // lock 95; the others keep 0.
    GameObject* root = B.UiRoot(name, cameraDepth);
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = pt::kDesignWidth;
    r->manualHeight = pt::kDesignHeight;
    return root->AddComponent<T>();
}

// The dimmed full-screen collider behind a popup: it takes every touch that misses the board.
void AddDim(GameObject* root) {
    // The dim is drawn at widget depth 0 and the board at 1, so controls in the builders start at
    // depth 2.
    B.PopupDim(root, pt::kDesignWidth, pt::kDesignHeight);
}

// The board takes the touches between its controls, so they never reach the dim.
GameObject* AddBoard(GameObject* root, int w, int h) {
    return B.PopupBoard(root, w, h);
}

// ---- Message box ------------------------------------------------------------------------------------

GameObject* BuildCommon() {
    auto* popup = MakeRoot<PopupCommon>("PopupCommon");
    GameObject* root = popup->gameObject();
    AddDim(root);
    GameObject* board = AddBoard(root, 880, 640);

    // Positions are offsets from the board's own origin, not from the screen, so moving the board
    // moves everything on it.
    popup->TitleText = engine::Ref<ui::Label>(B.Label(board, "TitleText", 760, 70, 2, {0, 250, 0}, 48));
    ui::Label* main = B.Label(board, "MainText", 780, 300, 2, {0, 40, 0}, 38);
    // The width of 780 stays and the height follows the text; 300 is only the starting height.
    main->overflowMethod = ui::LabelOverflow::ResizeHeight;
    popup->MainText = engine::Ref<ui::Label>(main);

    ui::Button* corner = B.LabeledButton(board, "TopCancelBtnObj", 90, 90, 3, {385, 265, 0}, "popup_close");
    // The corner button takes the same path as the cancel button below: both call ClosePopup,
    // while both OK buttons call CallBackButton.
    corner->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    ButtonLabel(corner)->SetText("X");
    popup->TopCancelBtnObj = engine::Ref<GameObject>(corner->gameObject());

    // This group and TwoButton sit at the same spot and both leave this function active. They
    // overlap unless one is switched off, which is why the popup gets a reference to each group
    // and not to the single buttons.
    GameObject* one = B.Child(board, "OneButton", {0, -220, 0});
    ui::Button* oneOk = B.LabeledButton(one, "OkBtn", 320, 110, 3, {});
    oneOk->onClick.Add(ui::Handler(popup, &PopupBase::CallBackButton));
    popup->OneButton = engine::Ref<GameObject>(one);

    GameObject* two = B.Child(board, "TwoButton", {0, -220, 0});
    ui::Button* cancel = B.LabeledButton(two, "CancelBtn", 320, 110, 3, {-190, 0, 0}, "popup_button_01");
    cancel->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    ui::Button* ok = B.LabeledButton(two, "OkBtn", 320, 110, 3, {190, 0, 0});
    ok->onClick.Add(ui::Handler(popup, &PopupBase::CallBackButton));
    popup->TwoButton = engine::Ref<GameObject>(two);

    // Index 0 is the OK label of the single-button group and index 1 that of the pair, so a new OK
    // text has to be written to both entries. The cancel list has one entry because only the pair
    // has such a button.
    popup->OkBtnLabels = {engine::Ref<ui::Label>(ButtonLabel(oneOk)),
                          engine::Ref<ui::Label>(ButtonLabel(ok))};
    popup->CancelBtnLabels = {engine::Ref<ui::Label>(ButtonLabel(cancel))};

    ui::Button* more = B.LabeledButton(board, "MoreBtn", 420, 80, 3, {0, -120, 0}, "popup_button_03");
    // Hidden until code asks for it. When shown it fits just above the button row: centred on -120
    // and 80 high it ends at -160, and the 110 high buttons centred on -220 begin at -165.
    more->gameObject()->SetActive(false);
    popup->MoreBtn = engine::Ref<ui::Button>(more);
    // The button is already inactive at this point. The lookup still works because
    // TemplateBuilder::ButtonLabel also searches inactive objects.
    popup->MoreLabel = engine::Ref<ui::Label>(ButtonLabel(more));
    // Labels are found by component type and not by name, so the renaming does not disturb
    // ButtonLabel.
    ButtonLabel(more)->gameObject()->name = "MoreLabel";

    // The box's own opening: a quick fade and pop of the board.
    auto* alpha = board->AddComponent<ui::TweenAlpha>();
    alpha->from = 0.0f;
    alpha->to = 1.0f;
    alpha->duration = 0.15f;
    auto* scale = board->AddComponent<ui::TweenScale>();
    scale->from = Vector3(0.85f, 0.85f, 1.0f);
    scale->to = Vector3::one();
    scale->duration = 0.15f;
    scale->method = ui::TweenMethod::EaseOut;
    popup->TweenAni_Alpha = engine::Ref<ui::TweenAlpha>(alpha);
    popup->TweenAni_Scale = engine::Ref<ui::TweenScale>(scale);
    return root;
}

// ---- Notice -------------------------------------------------------------------------------------------

GameObject* BuildAlarm() {
    // No dim and no touch collider are added in this builder, so a notice does not hold back
    // touches meant for what lies below it.
    auto* popup = MakeRoot<PopupAlarm>("PopupAlarm", pt::kAlarmCameraDepth);
    GameObject* root = popup->gameObject();
    // The child is found by the name that TemplateBuilder::UiRoot gives it. If that name changes
    // there, Find has nothing to return and this chain breaks.
    popup->uiCam = engine::Ref<engine::Camera>(
        root->transform()->Find("Camera")->gameObject()->GetComponent<engine::Camera>());

    // Board 0 (AlarmType None): the text alone.
    GameObject* plain = B.Child(root, "Board_None");
    ui::Label* plainText = B.Label(plain, "NoticeText", 900, 80, 2, {}, 40);

    // Board 1 (AlarmType Center): a strip in the middle of the screen that slides in.
    ui::Sprite* strip = B.Sprite(root, "Board_Center", "alarm_board", 960, 160, 1);
    ui::Label* centerText = B.Label(strip->gameObject(), "NoticeText", 900, 120, 2, {}, 40);
    auto* fade = strip->gameObject()->AddComponent<ui::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.2f;
    // Both tweens carry the same group number, taken from the enum, so the pair can be played
    // together and apart from tweens of other groups.
    fade->tweenGroup = static_cast<int>(AlarmType::Center);
    auto* slide = strip->gameObject()->AddComponent<ui::TweenPosition>();
    // The strip rises 60 units in 0.2 seconds. The end point is zero because the strip was created
    // at its parent's origin; if it is placed elsewhere, this target must move too.
    slide->from = Vector3(0.0f, -60.0f, 0.0f);
    slide->to = Vector3::zero();
    slide->duration = 0.2f;
    slide->method = ui::TweenMethod::EaseOut;
    slide->tweenGroup = static_cast<int>(AlarmType::Center);

    // Boards and NoticeTexts run in parallel and are indexed by AlarmType: entry 1 is the strip in
    // the first list and the strip's text in the second. A new board needs an entry at the same
    // index in both.
    popup->Boards = {engine::Ref<GameObject>(plain), engine::Ref<GameObject>(strip->gameObject())};
    popup->NoticeTexts = {engine::Ref<ui::Label>(plainText), engine::Ref<ui::Label>(centerText)};
    popup->PlayTweener = engine::Ref<ui::TweenPlayer>(root->AddComponent<ui::TweenPlayer>());
    return root;
}

// ---- Settings -------------------------------------------------------------------------------------------

// A volume row: name, switch and slider; the switch and slider call the popup's handlers.
void AddVolumeRow(PopupSetting* popup, GameObject* rows, const std::string& name, int key, bool music) {
    // The music flag picks the object names here, the handlers further down and the popup fields
    // at the end. All of these choices must agree, or one volume's control would drive the other.
    const std::string toggleName = music ? "soundBgmToggle" : "SoundEffectToggle";
    const std::string sliderName = music ? "soundBgmSlider" : "SoundEffectSlider";
    GameObject* row = B.Child(rows, name);
    FixedLabel(row, "Name", key, 300, 60, 3, {-300, 0, 0}, 38);

    ui::Sprite* box = B.Sprite(row, toggleName, "popup_check_bg", 80, 80, 3, {-90, 0, 0});
    // The sprite only draws; the collider on the same object is what lets the toggle receive
    // touches. The slider's track below needs one for the same reason.
    box->gameObject()->AddComponent<ui::TouchCollider>();
    auto* toggle = box->gameObject()->AddComponent<ui::Toggle>();
    // The check mark is a separate child at depth 4, above the box at 3, so the toggle can show or
    // hide it while the box stays visible.
    toggle->activeSprite =
        engine::Ref<ui::Widget>(B.Sprite(box->gameObject(), "Check", "popup_check", 60, 60, 4));
    toggle->startsActive = true;
    toggle->onChange.Add(
        ui::Handler(popup, music ? &PopupSetting::OnSoundBgmToggle : &PopupSetting::OnSoundEffectToggle));

    ui::Sprite* track = B.Sprite(row, sliderName, "popup_slider_bg", 440, 40, 3, {190, 0, 0});
    track->gameObject()->AddComponent<ui::TouchCollider>();
    auto* slider = track->gameObject()->AddComponent<ui::Slider>();
    // Track and fill have the same 440 by 40 size, so a full slider covers its track exactly.
    // Depths 3, 4 and 5 stack track, fill and thumb in that order.
    ui::Sprite* fill = B.Sprite(track->gameObject(), "Fill", "popup_slider_fill", 440, 40, 4);
    // A filled sprite is uncovered in part as the value changes, so its picture is not squeezed at
    // low volume.
    fill->type = ui::SpriteType::Filled;
    slider->foregroundWidget = engine::Ref<ui::Widget>(fill);
    slider->backgroundWidget = engine::Ref<ui::Widget>(track);
    slider->thumb = engine::Ref<engine::Transform>(
        B.Sprite(track->gameObject(), "Thumb", "popup_slider_thumb", 50, 60, 5)->transform());
    slider->onChange.Add(
        ui::Handler(popup, music ? &PopupSetting::OnSoundBgmSlider : &PopupSetting::OnSoundEffectSlider));

    if (music) {
        popup->soundBgmToggle = engine::Ref<ui::Toggle>(toggle);
        popup->soundBgmSlider = engine::Ref<ui::Slider>(slider);
    } else {
        popup->SoundEffectToggle = engine::Ref<ui::Toggle>(toggle);
        popup->SoundEffectSlider = engine::Ref<ui::Slider>(slider);
    }
}

ui::Button* AddRowButton(PopupSetting* popup, GameObject* row, const std::string& name, int key, Vector3 pos,
                         void (PopupSetting::*action)()) {
    // Paired buttons are placed at -210 and 210. With a width of 380 the right one spans 20 to
    // 400, which leaves a gap of 40 between the two and stays inside the grid's 900 wide cell.
    ui::Button* b = B.LabeledButton(row, name, 380, 100, 3, pos);
    FixButtonText(b, key);
    b->onClick.Add(ui::Handler(popup, action));
    return b;
}

GameObject* BuildSetting() {
    auto* popup = MakeRoot<PopupSetting>("PopupSetting");
    GameObject* root = popup->gameObject();
    AddDim(root);
    GameObject* board = AddBoard(root, 960, 1320);
    FixedLabel(board, "Title", kSettingsTitleKey, 700, 80, 2, {0, 590, 0}, 52);
    ui::Button* close = B.LabeledButton(board, "CloseBtn", 90, 90, 3, {425, 600, 0}, "popup_close");
    close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    ButtonLabel(close)->SetText("X");

    // The rows below are created without a position because the grid places them. From the top at
    // 450, seven rows of 150 put the last one at 450 - 6 * 150 = -450, inside a board that reaches
    // from 660 to -660.
    GameObject* rows = B.Child(board, "grid", {0, 450, 0});
    auto* grid = rows->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Vertical;
    grid->cellWidth = 900.0f;
    grid->cellHeight = 150.0f;
    grid->pivot = ui::Pivot::Top;
    popup->grid = engine::Ref<ui::Grid>(grid);

    AddVolumeRow(popup, rows, "BgmRow", kMusicKey, true);
    AddVolumeRow(popup, rows, "EffectRow", kEffectsKey, false);

    GameObject* push = B.Child(rows, "PushRow");
    FixedLabel(push, "Name", kPushKey, 420, 60, 3, {-220, 0, 0}, 38);
    ui::Button* pushBtn = B.LabeledButton(push, "pushBtn", 240, 90, 3, {250, 0, 0}, "popup_button_03");
    pushBtn->onClick.Add(ui::Handler(popup, &PopupSetting::OnClickLocalPushONOFF));
    // The popup keeps both the button and its label, since the text depends on the push setting
    // and has no fixed key here.
    popup->pushBtn = engine::Ref<ui::Button>(pushBtn);
    popup->pushLabel = engine::Ref<ui::Label>(ButtonLabel(pushBtn));
    ButtonLabel(pushBtn)->effectStyle = ui::LabelEffect::Outline;
    ButtonLabel(pushBtn)->gameObject()->name = "pushLabel";

    GameObject* links = B.Child(rows, "LinkRow");
    AddRowButton(popup, links, "TermsBtn", kTermsKey, {-210, 0, 0}, &PopupSetting::OnClickUserAgreement);
    AddRowButton(popup, links, "PrivacyBtn", kPrivacyKey, {210, 0, 0}, &PopupSetting::OnClickPrivacyPolicy);

    GameObject* save = B.Child(rows, "SaveRow");
    AddRowButton(popup, save, "SaveBtn", kCloudSaveKey, {}, &PopupSetting::OnClickSaveData);

    GameObject* account = B.Child(rows, "AccountRow");
    AddRowButton(popup, account, "LogoutBtn", kLogoutKey, {-210, 0, 0}, &PopupSetting::OnClickLogout);
    AddRowButton(popup, account, "DeleteBtn", kDeleteAccountKey, {210, 0, 0},
                 &PopupSetting::OnClickDeleteAccount);

    GameObject* test = B.Child(rows, "TestRow");
    AddRowButton(popup, test, "ADTestBtn", kAdTestKey, {}, &PopupSetting::OnClickADTest);
    // The list holds the whole row, so switching off its one entry removes the button together
    // with its grid cell's content. The row is active in the template.
    popup->testObjes = {engine::Ref<GameObject>(test)};
    return root;
}

// ---- Review request ---------------------------------------------------------------------------------------

GameObject* BuildReview() {
    // No control is stored on this popup: its texts are fixed by key and the two buttons reach it
    // through their handlers alone.
    auto* popup = MakeRoot<PopupReview>("PopupReview");
    GameObject* root = popup->gameObject();
    AddDim(root);
    GameObject* board = AddBoard(root, 880, 640);
    FixedLabel(board, "Title", kReviewTitleKey, 760, 70, 2, {0, 250, 0}, 48);
    FixedLabel(board, "Main", kReviewTextKey, 780, 260, 2, {0, 40, 0}, 38);
    ui::Button* later = B.LabeledButton(board, "CloseBtn", 320, 110, 3, {-190, -220, 0}, "popup_button_01");
    FixButtonText(later, kReviewLaterKey);
    later->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    ui::Button* rate = B.LabeledButton(board, "ReviewBtn", 320, 110, 3, {190, -220, 0});
    FixButtonText(rate, kReviewRateKey);
    rate->onClick.Add(ui::Handler(popup, &PopupReview::OnClickReviewButton));
    return root;
}

// ---- Exit question
// ------------------------------------------------------------------------------------------

GameObject* BuildSystemCheck() {
    auto* popup = MakeRoot<PopupSystemCheck>("PopupSystemCheck");
    GameObject* root = popup->gameObject();
    AddDim(root);
    GameObject* board = AddBoard(root, 880, 520);
    // The question and both button labels are localized here and also handed to the popup, so it
    // can reach them later.
    popup->titleLb =
        engine::Ref<ui::Label>(FixedLabel(board, "titleLb", kExitTitleKey, 760, 200, 2, {0, 80, 0}, 44));
    ui::Button* cancel = B.LabeledButton(board, "CancelBtn", 320, 110, 3, {-190, -160, 0}, "popup_button_01");
    FixButtonText(cancel, kCancelKey);
    cancel->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    ui::Button* ok = B.LabeledButton(board, "OkBtn", 320, 110, 3, {190, -160, 0});
    FixButtonText(ok, kOkKey);
    ok->onClick.Add(ui::Handler(popup, &PopupSystemCheck::OnClickOK));
    popup->cancelLb = engine::Ref<ui::Label>(ButtonLabel(cancel));
    popup->okLb = engine::Ref<ui::Label>(ButtonLabel(ok));
    ButtonLabel(cancel)->gameObject()->name = "cancelLb";
    ButtonLabel(ok)->gameObject()->name = "okLb";
    return root;
}

// ---- Input lock
// ------------------------------------------------------------------------------------------------

GameObject* BuildPauseLoading() {
    // A camera depth of 95 puts the lock above the notice at 90 and above the popups built with 0.
    auto* popup = MakeRoot<PopupPauseLoading>("PopupPauseLoading", 95.0f);
    GameObject* root = popup->gameObject();
    // Fully transparent, yet it takes every touch.
    ui::Widget* lock = B.Child(root, "Lock")->AddComponent<ui::Widget>();
    lock->SetDimensions(pt::kDesignWidth, pt::kDesignHeight);
    lock->gameObject()->AddComponent<ui::TouchCollider>();
    return root;
}

// ---- Reward display
// ---------------------------------------------------------------------------------------------

GameObject* BuildShowReward() {
    auto* popup = MakeRoot<PopupShowReward>("PopupShowReward");
    GameObject* root = popup->gameObject();
    AddDim(root);
    GameObject* board = AddBoard(root, 920, 900);
    FixedLabel(board, "Title", kRewardTitleKey, 760, 80, 2, {0, 370, 0}, 52);
    // Four columns of 200 starting at -300 stand at -300, -100, 100 and 300, centred on the board.
    // Rows stand at 260, 30 and -200. With icons 180 high the third row ends at -290, just above
    // the OK button, whose top edge is at -305, so twelve items fit.
    GameObject* items = B.Child(board, "itemGrid", {-300, 260, 0});
    auto* grid = items->AddComponent<ui::Grid>();
    grid->cellWidth = 200.0f;
    grid->cellHeight = 230.0f;
    grid->maxPerLine = 4;
    grid->pivot = ui::Pivot::TopLeft;
    popup->itemGrid = engine::Ref<ui::Grid>(grid);
    ui::Button* ok = B.LabeledButton(board, "OkBtn", 320, 110, 3, {0, -360, 0});
    FixButtonText(ok, kOkKey);
    ok->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
    return root;
}

// The icon has no UI root or camera of its own, so it has to be placed below one to be drawn. Its
// depths run from 10 for the background to 15 for the topmost marks; the glow at 9 and the opening
// flash at 16 are chosen to lie just outside that range, so a new layer must stay within it.
GameObject* BuildIconEtc() {
    GameObject* root = B.Root("Icon_ETC");
    auto* bg = root->AddComponent<ui::Sprite>();
    // The background sits on the root object itself, whereas B.Sprite would make a child. Atlas,
    // size and depth are therefore set by hand.
    bg->atlas = "UIIcon";
    bg->SetDimensions(180, 180);
    bg->depth = 10;
    auto* icon = root->AddComponent<Icon_ETC>();
    icon->bg = engine::Ref<ui::Sprite>(bg);
    icon->img = engine::Ref<ui::Sprite>(B.Sprite(root, "img", "", 140, 140, 11));
    // B.Sprite has just set the common atlas; the item picture comes from the icon atlas, so it is
    // replaced. The lock, ribbon and double mark keep the common one.
    icon->img->atlas = "UIIcon";
    icon->val = engine::Ref<ui::Label>(B.Label(root, "val", 170, 44, 13, {0, -62, 0}, 34));
    ui::Label* center = B.Label(root, "centerVal", 170, 50, 13, {}, 40);
    // This label and the lock, ribbon and double mark start hidden, so a fresh icon shows only
    // background, picture and value.
    center->gameObject()->SetActive(false);
    icon->centerVal = engine::Ref<ui::Label>(center);
    GameObject* lock = B.Sprite(root, "lockObj", "icon_lock", 180, 180, 14)->gameObject();
    lock->SetActive(false);
    icon->lockObj = engine::Ref<GameObject>(lock);
    GameObject* ribbon = B.Sprite(root, "ribbonObj", "icon_ribbon", 180, 44, 14, {0, 70, 0})->gameObject();
    // The text is a child of the ribbon, so it appears and disappears with it and needs no switch
    // of its own.
    icon->ribbonLb = engine::Ref<ui::Label>(B.Label(ribbon, "ribbonLb", 170, 40, 15, {}, 28));
    ribbon->SetActive(false);
    icon->ribbonObj = engine::Ref<GameObject>(ribbon);
    GameObject* x2 = B.Sprite(root, "x2Obj", "icon_x2", 70, 50, 15, {55, 60, 0})->gameObject();
    x2->SetActive(false);
    icon->x2Obj = engine::Ref<GameObject>(x2);
    return root;
}

// The flash grows from 132 to 286 units (220 times 0.6 and 1.3) while it fades out over the same
// 0.35 seconds. Nothing added here removes the object afterwards.
GameObject* BuildOpenEffect() {
    GameObject* root = B.Root("Icon_ETC_Open_Effect");
    auto* flash = root->AddComponent<ui::Sprite>();
    flash->atlas = "UICommon";
    flash->spriteName = "icon_open_flash";
    flash->SetDimensions(220, 220);
    flash->depth = 16;
    auto* grow = root->AddComponent<ui::TweenScale>();
    grow->from = Vector3(0.6f, 0.6f, 1.0f);
    grow->to = Vector3(1.3f, 1.3f, 1.0f);
    grow->duration = 0.35f;
    auto* fade = root->AddComponent<ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.35f;
    return root;
}

GameObject* BuildGlowEffect(const std::string& rarity) {
    GameObject* root = B.Root("Icon_ETC_BG_Effect_" + rarity);
    auto* glow = root->AddComponent<ui::Sprite>();
    glow->atlas = "UICommon";
    // The rarity's name is part of the sprite name, so each rarity registered below needs its own
    // picture in the atlas: RT_4 uses icon_glow_RT_4.
    glow->spriteName = "icon_glow_" + rarity;
    // At 260 against the icon's 180 the glow shows 40 units beyond each edge.
    glow->SetDimensions(260, 260);
    // Behind the icon's background.
    glow->depth = 9;
    auto* pulse = root->AddComponent<ui::TweenAlpha>();
    pulse->from = 0.5f;
    pulse->to = 1.0f;
    pulse->duration = 0.8f;
    // The glow runs up and back down without end; one full pulse takes 1.6 seconds.
    pulse->style = ui::TweenStyle::PingPong;
    return root;
}

}  // namespace

// Only the builder functions are handed over, each with an owned string copy of its path.
void RegisterPopupTemplates() {
    engine::Resources::RegisterTemplate(std::string(pt::kCommon), BuildCommon);
    engine::Resources::RegisterTemplate(std::string(pt::kAlarm), BuildAlarm);
    engine::Resources::RegisterTemplate(std::string(pt::kSetting), BuildSetting);
    engine::Resources::RegisterTemplate(std::string(pt::kReview), BuildReview);
    engine::Resources::RegisterTemplate(std::string(pt::kSystemCheck), BuildSystemCheck);
    engine::Resources::RegisterTemplate(std::string(pt::kPauseLoading), BuildPauseLoading);
    engine::Resources::RegisterTemplate(std::string(pt::kShowReward), BuildShowReward);
    engine::Resources::RegisterTemplate(std::string(pt::kIconEtc), BuildIconEtc);
    engine::Resources::RegisterTemplate(std::string(pt::kOpenEffect), BuildOpenEffect);
    // The three glows share one builder, so each registration captures its rarity as its own
    // string, which stays valid after the loop. The path for RT_5 is the prefix followed by RT_5,
    // and the same text reaches BuildGlowEffect.
    for (const char* rarity : {"RT_4", "RT_5", "RT_6"})
        engine::Resources::RegisterTemplate(std::string(pt::kGlowEffectPrefix) + rarity,
                                            [r = std::string(rarity)] { return BuildGlowEffect(r); });
}
