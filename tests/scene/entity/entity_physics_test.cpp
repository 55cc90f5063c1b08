// What physics answers: no simulation, no rigid body, no structure; the
// collider profiles with their default; the material physics property.
#include <gtest/gtest.h>

#include "scene/entity/entity.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_material_property.h"
#include "scene/entity/entity_physics.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// The queries treat a missing simulator, body or entity as an ordinary no. Simulating and
// IsStructure are also asked about a null entity, so callers may pass one without checking first.
TEST(Physics, AnEntityWithoutASimulatorIsNotSimulated)
{
    eEntity entity;
    // Even a forced request cannot start a simulation when the entity has nothing to simulate it
    // with.
    EXPECT_FALSE(xPhysics::SimulationTry(&entity, SR_FORCED, "API:ImpulsiveForce"));
    EXPECT_FALSE(xPhysics::Simulating(&entity));
    EXPECT_FALSE(xPhysics::Simulating(nullptr));
    EXPECT_EQ(xPhysics::RigidBody(&entity), nullptr);
    EXPECT_FALSE(IsStructure(&entity));
    EXPECT_FALSE(IsStructure(nullptr));
}

// The table the global module holds, read from a text.
std::unique_ptr<eColliderTable> Profiles(const char* text)
{
    xTest::eTextReader in(text);
    auto table = std::make_unique<eColliderTable>();
    table->Load(in.reader);
    return table;
}

// The second "infantry" stays in the table as an entry of its own, which makes three profiles.
// Find gives the earlier one, so a later duplicate cannot take the default's place.
TEST(ColliderProfiles, TheDefaultIsTheFirstProfile)
{
    auto profiles = Profiles(
        "{infantry {colliderid \"t_men\"} {collidewith \"t_men\" \"t_walls\"} {blocking {speed 36} {penetration 0.5}}}"
        "{cavalry from \"infantry\" {collidewith \"-t_men\"} {rejectcolliderbyvolume 0}}"
        "{infantry {pointcollider 1}}");
    ASSERT_EQ(profiles->size(), 3u);
    const eColliderProfile& first = profiles->Default();
    EXPECT_EQ(&first, &profiles->front());
    // Tags compare without regard to case: "Infantry" finds "infantry".
    EXPECT_EQ(profiles->Find(eTag("Infantry")), &first);
    EXPECT_EQ(profiles->Find(eTag("archers")), nullptr);
    // The ids are looked up by name, so the test does not depend on the order in which the set
    // names were numbered.
    const int8_t men = eColliderProfile::eIds::Definition().Find("t_men");
    const int8_t walls = eColliderProfile::eIds::Definition().Find("t_walls");
    EXPECT_EQ(first.colliderId, men);
    EXPECT_TRUE(first.collide.Flag(men));
    EXPECT_TRUE(first.collide.Flag(walls));
    // The speed is divided by 3.6 on loading: 36 in the text becomes 10. The penetration is kept
    // as written.
    EXPECT_FLOAT_EQ(first.blockingSpeed, 10.0f);
    EXPECT_FLOAT_EQ(first.blockingPenetration, 0.5f);
    EXPECT_EQ(first.approachTest, 1);
    // The child starts from its parent, collider id included.
    const eColliderProfile& child = (*profiles)[1];
    EXPECT_EQ(child.colliderId, men);
    // A leading minus takes a name out of the inherited set. The child's list edits the parent's
    // flags and does not replace them, so t_walls is still set though the child never mentions it.
    EXPECT_FALSE(child.collide.Flag(men));
    EXPECT_TRUE(child.collide.Flag(walls));
    // rejectcolliderbyvolume 0 switches off the approach test, which is 1 in the parent.
    EXPECT_EQ(child.approachTest, 0);
    EXPECT_EQ(child.blocking, 1);
}

// Loading leaves at least one profile even for an empty text, so Default has something to return.
// Its collider id of -1 means no set, and its collide mask has no bits.
TEST(ColliderProfiles, AnEmptyFileGivesOneDefaultProfileInNoSet)
{
    auto profiles = Profiles("");
    ASSERT_EQ(profiles->size(), 1u);
    EXPECT_EQ(profiles->Default().colliderId, -1);
    EXPECT_TRUE(profiles->Default().name.empty());
    EXPECT_EQ(profiles->Default().collide.Bits(), 0u);
}

TEST(ColliderProfiles, AnEmptyTableHasNoDefault)
{
    auto profiles = Profiles("{a}");
    // Emptied by hand, because a load would have put a default profile in.
    profiles->clear();
    EXPECT_EQ(xTest::ErrorTextOf([&] { profiles->Default(); }), "no default collider profile (colliders, 34)\n");
}

TEST(ColliderProfiles, AMissingParentIsReported)
{
    const string text = xTest::ErrorTextOf([] { Profiles("{b from \"nobody\"}"); });
    // rfind from position 0 is a test for a prefix: the message must start with this text, and
    // whatever follows it is left open.
    EXPECT_EQ(text.rfind("parent collider nobody not found (colliders, 78)", 0), 0u) << text;
}

// The module reads its file once the collector holds it: a damaged file
// is the caller's error, and the module it leaves (with an empty table)
// goes with its group like any other.
TEST(ColliderProfiles, ADamagedFileIsTheCallersErrorAndTheModuleGoesWithItsGroup)
{
    TempFolder temp;
    // The text breaks off right after the key, where the reader wants a string.
    WriteFileBytes(temp / "Colliders.set", "{infantry {colliderid");
    xIo::xRepository::Mount(xIo::eFileName(temp / "Colliders.set"), xIo::eResourceName("/set/colliders.set"), 0);
    const string text = xTest::ErrorTextOf([] { eColliderProfiles::Get(); });
    EXPECT_EQ(text.rfind("SDL: string expected (sdl_reader, 324)\n", 0), 0u) << text;
    EXPECT_NE(text.find("\"/set/colliders.set\""), string::npos) << text;
    // The second Get does not read the file again. It returns the module left by the failed read,
    // and the error now comes from its empty table.
    EXPECT_EQ(xTest::ErrorTextOf([] { eColliderProfiles::Get()->Default(); }),
              "no default collider profile (colliders, 34)\n");
    // Without this the module with the empty table would live on, and the Get below would never
    // read the new file.
    GlobalDestroy("scene");

    // A later mount wins (the first file's bytes may stay cached).
    WriteFileBytes(temp / "Good.set", "{infantry {colliderid \"t_men\"}}");
    xIo::xRepository::Mount(xIo::eFileName(temp / "Good.set"), xIo::eResourceName("/set/colliders.set"), 0);
    {
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(eColliderProfiles::Get()->Default().name, eTag("infantry"));
    }
    // The module and the mount are global, so both are removed before other tests can meet them.
    GlobalDestroy("scene");
    xIo::xRepository::Unmount("/set/");
}

// Unlike profile tags, class names are case-sensitive: "Physics" makes nothing. An unknown or null
// name gives null without an error.
TEST(MaterialProperties, ClassesAreCreatedByExactName)
{
    const struct {
        const char* name;
        bool made;
    } cases[] = {{"physics", true}, {"Physics", false}, {"sound", false}, {nullptr, false}};
    for (const auto& c : cases) {
        eMaterialProperty* p = eMaterialProperty::E_Create(c.name);
        EXPECT_EQ(p != nullptr, c.made) << (c.name ? c.name : "null");
        if (p) {
            EXPECT_STREQ(p->E_Name(), "physics");
            p->E_Destroy();
        }
    }
}

TEST(MaterialProperties, PhysicsDefaultsWithoutAProperty)
{
    const eMP_Physics& none = eMP_Physics::Get(nullptr);
    EXPECT_FLOAT_EQ(none.friction, 1.0f);
    EXPECT_FLOAT_EQ(none.restitution, 0.3f);
    eMaterialProperties material;
    // A container that lacks the property yields the shared dummy itself, so the caller gets a
    // valid reference and needs no null check.
    EXPECT_EQ(&eMP_Physics::Get(&material), &eMP_Physics::dummy);

    auto* physics = static_cast<eMP_Physics*>(eMaterialProperty::E_Create("physics"));
    // The extra colour key must not disturb the two values read before it.
    xTest::eTextReader in("{friction 0.2} {restitution 0.5} {colour 3}");
    physics->Load(in.reader);
    material.E_Add(physics);
    EXPECT_FLOAT_EQ(eMP_Physics::Get(&material).friction, 0.2f);
    EXPECT_FLOAT_EQ(eMP_Physics::Get(&material).restitution, 0.5f);
    // The dummy is shared by all materials without the property, so loading one material's values
    // must leave it alone.
    EXPECT_FLOAT_EQ(eMP_Physics::dummy.friction, 1.0f);
}

}  // namespace
