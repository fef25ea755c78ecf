/*
 * Shows an amount on the label of its kind, hides the other labels and sees that the pooled object
 * goes back. Set is the entry point: it restarts the label's tweens through its TweenPlayer, then
 * arms ReturnAfter unless the object's own ObjectPoolReturn is due clearly earlier.
 * RegisterTemplate builds the labels and numbers their tween groups by the DamageFontType value
 * that Set later plays, so the two must agree. CoEndTimer holds the pending return and is emptied
 * when it fires or the object is disabled.
 */
#include "framework/helpers/NumberText.h"

#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/templates/TemplateBuilder.h"

namespace {

// Hits come in bursts of the same amount: the text of the last amount is kept.
const std::string& FormattedNumber(int64_t number) {
    // These statics are shared by all NumberText objects and have no lock, so calls must come from
    // one thread. The returned reference is to the shared text, whose content changes with the
    // next different amount.
    static int64_t lastNumber = 0;
    static std::string lastText;
    // Without this flag a first amount of 0 would match the initial lastNumber and come back as an
    // empty text.
    static bool known = false;
    if (!known || number != lastNumber) {
        lastText = GameUtils::NumberFormat(number, "F1");
        lastNumber = number;
        known = true;
    }
    return lastText;
}

}  // namespace

void NumberText::Awake() {
    if (!oPR) oPR = engine::Ref<ObjectPoolReturn>(GetComponent<ObjectPoolReturn>());
}

void NumberText::Set(DamageFontType decisionType, int64_t number, float poolReturnIn) {
    for (NumberInfo& info : NumberInfos) {
        engine::ui::Label* label = info.NumberLabel.Get();
        if (!label) continue;
        const bool shown = info.FontType == decisionType;
        // A reused object may still have the label of its previous kind switched on; this turns it
        // off.
        if (label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
        if (!shown) continue;
        // An equal text is left as it is either way: the check spares the copy SetText takes.
        if (const std::string& text = FormattedNumber(number); label->text() != text) label->SetText(text);
        if (engine::ui::TweenPlayer* player = info.PlayTweener.Get()) {
            player->tweenGroup = static_cast<int>(decisionType);
            player->resetOnPlay = true;
            player->PlayForward();
        }
    }
    // A second Set on a live object drops the earlier timer, which would otherwise return it in
    // the middle of the new show.
    if (CoEndTimer) StopCoroutine(CoEndTimer);
    CoEndTimer = engine::RoutineHandle();
    // Both count game time, so a pool return due clearly sooner (the two clocks round differently,
    // hence the margin) always comes first: it switches the object off, which ends this one unheard.
    if (!oPR) oPR = engine::Ref<ObjectPoolReturn>(GetComponent<ObjectPoolReturn>());
    constexpr float kSoonerBy = 0.05f;
    // The limit is 0.7 - 0.05 = 0.65 s: a return in 0.5 s makes the own timer needless, one in
    // 0.68 s does not. The CoEndTimer check makes sure that a return is really pending, so a time
    // passed without one still gets the own timer.
    const bool poolReturnsFirst =
        poolReturnIn > 0.0f && poolReturnIn <= kShowSeconds - kSoonerBy && oPR && oPR->CoEndTimer;
    if (!poolReturnsFirst && gameObject()->ActiveInHierarchy())
        CoEndTimer = StartCoroutine(ReturnAfter(kShowSeconds));
}

engine::Routine NumberText::ReturnAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    CoEndTimer = engine::RoutineHandle();
    if (!oPR) oPR = engine::Ref<ObjectPoolReturn>(GetComponent<ObjectPoolReturn>());
    // Straight back to the pool: no callbacks and no placement restore.
    if (ObjectPoolManager* manager = ObjectPoolManager::Existing(); manager && oPR)
        manager->ReturnObject(oPR.Get());
}

void NumberText::OnDisable() {
    CoEndTimer = engine::RoutineHandle();
}

void NumberText::RegisterTemplate(const std::string& path) {
    engine::Resources::RegisterTemplate(path, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        engine::GameObject* root = b.Root("NumberText");
        NumberText* numbers = root->AddComponent<NumberText>();
        root->AddComponent<ObjectPoolReturn>();
        struct Look {
            DamageFontType type;
            const char* name;
            engine::Color color;
            int fontSize;
        };
        const Look looks[] = {
            {DamageFontType::Common, "Common", engine::Color::white(), 28},
            {DamageFontType::Critical, "Critical", engine::Color(1.0f, 0.85f, 0.1f, 1.0f), 36},
            {DamageFontType::Heal, "Heal", engine::Color(0.3f, 1.0f, 0.4f, 1.0f), 28},
        };
        for (const Look& look : looks) {
            engine::GameObject* go = b.Child(root, look.name);
            auto* label = go->AddComponent<engine::ui::Label>();
            label->color = look.color;
            label->fontSize = look.fontSize;
            label->overflowMethod = engine::ui::LabelOverflow::ResizeFreely;
            label->depth = 50;
            const int group = static_cast<int>(look.type);
            auto* rise = go->AddComponent<engine::ui::TweenPosition>();
            rise->from = engine::Vector3::zero();
            rise->to = engine::Vector3(0.0f, 60.0f, 0.0f);
            rise->duration = 0.6f;
            rise->tweenGroup = group;
            // Numbers belong to the battle: they freeze with it.
            rise->ignoreTimeScale = false;
            rise->SetEnabled(false);
            auto* fade = go->AddComponent<engine::ui::TweenAlpha>();
            fade->from = 1.0f;
            fade->to = 0.0f;
            // 0.4 s of delay and 0.3 s of fade end at 0.7 s, which is kShowSeconds: change them
            // together, or the number vanishes early or lingers invisible.
            fade->delay = 0.4f;
            fade->duration = 0.3f;
            fade->tweenGroup = group;
            fade->ignoreTimeScale = false;
            fade->SetEnabled(false);
            auto* player = go->AddComponent<engine::ui::TweenPlayer>();
            player->tweenTarget = engine::Ref<engine::GameObject>(go);
            player->tweenGroup = group;
            // Labels start hidden; Set switches on the one whose kind matches. A kind without an
            // entry in NumberInfos shows nothing, yet the return is still timed.
            go->SetActive(false);
            numbers->NumberInfos.push_back(NumberInfo{engine::Ref<engine::ui::Label>(label), look.type,
                                                      engine::Ref<engine::ui::TweenPlayer>(player)});
        }
        return root;
    });
}
