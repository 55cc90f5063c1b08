// Prototypes by raw id: the registry of descriptions under "/entity/", the
// first read and the cache, destroying and purging, descriptions that fail
// to read, and taking the skeleton of another prototype.
#include <gtest/gtest.h>

#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "entity_support.h"
#include "probe.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene_fixture.h"
#include "scene/view/view_texmod.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

using xRaw::eId;
using xTest::eProbe;

// What the probes of this file hear of their prototypes being set up.
xTest::eLog setups;

// Probes write to the shared log as "name:id of the notification", which is the text the tests
// build to compare with; the name given here is therefore part of the expected result.
eExtender* MakeProbe(const char* name) { return new eProbe(name, {xTest::Plain<NC_SetupRaw>()}, &setups); }

// Registered as "Turret" while the probe calls itself "turret". The descriptions below write
// TURRET, Turret and turret, so finding the factory must not depend on case.
const eFactoryEntry turretFactory("Turret", [] { return MakeProbe("turret"); });
const eFactoryEntry beaconFactory("beacon", [] { return MakeProbe("beacon"); });
// Prototypes whose raw id begins with "auto" get a beacon.
const eAutoCreateEntry beaconAuto("beacon", [](eEntity* e) { return e->RawId().Text().rfind("auto", 0) == 0; });

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Description files written under the folder "d", mounted at "/" by Mount;
// the registry is made afresh for each test.
class RawFiles : public RepositoryTest {
protected:
    RawFiles()
    {
        GlobalDestroy("mod");
        // The log has namespace scope and outlives the fixture; without clearing it, one test
        // would see the notifications of the test before.
        setups.clear();
    }
    // The body runs before the scene member and the base fixture are destroyed, so "mod" is torn
    // down while both still exist. Clearing last also drops whatever the teardown itself logged.
    ~RawFiles() override
    {
        GlobalDestroy("mod");
        setups.clear();
    }

    // Paths are relative to the mounted root: "entity/Guard.def" is written to
    // "d/entity/Guard.def" and is looked up as "/entity/guard.def" once mounted.
    void File(const std::string& relative, const std::string& text) { Write("d/" + relative, text); }
    void Mount() { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }
    // A missing description is recorded as a failure, but the caller still gets a reference it can
    // read: the static fallback, which lives on after the call. A test can thus go on to its other
    // checks without a null pointer.
    static const xRaw::eDesc& Desc(const char* id)
    {
        const xRaw::eDesc* desc = eId(id).Desc();
        EXPECT_NE(desc, nullptr) << id;
        static const xRaw::eDesc none;
        return desc ? *desc : none;
    }

    xTest::eSceneFixture scene;
};

// Three files give two descriptions, since GUARD.mdl and Guard.DEF share the name "guard" once
// case is ignored. The manager tells whether the model was read: 7 would come from GUARD.mdl, and
// 0 shows that a model in another folder adds nothing to the definition.
TEST_F(RawFiles, ADefWinsOverModelsOfItsNameElsewhereAndGetsNoModelBase)
{
    File("Entity/Units/Guard.DEF", "{entity {constrain zero}}");
    File("Entity/Models/GUARD.mdl", "{manager 7}");
    File("Entity/Trees/Oak.mdl", "{manager 3}");
    Mount();
    EXPECT_EQ(Desc("guard").file, "/entity/units/guard.def");
    EXPECT_EQ(Desc("oak").file, "/entity/trees/oak.mdl");
    EXPECT_EQ(xRaw::Descs().size(), 2u);
    eEntity* guard = eId("guard").Entity();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->ConstrainMode(), eEntity::eCM_Zero);
    EXPECT_EQ(guard->Manager(), 0);
}

// Each key shows one side of the layering. Only the model sets the manager, so 7 survives; both
// set the constraint, and the definition's "zero" replaces the model's "water".
TEST_F(RawFiles, ADefIsLaidOverTheModelOfItsNameInItsFolder)
{
    File("entity/units/Knight.mdl", "{manager 7} {constrain water}");
    File("entity/units/knight.def", "{entity {constrain zero}}");
    Mount();
    eEntity* knight = eId("knight").Entity();
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Manager(), 7);
    EXPECT_EQ(knight->ConstrainMode(), eEntity::eCM_Zero);
}

// Files are written in the reverse of the expected order, and by plain character codes "B" would
// come before "a". That "/entity/a/tree.mdl" wins shows that neither the time of writing nor the
// case of the folder decides.
TEST_F(RawFiles, OfTwoModelsOfOneNameTheFirstInRepositoryOrderWins)
{
    File("entity/B/tree.mdl", "{manager 2}");
    File("entity/a/Tree.mdl", "{manager 1}");
    xTest::eConsoleCapture capture;
    Mount();
    EXPECT_EQ(Desc("tree").file, "/entity/a/tree.mdl");
    EXPECT_TRUE(Contains(capture.Text(), "Entity redefinition: tree")) << capture.Text();
    ASSERT_NE(eId("tree").Entity(), nullptr);
    EXPECT_EQ(eId("tree").Entity()->Manager(), 1);
    // Registering by hand follows the same rule.
    capture.Clear();
    // The capture was cleared just before, so the warning checked below can only come from this
    // call, not from the mount.
    xRaw::Register("/entity/b/tree.mdl");
    EXPECT_EQ(Desc("tree").file, "/entity/a/tree.mdl");
    EXPECT_TRUE(Contains(capture.Text(), "Entity redefinition: tree")) << capture.Text();
}

// Oak's manager goes from 3 to 9 because the folder's parameters are applied after the model,
// while the constraint they don't mention stays. Keep is built from a definition, so the same
// parameters are refused with a warning and its 4 stays. The animation's length, 32, is passed
// explicitly because its data holds zero bytes, at which a plain C string would end.
TEST_F(RawFiles, AModelIsTheBodyOfAnEntityBlockAndItsFoldersParametersComeLast)
{
    File("entity/Trees/Oak.mdl", "{manager 3} {constrain none}");
    File("entity/Trees/.Parameters", "{manager 9}");
    // A state animation of no bones and one empty frame record.
    File("entity/Trees/Oak_Sway.anm",
         std::string("EANM\x01\x00\x06\x00" "BMAP\0\0\0\0" "FRMS\x01\0\0\0" "FRMN\0\0\0\0", 32));
    // Lies one folder below the model; the single animation expected further down shows that
    // subfolders are not searched.
    File("entity/Trees/deep/ignored.anm", "");
    File("entity/Forts/Keep.def", "{entity {manager 4}}");
    File("entity/Forts/.parameters", "{manager 9}");
    Mount();
    eEntity* oak = eId("oak").Entity();
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->Manager(), 9);
    EXPECT_EQ(oak->ConstrainMode(), eEntity::eCM_None);
    // The animations of the prototype's own folder.
    ASSERT_NE(oak->Skeleton(), nullptr);
    const xBone::eAnimations* animations = oak->Skeleton()->Animations()->Animations();
    ASSERT_NE(animations, nullptr);
    ASSERT_EQ(animations->items.size(), 1u);
    EXPECT_EQ(animations->items[0]->Tag(), eTag("oak_sway"));

    // Starts after the mount and after oak was read, so the warning belongs to the reading of
    // keep.
    xTest::eConsoleCapture capture;
    eEntity* keep = eId("keep").Entity();
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->Manager(), 4);
    EXPECT_TRUE(Contains(capture.Text(),
                         "\"keep\": \".parameters\" file not supported for entities constructed from .def"))
        << capture.Text();
}

// The expected lists are ordered: extenders named by the description come first, automatic ones
// after. In auto_tower the turret is named twice and must be attached once, and the unknown block
// "nosuch" must not stop the blocks after it. Rock's id does not begin with "auto", so it gets no
// beacon.
TEST_F(RawFiles, ADescriptionCreatesItsExtendersThenTheAutomaticOnesAndIsSetUp)
{
    File("entity/Auto_Empty.def", "");
    File("entity/Auto_Tower.def", "{entity {manager 1}} {\"TURRET\"} {nosuch {value 1}} {turret}");
    File("entity/Rock.def", "{Turret}");
    Mount();
    const struct {
        const char* id;
        strings extenders;
    } cases[] = {
        {"auto_empty", {"beacon"}},
        {"auto_tower", {"turret", "beacon"}},
        {"rock", {"turret"}},
    };
    for (const auto& c : cases) {
        setups.clear();
        eEntity* raw = eId(c.id).Entity();
        ASSERT_NE(raw, nullptr) << c.id;
        EXPECT_TRUE(raw->Raw()) << c.id;
        EXPECT_EQ(raw->RawId(), eId(c.id));
        strings names;
        for (const eExtender* extender : raw->Extenders()->Attached())
            names.push_back(extender->Name());
        EXPECT_EQ(names, c.extenders) << c.id;
        // Every extender hears that its prototype is set up, once.
        strings told;
        // The expected log is built in the order of attachment and compared whole, so a missing,
        // repeated or misplaced notification fails the test.
        for (const string& name : c.extenders)
            told.push_back(name + ":" + std::to_string(NC_SetupRaw::Id()));
        EXPECT_EQ(setups, told) << c.id;
    }
}

// The manager's value tells which reading is seen: 5 from the first text, 6 from the rewritten
// one. Mounting again does not drop the cached prototype; only destroying it does.
TEST_F(RawFiles, APrototypeIsReadOnceAndDestroyingItLetsTheNextRequestReadItAgain)
{
    File("entity/Guard.def", "{entity {manager 5}} {turret}");
    Mount();
    eEntity* first = eId("guard").Entity();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(eId("guard").Entity(), first);
    // The test owns this instance, which has to outlive the prototype it was made from.
    std::unique_ptr<eEntity> instance(static_cast<eEntity*>(first->GetInstance(0)));
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->Raw());

    File("entity/Guard.def", "{entity {manager 6}} {turret}");
    Mount();
    EXPECT_EQ(eId("guard").Entity()->Manager(), 5);
    eId("guard").Destroy();
    // Only the prototype goes; the description stays registered, and that is what lets the next
    // request read the file again.
    EXPECT_EQ(Desc("guard").prototype, nullptr);
    eEntity* second = eId("guard").Entity();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Manager(), 6);
    // The instance made before keeps its own extenders and finds the new
    // prototype through its raw id.
    EXPECT_EQ(instance->RawId().Entity(), second);
    eExtender* turret = instance->ExtenderFind("turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Owner(), instance.get());
    // Sent by hand to the instance: the reply in the log shows that its turret still works after
    // the first prototype is gone.
    NC_SetupRaw().Send(instance.get());
    EXPECT_EQ(setups.back(), "turret:" + std::to_string(NC_SetupRaw::Id()));

    // Like destroying, purging drops prototypes and keeps descriptions, so the registry still
    // holds its one entry.
    xRaw::Purge();
    EXPECT_EQ(Desc("guard").prototype, nullptr);
    EXPECT_EQ(xRaw::Descs().size(), 1u);
}

// The registry's key is the lower-cased file name without folder or extension. An id made from
// code text is not converted, so "Guard" misses although "guard" exists. Destroying an id without
// a description must be harmless.
TEST_F(RawFiles, IdsThatNameNoPrototypeGiveNothing)
{
    File("entity/guard.def", "");
    Mount();
    for (const char* text : {"", "Guard", "guard.def", "units/guard", "nosuch"}) {
        const eId id(text);
        EXPECT_EQ(id.Desc(), nullptr) << text;
        EXPECT_EQ(id.Entity(), nullptr) << text;
        id.Destroy();
    }
    EXPECT_NE(eId("guard").Entity(), nullptr);
}

// Only reading from text normalises an id; the constructor keeps its argument, so the id read as
// "units/elite/guard" differs from one constructed with capitals and backslashes. Comparison goes
// by character code, which puts "B" before "a". Writing keeps case and separators and doubles the
// backslash inside the quotes.
TEST(RawId, IsReadLowerCasedWithForwardSlashesAndWrittenAsItIs)
{
    xTest::eTextReader text("\"Units\\Elite\\Guard\" \"a/B\"");
    eId first, second;
    text.reader >> first >> second;
    EXPECT_EQ(first.Text(), "units/elite/guard");
    EXPECT_EQ(second, eId("a/b"));
    EXPECT_NE(first, eId("Units\\Elite\\Guard"));
    EXPECT_NE(eId("A"), eId("a"));
    EXPECT_TRUE(eId("a") < eId("b") && eId("B") < eId("a"));
    EXPECT_EQ(xTest::Written([](auto& w) { w << eId("Keep\\Me"); }), "\"Keep\\\\Me\"");
}

// Descriptions that fail to read: the error names the file and the line,
// no prototype is left, and the broken file is not read again until its
// prototype is destroyed.
TEST_F(RawFiles, ADescriptionThatFailsToReadGivesNoPrototypeAndIsNotReadAgain)
{
    File("entity/Units/Broken.def", "{entity\n{manager 3}\n{nosuchkey 1}}");
    File("entity/Units/Lost.def", "{entity {manager 1}}\n(include \"missing.inc\")");
    File("entity/Units/Syntax.mdl", "{manager 1}\n{manager }");
    Mount();
    // The line is the one where reading stopped: the unknown key stands on the third line of
    // broken.def. For lost.def the error names the file that includes, not the one that could not
    // be found.
    const struct {
        const char* id;
        const char* file;
        const char* line;
    } cases[] = {
        {"broken", "/entity/units/broken.def", "3:\t{nosuchkey"},
        {"lost", "/entity/units/lost.def", "2:\t(include"},
        {"syntax", "/entity/units/syntax.mdl", "2:\t{manager }"},
    };
    for (const auto& c : cases) {
        const std::string text = xTest::ErrorTextOf([&] { eId(c.id).Entity(); });
        EXPECT_TRUE(Contains(text, std::string("> \"") + c.file + "\"\n\n" + c.line)) << text;
        EXPECT_EQ(Desc(c.id).prototype, nullptr) << c.id;
        // From here an error would throw. A null result without an exception therefore shows that
        // the second request did not read the broken file again.
        xTest::eThrowingHandlerGuard guard;
        EXPECT_EQ(eId(c.id).Entity(), nullptr) << c.id;
    }
    File("entity/Units/Broken.def", "{entity {manager 3}}");
    Mount();
    // Even the repaired and remounted file is not looked at while the failure is remembered.
    EXPECT_EQ(eId("broken").Entity(), nullptr);
    eId("broken").Destroy();
    ASSERT_NE(eId("broken").Entity(), nullptr);
    EXPECT_EQ(eId("broken").Entity()->Manager(), 3);
    // Purging forgets the failures too.
    xRaw::Purge();
    // The guard turns the error into an exception; that it is thrown at all proves that lost.def
    // was read anew after the purge.
    xTest::eThrowingHandlerGuard guard;
    EXPECT_THROW(eId("lost").Entity(), xTest::eErrorThrown);
}

// Reading a asks for b, which asks for a while a is still being read, and "self" asks for itself.
// Such a request must end without endless recursion, and each entity must still record the source
// it named.
TEST_F(RawFiles, PrototypesThatTakeEachOthersSkeletonLoadOnce)
{
    File("entity/a.def", "{entity {skeletonsrc \"B\"}}");
    File("entity/b.def", "{entity {skeletonsrc \"a\"} {skeleton {bone \"head\"}}}");
    File("entity/self.def", "{entity {skeletonsrc \"self\"}}");
    Mount();
    eEntity* a = eId("a").Entity();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->SkeletonOrigin(), eId("b"));
    eEntity* b = eId("b").Entity();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->SkeletonOrigin(), eId("a"));
    ASSERT_NE(eId("self").Entity(), nullptr);
    EXPECT_EQ(eId("self").Entity()->SkeletonOrigin(), eId("self"));
}

// Both prototypes have a bone "saddle", at height 2 for the horse and 1 for the rider, so the
// height alone tells whose skeleton an entity carries.
class SkeletonSource : public RawFiles {
protected:
    SkeletonSource()
    {
        File("entity/Horse.def", "{entity {skeleton {bone \"saddle\" {position 0 0 2}}}}");
        File("entity/Rider.def", "{entity {skeleton {bone \"saddle\" {position 0 0 1}}}}");
        Mount();
        rider = std::make_unique<xTest::eOpenEntity>();
        rider->MakeInstanceLocal(eId("rider").Entity(), 0);
    }
    // A member of the derived fixture, so it is destroyed before the base destructor tears down
    // "mod" and the prototypes in it.
    std::unique_ptr<xTest::eOpenEntity> rider;
};

TEST_F(SkeletonSource, TheEntityGetsACopyOfThePrototypesSkeleton)
{
    const eSkeleton* horse = eId("horse").Entity()->Skeleton();
    SetSkeleton(rider.get(), eId("horse"), false);
    eSkeleton* taken = rider->Skeleton();
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, horse);
    EXPECT_EQ(taken->Owner(), rider.get());
    EXPECT_EQ(rider->SkeletonOrigin(), eId("horse"));
    xBone::eBone* saddle = taken->Find(eTag("saddle"));
    ASSERT_NE(saddle, nullptr);
    EXPECT_EQ(saddle->MatrixBase().Position().z, 2);
    EXPECT_EQ(taken->GroupMeshMode(), 1);
    // Without a group mesh the new skeleton is left as it is.
    rider->Flag(xFlags::no_group_mesh, true);
    SetSkeleton(rider.get(), eId("horse"), false);
    // The skeleton is fetched again because the second switch replaced the one that "taken" points
    // to.
    EXPECT_EQ(rider->Skeleton()->GroupMeshMode(), -1);
}

// The rider's saddle is raised from 1 to 5 before the switch. With the pose kept, the horse's
// saddle ends at 5 instead of its own 2; the second switch, without keeping, brings it back to 2.
TEST_F(SkeletonSource, KeepingThePoseMovesTheNewBonesWhereTheOldOnesWere)
{
    xBone::eBone* saddle = rider->Skeleton()->Find(eTag("saddle"));
    ASSERT_NE(saddle, nullptr);
    Matrix34 raised = saddle->MatrixBase();
    raised.Position().z = 5;
    // The matrix above is a copy, so the new height reaches the bone only through this call.
    saddle->MatrixBase(raised);
    SetSkeleton(rider.get(), eId("horse"), true);
    // Bones belong to their skeleton, so after a switch the saddle has to be looked up again by
    // name.
    xBone::eBone* taken = rider->Skeleton()->Find(eTag("saddle"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->MatrixWorld().Position().z, 5);
    SetSkeleton(rider.get(), eId("horse"), false);
    EXPECT_EQ(rider->Skeleton()->Find(eTag("saddle"))->MatrixWorld().Position().z, 2);
}

TEST_F(SkeletonSource, WithoutAPrototypeNothingChanges)
{
    eSkeleton* own = rider->Skeleton();
    xTest::eConsoleCapture capture;
    SetSkeleton(rider.get(), eId("unicorn"), false);
    EXPECT_TRUE(Contains(capture.Text(), "SetSkeleton() failed: entity 'unicorn'")) << capture.Text();
    EXPECT_EQ(rider->Skeleton(), own);
    // An entity that never switched names its own prototype as the origin, and the failed switch
    // must not overwrite that.
    EXPECT_EQ(rider->SkeletonOrigin(), eId("rider"));
}

// After the switch, "banner" gives way to "banner_x", while "cloak" has no such twin and keeps its
// texture.
TEST_F(SkeletonSource, TextureVariantsMoveToTheTwinsThatEndInX)
{
    auto* mods = new eTexModder;
    rider->ExtenderAdd(mods);
    const std::vector<eTag> variants{eTag(), eTag("red")};
    const xView::xTexMod::eIds banner{"banner", variants, 0}, bannerX{"banner_x", variants, 0},
        cloak{"cloak", variants, 0};
    // The twin has to be in this list: the chosen variants below mention only "banner" and
    // "cloak", so this is the one place the switch can find "banner_x".
    mods->Textures() = {&banner, &bannerX, &cloak};
    mods->Multi({{true, eTag("red"), &banner}, {true, eTag("red"), &cloak}});
    SetSkeleton(rider.get(), eId("horse"), false);
    // Stops the test here if an entry was lost, since the next lines index both.
    ASSERT_EQ(mods->Multi().size(), 2u);
    EXPECT_EQ(mods->Multi()[0].texture, &bannerX);
    EXPECT_EQ(mods->Multi()[1].texture, &cloak);
}

}  // namespace
