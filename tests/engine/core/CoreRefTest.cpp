/*
 * Checks how Ref handles compare while their objects live and after they are destroyed. Two
 * handles are equal when they were made for the same object, dead or alive, whereas a comparison
 * with nullptr or a pointer goes by what the handle reads now. The tests destroy objects, have a
 * slot used again and search a list of dead handles to keep the two kinds of comparison apart.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"
#include "testkit/engine/CoreTestUtil.h"

using namespace engine;
using coretest::MakeRecorder;
using coretest::Recorder;

namespace {

class CoreRefTest : public testkit::EngineFixture {};

TEST_F(CoreRefTest, HandlesCompareByIdentityBeforeAndAfterDestruction) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    const Ref<Recorder> ra(a), ra2(a), rb(b);
    const Ref<Component> raBase(a);
    const Ref<Recorder> none, none2(nullptr);

    EXPECT_EQ(ra, ra2);
    EXPECT_EQ(ra, raBase) << "a base handle names the same object";
    EXPECT_NE(ra, rb);
    EXPECT_EQ(none, none2);
    EXPECT_NE(ra, none);

    DestroyImmediate(a->gameObject());
    // Together with the check against an unset handle below, this shows that equality is not
    // transitive: a dead handle equals nullptr but differs from a handle that holds nullptr.
    EXPECT_EQ(ra, nullptr) << "a destroyed object's handle reads null";
    EXPECT_EQ(ra, ra2) << "dead vs dead, same object";
    EXPECT_EQ(ra, raBase);
    EXPECT_NE(ra, rb) << "dead vs live";
    EXPECT_NE(ra, none) << "a dead handle is not a handle never set";
    // The pointer dangles by now and is compared by value, not followed.
    EXPECT_NE(ra, a) << "a pointer compares with what the handle reads";

    DestroyImmediate(b->gameObject());
    EXPECT_NE(ra, rb) << "dead vs dead, different objects";
    EXPECT_EQ(rb, nullptr);
}

TEST_F(CoreRefTest, ALaterObjectInTheSameSlotIsAnotherIdentity) {
    Ref<GameObject> first = GameObject::Create("First");
    const uint32_t slot = first.Index();
    DestroyImmediate(first.Get());
    Frame();
    Ref<GameObject> reuser;
    // The freed slot need not be the next one given out, so up to 8 objects are made. They stay
    // alive, so each new one has to take another slot.
    for (int i = 0; i < 8 && !reuser; ++i) {
        GameObject* go = GameObject::Create("Later");
        if (Ref<GameObject>(go).Index() == slot) reuser = go;
    }
    ASSERT_TRUE(reuser) << "the freed slot is given out again";
    EXPECT_NE(first, reuser);
    EXPECT_EQ(first, nullptr) << "the old handle does not see the new object";
    EXPECT_NE(first, reuser.Get());
}

TEST_F(CoreRefTest, ADeadHandleFindsOnlyItsOwnEntry) {
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b");
    Recorder* c = MakeRecorder("c");
    const Ref<Recorder> deadToo(a), gone(b);
    // The other dead handle comes first on purpose. If handles were compared by what they read,
    // both would be null, the search would stop at index 0 and erase would remove two entries.
    std::vector<Ref<Recorder>> list{deadToo, gone, Ref<Recorder>(c)};
    DestroyImmediate(a->gameObject());
    DestroyImmediate(b->gameObject());

    EXPECT_EQ(std::find(list.begin(), list.end(), gone) - list.begin(), 1);
    std::erase(list, gone);
    ASSERT_EQ(list.size(), 2u) << "the other dead entry stays for its own owner to remove";
    EXPECT_EQ(list[0], deadToo);
    EXPECT_EQ(list[1], c);
}

}  // namespace
