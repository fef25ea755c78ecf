#include "battle_ui/pickskill/PopupPickSkill.h"

#include <string>

#include "battle/IngameData.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/popups/PopupManager.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace ui = engine::ui;

void PopupPickSkill::InitPickSkill(
    const std::vector<const DLL_Datatables::cPickSkill_Attribute*>& chooseSkills) {
    if (chooseSkills.size() > static_cast<size_t>(kMaxCards))
        engine::Debug::LogWarning(engine::Format("PopupPickSkill: {0} cards offered, {1} shown",
                                                 static_cast<int32_t>(chooseSkills.size()), kMaxCards));
    cardSkills.clear();
    isPicked = false;
    for (const auto* card : chooseSkills) {
        if (cardSkills.size() == static_cast<size_t>(kMaxCards)) break;
        if (card) cardSkills.push_back(card->PickSkillIDX);
    }
    for (size_t k = 0; k < cardButtons.size(); ++k) {
        ui::Button* button = cardButtons[k].Get();
        if (!button) continue;
        const bool shown = k < cardSkills.size();
        button->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (ui::Label* label = k < cardLabels.size() ? cardLabels[k].Get() : nullptr) {
            const auto* card = chooseSkills[k];
            label->SetText(NuvLocalization::Format("ui_name", card->NameKey));
        }
    }
}

void PopupPickSkill::OnClickCard(int32_t k) {
    if (isPicked || k < 0 || static_cast<size_t>(k) >= cardSkills.size()) return;
    isPicked = true;
    // Keep a handle: the pick's broadcast reaches listeners that may close popups.
    engine::Ref<PopupPickSkill> keep(this);
    IngameData::Instance()->OnUpdatePickSkill(cardSkills[static_cast<size_t>(k)]);
    if (!keep) return;
    PopupManager::Instance()->RemovePopup(this);
    // Not the top (something opened above it): the offer still goes, or the level-up would wait on it.
    if (keep) engine::Destroy(gameObject());
}

namespace {

const TemplateBuilder B =
    TemplateBuilder().WithAtlas("UICommon").WithFontSize(40).WithButtonSprite("popup_button_02");

engine::GameObject* BuildPickSkill() {
    engine::GameObject* root = B.UiRoot("PopupPickSkill");
    auto* r = root->GetComponent<ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    auto* popup = root->AddComponent<PopupPickSkill>();
    ui::Sprite* dim = B.Sprite(root, "Dim", "popup_dim", 1080, 1920, 0);
    dim->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    dim->gameObject()->AddComponent<ui::TouchCollider>();
    for (int32_t k = 0; k < PopupPickSkill::kMaxCards; ++k) {
        // Cards side by side, the first on the left.
        ui::Button* card = B.LabeledButton(root, "Card", 300, 440, 2,
                                           {static_cast<float>((k - 1) * 340), 0.0f, 0.0f}, "card_bg");
        card->onClick.Add(ui::Handler(popup, &PopupPickSkill::OnClickCard, k));
        card->gameObject()->SetActive(false);
        popup->cardButtons.emplace_back(card);
        popup->cardLabels.emplace_back(TemplateBuilder::ButtonLabel(card));
    }
    return root;
}

}  // namespace

void PopupPickSkill::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(kTemplatePath), BuildPickSkill);
}
