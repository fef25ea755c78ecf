// The template "StoryBoard": its own UI root and camera above every popup, the screen lock, the press
// area, the talk box with its tween and typewriter, the explanation, the panel of copies with the
// finger, the hero camera and the space scene.
#include "battle_ui/StoryBoard.h"
#include "battle_ui/TypewriterEffect_Custom.h"
#include "engine/core/Resources.h"
#include "framework/templates/TemplateBuilder.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Above the popups and the loading gauge; below a shown ad.
constexpr float kCameraDepth = 900.0f;

// The depths set the stacking within the board: lock 0, press area 1, copies 2, talk box and
// explanation 3, space scene 4, finger 5. A new panel has to fit into this order.
engine::ui::Panel* AddPanel(GameObject* go, int depth) {
    auto* panel = go->AddComponent<engine::ui::Panel>();
    panel->depth = depth;
    return panel;
}

// Builds the whole tree, stores the parts in the board's fields and hides them at the end, so the
// board starts with nothing on screen. The actions rely on these fields and on the parts being
// hidden.
GameObject* BuildStoryBoard() {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(36);
    GameObject* root = b.UiRoot(StoryBoard::kTemplateName, kCameraDepth);
    auto* board = root->AddComponent<StoryBoard>();
    // The result is used unchecked, so UiRoot has to provide a child of exactly this name with a
    // camera on it.
    engine::Camera* uiCam = root->transform()->Find("Camera")->GetComponent<engine::Camera>();
    // PlaceCopy moves copies to Tutorial_UI; without that bit they would vanish from this camera.
    uiCam->cullingMask = (1 << engine::LayerMask::UI) | (1 << engine::LayerMask::Tutorial_UI);
    board->StoryBoardUICam = uiCam;

    GameObject* heroCam = b.Child(root, "IngameCharCam");
    heroCam->layer = engine::LayerMask::Default;
    auto* hero = heroCam->AddComponent<engine::Camera>();
    // One above the board's own camera, so what it sees is drawn over the lock. Its mask holds
    // only the tutorial layer.
    hero->depth = kCameraDepth + 1.0f;
    hero->cullingMask = 1 << engine::LayerMask::Tutorial_UI;
    board->IngameCharCam = hero;
    heroCam->SetActive(false);

    GameObject* lock = b.Child(root, "StoryBoardLockObj");
    AddPanel(lock, 0);
    auto* lockSprite = b.Sprite(lock, "Lock", "tutorial_lock", 1080, 1920, 0);
    // Almost invisible: the sprite is there to carry the touch collider that covers the screen,
    // not to be seen.
    lockSprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.01f);
    lockSprite->gameObject()->AddComponent<engine::ui::TouchCollider>();
    board->StoryBoardLockObj = lock;

    GameObject* pressObj = b.Child(root, "PressBtn");
    // One above the lock, so that the press area lies over it when both are shown.
    AddPanel(pressObj, 1);
    auto* pressSprite = pressObj->AddComponent<engine::ui::Sprite>();
    pressSprite->spriteName = "tutorial_press";
    pressSprite->SetDimensions(1080, 1920);
    pressSprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.01f);
    pressObj->AddComponent<engine::ui::TouchCollider>();
    board->PressBtn = pressObj->AddComponent<engine::ui::EventTrigger>();

    GameObject* clonePanel = b.Child(root, "CloneObjectPanel");
    AddPanel(clonePanel, 2);
    board->CloneObjectPanel = clonePanel;
    auto* back = b.Sprite(clonePanel, "CloneBackground", "tutorial_dim", 1080, 1920, 0);
    back->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    board->CloneBackground = back->gameObject();
    board->ClonePos = b.Child(clonePanel, "ClonePos");
    GameObject* finger = b.Child(clonePanel, "TouchPoint");
    // The finger has a panel of its own, so it stays above the copies although it is a child of
    // their panel.
    AddPanel(finger, 5);
    board->TouchPointImg = b.Sprite(finger, "TouchPointImg", "tutorial_finger", 120, 140, 10);
    auto* bob = finger->AddComponent<engine::ui::TweenPosition>();
    bob->duration = 0.6f;
    bob->style = engine::ui::TweenStyle::PingPong;
    // Off until ActionTouchFocus has set both ends of the swing.
    bob->SetEnabled(false);
    board->TouchPoint = finger;

    GameObject* talk = b.Child(root, "TalkBoxObj", Vector3(0.0f, -620.0f, 0.0f));
    AddPanel(talk, 3);
    board->TalkBoxObj = talk;
    auto* talkImg = b.Child(talk, "TalkBoxImg")->AddComponent<engine::ui::Texture>();
    talkImg->mainTexture = "tutorial_talkbox";
    talkImg->SetDimensions(1000, 320);
    board->TalkBoxImg = talkImg;
    engine::ui::Label* talkLabel = b.Label(talk, "TalkLabel", 900, 260, 2);
    talkLabel->overflowMethod = engine::ui::LabelOverflow::ResizeHeight;
    board->TalkLabel = talkLabel;
    auto* writer = talkLabel->gameObject()->AddComponent<engine::ui::Typewriter>();
    writer->charsPerSecond = 40.0f;
    board->TalkWriter = writer;
    auto* pop = talk->AddComponent<engine::ui::TweenScale>();
    pop->from = Vector3(0.8f, 0.8f, 1.0f);
    pop->to = Vector3::one();
    pop->duration = 0.2f;
    // ActionTalkBox looks the tweens up by this group, and the player below uses the same one. A
    // tween with another group would be neither rewound nor played.
    pop->tweenGroup = static_cast<int>(eStoryBoardTweenType::TalkBox);
    pop->SetEnabled(false);
    auto* player = talk->AddComponent<engine::ui::TweenPlayer>();
    player->tweenGroup = static_cast<int>(eStoryBoardTweenType::TalkBox);
    player->resetOnPlay = true;
    board->TweenPlayer = player;

    GameObject* explainObj = b.Child(root, "ExplainLabel", Vector3(0.0f, 700.0f, 0.0f));
    AddPanel(explainObj, 3);
    engine::ui::Label* explain = b.Label(explainObj, "Text", 1000, 120, 1);
    // The board keeps the inner label, not the panel around it, so it is the label's object that
    // is hidden below and shown by ActionExplain.
    board->ExplainLabel = explain;

    GameObject* space = b.Child(root, "SpaceTextureObj");
    AddPanel(space, 4);
    auto* spaceTex = space->AddComponent<engine::ui::Texture>();
    spaceTex->mainTexture = "tutorial_space";
    spaceTex->SetDimensions(1080, 1920);
    auto* fade = space->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.5f;
    fade->SetEnabled(false);
    board->SpaceTextureObj = space;
    GameObject* rocket = b.Child(space, "SpaceRocketObj", Vector3(0.0f, -300.0f, 0.0f));
    b.Sprite(rocket, "Rocket", "tutorial_rocket", 200, 400, 2);
    board->SpaceRocketObj = rocket;
    GameObject* spaceText = b.Child(space, "SpaceTalkWriter", Vector3(0.0f, 500.0f, 0.0f));
    auto* spaceWriter = spaceText->AddComponent<TypewriterEffect_Custom>();
    spaceWriter->textCur = b.Label(spaceText, "TextCur", 900, 300, 3);
    engine::ui::Label* spaceMax = b.Label(spaceText, "TextMax", 900, 300, 3);
    spaceMax->overflowMethod = engine::ui::LabelOverflow::ResizeHeight;
    // Made invisible by alpha and left active; it is there for the size of the text, not to be
    // read.
    spaceMax->SetAlpha(0.0f);
    spaceWriter->textMax = spaceMax;
    board->SpaceTalkWriter = spaceWriter;

    lock->SetActive(false);
    pressObj->SetActive(false);
    clonePanel->SetActive(false);
    finger->SetActive(false);
    talk->SetActive(false);
    explain->gameObject()->SetActive(false);
    space->SetActive(false);
    // Hidden separately from its parent: showing the space scene does not bring the rocket up,
    // SpaceSceneRoutine does so after three seconds.
    rocket->SetActive(false);
    return root;
}

}  // namespace

void StoryBoard::RegisterTemplate() {
    // Registers only the build function under the prefab path; no object is created here.
    engine::Resources::RegisterTemplate(std::string("UI/Prefab/") + kTemplateName, BuildStoryBoard);
}
