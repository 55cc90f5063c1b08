// Research on the war map: the north's guild researches in its laboratory
// and its castle kingdom-wide; the news comes when each finishes, and a
// save and a load mid-research keep the queues and charge nobody again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_invented_event.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/magic/magic_spell_book.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/world/world_player_manager.h"
#include "game/xml/xml_graphml_graph.h"
#include "io/repository.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/spell_table.h"
#include "tests/game/support/saved_blocks.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"

namespace {

using namespace InventionFixtures;
using Names = std::vector<eTag>;

class NewsRecorder : public eEventable {
public:
    NewsRecorder() { SetHandler(Game::InventionInvented::kId); }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* news = dynamic_cast<const Game::InventionInvented*>(event.Data()))
            names.push_back(eTag(news->name));
    }
    Names names;
};

// Counts 7000540, the current player's book changed.
struct BookNews : eEventable {
    BookNews() { SetHandler(Game::PlayerManager::kSpellBookChanged); }
    void HandleEvent(eEvent&) override { ++sent; }
    int sent = 0;
};

Names BookNames(const Game::Magic::SpellBook& book) { return Names(book.spells.begin(), book.spells.end()); }

class ResearchSceneTest : public WarWorld {
protected:
    ResearchSceneTest()
    {
        // The guild of the map with a laboratory.
        Write("d/Entity/Units/Guild.def",
              "{entity {constrain zero} {actor}} {building} {\"ideath.buildingdeath\"} {test_nationality} {home}"
              " {entityclasses \"building\" \"warrior\"} {health} {entityprimecost {cost 500}} {guard_point}"
              " {laboratory}");
        // The folder is read again, with the new definition's size.
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        const std::string text = InventionGraph(
            {Invention("p", "Plough", kOrdinary, "building=units/guild;building level=1;time=4;cost money=30"),
             Invention("b", "Banner", kGlobal, "building=units/castle;building level=1;time=2;cost money=20")},
            {});
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db().Load(XMLUtils::GraphmlGraph(in));
    }
    ~ResearchSceneTest() override { db().Clear(); }

    static Game::InventionsDB& db() { return *Game::Application::Instance().GetInventionsDB(); }
    static Game::Kingdom* North() { return Game::Kingdoms::Get()->FindKingdom(Game::KingdomDescriptor(eTag("north"))); }
    static Game::Building* BuildingOf(uint16_t id) { return Game::Extender<Game::Building>(Entity(id)); }
    static Game::Laboratory* LabOf(uint16_t id) { return Game::Extender<Game::Laboratory>(Entity(id)); }
    static uint32_t Now() { return xScene::eQuantControl::Get()->Time(); }

    // Every block of the save that holds research, in order.
    static std::vector<std::string> Research(const std::string& text)
    {
        return Blocks(text, {"{inventedinvention", "{inventor"});
    }
};

TEST_F(ResearchSceneTest, ResearchFinishesInTheGuildAndKingdomWideAndASaveChargesNobodyAgain)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    const uint16_t castle = Of("Castle")[0];
    const uint16_t guild = Of("Guild")[0];
    ASSERT_NE(LabOf(guild), nullptr) << ::testing::PrintToString(reports.lines);
    Game::Kingdom* north = North();
    ASSERT_NE(north, nullptr);
    north->Set(0, 100.0f);
    NewsRecorder news;

    LabOf(guild)->StartInventing(eTag("plough"), *north);
    Game::Inventions::Get()->InventGlobal(eTag("banner"), BuildingOf(castle), *north);
    EXPECT_EQ(north->Get(0), 50.0f);
    RunFor(run, Now() + 1000);
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u);
    ASSERT_EQ(Game::Inventions::Get()->Inventors().size(), 1u);

    const float money = North()->Get(0);
    const std::vector<std::string> first = Research(Saved(run, "Mid"));
    ASSERT_EQ(first.size(), 2u);
    Restore("Mid");
    EXPECT_EQ(North()->Get(0), money);
    ASSERT_NE(LabOf(guild), nullptr);
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u);
    EXPECT_EQ(Research(Saved(run, "Again")), first);

    RunFor(run, Now() + 4000);
    EXPECT_EQ(news.names, (Names{eTag("banner"), eTag("plough")}));
    EXPECT_EQ(LabOf(guild)->Invented(), (Names{eTag("plough")}));
    EXPECT_TRUE(Game::Inventions::Get()->IsInvented(eTag("banner"), BuildingOf(guild)));
    EXPECT_TRUE(Game::Inventions::Get()->Inventors().empty());
}

// The north's player holds a spell the guild's plough opens: the book gains
// it when the research ends and loses it when the only guild goes.
TEST_F(ResearchSceneTest, TheCurrentPlayersBookGainsTheSpellsOfAResearchAndLosesThemWithTheGuild)
{
    const SpellTable spells(SpellNode("spark", "", "") +
                            SpellNode("furrow", "icon=\"f\"", "<s_invention>Plough</s_invention>"));
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    const uint16_t guild = Of("Guild")[0];
    Game::Kingdom* north = North();
    ASSERT_NE(north, nullptr);
    ASSERT_NE(LabOf(guild), nullptr);
    north->Set(0, 100.0f);
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    players.SetCurrentPlayer(players.CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north"))));
    Game::Magic::SpellBook& book = players.GetCurrentPlayer()->spellBook;
    book.RemoveSpell(eTag("furrow"));
    ASSERT_EQ(BookNames(book), (Names{eTag("spark")}));
    BookNews news;

    LabOf(guild)->StartInventing(eTag("plough"), *north);
    RunFor(run, Now() + 1000);
    EXPECT_EQ(news.sent, 0);
    RunFor(run, Now() + 5000);
    ASSERT_EQ(LabOf(guild)->Invented(), (Names{eTag("plough")}));
    EXPECT_EQ(BookNames(book), (Names{eTag("spark"), eTag("furrow")}));
    EXPECT_EQ(news.sent, 1);

    xEntity::Delete(Entity(guild), xEntity::DM_PLAIN);
    RunFor(run, Now() + 100);
    EXPECT_EQ(BookNames(book), (Names{eTag("spark")}));
    EXPECT_EQ(news.sent, 2);
}

}  // namespace
