// The diplomacy finds its kingdoms by tag after every kind of change: a
// full list of 16, removals from the middle, additions again, a clear and
// the older stored form, so that no relation is read at a stale position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;

// Checks that the relation of two kingdoms, looked up by tag, stays right while the list of
// kingdoms changes under it. The first test asks the diplomacy directly through FindRelation, the
// second asks through units, whose nationality leads to the kingdom. Both work on the object
// behind Diplomacy::Get() while an ExtenderScene stands, and each step starts from the state the
// step before it left, so the steps can't be reordered alone. -1 stands for no relation found.
KingdomDescriptor K(const std::string& name) { return KingdomDescriptor(eTag(name)); }

// The relation each pair was given: enemies when the indices' sum is odd,
// allies when it is a multiple of 4, neutral otherwise.
Diplomacy::WarRelation Given(int a, int b)
{
    // The sum is the same for (a, b) and (b, a), so one value serves both directions. The numbers
    // come from the names, not the positions, so an expectation stays with its kingdom when the
    // list shifts: 20 and 21 give 41, enemy; 20 and 0 give 20, ally; 0 and 2 give neutral.
    return (a + b) % 2 ? Diplomacy::enemy : (a + b) % 4 == 0 ? Diplomacy::ally : Diplomacy::neutral;
}

// Every held pair answers its given relation, each kingdom "same" with
// itself, and a kingdom not held is not found.
void ExpectRelations(const Diplomacy& diplomacy, const std::vector<int>& held)
{
    // The loops index KingdomAt by the size of held, so a wrong count has to stop the check here.
    ASSERT_EQ(diplomacy.Count(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        const KingdomDescriptor a = K("k" + std::to_string(held[i]));
        EXPECT_EQ(diplomacy.KingdomAt(i), a);
        for (size_t j = 0; j < held.size(); ++j) {
            const KingdomDescriptor b = K("k" + std::to_string(held[j]));
            // The diagonal can't come from Given: 1 with itself sums to 2 and would say neutral, 2
            // with itself to 4 and would say ally.
            const int32_t expected = i == j ? Diplomacy::same : Given(held[i], held[j]);
            EXPECT_EQ(diplomacy.FindRelation(a, b), expected) << a.Name() << " " << b.Name();
        }
    }
    // Uses front(), so held must not be empty.
    EXPECT_EQ(diplomacy.FindRelation(K("k" + std::to_string(held.front())), K("nobody")), -1);
}

TEST(DiplomacyLookup, EveryChangeOfTheKingdomsIsSeenByTheLookUp)
{
    ExtenderScene scene;
    Diplomacy& diplomacy = *Diplomacy::Get();
    diplomacy.Clear();
    std::vector<int> held;
    // The relations to the earlier kingdoms are set before k joins held, so no kingdom is given a
    // relation to itself. Each pair is set once, older kingdom first, and ExpectRelations then
    // reads it in both directions.
    const auto add = [&](int k) {
        ASSERT_TRUE(diplomacy.AddKingdom(K("k" + std::to_string(k))));
        for (int other : held)
            diplomacy.SetRelation(K("k" + std::to_string(other)), K("k" + std::to_string(k)), Given(other, k));
        held.push_back(k);
    };
    for (int k = 0; k < 16; ++k)
        add(k);
    ExpectRelations(diplomacy, held);

    // Takes one from the middle, then the first, the last and another from the middle, which
    // leaves 12. The rest must close up in their old order, since KingdomAt is compared by
    // position.
    for (int gone : {5, 0, 15, 9}) {
        ASSERT_TRUE(diplomacy.RemoveKingdom(K("k" + std::to_string(gone))));
        std::erase(held, gone);
        // A second removal of the same tag answers false and must not take a neighbour with it.
        EXPECT_FALSE(diplomacy.RemoveKingdom(K("k" + std::to_string(gone))));
    }
    ExpectRelations(diplomacy, held);
    // Tags meet whatever their case.
    EXPECT_THROW(diplomacy.AddKingdom(K("K3")), Diplomacy::EDublicateKingdom);
    // Brings the count from 12 to 15. Kingdom 0 comes back at the end of the list, not at its old
    // first place.
    for (int k : {20, 21, 0})
        add(k);
    ExpectRelations(diplomacy, held);

    diplomacy.Clear();
    // After a clear even a kingdom with itself is not found, where a held one would answer "same".
    EXPECT_EQ(diplomacy.FindRelation(K("k1"), K("k1")), -1);
    xTest::eTextReader source("{{kingdomscount 2} {kingdoms {KingdomDescriptor \"k7\"} {KingdomDescriptor \"k2\"}}"
                              " {old 1 2}}");
    // The text has an outer block around its fields; its opening brace is read here, so Load
    // starts inside it.
    source.reader.GetToken(xIo::xSdl::lexBlockStart);
    diplomacy.Load(source.reader);
    EXPECT_EQ(diplomacy.FindRelation(K("k2"), K("k7")), Diplomacy::neutral);
    EXPECT_EQ(diplomacy.FindRelation(K("k2"), K("k2")), Diplomacy::same);
    // k3 was held before the clear and is not in the loaded text, so it must stay unknown.
    EXPECT_EQ(diplomacy.FindRelation(K("k2"), K("k3")), -1);
}

// The relation two units stand in, or -1 for none.
int UnitRelation(const xEntity::eEntity* a, const xEntity::eEntity* b)
{
    // EntitiesHaveRelation answers only yes or no for one relation, so each is tried in turn and
    // the first that holds is returned.
    for (const auto relation : {Diplomacy::neutral, Diplomacy::enemy, Diplomacy::ally, Diplomacy::same})
        if (Diplomacy::EntitiesHaveRelation(a, b, relation))
            return relation;
    return -1;
}

TEST(DiplomacyLookup, UnitRelationsFollowTheKingdomsAndTheFatherlands)
{
    ExtenderScene scene;
    Diplomacy& diplomacy = *Diplomacy::Get();
    // Adding to Kingdoms is enough to make a kingdom known to the diplomacy. Middle and east get
    // no relation below and are expected to start neutral.
    for (const char* name : {"west", "middle", "east"})
        Game::Kingdoms::Get()->AddKingdom(K(name));
    diplomacy.SetRelation(K("west"), K("east"), Diplomacy::enemy);
    diplomacy.SetRelation(K("middle"), K("west"), Diplomacy::ally);
    const auto unit = [&](const char* kingdom) {
        xEntity::eEntity* entity = scene.Entity({"test_nationality"});
        Game::Extender<Game::EntityNationality>(entity)->SetNationality(K(kingdom));
        return entity;
    };
    xEntity::eEntity* west = unit("west");
    xEntity::eEntity* middle = unit("middle");
    xEntity::eEntity* east = unit("east");
    auto* eastern = Game::Extender<Game::EntityNationality>(east);
    // Two of the pairs are asked in both directions, since a relation must not depend on which
    // unit comes first.
    const auto expect = [&](int westEast, int westMiddle, int middleEast) {
        EXPECT_EQ(UnitRelation(west, east), westEast);
        EXPECT_EQ(UnitRelation(east, west), westEast);
        EXPECT_EQ(UnitRelation(west, middle), westMiddle);
        EXPECT_EQ(UnitRelation(middle, west), westMiddle);
        EXPECT_EQ(UnitRelation(middle, east), middleEast);
    };
    expect(Diplomacy::enemy, Diplomacy::ally, Diplomacy::neutral);
    EXPECT_EQ(UnitRelation(west, west), Diplomacy::same);
    // An entity without the nationality extender has no kingdom to look up.
    EXPECT_EQ(UnitRelation(west, scene.Entity({})), -1);

    {
        SCOPED_TRACE("a relation changed");
        // The units have been asked before, so an answer kept from then would show here.
        diplomacy.SetRelation(K("east"), K("middle"), Diplomacy::enemy);
        expect(Diplomacy::enemy, Diplomacy::ally, Diplomacy::enemy);
    }
    {
        SCOPED_TRACE("the middle kingdom gone from the diplomacy: east moves down");
        // Only the diplomacy drops the kingdom; the middle unit keeps its nationality and simply
        // finds no relation.
        ASSERT_TRUE(diplomacy.RemoveKingdom(K("middle")));
        expect(Diplomacy::enemy, -1, -1);
    }
    {
        SCOPED_TRACE("back at the end, neutral to all");
        // Its earlier relations, ally to west and enemy to east, must not return with it.
        ASSERT_TRUE(diplomacy.AddKingdom(K("middle")));
        expect(Diplomacy::enemy, Diplomacy::neutral, Diplomacy::neutral);
    }
    {
        SCOPED_TRACE("east's fatherland written in place, then changed");
        eastern->SetFatherLand(K("west"));
        expect(Diplomacy::same, Diplomacy::neutral, Diplomacy::neutral);
        // The change goes through the unit alone; the relation of west and east stays enemy in the
        // diplomacy and shows again once the unit is back in east.
        eastern->SetNationality(K("middle"));
        expect(Diplomacy::neutral, Diplomacy::neutral, Diplomacy::same);
        eastern->SetKingdomInPlace(K("east"));
        expect(Diplomacy::enemy, Diplomacy::neutral, Diplomacy::neutral);
    }
    {
        SCOPED_TRACE("east without a fatherland, then with one no kingdom has");
        // The kingdom is still stored in the unit, but without the flag it must not count.
        eastern->hasFatherLand = false;
        expect(-1, Diplomacy::neutral, -1);
        eastern->SetNationality(K("nowhere"));
        expect(-1, Diplomacy::neutral, -1);
    }
    {
        SCOPED_TRACE("all cleared, then loaded in the older form");
        // Put back first, so that the -1 answers below come from the clear and not from the unit's
        // unknown kingdom.
        eastern->SetNationality(K("east"));
        diplomacy.Clear();
        expect(-1, -1, -1);
        EXPECT_EQ(UnitRelation(west, west), -1);
        // The kingdoms are listed in another order than before, so a position remembered from the
        // old list would point to the wrong one.
        xTest::eTextReader source("{{kingdomscount 3} {kingdoms {KingdomDescriptor \"east\"} {KingdomDescriptor "
                                  "\"middle\"} {KingdomDescriptor \"west\"}} {old 1 2}}");
        source.reader.GetToken(xIo::xSdl::lexBlockStart);
        diplomacy.Load(source.reader);
        expect(Diplomacy::neutral, Diplomacy::neutral, Diplomacy::neutral);
        // With all three neutral a mixed-up position would go unseen; one differing relation makes
        // it show.
        diplomacy.SetRelation(K("west"), K("east"), Diplomacy::ally);
        expect(Diplomacy::ally, Diplomacy::neutral, Diplomacy::neutral);
    }
}

}  // namespace
