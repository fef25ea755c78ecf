#include "lobby/main/TimeBoxList.h"

#include "engine/platform/Debug.h"
#include "framework/templates/TemplateBuilder.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kTemplatePath = "UI/List/TimeBoxList";
}

void TimeBoxList::Set(const BoxSlot& slot) {
    boxSlot = slot;
    const bool hasBox = slot.boxType != DLL_Datatables::eItemType::IT_None;
    if (ui::Sprite* s = bg.Get()) s->spriteName = hasBox ? "timebox_slot_on" : "timebox_slot_off";
    if (GameObject* icon = iconPos.Get()) icon->SetActive(hasBox);
    if (GameObject* info = boxInfoObj.Get()) info->SetActive(hasBox);
    if (ui::Label* state = activeState.Get())
        state->SetText(hasBox && slot.state != BoxActiveState::None ? engine::EnumName(slot.state)
                                                                    : std::string());
    if (GameObject* remaining = remainingObj.Get())
        remaining->SetActive(hasBox && slot.state == BoxActiveState::Active);
    if (ui::Button* ad = adBtn.Get()) ad->gameObject()->SetActive(false);
}

void TimeBoxList::OnClickList() {
    if (boxSlot.boxType == DLL_Datatables::eItemType::IT_None) return;
    engine::Debug::LogWarning("TimeBoxList.OnClickList is not available in this build");
}

void TimeBoxList::CopyTutoData(const TimeBoxList& boxList) {
    boxSlot = boxList.boxSlot;
}

void TimeBoxList::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b;
        GameObject* root = b.Root(kListName);
        auto* row = root->AddComponent<TimeBoxList>();
        ui::Sprite* bg = b.Sprite(root, "bg", "timebox_slot_off", 200, 200, 20);
        row->bg = engine::Ref<ui::Sprite>(bg);
        ui::Button* btn = b.Button(root, "btn", 200, 200, 21);
        btn->onClick.Add(ui::Handler(row, &TimeBoxList::OnClickList));
        row->btn = engine::Ref<ui::Button>(btn);
        row->iconPos = engine::Ref<GameObject>(b.Child(root, "iconPos", Vector3(0.0f, 10.0f, 0.0f)));
        row->activeState =
            engine::Ref<ui::Label>(b.Label(root, "activeState", 180, 36, 22, Vector3(0.0f, -70.0f, 0.0f)));
        GameObject* remaining = b.Child(root, "remainingObj", Vector3(0.0f, 70.0f, 0.0f));
        row->remainingObj = engine::Ref<GameObject>(remaining);
        row->remainTime = engine::Ref<ui::Label>(b.Label(remaining, "remainTime", 180, 36, 22));
        row->fullChageTime =
            engine::Ref<ui::Label>(b.Label(root, "fullChageTime", 180, 30, 22, Vector3(0.0f, -40.0f, 0.0f)));
        row->takeChapter =
            engine::Ref<ui::Label>(b.Label(root, "takeChapter", 180, 30, 22, Vector3(0.0f, 90.0f, 0.0f)));
        row->boxInfoObj = engine::Ref<GameObject>(b.Child(root, "boxInfoObj", Vector3(70.0f, 70.0f, 0.0f)));
        ui::Button* ad = b.Button(root, "adBtn", 80, 60, 23, Vector3(0.0f, -100.0f, 0.0f), "ad_button");
        ad->gameObject()->SetActive(false);
        row->adBtn = engine::Ref<ui::Button>(ad);
        return root;
    });
}
