/*
 * Checks the table of players a scene keeps: its count, how each pair relates, who the user is,
 * and how it is stored and loaded as text. The fixture creates a scene before a test and destroys
 * it after, and the table is found through a static lookup, so a test sees the table of the scene
 * that exists at that moment. Entities enter through their player, mask and operatable state. The
 * last two tests create no scene at all.
 */
#include "scene/scene/scene_players.h"

#include <gtest/gtest.h>

#include "../entity/probe.h"
#include "base/event_value.h"
#include "quant_frames.h"
#include "rix/entry.h"
#include "scene/entity/entity_api_players.h"
#include "scene/entity/entity_flags.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xScene::ePlayerId;
using xScene::ePlayers;
using xScene::eRelation;
using xScene::RELATION_ALLY;
using xScene::RELATION_ENEMY;
using xScene::RELATION_NEUTRAL;

// Narrows to one byte, so an index must lie within 0 to 255; 256 would wrap round to player 0.
ePlayerId P(int index) { return ePlayerId(uint8_t(index)); }

class PlayersTest : public testing::Test {
protected:
    PlayersTest() { scene.Create(); }
    ~PlayersTest() override { scene.Destroy(); }

    // Looked up anew on each call and dereferenced unchecked, so it needs a created scene and must
    // not be kept across Destroy and Create.
    ePlayers& Players() { return *ePlayers::SE_Find(); }
    string Stored() { return xTest::Written([&](auto& w) { Players().StoreTo(w, xScene::ESP_Mission); }); }
    void Load(const string& text)
    {
        xTest::eTextReader in(text);
        Players().LoadFrom(in.reader, xScene::ESP_Mission);
    }
    // An entity of the player that is operatable or not.
    xTest::eTestEntity* Entity(int player, bool operatable, int mask = 255)
    {
        auto* entity = new xTest::eTestEntity;
        entity->Player(P(player));
        entity->MaskPlayer(P(mask));
        // The flag is set before UpdateOperatable, which brings the entity's operatable state up
        // to date with it.
        entity->Flag(xEntity::xFlags::auto_operatable, operatable);
        entity->UpdateOperatable();
        scene.RegisterEntity(entity, true);
        return entity;
    }

    xScene::eScene scene;
};

TEST_F(PlayersTest, ANewSceneHasEightPlayersAllEnemiesAndNoUser)
{
    ASSERT_NE(ePlayers::SE_Find(), nullptr);
    EXPECT_EQ(Players().StorePlace(), xScene::ESP_Mission);
    EXPECT_EQ(Players().Count(), 8);
    EXPECT_EQ(Players().User(), ePlayerId());
    // The relations reach further than the count: player 17 is an enemy too although only eight
    // players are counted, and a name is made up even for 40.
    EXPECT_EQ(Players().DiplomacyGet(P(0), P(1)), RELATION_ENEMY);
    EXPECT_EQ(Players().DiplomacyGet(P(17), P(0)), RELATION_ENEMY);
    EXPECT_EQ(Players().Name(3), "player 3");
    EXPECT_EQ(Players().Name(40), "player 40");
    // A new table is not stored.
    EXPECT_EQ(Stored(), "");
}

TEST_F(PlayersTest, DiplomacyIsSymmetricAndOnlyFor18Players)
{
    // Equal numbers are allies even out of range, as 255 with 255 shows. Otherwise a number above
    // 17 makes the pair neutral, and 1 with 3 keeps the enemy default. The pair 1 and 2 is set one
    // way and read both ways.
    const struct {
        int a, b;
        eRelation expected;
    } cases[] = {
        {4, 4, RELATION_ALLY},     {255, 255, RELATION_ALLY},  {17, 17, RELATION_ALLY},
        {18, 2, RELATION_NEUTRAL}, {2, 18, RELATION_NEUTRAL},  {255, 0, RELATION_NEUTRAL},
        {1, 2, RELATION_NEUTRAL},  {2, 1, RELATION_NEUTRAL},   {1, 3, RELATION_ENEMY},
    };
    Players().DiplomacySet(P(1), P(2), RELATION_NEUTRAL);
    Players().DiplomacySet(P(18), P(2), RELATION_ALLY);  // ignored
    for (const auto& test : cases)
        EXPECT_EQ(Players().DiplomacyGet(P(test.a), P(test.b)), test.expected) << test.a << " to " << test.b;
    EXPECT_EQ(xScene::Relation(P(2), P(1)), RELATION_NEUTRAL);
    // Clearing goes back to the enemy default of a new table, not to neutral.
    Players().DiplomacyClear();
    EXPECT_EQ(Players().DiplomacyGet(P(1), P(2)), RELATION_ENEMY);
}

TEST_F(PlayersTest, CountIsKeptWithinZeroToEighteen)
{
    for (auto [given, kept] : {std::pair{25, 18}, {-1, 0}, {0, 0}, {18, 18}, {5, 5}}) {
        Players().SetCount(given);
        EXPECT_EQ(Players().Count(), kept) << given;
    }
}

TEST_F(PlayersTest, EntitiesRelateThroughTheirPlayersAndMasks)
{
    Players().DiplomacySet(P(1), P(2), RELATION_NEUTRAL);
    auto* one = Entity(1, true);
    auto* three = Entity(3, true);
    auto* sleeping = Entity(1, false);
    auto* masked = Entity(3, true, 1);  // player 3 showing as player 1
    auto* two = Entity(2, true);
    // With real true the entities' own players decide: 1 against 3 was never set and stays enemy,
    // 1 against 2 was set neutral above.
    EXPECT_EQ(xScene::Relation(one, three, true), RELATION_ENEMY);
    EXPECT_EQ(xScene::Relation(one, two, true), RELATION_NEUTRAL);
    // Not operatable: neutral even for the same player; null alike.
    EXPECT_EQ(xScene::Relation(one, sleeping, true), RELATION_NEUTRAL);
    EXPECT_EQ(xScene::Relation(one, nullptr, true), RELATION_NEUTRAL);
    // The mask counts only when real is false.
    EXPECT_EQ(xScene::Relation(one, masked, true), RELATION_ENEMY);
    // Here the mask stands in for the player: 3 shows as 1, the same player as the first entity,
    // hence an ally.
    EXPECT_EQ(xScene::Relation(one, masked, false), RELATION_ALLY);
    // Asked with a player instead of an entity, the real owner 3 meets player 3, so the mask of 1
    // plays no part.
    EXPECT_EQ(xScene::Relation(P(3), masked, true), RELATION_ALLY);
    EXPECT_EQ(xScene::Relation(P(2), one, false), RELATION_NEUTRAL);
}

TEST_F(PlayersTest, EntitiesOfTheUserAndOfItsEnemies)
{
    Players().DiplomacySet(P(2), P(3), RELATION_ALLY);
    auto* own = Entity(2, true);
    auto* friendly = Entity(3, true);
    // Not operatable on purpose: IsEnemy still reports it, whereas Relation between two entities
    // would call it neutral.
    auto* hostile = Entity(4, false);
    // No user before game mode.
    EXPECT_FALSE(xEntity::IsUser(own));
    Players().User(P(2));
    EXPECT_TRUE(xEntity::IsUser(own));
    EXPECT_FALSE(xEntity::IsUser(friendly));
    EXPECT_FALSE(xEntity::IsEnemy(own));
    EXPECT_FALSE(xEntity::IsEnemy(friendly));
    EXPECT_TRUE(xEntity::IsEnemy(hostile));
    EXPECT_FALSE(xEntity::IsUser(nullptr));
    EXPECT_FALSE(xEntity::IsEnemy(nullptr));
}

TEST_F(PlayersTest, ColoursOfRelationsAndPlayers)
{
    EXPECT_EQ(xScene::RelationColor(RELATION_NEUTRAL), xColors::YELLOW);
    EXPECT_EQ(xScene::RelationColor(RELATION_ENEMY), xColors::RED);
    EXPECT_EQ(xScene::RelationColor(RELATION_ALLY), xColors::GREEN);
    // A value outside the enumeration falls back to white.
    EXPECT_EQ(xScene::RelationColor(eRelation(7)), xColors::WHITE);
    EXPECT_EQ(xScene::PlayerColor(0), eRGBAColor(0x7F, 0x7F, 0x7F, 0xFF));
    EXPECT_EQ(xScene::PlayerColor(10), eRGBAColor(0x0A, 0x41, 0x19, 0xFF));
    EXPECT_EQ(xScene::PlayerColor(15), eRGBAColor(0xFF, 0x99, 0x00, 0xFF));
    // Colours end at 15; higher numbers share the last one.
    EXPECT_EQ(xScene::PlayerColor(16), xScene::PlayerColor(15));
    EXPECT_EQ(xScene::PlayerColor(200), xScene::PlayerColor(15));
}

TEST_F(PlayersTest, TheMissionsUserTakesOverInGameModeWithOneEvent)
{
    // Outside game mode the loaded user is only remembered, so User() still gives the default
    // until GameMode(true) puts it in force.
    Load("{user 2}");
    EXPECT_EQ(Players().User(), ePlayerId());
    std::vector<int> users;
    struct eUsers : ::eEventable {
        explicit eUsers(std::vector<int>* users) : users(users) { SetHandler(xScene::EVENT_USER_CHANGED); }
        void HandleEvent(eEvent& event) override
        {
            // The cast is unchecked and holds because the listener handles only
            // EVENT_USER_CHANGED. The event carries a pointer to the player's id, which is read at
            // once.
            users->push_back(static_cast<const eEventValue<ePlayerId>*>(event.Data())->value->Get());
        }
        std::vector<int>* users;
    } listener(&users);
    scene.GameMode(true);
    EXPECT_EQ(Players().User(), P(2));
    EXPECT_EQ(xScene::User(), P(2));
    EXPECT_EQ(users, std::vector<int>{2});
    // The same user again changes nothing.
    Players().User(P(2));
    EXPECT_EQ(users, std::vector<int>{2});
    Players().User(P(5));
    EXPECT_EQ(users, (std::vector<int>{2, 5}));
}

TEST_F(PlayersTest, StoreWritesCountBeforeDiplomacyAndReloadsAlike)
{
    Players().SetCount(3);
    Players().DiplomacySet(P(0), P(2), RELATION_ALLY);
    Players().DiplomacySet(P(0), P(1), RELATION_NEUTRAL);
    // This text names neither count nor diplomacy, so the values set above survive the load.
    Load("{user 1} {alias 1 \"Northern March\"}");
    const string text = Stored();
    // The count comes first and gives the matrix its size, 3 by 3. Digits are 0 neutral, 1 enemy,
    // 2 ally: row 0 reads 2 0 2, itself an ally, player 1 neutral, player 2 an ally.
    EXPECT_EQ(text, string("{user 1}\r\n{count 3}\r\n{alias 1 \"Northern March\"}\r\n{diplomacy\r\n\t 2 0 2\r\n\t 0 2 1\r\n\t 2 1 2\r\n}\r\n"));
    EXPECT_EQ(Players().Name(1), "Northern March");

    xScene::eScene other;
    // The first scene goes before the other is created, so the static lookup can only find the
    // new, empty table.
    scene.Destroy();
    other.Create();
    xTest::eTextReader in(text);
    ePlayers::SE_Find()->LoadFrom(in.reader, xScene::ESP_Mission);
    EXPECT_EQ(ePlayers::SE_Find()->Count(), 3);
    EXPECT_EQ(ePlayers::SE_Find()->DiplomacyGet(P(2), P(0)), RELATION_ALLY);
    EXPECT_EQ(xTest::Written([&](auto& w) { ePlayers::SE_Find()->StoreTo(w, xScene::ESP_Mission); }), text);
    other.Destroy();
    // Gives the fixture's destructor a scene to destroy again.
    scene.Create();
}

TEST_F(PlayersTest, AnAliasBeyondTheEighteenPlayersIsPassedOverWithAWarning)
{
    xTest::eConsoleCapture capture;
    // The good alias stands between two bad ones to show that a bad one does not end the reading.
    Load("{alias 18 \"Lost\"} {alias 2 \"Kept\"} {alias -1 \"Lost\"}");
    EXPECT_EQ(Players().Name(2), "Kept");
    EXPECT_EQ(Players().Name(18), "player 18");
    EXPECT_NE(capture.Text().find("Player alias \"Lost\" passed over: player 18 is not 0 to 17"), string::npos)
        << capture.Text();
    EXPECT_NE(capture.Text().find("player -1 is not 0 to 17"), string::npos);
}

TEST(Players, WithoutASceneTheUserIsZero)
{
    EXPECT_EQ(xScene::User(), ePlayerId(0));
    // Neutral here, though the same pair would be enemies in a new scene.
    EXPECT_EQ(xScene::Relation(ePlayerId(1), ePlayerId(2)), RELATION_NEUTRAL);
}

TEST(Players, EditorsBrowsePlayersAndRelationsByName)
{
    xRix::eBrowseItems players, relations;
    xRix::FindBrowseFunction("gih_player")(players, nullptr, xRix::eItemsDefault);
    xRix::FindBrowseFunction("GIH_relation")(relations, nullptr, xRix::eItemsDefault);
    // The dash for no choice, then players 0 to 17: 19 items, whatever a scene's count.
    ASSERT_EQ(players.items.size(), 19u);
    EXPECT_EQ(players.items.front(), "-");
    EXPECT_EQ(players.items[1], "0");
    EXPECT_EQ(players.items.back(), "17");
    EXPECT_EQ(relations.items, (strings{"-", "neutral", "enemy", "ally"}));
}

}  // namespace
