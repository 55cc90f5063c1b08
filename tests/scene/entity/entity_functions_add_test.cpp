// The function "Add": the views of a prototype named as a script writes it
// (in any case) put on a bone of the entity under one name.
#include <gtest/gtest.h>

#include <string>

#include "base/global_module.h"
#include "entity_rix_support.h"
#include "entity_support.h"
#include "io/repository.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/scene_fixture.h"
#include "scene/view/view.h"
#include "tests/support/repository_fixture.h"

using namespace xEntity;

namespace {

class EntityFunctionAdd : public RepositoryTest {
protected:
    EntityFunctionAdd()
    {
        // The global "mod" is dropped before the mount and again at the end, so that a test does
        // not meet one kept from another test.
        GlobalDestroy("mod");
        // The prototype has two poly views on different bones, one on the skeleton itself and one
        // on its bone "Tip". Add must gather both.
        Write("d/Entity/Props/Torch.def", "{entity {skeleton {view poly} {bone \"Tip\" {view poly}}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        entity.Instance(0x1f);
        entity.CreateSkeleton();
        hand = new xBone::eBone;
        hand->Name(eTag("hand"));
        // Linking the bone under the skeleton is what lets Add find it by name.
        hand->LinkTo(entity.Skeleton());
    }
    ~EntityFunctionAdd() override { GlobalDestroy("mod"); }

    xTest::eSceneFixture scene;
    xTest::eOpenEntity entity;
    xBone::eBone* hand = nullptr;
};

TEST_F(EntityFunctionAdd, ThePrototypesViewsGoOntoTheBoneUnderTheName)
{
    // The arguments are prototype, view name and bone. "TORCH" leaves out the folder "Props",
    // which the lookup does not need.
    ASSERT_TRUE(xTest::RixCall(entity, "view/Add",
                               {xTest::Boxed(string("TORCH")), xTest::Boxed(string("Flame")),
                                xTest::Boxed(string("Hand"))}));
    ASSERT_EQ(hand->Views().size(), 2u);
    for (const eView* view : hand->Views()) {
        EXPECT_EQ(view->Name(), eTag("flame"));
        EXPECT_EQ(view->Bone(), hand);
    }
    // The view from the prototype's own skeleton also lands on the hand, not on the entity's
    // skeleton.
    EXPECT_TRUE(entity.Skeleton()->Views().empty());

    // No such bone or prototype: nothing.
    ASSERT_TRUE(xTest::RixCall(entity, "view/Add",
                               {xTest::Boxed(string("torch")), xTest::Boxed(string("x")),
                                xTest::Boxed(string("foot"))}));
    ASSERT_TRUE(xTest::RixCall(entity, "view/Add",
                               {xTest::Boxed(string("props/lamp")), xTest::Boxed(string("x")),
                                xTest::Boxed(string("hand"))}));
    // Both calls count as carried out although they add nothing, so the unchanged number of views
    // is the proof.
    EXPECT_EQ(hand->Views().size(), 2u);
}

}  // namespace
