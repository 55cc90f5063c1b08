// Effects at skeleton points: the random show delay from spawn, the
// weapon's effects from the items attachment, hiding by visibility and
// opacity, and attaching again with and without force.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_fx_attachment.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/view/view.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::FXAttachment;
using xEntity::xRaw::eId;

// The effects are small prototypes written to a temporary folder. The tests judge an effect by the
// views found on the unit's bones: whether there are any, whether they are visible, and whether
// they are still the same ones.
class FXAttachmentTest : public RepositoryTest {
protected:
    FXAttachmentTest()
    {
        GlobalDestroy("mod");
        // Each prototype has a skeleton with a view, since an effect without one would leave
        // nothing on the bone for the tests to find.
        for (const char* fx : {"glow", "fire", "smoke"})
            Write(std::string("d/Entity/FX/") + fx + ".def", "{entity {constrain zero} {skeleton {view poly}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
    }
    ~FXAttachmentTest() override { scene.reset(); }

    // A visible unit with the effect points, its attachment read from the
    // block; spawned when asked.
    FXAttachment* Unit(const std::string& block, bool spawn)
    {
        // Made unspawned, because the delay counts from the spawn: the block must be read before
        // it.
        xEntity::eEntity* unit = scene->Entity({}, false);
        // The mixed case is deliberate: the tests find the same bone as "weapon_fx_1".
        ExtenderScene::Bones(unit, {"Weapon_FX_1", "weapon_fx_2", "chimney"});
        unit->ExtenderCreate("fxattachment");
        FXAttachment* fx = FXAttachment::Get(unit);
        xTest::eTextReader in(block);
        fx->Load(in.reader);
        unit->Visible(true);
        if (spawn)
            unit->Spawn();
        return fx;
    }
    // A reference to the bone's live list, so a caller comparing before and after must copy it.
    // The point must exist on the skeleton.
    static const xBone::eBone::eViews& Views(FXAttachment* fx, const char* point)
    {
        return fx->Owner()->Skeleton()->Find(eTag(point))->Views();
    }
    // An empty list gives false as well, so callers first check that the point has views when they
    // mean hidden and not absent.
    static bool AnyShown(FXAttachment* fx, const char* point)
    {
        for (const eView* view : Views(fx, point))
            if (view->Flag(eView::F_VISIBLE))
                return true;
        return false;
    }

    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(FXAttachmentTest, TheDelayFromSpawnIsDrawnBetweenItsEnds)
{
    xRnd::std.state = 1234;
    // The copy foretells the draw without moving the real generator on.
    xRnd::eRandomizer copy = xRnd::std;
    const float x = float(copy.Next());
    struct Case {
        const char* block;
        uint32_t wait;
    };
    // The wait lies between the two ends: a draw of 8388608, half of 2^24, would give (1 + 0.5 *
    // 2) * 1000 = 2000 ms. The order in the block counts: delay read after delay_min sets both
    // ends, so 1 and then 3 waits the full 3000.
    for (const Case& c : {
             Case{"{delay 2}", 2000},
             Case{"{delay 3} {delay_min 1}", uint32_t(std::trunc((1.0f + x * 2.0f * 0x1p-24f) * 1000.0f))},
             Case{"{delay_min 1} {delay 3}", 3000},
             Case{"{delay -1}", 0},
         }) {
        // Seeded again for each case, as the unit before may have drawn from it.
        xRnd::std.state = 1234;
        // The delay must leave the synced generator alone; its count is compared after the spawn.
        const uint32_t synced = xRnd::synced.count;
        FXAttachment* fx = Unit(std::string("{attachment \"chimney\" \"smoke\"} ") + c.block, true);
        EXPECT_EQ(xRnd::synced.count, synced);
        // A delay below zero sets no timer and the effect is there at the spawn itself.
        if (c.wait == 0) {
            EXPECT_FALSE(fx->Timer().IsSet()) << c.block;
            EXPECT_FALSE(Views(fx, "chimney").empty()) << c.block;
            continue;
        }
        ASSERT_TRUE(fx->Timer().IsSet()) << c.block;
        EXPECT_EQ(fx->Timer().deadline - eQuantImpl::current, c.wait) << c.block;
        EXPECT_GE(c.wait, uint32_t(fx->DelayMin() * 1000.0f)) << c.block;
        EXPECT_LE(c.wait, uint32_t(fx->Delay() * 1000.0f)) << c.block;
        // Nothing may show one millisecond early, and the effect must be there on the exact one.
        scene->Step(c.wait - 1);
        EXPECT_TRUE(Views(fx, "chimney").empty()) << c.block;
        scene->Step(1);
        EXPECT_FALSE(fx->Timer().IsSet()) << c.block;
        EXPECT_FALSE(Views(fx, "chimney").empty()) << c.block;
        // Once the effect is shown the extender stops listening to the quants.
        EXPECT_FALSE(fx->NotifyEnabled<xEntity::NC_Quant>()) << c.block;
    }
}

TEST_F(FXAttachmentTest, AWeaponChangeReplacesTheNamedEffectsAndHidesThemUnlessShown)
{
    struct Case {
        bool visible;
        float opacity;
        bool shown;
    };
    // An opacity of 0.1 still shows and 0.05 does not, so the limit lies between them; an
    // invisible owner hides its effects even at full opacity.
    for (const Case& c : {Case{true, 1.0f, true}, Case{true, 0.1f, true}, Case{true, 0.05f, false}, Case{false, 1.0f, false}}) {
        FXAttachment* fx = Unit("{attachment \"weapon_fx_2\" \"smoke\"}", true);
        xEntity::eEntity* owner = fx->Owner();
        *xEntity::xOpacity::Get(this, owner) = c.opacity;
        owner->Visible(c.visible);
        // The first name puts glow on the first point. The empty second name leaves the smoke
        // there as it was.
        Game::NC_WeaponFX(eTag("glow"), eTag(), false).Send(owner);
        EXPECT_EQ(fx->Attachments().at(eTag("weapon_fx_1")).Text(), "glow");
        EXPECT_EQ(fx->Attachments().at(eTag("weapon_fx_2")).Text(), "smoke");
        // Hidden effects are still attached: only the visible flag of their views changes.
        ASSERT_FALSE(Views(fx, "weapon_fx_1").empty());
        EXPECT_EQ(AnyShown(fx, "weapon_fx_1"), c.shown) << c.visible << " " << c.opacity;
        xEntity::xOpacity::Release(this, owner);
    }
}

TEST_F(FXAttachmentTest, AttachingTheShownEffectAgainNeedsForce)
{
    FXAttachment* fx = Unit("{defaults \"chimney\" \"fire\" \"smoke\"}", true);
    // The default drawn at the first show stays the point's attachment.
    const eId picked = fx->Attachments().at(eTag("chimney"));
    ASSERT_TRUE(picked.Valid());
    // Showing again must not draw again between fire and smoke.
    fx->ShowFX(true);
    EXPECT_EQ(fx->Attachments().at(eTag("chimney")), picked);

    // A copy, since the forced attachment below changes the bone's own list.
    const xBone::eBone::eViews before = Views(fx, "chimney");
    ASSERT_FALSE(before.empty());
    fx->AttachFX(picked, eTag("chimney"), false);
    EXPECT_EQ(Views(fx, "chimney"), before);
    fx->AttachFX(picked, eTag("chimney"), true);
    // As many views as before but other ones: force takes the old effect off and makes it anew,
    // without doubling it.
    EXPECT_EQ(Views(fx, "chimney").size(), before.size());
    EXPECT_NE(Views(fx, "chimney"), before);

    fx->ShowFX(false);
    EXPECT_FALSE(AnyShown(fx, "chimney"));
    // The drawn effect is stored as a plain attachment, even while hidden, and the two defaults
    // are not written.
    const std::string text = xTest::Written([&](auto& w) { fx->Store(w, nullptr); });
    EXPECT_EQ(text, "{attachment \"chimney\" \"" + picked.Text() + "\"}\r\n");
}

}  // namespace
