// The enemies' templates: every shipped monster row has one in the catalogue, armed for battle.
#include "battle/enemies/EnemyTemplates.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "battle/enemies/EnemyWall.h"
#include "data/tables/TableManager.h"
#include "engine/core/Resources.h"
#include "forces/skills/SkillAreaDamage.h"
#include "framework/pooling/ObjectPathData.h"
#include "testkit/Harness.h"
#include "testkit/tables/TableTestUtil.h"

namespace {

class EnemyTemplatesTest : public testkit::EngineFixture {
  protected:
    // The builders are registered before any test loads a template, since a catalogue row only
    // gives a path and Resources::Load needs something registered under it.
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        RegisterEnemyTemplates();
        auto loaded = ObjectPathData::LoadFile(ObjectPathData::DefaultFile());
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        // The table is moved into the fixture because the load result ends with this method, while
        // PathOf reads the catalogue throughout the test.
        catalog = std::move(*loaded.data);
    }
    // The catalogue's path of an object name, or empty.
    std::string PathOf(const std::string& name) const {
        auto path = ObjectPathData::Find(catalog.ObjectPathList, name);
        return path ? *path : std::string();
    }
    ObjectPathData catalog;
};

TEST_F(EnemyTemplatesTest, EveryMonsterRowHasAnArmedTemplateInTheCatalogue) {
    auto tables = TableManager::Load(tabletest::kShippedAsset);
    ASSERT_TRUE(tables.ok()) << tables.error;
    std::vector<std::string> names;
    for (const auto& m : tables.tables->Monster_DataTable.Monster) {
        names.push_back(m.PrefabName);
        // A row of this type needs two templates: a PrefabName of X asks for X and also X_01.
        if (m.MonsterType == DLL_Datatables::eMonsterType::MT_Special1) names.push_back(m.PrefabName + "_01");
    }
    // The wall is added by hand, so it is checked whether or not a monster row names it.
    names.push_back("01_WallEnemy");
    for (const std::string& name : names) {
        const std::string path = PathOf(name);
        ASSERT_FALSE(path.empty()) << name << " has no catalogue row";
        engine::GameObject* obj = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_NE(obj, nullptr) << path;
        // Asking for the base type also finds derived components, so the same lookup serves the
        // wall and the ordinary enemies.
        auto* e = obj->GetComponent<EnemyBase>();
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(obj->tag, "Enemy");
        ASSERT_TRUE(e->anim && e->hitTrans && e->BulletStarter && e->col) << name;
        EXPECT_TRUE(e->col->isTrigger);
        EXPECT_GT(e->anim->GetState("Attack_01")->length(), 0.0f);
        EXPECT_EQ(e->hitTrans->parent(), obj->transform());
        // Compares both ways: the wall must be an EnemyWall, and an EnemyWall under another name
        // fails as well.
        EXPECT_EQ(name == "01_WallEnemy", dynamic_cast<EnemyWall*>(e) != nullptr);
    }
}

TEST_F(EnemyTemplatesTest, SkillObjectsCarryTheirComponentAndTrigger) {
    struct Case {
        const char* name;
        bool area;
    };
    for (const Case& c : {Case{"DeadExplosion", true}, Case{"ForcedAttack_Lightning", false}}) {
        const std::string path = PathOf(c.name);
        ASSERT_FALSE(path.empty()) << c.name;
        engine::GameObject* obj = engine::Resources::Load<engine::GameObject>(path);
        ASSERT_NE(obj, nullptr);
        auto* skill = obj->GetComponent<SkillBase>();
        ASSERT_NE(skill, nullptr);
        // The flag is compared with the cast's result, so the lightning fails if it carries the
        // area component, just as the explosion fails without it.
        EXPECT_EQ(dynamic_cast<SkillAreaDamage*>(skill) != nullptr, c.area);
        ASSERT_TRUE(skill->col);
        EXPECT_TRUE(skill->col->isTrigger);
    }
}

}  // namespace
