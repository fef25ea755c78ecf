/*
 * Shows one skill slot, with two cool-downs sharing one cover sprite. While the shared cool-down
 * runs, the cover follows this button's own counter; afterwards UpdateDisplay asks the battle's
 * timer for the skill's remaining time. Init fills the slot, StartCoolTime restarts the shared
 * counter and Update advances it. The held data is a copy, so the lock is read from the battle's
 * record when there is one.
 */
#include "battle_ui/hud/IngameSkillButton.h"

#include "battle/IngameData.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"

namespace {

constexpr const char* kSheet = "ui_lobby";
constexpr int kPlainNumberKey = 8;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <typename W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

}  // namespace

void IngameSkillButton::Awake() {
    dropSkillGolbalCool = DLL_Datatables::GameConst::DropSkill_GlobalCoolTime_Sec;
}

DropSkillData* IngameSkillButton::LiveData() const {
    if (!IsActive()) return nullptr;
    IngameData* battle = IngameData::Existing();
    return battle ? battle->equipSkills.skills.Find(data->skillIdx) : nullptr;
}

void IngameSkillButton::Update() {
    UpdateDisplay(engine::Time::deltaTime());
}

void IngameSkillButton::UpdateDisplay(float dt) {
    if (!IsActive()) return;
    dropSkillcurTime += dt;
    // The counter runs upwards: 0.5 s into a shared cool-down of 2 s fills the cover to 0.25.
    if (dropSkillcurTime < dropSkillGolbalCool) {
        // A shared cool-down of 0 or less never gets here, so the division is safe.
        if (off) off->SetFillAmount(dropSkillcurTime / dropSkillGolbalCool);
        return;
    }
    // Held at the limit, so the counter stops growing and IsGolbalCoolTime reads false.
    dropSkillcurTime = dropSkillGolbalCool;
    IngameData* battle = IngameData::Existing();
    // Without a battle, -1 takes the branch that hides the cover and seconds, so battle is
    // non-null below it.
    const float remain = battle ? battle->equipSkills.cooltimer.RemainTime(data->skillIdx) : -1.0f;
    const int32_t r = static_cast<int32_t>(remain);
    if (remain < 0.0f) {
        ShowWidget(off, false);
        ShowWidget(coolTimer, false);
        return;
    }
    ShowWidget(off, true);
    ShowWidget(coolTimer, true);
    if (off) off->SetFillAmount(1.0f - battle->equipSkills.cooltimer.GetTimerFloatPercent(data->skillIdx));
    // Adding one keeps a running timer from showing 0: 2.3 s left shows 3, and 0.4 s shows 1.
    if (coolTimer) coolTimer->SetText(NuvLocalization::Format(kSheet, kPlainNumberKey, r + 1));
}

void IngameSkillButton::Init(const DropSkillData& sData, int32_t sIdx) {
    data = sData;
    slotIdx = sIdx;
    OnSyncLockBtn();
    const std::string prefab = sData.dropAttr ? sData.dropAttr->PrefabName : std::string();
    if (skillIcon) skillIcon->spriteName = prefab;
    if (bg) bg->spriteName = engine::Format("{0}_button", prefab);
    ShowWidget(off, false);
    ShowWidget(coolTimer, false);
    // A zero step draws a cool-down that is already running without waiting for the next frame.
    UpdateDisplay(0.0f);
}

void IngameSkillButton::SetActive(bool a) {
    gameObject()->SetActive(a);
    if (a) return;
    for (const auto& e : effect) Show(e, false);
    ShowWidget(off, false);
    ShowWidget(coolTimer, false);
    Show(lockObj, false);
}

void IngameSkillButton::OnSyncLockBtn() {
    const DropSkillData* live = LiveData();
    const bool locked = !IsActive() || (live ? live->isLock : data->isLock);
    Show(lockObj, locked);
}

void IngameSkillButton::StartCoolTime() {
    // The shared phase of UpdateDisplay sets only the fill, so the cover must be made visible
    // here.
    if (IsActive()) ShowWidget(off, true);
    dropSkillcurTime = 0.0f;
    UpdateDisplay(0.0f);
}

void IngameSkillButton::UnLock() {
    // Changes only this button's copy; the battle's record is not written here.
    if (data) data->isLock = false;
    for (const auto& e : effect) {
        if (!e) continue;
        // Switching off first makes an effect that is already active start again.
        e->SetActive(false);
        e->SetActive(true);
    }
    Show(lockObj, false);
}

bool IngameSkillButton::IsCoolTime() const {
    IngameData* battle = IngameData::Existing();
    return IsActive() && battle && battle->equipSkills.cooltimer.ExistIndex(data->skillIdx);
}

void IngameSkillButton::CopySkillData(const IngameSkillButton& other) {
    data = other.data;
    slotIdx = other.slotIdx;
}
