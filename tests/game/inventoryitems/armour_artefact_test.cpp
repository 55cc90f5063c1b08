// Armour on its unit at every activation, and the artefact's perk while it
// is active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/perk_table.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/units/units_items_attachment.h"
#include "item_fixtures.h"
#include "scene/view/view_texmod.h"

namespace {

using xView::xTexMod::eIds;

// The texture sets are members because the tests hand their addresses to the unit's texmod and
// later compare the recoloured texture by pointer.
class ArmourTest : public testing::Test {
protected:
    ArmourTest()
    {
        // The lining and the body both offer "steel" and the cape does not. A steel armour could
        // therefore match two of the three sets by variant alone, which is what makes the expected
        // single recolour telling.
        lining.base = "tracery_lining";
        lining.variants = {eTag(), eTag("steel")};
        body.base = "body";
        body.variants = {eTag(), eTag("steel")};
        cape.base = "cape";
        cape.variants = {eTag(), eTag("red")};
    }
    // The unit has to be made with the "texmod" extender, because the static cast checks nothing
    // about what was found.
    static xEntity::eTexModder* Mods(xEntity::eEntity* unit)
    {
        return static_cast<xEntity::eTexModder*>(unit->ExtenderFind(xEntity::eTexModder::FastId()));
    }

    ItemScene world;
    eIds lining, body, cape;
};

TEST_F(ArmourTest, EveryActivationHangsRecoloursAndSetsTheHitSound)
{
    // The unit is made unspawned, so that the bone, the two extenders and the texture list are all
    // in place before Spawn() below.
    xEntity::eEntity* unit = world.Unit({"texmod"}, false);
    ExtenderScene::Bones(unit, {"p_chest"});
    unit->ExtenderCreate("test_items_attachment");
    unit->ExtenderCreate("test_sound_prop");
    Mods(unit)->Textures() = {&lining, &body, &cape};
    unit->Spawn();
    Game::Armour armour;
    armour.item = xEntity::xRaw::eId("mail");
    armour.attachPoint = eTag("p_chest");
    armour.texture = eTag("steel");
    armour.soundType = eTag("metal");
    armour.SetOwner(unit);
    auto* items = Game::Extender<Game::ItemsAttachment>(unit);
    // The armour is not deactivated between the rounds. Giving the point an empty item first means
    // the second round passes only if Activate() hangs the mail again while already active, and
    // the entry count of one shows that nothing piles up.
    for (int i = 0; i < 2; ++i) {
        items->Attach(xEntity::xRaw::eId(), eTag("p_chest"), true);
        armour.Activate();
        ASSERT_EQ(items->Entries().size(), 1u);
        EXPECT_EQ(items->Entries()[0].raw.Text(), "mail") << "activation " << i;
    }
    const xView::xTexMod::eValues& values = Mods(unit)->Multi();
    // Two activations leave one value, so a repeated recolour does not add a second entry. The
    // lining is left out although it has a "steel" variant; the cape has none to offer.
    ASSERT_EQ(values.size(), 1u) << "the tracery channel and the cape are passed by";
    EXPECT_EQ(values[0].texture, &body);
    EXPECT_EQ(values[0].variant, eTag("steel"));
    EXPECT_EQ(Game::Extender<Game::Sound::EntitySoundProp>(unit)->Get(eTag("hitprop")), eTag("metal"));
    EXPECT_TRUE(armour.IsActive());
}

TEST_F(ArmourTest, AGradeWithoutListNameIsNotListed)
{
    xEntity::eEntity* unit = world.Unit();
    Game::Armour armour;
    armour.SetOwner(unit);
    Game::InventoryItemInfo info;
    EXPECT_FALSE(armour.FillInfo(info));
    armour.guiName = eTag("mail_icon");
    armour.guiNameLoc = eTag("mail");
    EXPECT_TRUE(armour.FillInfo(info));
    // The texts are built from guiNameLoc, "mail" giving mail_name and mail_desc, while guiName
    // does not appear in the hint. The entity number is the owner's id, so the owner is set before
    // the call.
    EXPECT_EQ(info.hint, "name{#mail_name}about{#mail_desc}invent{Armour}entity{" +
                             std::to_string(unit->Id().Get()) + "}");
    EXPECT_EQ(info.kind, 1);
}

TEST(ArtefactTest, ThePerkIsOnOnceWhileActive)
{
    ItemScene world;
    const PerkTable perks(Perk("haste", "", {Effect("speed", "<f_value>2</f_value>")}));
    xEntity::eEntity* unit = world.Unit({"test_rpg"});
    Game::Artefact ring;
    ring.perk = eTag("haste");
    ring.SetOwner(unit);
    ring.Activate();
    // HeldPerks lists what is on, so a perk given twice would show as two entries. The single
    // Deactivate() below then empties the list, which shows that activations are not counted.
    ring.Activate();
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("haste")}));
    ring.Deactivate();
    EXPECT_TRUE(HeldPerks(unit).empty());
    ring.Activate();
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("haste")}));

    // Without an RPG module the flag still follows, reported each time.
    ReportRecorder reports;
    // The recorder starts after the ring's part and hears only this artefact: one report from
    // Activate() and one from Deactivate() make the two lines.
    Game::Artefact loose;
    loose.SetOwner(world.Unit());
    loose.Activate();
    loose.Deactivate();
    EXPECT_FALSE(loose.IsActive());
    EXPECT_EQ(reports.lines.size(), 2u);
}

TEST(ArtefactTest, AnUndefinedNameMakesAnEmptyArtefactOfTenMoney)
{
    // An unknown name still yields an object, not null, and the name asked for is not kept in it.
    std::unique_ptr<Game::Artefact> made = Game::CreateArtefact("Nowhere");
    EXPECT_TRUE(made->name.empty());
    EXPECT_TRUE(made->perk.empty());
    EXPECT_EQ(made->cost.Get(0), 10.0f);
    EXPECT_EQ(made->GetCategory(), 2u);
}

}  // namespace
