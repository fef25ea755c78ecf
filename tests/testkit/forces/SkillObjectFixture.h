#pragma once
// The skill-object tests: the bullet fixture's running battle with the skill templates registered, skill
// objects taken from their pools as the casts take them, and special rows built in place.
//
//   class MyTest : public SkillObjectFixture {};
//   TEST_F(MyTest, Ticks) { auto* hole = MakeSkill<SkillBlackHole>("SkillBlackHole_1100", {}, 3.0f); ... }
#include <memory>
#include <string>

#include "data/save/RowRef.h"
#include "data/tables/containers/cSkill_DataTable.h"
#include "forces/skills/SkillDefenseDroneStarter.h"
#include "forces/skills/SkillTemplates.h"
#include "testkit/forces/BulletFixture.h"

class SkillObjectFixture : public BulletFixture {
  protected:
    void BeforeStart() override {
        BulletFixture::BeforeStart();
        RegisterSkillTemplates();
        SkillDefenseDroneStarter::sameSkillList.clear();
    }
    void TearDown() override {
        SkillDefenseDroneStarter::sameSkillList.clear();
        BulletFixture::TearDown();
    }

    // The component of a pooled object of that name at pos, out for life seconds (null when none).
    template <typename T>
    static T* MakeSkill(const std::string& name, engine::Vector3 pos, float life) {
        ObjectPoolReturn* opr = GameManager::Instance()->MakeObject(name, pos, life);
        return opr ? opr->GetComponent<T>() : nullptr;
    }

    static RowRef<DLL_Datatables::cSkill_Special> Special(DLL_Datatables::eSpecialSkillType type,
                                                          int32_t idx) {
        auto row = std::make_shared<DLL_Datatables::cSkill_Special>();
        row->SpecialSkillIDX = idx;
        row->SpecialSkillType = type;
        return row;
    }
    static RowRef<DLL_Datatables::cSkill_Attribute> Attribute(int32_t skillIdx) {
        auto row = std::make_shared<DLL_Datatables::cSkill_Attribute>();
        row->SkillIDX = skillIdx;
        return row;
    }

    // An object is back in its pool.
    static bool Returned(const engine::Component* c) {
        const auto* r = c->GetComponent<ObjectPoolReturn>();
        return r && r->IsReturn && !c->gameObject()->activeSelf();
    }
};
