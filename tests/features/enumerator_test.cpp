// The enumerator extender: numbers taken from the scene's default group at
// spawn, through reflection and at destruction, and the digit textures
// given to the parts of the digit bones' meshes.
#include "features/enumerator.h"

#include <gtest/gtest.h>

#include <string>

#include "chassis_fixture.h"
#include "features/enumerator_groups.h"
#include "loombase/randomizer.h"
#include "render/bitmap/bitmap.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/view/view_poly.h"
#include "support/console_capture.h"
#include "support/poly_mesh_body.h"

namespace {

using xEntity::eEnumeratorExtender;

// Gives every test a newly created scene, so its default group starts with no numbers taken by an
// earlier test. Entities are locals of the test bodies and are therefore gone before the
// destructor destroys the scene.
class EnumeratorFixture : public ::testing::Test {
protected:
    EnumeratorFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
    }
    ~EnumeratorFixture() override { scene.Destroy(); }

    // A skeleton: enumerator_units, hull {ENUMERATOR_tens, enumeratorbare}, each
    // digit bone but the bare one with a mesh of three parts.
    eEnumeratorExtender* Make(xFeaturesTest::eOpenEntity& entity)
    {
        auto* skeleton = new eSkeleton;
        const auto bone = [](const char* name, xBone::eBone* parent, bool viewed) {
            auto* b = new xBone::eBone;
            b->Name(eTag(name));
            b->LinkTo(parent);
            if (viewed) {
                xTest::eBody body;
                // Three parts are why the expected digit strings below are three characters long.
                for (const char* material : {"first", "second", "third"})
                    body.Sub(xRender::VF_POSITION, 0, 0, 0, 0, 0, material);
                auto* view = new ePolyView;
                view->Mesh(body.Made());
                b->AddView(view);
            }
            return b;
        };
        bone("enumerator_units", skeleton, true);
        xBone::eBone* hull = bone("hull", skeleton, false);
        // The names differ in case and in the underscore on purpose: both spellings must count as
        // digit bones, and those under the hull must be found as well as the one at the root.
        bone("ENUMERATOR_tens", hull, true);
        bone("enumeratorbare", hull, false);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        return static_cast<eEnumeratorExtender*>(entity.ExtenderCreate("enumerator"));
    }
    // The digits shown by a digit bone's parts, "-" for a part without a texture.
    static std::string Digits(const xFeaturesTest::eOpenEntity& entity, const char* name)
    {
        // Neither lookup is checked, so the name must be that of an existing bone with at least
        // one view; the bare bone does not qualify.
        const xBone::eBone* bone = entity.RootBone()->Find(eTag(name));
        const auto* view = static_cast<const ePolyView*>(bone->Views().front());
        std::string digits;
        for (const auto& part : view->Mesh()->SubMeshes()) {
            const xRender::xBitmap::eBitmap* bitmap =
                part.material->Bitmap(0);
            // A digit texture's name ends in its digit, so the last character of
            // ".../enumerator/7" is the 7 shown.
            digits += bitmap ? bitmap->Name().back() : '-';
        }
        return digits;
    }
    static bool Enabled(const xFeaturesTest::eOpenEntity& entity, const char* name)
    {
        return entity.RootBone()->Find(eTag(name))->Enabled();
    }
    // Writes a field through reflection, unlike the plain assignments in the tests, so the
    // extender can react to the change. T is passed on as the field's type, which is why callers
    // write int32_t(17) explicitly.
    template <class T>
    static void Set(eEnumeratorExtender* enumerator, const char* name, const T& field)
    {
        xRix::eValue value;
        xRix::Pack(field, &value);
        EXPECT_TRUE(xRix::xService::Set(enumerator, name, value, &typeid(T))) << name;
    }
    // Refers to the default group's live list; a test that needs an earlier state must copy it.
    static const std::vector<int32_t>& Free() { return xEntity::eEnumeratorGroups::Get()->Find("")->free; }
    static bool IsFree(int32_t n) { return std::find(Free().begin(), Free().end(), n) != Free().end(); }

    // Declared before the scene so that it is in place while the scene is built and outlives it.
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
};

TEST_F(EnumeratorFixture, AStoredFreeNumberIsKeptATakenOneIsRedrawnAndNoTwoShareANumber)
{
    // Seeding makes the redrawn numbers the same on every run.
    const xRnd::eSeeded seeded(99);
    xFeaturesTest::eOpenEntity first, second, third;
    eEnumeratorExtender* a = Make(first);
    eEnumeratorExtender* b = Make(second);
    eEnumeratorExtender* c = Make(third);
    // Assigning the field directly reserves nothing, so both entities can hold 42 until the spawns
    // settle who keeps it.
    a->number = 42;
    b->number = 42;
    xTest::eConsoleCapture capture;
    xEntity::NC_Spawn().Send(&first);
    EXPECT_EQ(a->number, 42);
    // Must be checked before the second spawn, as the capture goes on collecting text and that
    // spawn does complain.
    EXPECT_EQ(capture.Text().find("invalid number"), std::string::npos) << capture.Text();
    xEntity::NC_Spawn().Send(&second);
    EXPECT_NE(capture.Text().find("Enumerator : invalid number 42, reallocating for"), std::string::npos)
        << capture.Text();
    // The third entity was given no number and draws one from what the first two left.
    xEntity::NC_Spawn().Send(&third);
    EXPECT_NE(b->number, 42);
    EXPECT_NE(c->number, 42);
    EXPECT_NE(b->number, c->number);
    for (const int32_t n : {a->number, b->number, c->number})
        EXPECT_FALSE(IsFree(n)) << n;
    // Three distinct numbers are held, so 996 free ones mean that the group started with 999.
    EXPECT_EQ(Free().size(), 996u);
    // For 42 the parts get 2, then 4, then a filling 0. The tens bone reads the same: each digit
    // bone shows the whole number, whatever its name suggests.
    EXPECT_EQ(Digits(first, "enumerator_units"), "240");
    EXPECT_EQ(Digits(first, "ENUMERATOR_tens"), "240");
    // The bare digit bone is warned about; the others are still shown.
    EXPECT_NE(capture.Text().find("Enumerator : no views in \"enumeratorbare\" bone for"), std::string::npos);
}

// Needs no spawn, since ShowNumber works from the number alone. One entity serves all the cases,
// so each must also overwrite the digits left by the one before.
TEST_F(EnumeratorFixture, UnitsComeFirstZerosFillThePartsAndDigitsBeyondThePartsAreDropped)
{
    const struct {
        int32_t number;
        // Digits are taken from the units up: 1234 gives 4, 3, 2 and loses its 1, while 50 gives
        // 0, 5 and a filling 0. Zero is a number like the others and lights the bone.
        const char* digits;
    } cases[] = {{7, "700"}, {1234, "432"}, {0, "000"}, {50, "050"}};
    xFeaturesTest::eOpenEntity entity;
    eEnumeratorExtender* enumerator = Make(entity);
    for (const auto& c : cases) {
        enumerator->number = c.number;
        enumerator->ShowNumber();
        EXPECT_EQ(Digits(entity, "enumerator_units"), c.digits) << c.number;
        EXPECT_TRUE(Enabled(entity, "enumerator_units")) << c.number;
    }
}

TEST_F(EnumeratorFixture, HidingDisablesTheDigitBonesAndKeepsTheirTextures)
{
    xFeaturesTest::eOpenEntity entity;
    eEnumeratorExtender* enumerator = Make(entity);
    enumerator->number = 12;
    xEntity::NC_Spawn().Send(&entity);
    // The empty name addresses the extender's own on/off value rather than one of its fields.
    Set(enumerator, "", false);
    EXPECT_FALSE(Enabled(entity, "enumerator_units"));
    EXPECT_FALSE(Enabled(entity, "ENUMERATOR_tens"));
    EXPECT_EQ(Digits(entity, "enumerator_units"), "210");
    // Changed while hidden, so showing again must put up the new number, 34 as "430", and not just
    // re-enable the bones with the old "210".
    enumerator->number = 34;
    Set(enumerator, "", true);
    EXPECT_TRUE(Enabled(entity, "ENUMERATOR_tens"));
    EXPECT_EQ(Digits(entity, "ENUMERATOR_tens"), "430");
    // No number: the bones go dark.
    enumerator->number = -1;
    enumerator->ShowNumber();
    EXPECT_FALSE(Enabled(entity, "enumerator_units"));
}

TEST_F(EnumeratorFixture, RewritingTheHeldNumberChangesNothingAndANumberWrittenBeforeSpawnHasAGroup)
{
    xFeaturesTest::eOpenEntity entity;
    eEnumeratorExtender* enumerator = Make(entity);
    // No spawn has run yet, so this write itself has to find the group and take 17 from it.
    Set(enumerator, "number", int32_t(17));
    ASSERT_NE(enumerator->group, nullptr);
    EXPECT_EQ(enumerator->number, 17);
    EXPECT_FALSE(IsFree(17));
    const std::vector<int32_t> before = Free();
    // 17 is no longer free, but its holder is this same extender. Treating it as taken, as a spawn
    // does with another entity's number, would redraw it.
    Set(enumerator, "number", int32_t(17));
    EXPECT_EQ(enumerator->number, 17);
    // Compares the whole list, so giving 17 back and taking it again in another position would
    // fail too.
    EXPECT_EQ(Free(), before);
    // Another number gives the old one back.
    Set(enumerator, "number", int32_t(18));
    EXPECT_TRUE(IsFree(17));
    EXPECT_FALSE(IsFree(18));
}

// Both rounds share one scene, and the first leaves 301 taken for good, so the second uses 300.
TEST_F(EnumeratorFixture, OnlyATemporaryEntityGivesItsNumberBackWhenDestroyed)
{
    for (const bool temporary : {false, true}) {
        xFeaturesTest::eOpenEntity entity;
        eEnumeratorExtender* enumerator = Make(entity);
        enumerator->number = temporary ? 300 : 301;
        xEntity::NC_Spawn().Send(&entity);
        entity.Flag(xEntity::xFlags::temporary_uid, temporary);
        // Only the notification is sent; the entity and its extender live on, so the number can
        // still be read below.
        xEntity::NC_Destroy().Send(&entity);
        EXPECT_EQ(IsFree(enumerator->number), temporary) << temporary;
    }
}

TEST_F(EnumeratorFixture, AnUnknownGroupFallsBackToTheDefaultWithItsNameCleared)
{
    xFeaturesTest::eOpenEntity entity;
    eEnumeratorExtender* enumerator = Make(entity);
    enumerator->groupName = "nowhere";
    xTest::eConsoleCapture capture;
    xEntity::NC_Spawn().Send(&entity);
    EXPECT_NE(capture.Text().find("Enumerator : group \"nowhere\" not found for"), std::string::npos)
        << capture.Text();
    // The cleared name is the default group's own, so the name and the group pointer agree
    // afterwards.
    EXPECT_EQ(enumerator->groupName, "");
    EXPECT_EQ(enumerator->group, xEntity::eEnumeratorGroups::Get()->Find(""));
    EXPECT_GE(enumerator->number, 1);
}

// The folder is joined as plain text: "red/" makes a directory, while "red" becomes a prefix of
// the file name, giving "red7". A leading slash does not double the one that ends the base.
TEST(EnumeratorDigits, TheFolderJoinsTheBaseAndTheDigitFollowsIt)
{
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"", "/texture/common/model/enumerator/7"},
        {"red/", "/texture/common/model/enumerator/red/7"},
        {"red", "/texture/common/model/enumerator/red7"},
        {"/red", "/texture/common/model/enumerator/red7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xEntity::EnumeratorDigitTexture(xIo::eResourceName(c.folder), '7'), c.name) << c.folder;
}

}  // namespace
