/*
 * Builds a small playable scene in code and registers it together with two effect templates. The
 * pad is built first because the character needs a reference to its controller. Both the pad and
 * the character are assembled while inactive and switched on last, so their Awake finds finished
 * objects. Names given to the objects and clips here are the ones the character's code looks up.
 */
#include "forces/joystick/JoystickScene.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "forces/joystick/CharacterActionTTTTT.h"
#include "forces/joystick/PlayerController.h"
#include "ui/Widget.h"

namespace {

// The pad rests low on the screen, centred.
constexpr engine::Vector3 kPadRest{0.0f, -600.0f, 0.0f};
constexpr float kPortalDistance = 10.0f;
// Hazards stand on a ring around the start, off the way to the portal.
constexpr engine::Vector3 kHazards[] = {
    {-4.0f, 0.0f, 3.0f}, {4.0f, 0.0f, 3.0f}, {-5.0f, 0.0f, -3.0f}, {5.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -6.0f}};

// A null parent makes a root object. The position is local, so it counts from the parent's place.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 pos = {}) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->SetLocalPosition(pos);
    return go;
}

engine::ui::Sprite* PadSprite(engine::GameObject* parent, const std::string& name, const char* sprite,
                              int size, int depth) {
    auto* s = Child(parent, name)->AddComponent<engine::ui::Sprite>();
    s->spriteName = sprite;
    s->SetDimensions(size, size);
    s->depth = depth;
    return s;
}

void AddLook(engine::GameObject* go, engine::RenderShape shape, engine::Color color, engine::Vector3 size) {
    auto* look = go->AddComponent<engine::Renderer>();
    look->shape = shape;
    look->color = color;
    look->size = size;
}

// The centre is an offset from the object's own position; left out, the sphere sits on it.
engine::SphereCollider* AddTrigger(engine::GameObject* go, float radius, engine::Vector3 center = {}) {
    auto* col = go->AddComponent<engine::SphereCollider>();
    col->isTrigger = true;
    col->radius = radius;
    col->center = center;
    return col;
}

PlayerController* BuildPad() {
    engine::GameObject* root = Child(nullptr, "UI Root");
    auto* r = root->AddComponent<engine::ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    engine::GameObject* cam = Child(root, "Camera");
    cam->AddComponent<engine::Camera>()->depth = 1.0f;
    cam->AddComponent<engine::ui::UICamera>();
    r->UpdateScale();

    engine::GameObject* pad = Child(root, "JoyPad");
    // Inactive while its graphics are joined, so that its set-up sees them.
    pad->SetActive(false);
    pad->AddComponent<engine::ui::Panel>()->depth = 10;
    // Ring and knob are children of the base, so moving the base carries both, and a local
    // position of zero puts them at its centre.
    engine::GameObject* base = PadSprite(pad, "JoyStickButton", "joystick_base", 120, 0)->gameObject();
    // This has to be set before the pad activates, because InitJoypad reads the base's local
    // position as its rest place. With a UI height of 1920 the lower edge is at -960, so the base
    // rests 360 units above it.
    base->transform()->SetLocalPosition(kPadRest);
    engine::GameObject* ring = PadSprite(base, "JoyStickBackground", "joystick_ring", 200, 1)->gameObject();
    engine::GameObject* knob = PadSprite(base, "StickObject", "joystick_knob", 80, 2)->gameObject();
    auto* ctl = pad->AddComponent<PlayerController>();
    ctl->JoyStickBackground = ring;
    ctl->JoyStickButton = base;
    ctl->StickObject = knob;
    pad->SetActive(true);
    return ctl;
}

void BuildJoystickScene() {
    PlayerController* pad = BuildPad();

    engine::GameObject* stage = Child(nullptr, "Stage");
    engine::GameObject* camObj = Child(stage, "Main Camera", {0.0f, 12.0f, -10.0f});
    camObj->tag = "MainCamera";
    auto* mainCam = camObj->AddComponent<engine::Camera>();
    // The camera looks at the origin, where the character starts.
    camObj->transform()->LookAt(engine::Vector3::zero());

    engine::GameObject* ground = Child(stage, "Ground");
    AddLook(ground, engine::RenderShape::Box, engine::Color(0.3f, 0.35f, 0.3f, 1.0f), {30.0f, 0.1f, 30.0f});

    // The name is what makes this a portal: the character searches for it in the touched object's
    // name, and under another name the contact would count as a hit.
    engine::GameObject* portal = Child(stage, "portal_01_effect", {0.0f, 0.0f, kPortalDistance});
    // The character's trigger has radius 0.5 and sits 0.5 higher, so the two meet at a ground
    // distance of about 1.41 (the root of 1.5 squared minus 0.5 squared). Running straight ahead
    // from the start, that is after roughly 8.6 units.
    AddTrigger(portal, 1.0f);
    AddLook(portal, engine::RenderShape::Ring, engine::Color(0.5f, 0.6f, 1.0f, 1.0f), {2.0f, 0.1f, 2.0f});

    int k = 0;
    // The nearest hazards are 5 units from the start, while contact needs a ground distance of
    // about 0.98 (radii 0.6 and 0.5, centres 0.5 apart in height). The character therefore starts
    // clear of them all.
    for (engine::Vector3 at : kHazards) {
        engine::GameObject* hazard = Child(stage, "Hazard_" + std::to_string(k++), at);
        AddTrigger(hazard, 0.6f);
        AddLook(hazard, engine::RenderShape::Sphere, engine::Color(0.9f, 0.3f, 0.2f, 1.0f),
                {1.2f, 1.2f, 1.2f});
    }

    engine::GameObject* character = Child(stage, "Character");
    // Awake stores the position as the point a portal leads back to, and Update reads the
    // references set below, so activation comes last.
    character->SetActive(false);
    auto* anim = character->AddComponent<engine::Animation>();
    // The clip names must match the strings the character passes to Play.
    anim->AddClip(engine::AnimationClip::Make("Battle_Idle", 1.0f, engine::WrapMode::Loop));
    anim->AddClip(engine::AnimationClip::Make("Run", 0.8f, engine::WrapMode::Loop));
    // The centre is raised by the sphere's radius, so the trigger rests on the character's ground
    // level instead of reaching below it.
    AddTrigger(character, 0.5f, {0.0f, 0.5f, 0.0f});
    AddLook(character, engine::RenderShape::Capsule, engine::Color(0.8f, 0.8f, 1.0f, 1.0f),
            {0.8f, 1.6f, 0.8f});
    auto* action = character->AddComponent<CharacterActionTTTTT>();
    action->JoyPadController = pad;
    action->Anim = anim;
    action->MainCam = mainCam;
    character->SetActive(true);
}

// Makes a new parentless object on each call, which lets a template builder hand out its result as
// it is.
engine::GameObject* BuildEffect(const std::string& name, engine::Color color, float size) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 1.0f;
    particles->startLifetime = 1.0f;
    particles->emissionRate = 30.0f;
    AddLook(root, engine::RenderShape::Sphere, color, {size, size, size});
    return root;
}

}  // namespace

// The builders are handed over as functions, not as finished objects. The character asks for its
// effects without the "Effect/" prefix and passes LoadType::Effect instead.
void RegisterJoystickScene() {
    engine::SceneManager::RegisterScene(kJoystickSceneName, BuildJoystickScene);
    engine::Resources::RegisterTemplate("Effect/portal_03_effect", [] {
        return BuildEffect("portal_03_effect", engine::Color(0.5f, 0.6f, 1.0f, 0.8f), 1.5f);
    });
    engine::Resources::RegisterTemplate("Effect/InstantDeath_effect", [] {
        return BuildEffect("InstantDeath_effect", engine::Color(1.0f, 0.2f, 0.1f, 0.9f), 2.0f);
    });
}
