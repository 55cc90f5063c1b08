// "Win mission" and "Lose mission": their texts and summaries, a wrongly
// typed argument, and what a run announces, dumps and ends with for the
// local player.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/triggerssystem/commands/commands_mission_outcome.h"
#include "game/world/world_player_manager.h"
#include "io/folders.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::KingdomDescriptor;

TEST(MissionOutcome, TextsAndSummaries)
{
    const struct {
        const char* name;
        const char* fresh;
        const char* listed;
    } cases[] = {
        {"Win mission", "{Win_Mission  \"\"}", "{Win_Mission  \"north  south \"}"},
        {"Lose mission", "{Lose_mission  \"\"}", "{Lose_mission  \"north  south \"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<xHelper::eScriptCommand> command(xHelper::eScriptCommand::IR_Create(c.name));
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->RIX_Name(), c.name);
        EXPECT_EQ(CommandCode(*command), c.fresh);
        EXPECT_EQ(CommandSummary(*command), "K: ");
        // The double space and the trailing one must come back untouched in code, summary and
        // stored text; the list is split into names only when the keyword runs.
        LoadFrom(*command, "{properties {Kingdoms \"north  south \"}}");
        EXPECT_EQ(CommandCode(*command), c.listed);
        EXPECT_EQ(CommandSummary(*command), "K: north  south ");
        EXPECT_EQ(Stored(*command), "{properties\r\n\t {Kingdoms \"north  south \"}\r\n}\r\n");
        // A disabled command yields empty code, so it adds nothing to the script it would be part
        // of.
        command->Disabled(true);
        EXPECT_EQ(CommandCode(*command), "");
    }
}

// What a run tells: the kingdoms announced, the after-match actions handed
// over and the ends of the mission, in order.
class MissionOutcomeRun : public testing::Test, public eEventable {
protected:
    MissionOutcomeRun()
    {
        Game::Application::Instance().CreateGlobalObjects();
        // HandleEvent tells these apart: 7000091 is logged as won, 7000092 as lost and evAftermath
        // as the end.
        for (uint32_t id : {7000091u, 7000092u, GameStates::evAftermath})
            SetHandler(id);
        // The lambda captures nothing and writes through the static Told(); the cast leaves out
        // user actions of other kinds.
        Game::xInternal::WatchUserActions([](const Game::UserAction& action) {
            if (const auto* after = dynamic_cast<const Game::AfterMatchUserAction*>(&action))
                Told().push_back("action " + std::to_string(after->clientId) + " " + std::to_string(after->result));
        });
        Game::RegisterAll();
    }
    ~MissionOutcomeRun() override
    {
        // The watcher is set outside the fixture, so it is taken off here, and the static log is
        // emptied for the next test.
        Game::xInternal::WatchUserActions(nullptr);
        Told().clear();
    }

    static std::vector<std::string>& Told()
    {
        static std::vector<std::string> told;
        return told;
    }
    static std::string Dump() { return string(xIo::ProfilePath()) + "1_Win_Mission.md"; }

    void HandleEvent(eEvent& event) override
    {
        // The payload type depends on the event: evAftermath carries a number, the other two a
        // kingdom. Returning here keeps a number from being read as a descriptor.
        if (uint32_t(event) == GameStates::evAftermath) {
            Told().push_back("end " + std::to_string(*static_cast<const eEventValue<uint32_t>*>(event.Data())->value));
            return;
        }
        const KingdomDescriptor& kingdom = *static_cast<const eEventValue<KingdomDescriptor>*>(event.Data())->value;
        // A listed north is logged without " human" and an unlisted one with it, as in "won north"
        // against "lost north human": the flag comes with the event's descriptor, not from a
        // lookup by name.
        Told().push_back((uint32_t(event) == 7000091 ? "won " : "lost ") + kingdom.Name() +
                         (kingdom.IsHumanPlayer() ? " human" : ""));
    }

    // A scene of a human north and two AI kingdoms; the local player's
    // is the north when asked.
    void Fresh(bool currentPlayer)
    {
        scene.reset();
        scene.emplace();
        Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
        kingdoms->AddKingdom(KingdomDescriptor(eTag("north"), KingdomDescriptor::kHumanPlayer));
        kingdoms->AddKingdom(KingdomDescriptor(eTag("south")));
        kingdoms->AddKingdom(KingdomDescriptor(eTag("wild")));
        if (currentPlayer)
            MakeCurrentPlayer(KingdomDescriptor(eTag("north")));
        // A dump left by an earlier case would pass for this one's. The log is cleared last, so
        // that it holds nothing from the set-up.
        std::filesystem::remove(Dump());
        Told().clear();
    }
    // Runs the script; an action handed over outside a quant is applied in
    // the next one.
    static std::string Run(const std::string& script)
    {
        const std::string console = RunKeywords(script);
        Game::Multiplayer::UpdateInQuant();
        return console;
    }

    // Optional so that Fresh() can end one scene and build the next within a single test.
    std::optional<ExtenderScene> scene;
};

TEST_F(MissionOutcomeRun, EachRunAnnouncesTheKingdomsAndEndsTheMissionForTheLocalPlayer)
{
    const std::string me = std::to_string(Game::Multiplayer::MySessionClientID());
    // Announcements come first, then the action, then the end, whose number is 0 for a local win
    // and 1 for a local loss. With the north as the local player, a winning "south" gives won
    // south, lost north, then 1 twice; a losing "south" gives its one announcement and no end,
    // since the north is not listed.
    const struct {
        const char* script;
        bool currentPlayer;
        // Repeated names are announced once per mention, and a name no kingdom bears is still
        // announced by Lose_mission. An empty list announces none and settles the outcome for the
        // local player.
        std::vector<std::string> told;
        // True for each Win_Mission row, whether or not there is a current player or a local
        // victory, and false for each Lose_mission row.
        bool dumped;
    } cases[] = {
        {"{Win_Mission  \"\"}", true, {"action " + me + " 0", "end 0"}, true},
        // The local human kingdom is not listed: it loses.
        {"{Win_Mission  \"south\"}", true, {"won south", "lost north human", "action " + me + " 1", "end 1"}, true},
        // The unlisted AI kingdom hears nothing.
        {"{Win_Mission  \" North  south \"}", true, {"won north", "won south", "lost north human", "action " + me + " 1", "end 1"}, true},
        {"{Win_Mission  \"north south\"}", true, {"won north", "won south", "action " + me + " 0", "end 0"}, true},
        {"{Win_Mission  \"south south\"}", true,
         {"won south", "won south", "lost north human", "action " + me + " 1", "end 1"}, true},
        // Without a current player no name is the local one's.
        {"{Win_Mission  \"south\"}", false, {"won south", "lost north human"}, true},
        {"{Win_Mission  \"north\"}", false, {"won north"}, true},
        {"{Lose_mission  \"\"}", true, {"action " + me + " 1", "end 1"}, false},
        {"{Lose_mission  \"south\"}", true, {"lost south"}, false},
        {"{Lose_mission  \"north south north\"}", true,
         {"lost north", "lost south", "lost north", "action " + me + " 1", "end 1"}, false},
        {"{Lose_mission  \"nowhere\"}", true, {"lost nowhere"}, false},
        {"{Lose_mission  \"north\"}", false, {"lost north"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + (c.currentPlayer ? "" : " (no current player)"));
        Fresh(c.currentPlayer);
        Run(c.script);
        EXPECT_EQ(Told(), c.told);
        EXPECT_EQ(std::filesystem::exists(Dump()), c.dumped);
    }
}

TEST_F(MissionOutcomeRun, AKingdomListGivenANumberWarnsAndDoesNothing)
{
    for (const char* keyword : {"Win_Mission", "Lose_mission"}) {
        SCOPED_TRACE(keyword);
        Fresh(true);
        // The 7 is an integer where the kingdom list must be a string; the keyword is refused
        // before it announces, ends or dumps anything.
        const std::string console = Run(std::string("{") + keyword + " 7}");
        EXPECT_NE(console.find(std::string(keyword) + ": type of expr is wrong <int> (req <string>)"),
                  std::string::npos)
            << console;
        EXPECT_EQ(Told(), std::vector<std::string>());
        EXPECT_FALSE(std::filesystem::exists(Dump()));
    }
}

}  // namespace
