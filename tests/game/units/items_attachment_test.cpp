// Items hung as models on a unit's skeleton points: replacing, removing,
// the prototype and bone faults, defaults drawn when a living owner is
// set, the weapon notification and the stored lines.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_unit_decour.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::ItemsAttachment;
using xEntity::xRaw::eId;

// Gives the tests a mounted repository with five item prototypes and a scene to put units in. The
// scene is held by pointer because it has to be built after the mount, in the constructor body; a
// plain member would be built before it.
class ItemsAttachmentTest : public RepositoryTest {
protected:
    ItemsAttachmentTest()
    {
        GlobalDestroy("mod");
        // All five items share one definition, so only the name tells them apart. The bone "grip"
        // is what a test looks for to know that a hung model really carries the prototype's
        // skeleton.
        for (const char* item : {"sword", "axe", "shield_a", "shield_b", "shield_c"})
            Write(std::string("d/Entity/Items/") + item + ".def", "{entity {constrain zero} {skeleton {bone \"grip\"}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
    }
    ~ItemsAttachmentTest() override { scene.reset(); }

    // A unit with the points p_weapon and p_shield and an items attachment.
    ItemsAttachment* Unit(std::initializer_list<const char*> extra = {})
    {
        // The false holds back the spawn, so that the bones and the extender are in place when
        // Spawn runs.
        xEntity::eEntity* unit = scene->Entity(extra, false);
        ExtenderScene::Bones(unit, {"P_Weapon", "p_shield"});
        unit->ExtenderCreate("itemsattachment");
        unit->Spawn();
        return Game::Extender<ItemsAttachment>(unit);
    }
    static xBone::eBone* Bone(ItemsAttachment* items, const char* point)
    {
        return items->Owner()->Skeleton()->Find(eTag(point));
    }

    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(ItemsAttachmentTest, AModelIsReplacedOnlyWhenNewOrForcedAndAnEmptyRawRemovesIt)
{
    ItemsAttachment* items = Unit();
    xBone::eBone* hand = Bone(items, "p_weapon");
    items->Attach(eId("sword"), eTag("p_weapon"), false);
    // Asserted, not just expected, because the next line indexes the entry.
    ASSERT_EQ(items->Entries().size(), 1u);
    xBone::eBone* first = items->Entries()[0].model;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), hand);
    EXPECT_NE(first->Find(eTag("grip")), nullptr);
    // Compared exactly: the model must hang with its Y axis reversed and no rounding left in it.
    EXPECT_EQ(first->MatrixBase().AxisY().y, -1.0f);

    // The same item at the same point in other letter case, not forced: the lookup has to reach
    // the existing entry and keep the model's pointer.
    items->Attach(eId("sword"), eTag("P_WEAPON"), false);
    EXPECT_EQ(items->Entries()[0].model, first);
    // A mark on the model tells whether it is still the same one.
    first->Visible(false);
    items->Attach(eId("sword"), eTag("p_weapon"), true);
    ASSERT_NE(items->Entries()[0].model, nullptr);
    // The address would prove nothing, as a new model may be allocated where the old one stood.
    // The old model was hidden, so a visible one must be new.
    EXPECT_TRUE(items->Entries()[0].model->Visible());
    // One child means that the old model left the bone and does not hang beside its replacement.
    EXPECT_EQ(hand->Childs().size(), 1u);
    EXPECT_EQ(hand->Childs()[0], items->Entries()[0].model);

    items->Attach(eId(), eTag("p_weapon"), false);
    EXPECT_EQ(items->Entries()[0].model, nullptr);
    EXPECT_FALSE(items->Entries()[0].raw.Valid());
    EXPECT_TRUE(hand->Childs().empty());
    // Removing clears the raw and the model but keeps the entry, so the point still counts. The
    // bone p_shield exists too, but nothing was ever attached there, so it does not.
    EXPECT_TRUE(items->HasPoint(eTag("p_weapon")));
    EXPECT_FALSE(items->HasPoint(eTag("p_shield")));
}

TEST_F(ItemsAttachmentTest, AMissingPrototypeOrBoneLeavesThePointWithoutModel)
{
    ItemsAttachment* items = Unit();
    {
        xTest::eConsoleCapture console;
        items->Attach(eId("nothing"), eTag("p_weapon"), false);
        const std::string name = xEntity::Name(items->Owner());
        EXPECT_NE(console.Text().find("Can't attach nonexistent model nothing to " + name), std::string::npos)
            << console.Text();
        EXPECT_NE(console.Text().find("Possible variants: incorrect inventory of unit; nonhero unit with \"p_weapon\" or "
                                      "\"p_weapon_ext\" point"),
                  std::string::npos);
    }
    EXPECT_EQ(items->Entries()[0].model, nullptr);
    // The entry remembers the requested item even though no model could be made for it.
    EXPECT_EQ(items->Entries()[0].raw.Text(), "nothing");

    // Created only now, so it records the bone fault alone. The comparison below is of the whole
    // list and the whole text, so a second report or a changed number in the brackets fails it.
    ReportRecorder reports;
    items->Attach(eId("sword"), eTag("p_back"), false);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Units/ItemsAttachment(156) : Entity " +
                                                       xEntity::Name(items->Owner()) + " has no p_back"}));
    // The failed attach at p_weapon kept entry 0, so p_back becomes entry 1.
    EXPECT_EQ(items->Entries()[1].model, nullptr);
    EXPECT_EQ(items->Entries()[1].raw.Text(), "sword");
}

TEST_F(ItemsAttachmentTest, ALivingOwnerDrawsOneDefaultPerFreePoint)
{
    // The first string of each block is the point, the others are the candidates to draw from.
    // Shield_A has capitals on purpose: if drawn, it is expected back in lower case.
    const std::string block =
        "{defaults \"p_shield\" \"Shield_A\" \"shield_b\" \"shield_c\"} {defaults \"p_weapon\" \"axe\"}";
    struct Case {
        bool dead;
        bool weaponCarried;
        // The carried bone is a model this extender made (a copied skeleton).
        bool ours;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, false}, Case{false, true, true},
                          Case{true, false, false}}) {
        ItemsAttachment* items = Unit({"ideath.buildingdeath"});
        xTest::eTextReader in(block);
        items->Load(in.reader);
        ASSERT_EQ(items->Defaults().at(eTag("p_shield")).size(), 3u);
        auto* carried = new xBone::eBone;
        // The name marks the bone as the extender's own model. With it the entry takes the bone
        // over; the same bone without it leaves the entry's model null.
        if (c.ours)
            carried->Name(eTag("itemsattachment_model"));
        if (c.weaponCarried)
            carried->LinkTo(Bone(items, "p_weapon"));
        else
            delete carried;
        if (c.dead)
            Game::NC_Die().Send(items->Owner());
        ASSERT_EQ(Game::IsDead(items->Owner()), c.dead);

        xRnd::std.state = 77;
        // A copy, so that predicting the draw does not advance the generator under test. The
        // shield has three candidates and is drawn first, so its index is the first number modulo
        // 3.
        xRnd::eRandomizer expected = xRnd::std;
        const uint32_t pick = expected.Next() % 3;
        const uint32_t draws = xRnd::std.count;
        const uint32_t synced = xRnd::synced.count;
        // The owner was already set in Unit, but before any defaults were loaded. Setting it again
        // makes the extender draw with the block in place.
        items->SetOwner(items->Owner());
        // Defaults must come from the std generator alone; the synced one may not move.
        EXPECT_EQ(xRnd::synced.count, synced);

        // Entries for both points exist even when the owner is dead; they just hold no raw.
        const ItemsAttachment::Entry& shield = items->Entries()[0];
        const ItemsAttachment::Entry& weapon = items->Entries()[1];
        if (c.dead) {
            EXPECT_FALSE(shield.raw.Valid());
            EXPECT_FALSE(weapon.raw.Valid());
            continue;
        }
        EXPECT_EQ(shield.raw.Text(), std::string("shield_") + char('a' + pick));
        EXPECT_NE(shield.model, nullptr);
        // A bone that carries a child keeps it and gets no default; a model
        // of ours is taken over, a bone of the skeleton's own is not.
        EXPECT_EQ(weapon.raw.Valid(), !c.weaponCarried);
        if (c.weaponCarried) {
            EXPECT_EQ(weapon.model, c.ours ? carried : nullptr);
        }
        // The shield costs one draw. A free weapon point costs another although "axe" is its only
        // candidate, which makes 2; a carried weapon is skipped without drawing, which leaves 1.
        EXPECT_EQ(xRnd::std.count - draws, c.weaponCarried ? 1u : 2u);
    }
}

TEST_F(ItemsAttachmentTest, AWeaponChangeTellsTheEffectsAndTheLinesStoreBack)
{
    ItemsAttachment* items = Unit({"fxattachment"});
    // The second effect tag is empty and must add nothing, hence the single attachment expected
    // below.
    items->AttachAndNotify(eId("sword"), eTag("p_weapon"), eTag("fx/fire"), eTag(), false);
    const auto& fx = Game::FXAttachment::Get(items->Owner())->Attachments();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx.at(eTag("weapon_fx_1")).Text(), "fx/fire");
    items->Attach(eId("axe"), eTag("p_shield"), false);

    const std::string text = xTest::Written([&](auto& w) { items->Store(w, nullptr); });
    EXPECT_EQ(text, "{attachment \"p_weapon\" \"sword\"}\r\n{attachment \"p_shield\" \"axe\"}\r\n");
    ItemsAttachment* loaded = Unit();
    xTest::eTextReader in(text);
    loaded->Load(in.reader);
    ASSERT_EQ(loaded->Entries().size(), 2u);
    // This unit is already spawned and has its bones, so Load alone must fill the entries and hang
    // the models.
    EXPECT_EQ(loaded->Entries()[1].raw.Text(), "axe");
    EXPECT_NE(loaded->Entries()[1].model, nullptr);
}

TEST_F(ItemsAttachmentTest, AWeaponHangsItsModelsAtTheWeaponPointsItsOwnerHas)
{
    ItemsAttachment* items = Unit({"fxattachment"});
    // Added after the spawn, so the weapon has to find the point when it is activated.
    ExtenderScene::Bones(items->Owner(), {"P_Weapon_Ext"});
    Game::Weapon weapon;
    weapon.item = eId("sword");
    weapon.additional = eId("axe");
    weapon.fx1 = eTag("fx/fire");
    weapon.SetOwner(items->Owner());
    weapon.Activate();
    ASSERT_EQ(items->Entries().size(), 2u);
    EXPECT_EQ(items->Entries()[0].point, eTag("p_weapon"));
    EXPECT_NE(items->Entries()[0].model, nullptr);
    EXPECT_EQ(items->Entries()[1].raw.Text(), "axe");
    EXPECT_EQ(Game::FXAttachment::Get(items->Owner())->Attachments().at(eTag("weapon_fx_1")).Text(), "fx/fire");

    // Without the second point only the first model hangs.
    ItemsAttachment* plain = Unit();
    // The owner changes first, so both calls below already run against the new unit. That unit has
    // no fxattachment either, and the first model must hang all the same.
    weapon.SetOwner(plain->Owner());
    weapon.Deactivate();
    weapon.Activate();
    ASSERT_EQ(plain->Entries().size(), 1u);
    EXPECT_TRUE(plain->HasPoint(eTag("p_weapon")));
}

TEST_F(ItemsAttachmentTest, ArmourHangsItsModelAtItsPointWhenItHasOne)
{
    ItemsAttachment* items = Unit();
    Game::Armour worn;
    worn.attachPoint = eTag("p_shield");
    worn.SetOwner(items->Owner());
    worn.Activate();
    // Without an item, activating must not even create an empty entry for the point.
    EXPECT_TRUE(items->Entries().empty());
    worn.item = eId("shield_b");
    // Activated again with no Deactivate between; the item set meanwhile must still be hung.
    worn.Activate();
    ASSERT_EQ(items->Entries().size(), 1u);
    EXPECT_EQ(items->Entries()[0].raw.Text(), "shield_b");
    EXPECT_NE(items->Entries()[0].model, nullptr);
}

}  // namespace
