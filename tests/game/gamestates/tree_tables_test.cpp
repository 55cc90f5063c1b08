// The game's state tree as built: every container's children and
// transitions, the names each object takes, the one table of the tree's
// events, and the multiplayer container's shutdown when it is left.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_tree_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "support/console_capture.h"

namespace {

using GameStates::IStateTreeItem;
using GameStates::StateContainer;

struct Sizes {
    size_t children;
    size_t transitions;
};

// Every container under the item by its full name.
void Collect(const IStateTreeItem& item, std::map<std::string, Sizes>& containers, std::multiset<std::string>& leaves)
{
    // The cast decides between the two outputs: an item that is not a container is a leaf and ends
    // the recursion.
    const auto* container = dynamic_cast<const StateContainer*>(&item);
    if (container == nullptr) {
        // Leaves are counted by bare class name, so the same class under several parents adds up.
        leaves.insert(GameStates::GetStateClassName(item));
        return;
    }
    // Containers are keyed by full name, which keeps equal class names under different parents
    // apart.
    containers[GameStates::GetStateFullName(item)] = {container->Children().size(), container->Transitions().size()};
    for (const auto& child : container->Children())
        Collect(*child, containers, leaves);
}

TEST(TreeTablesTest, EachContainerHasItsChildrenAndTransitions)
{
    // Building the root is enough to fill all the tables; no manager is needed, as they are only
    // read.
    GameStates::GameStateMain root(".");
    std::map<std::string, Sizes> containers;
    std::multiset<std::string> leaves;
    Collect(root, containers, leaves);

    // The single game and the campaign have one row more than their
    // tables: a load that fails leaves for the menu.
    const std::map<std::string, Sizes> expected = {
        {".\\GameStateMain", {9, 28}},
        {".\\GameStateMain\\GameStateEditor", {2, 4}},
        {".\\GameStateMain\\GameStateEditor\\GameStatePlayGameSimulation", {3, 7}},
        {".\\GameStateMain\\GameStateSingleGame", {8, 23}},
        {".\\GameStateMain\\GameStateMultiplayer", {14, 37}},
        {".\\GameStateMain\\GameStateMultiplayer\\GameStateLanServer", {6, 16}},
        {".\\GameStateMain\\GameStateMultiplayer\\GameStateOnlineServer", {6, 16}},
        {".\\GameStateMain\\GameStateMultiplayer\\GameStateLanClient", {6, 16}},
        {".\\GameStateMain\\GameStateMultiplayer\\GameStateOnlineClient", {6, 16}},
        {".\\GameStateMain\\GameStateCampaignGame", {5, 20}},
        {".\\GameStateMain\\GameStateCampaignGame\\GameStateCampaignIntermission", {2, 9}},
        {".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame", {4, 12}},
    };
    // Together with the check that each expected name is present, equal sizes rule out a container
    // that the table does not list.
    ASSERT_EQ(containers.size(), expected.size());
    for (const auto& [name, sizes] : expected) {
        // Must stop the test before the lookups below, because operator[] on a missing name would
        // insert an entry of zeros.
        ASSERT_EQ(containers.count(name), 1u) << name;
        EXPECT_EQ(containers[name].children, sizes.children) << name;
        EXPECT_EQ(containers[name].transitions, sizes.transitions) << name;
    }
    // Each occurrence is an object of its own.
    EXPECT_EQ(leaves.count("GameStateAftermath"), 7u);
    EXPECT_EQ(leaves.count("GameStateUnloadLevel"), 5u);
    EXPECT_EQ(leaves.count("GameStateOptions"), 4u);
    // These leaves occur under two parents each, and every parent owns its own object.
    for (const char* twice : {"GameStateLevel", "GameStateLoadLevel", "GameStateCredits"})
        EXPECT_EQ(leaves.count(twice), 2u) << twice;
    EXPECT_EQ(leaves.count("GameStateOnlineGameClient"), 1u);
}

TEST(TreeTablesTest, TheSessionFamilyTakesItsMembersRolesInOrder)
{
    GameStates::GameStateMain root(".");
    // The positions follow the order in which the children are added: index 4 of the root's nine,
    // then index 13, the last of the multiplayer container's fourteen. A child inserted earlier
    // shifts them, and a leaf at either place makes the reference cast throw std::bad_cast.
    const auto& multiplayer = dynamic_cast<const StateContainer&>(*root.Children()[4]);
    const auto& client = dynamic_cast<const StateContainer&>(*multiplayer.Children()[13]);
    std::string order;
    // Every name is followed by a space, the last one too, so the expected text ends in one.
    for (const auto& child : client.Children())
        order += GameStates::GetStateClassName(*child) + " ";
    EXPECT_EQ(order, "GameStateOnlineSyncRandomClient GameStateOnlineLoadGameClient GameStateOnlineWaitClientsClient "
                     "GameStateOnlineGameClient GameStateUnloadLevel GameStateAftermath ");
    EXPECT_EQ(GameStates::GetStateFullName(*client.Children()[3]),
              ".\\GameStateMain\\GameStateMultiplayer\\GameStateOnlineClient\\GameStateOnlineGameClient");
    // The transitions carry the tree's labels.
    EXPECT_EQ(client.Transitions().front().eventName, "evStartMultiplayerGame");
    // The last transition leads to the exit point, hence the null destination.
    EXPECT_EQ(client.Transitions().back().eventName, "evQuit");
    EXPECT_EQ(client.Transitions().back().to, nullptr);
}

TEST(TreeTablesTest, TheEventTableNamesThirtySixDistinctEvents)
{
    const auto events = GameStates::TreeEvents();
    EXPECT_EQ(events.size(), 36u);
    // Sets drop repeats, so a size equal to the table's 36 proves that no id and no name occurs
    // twice. Names are stored as std::string so that their text is compared.
    std::set<uint32_t> ids;
    std::set<std::string> names;
    for (const GameStates::TreeEvent& event : events) {
        ids.insert(event.id);
        names.insert(event.name);
    }
    EXPECT_EQ(ids.size(), 36u);
    EXPECT_EQ(names.size(), 36u);
    EXPECT_STREQ(GameStates::TreeEventName(7000158), "evOnlineGame");
    EXPECT_STREQ(GameStates::TreeEventName(GameStates::evBack), "evBack");
    // An id that is not in the table gives null rather than an empty name, so a caller has to
    // check before using the result.
    EXPECT_EQ(GameStates::TreeEventName(7000064), nullptr);
}

TEST(TreeTablesTest, LeavingTheMultiplayerPartShutsTheLayerDownBeforeItsLine)
{
    // Never entered and without a parent: unlike a leaf, a container may be deactivated without
    // having been activated first.
    GameStates::GameStateMultiplayer multiplayer(".");
    // The counts and the flag are shared by the whole program, so they are set to known values
    // before the call under test.
    Game::Multiplayer::ResetCounts();
    Game::Multiplayer::SetInitialized(true);
    xTest::eConsoleCapture console;
    multiplayer.Deactivate();
    // Exactly one shutdown, which also clears the initialized flag.
    EXPECT_EQ(Game::Multiplayer::DoneCount(), 1);
    EXPECT_FALSE(Game::Multiplayer::Initialized());
    // The container still writes its usual line in addition to the shutdown.
    EXPECT_NE(console.Text().find("Game state container .\\GameStateMultiplayer deactivated"), std::string::npos)
        << console.Text();
}

}  // namespace
