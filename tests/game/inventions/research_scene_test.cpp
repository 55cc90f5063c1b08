// Research on the war map: the north's guild researches in its laboratory
// and its castle kingdom-wide; the news comes when each finishes, and a
// save and a load mid-research keep the queues and charge nobody again.
// Then the guild's production queue: a recruit and two researches paid from
// the treasury, saved and loaded mid-research, the waiting research removed
// and refunded and the other one finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_production_manager.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/utility/utility_settings_file.h"
#include "rix/service.h"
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
    // Listens from its construction on, so it is made before the research starts. The names are
    // kept in the order in which the news comes.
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
    // The payload is ignored and each event counts once, so a test can tell one change of the book
    // from two.
    void HandleEvent(eEvent&) override { ++sent; }
    int sent = 0;
};

// Copies the spells in the book's own order, so a comparison also checks where a new spell was
// put.
Names BookNames(const Game::Magic::SpellBook& book) { return Names(book.spells.begin(), book.spells.end()); }

// Builds on the war map and changes two things before a test loads it: the guild gets a
// laboratory, and the base gets inventions whose building names are those of the map's entities.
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
        // At one second per thousand ticks the plough takes 4 s and the banner 2 s, so the banner
        // ends first when both start together.
        const std::string text = InventionGraph(
            {Invention("p", "Plough", kOrdinary, "building=units/guild;building level=1;time=4;cost money=30"),
             Invention("b", "Banner", kGlobal, "building=units/castle;building level=1;time=2;cost money=20")},
            {});
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db().Load(XMLUtils::GraphmlGraph(in));
    }
    // The base is the application's and outlives the fixture, so the inventions are taken out
    // again.
    ~ResearchSceneTest() override { db().Clear(); }

    static Game::InventionsDB& db() { return *Game::Application::Instance().GetInventionsDB(); }
    // Found by name on each call. After a load the tests use this and not a pointer taken before
    // it.
    static Game::Kingdom* North() { return Game::Kingdoms::Get()->FindKingdom(Game::KingdomDescriptor(eTag("north"))); }
    // Buildings and laboratories are reached through the entity's id, which the tests go on using
    // after a load, while the extender is looked up anew.
    static Game::Building* BuildingOf(uint16_t id) { return Game::Extender<Game::Building>(Entity(id)); }
    static Game::Laboratory* LabOf(uint16_t id) { return Game::Extender<Game::Laboratory>(Entity(id)); }
    // The scene's time in milliseconds. RunFor is given an end time, so Now() + 1000 runs for one
    // second more.
    static uint32_t Now() { return xScene::eQuantControl::Get()->Time(); }

    // Every block of the save that holds research, in order.
    static std::vector<std::string> Research(const std::string& text)
    {
        // The first mark finds finished inventions, the second a research still under way.
        return Blocks(text, {"{inventedinvention", "{inventor"});
    }
};

TEST_F(ResearchSceneTest, ResearchFinishesInTheGuildAndKingdomWideAndASaveChargesNobodyAgain)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    const uint16_t castle = Of("Castle")[0];
    const uint16_t guild = Of("Guild")[0];
    // Without a laboratory in the changed definition the rest would follow a null, so the test
    // stops here and prints the reports collected so far.
    ASSERT_NE(LabOf(guild), nullptr) << ::testing::PrintToString(reports.lines);
    Game::Kingdom* north = North();
    ASSERT_NE(north, nullptr);
    north->Set(0, 100.0f);
    NewsRecorder news;

    LabOf(guild)->StartInventing(eTag("plough"), *north);
    // This goes into the kingdom-wide queue, not the guild's, so both researches advance side by
    // side. Together they cost 30 + 20 and leave 50.
    Game::Inventions::Get()->InventGlobal(eTag("banner"), BuildingOf(castle), *north);
    EXPECT_EQ(north->Get(0), 50.0f);
    // After one second the plough is a quarter done and the banner half, so the save catches both
    // under way.
    RunFor(run, Now() + 1000);
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u);
    ASSERT_EQ(Game::Inventions::Get()->Inventors().size(), 1u);

    const float money = North()->Get(0);
    const std::vector<std::string> first = Research(Saved(run, "Mid"));
    // Two blocks, one for each running research. Nothing is finished yet.
    ASSERT_EQ(first.size(), 2u);
    Restore("Mid");
    EXPECT_EQ(North()->Get(0), money);
    ASSERT_NE(LabOf(guild), nullptr);
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u);
    // No time runs between the load and this second save, so even the stored progress has to be
    // the same.
    EXPECT_EQ(Research(Saved(run, "Again")), first);

    // With the second before the save this makes five, more than the plough's four. The banner's
    // two are over first, which gives the order of the news.
    RunFor(run, Now() + 4000);
    EXPECT_EQ(news.names, (Names{eTag("banner"), eTag("plough")}));
    EXPECT_EQ(LabOf(guild)->Invented(), (Names{eTag("plough")}));
    // Asked through the guild, although the castle researched it.
    EXPECT_TRUE(Game::Inventions::Get()->IsInvented(eTag("banner"), BuildingOf(guild)));
    EXPECT_TRUE(Game::Inventions::Get()->Inventors().empty());
}

// The same map, its guild a seller too, whose shop in the global trading
// file offers the map's hero for 50 (made at once: the file keeps no time
// for a unit), the plough and the harrow.
class GuildQueueSceneTest : public ResearchSceneTest {
protected:
    // The base class has already written a guild, mounted the folder and loaded its inventions.
    // This constructor writes the definition again with a seller added, and then mounts and loads
    // once more.
    GuildQueueSceneTest()
    {
        Write("d/Entity/Units/Guild.def",
              "{entity {constrain zero} {actor}} {building} {\"ideath.buildingdeath\"} {test_nationality} {home}"
              " {entityclasses \"building\" \"warrior\"} {health} {entityprimecost {cost 500}} {guard_point}"
              " {laboratory} {entity_seller}");
        Write("d/Set/trading/shops.set", "");
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The plough and the harrow belong to the same guild, so the second of them has to wait
        // for the first.
        const std::string text = InventionGraph(
            {Invention("p", "Plough", kOrdinary, "building=units/guild;building level=1;time=4;cost money=30"),
             Invention("h", "Harrow", kOrdinary, "building=units/guild;building level=1;time=6;cost money=25"),
             Invention("b", "Banner", kGlobal, "building=units/castle;building level=1;time=2;cost money=20")},
            {});
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db().Load(XMLUtils::GraphmlGraph(in));
    }
    // Written from the raw ids the loaded map's entities carry, and read
    // into the scene's catalogue as a new mission reads it.
    static void OpenShop(uint16_t guild, uint16_t hero)
    {
        using namespace Game::Trading;
        ShopsVector file;
        // The shop is filed under the raw id of the guild's entity, so the map must be loaded
        // before this runs.
        Shop* shop = static_cast<Shop*>(file.Item_Get(Entity(guild)->RawId().Text()));
        auto* recruit = CommodityCast<CommodityUnit>(shop->GetPriceList(kUnits).Item_New("hero"));
        // An assertion in a helper leaves the helper alone, so the calling test has to ask whether
        // it failed.
        ASSERT_NE(recruit, nullptr);
        recruit->SetEntity(Entity(hero)->RawId());
        recruit->cost.value = Game::Cost(50.0f, 0.0f);
        // The file does not keep this value, so the loaded recruit is ready within the first
        // second and not after ten.
        recruit->productionTime.value = 10.0f;
        recruit->maxCount.value = 10;
        recruit->guildLimit.max_count = 10.0f;
        for (const char* name : {"plough", "harrow"}) {
            auto* invention = CommodityCast<CommodityInvention>(shop->GetPriceList(kInventions).Item_New(name));
            ASSERT_NE(invention, nullptr);
            // The offer carries just the name. Price and time come from the invention's record in
            // the base.
            invention->inventionId.value = eTag(name);
        }
        // The goods reach the scene's catalogue by way of the written file, so the storing and the
        // reading are tried as well.
        ASSERT_TRUE(Utility::WriteSettingsFile(GlobalTradingSettingsPath, [&](xIo::xSdl::eWriter& writer) {
            xRix::xService::Store(&file, writer);
        }));
        ASSERT_NE(Shops::Get(), nullptr);
        LoadGlobalTradingSettings(*Shops::Get(), GlobalTradingSettingsPath);
    }
    static Game::ProductionManager& Production() { return *Game::ProductionManager::Get(); }
    static std::vector<std::string> Uids(uint16_t seller)
    {
        std::vector<std::string> uids;
        // A seller without a queue gives an empty list, the same as a queue with nothing in it.
        if (const Game::ProductionManager::Queue* queue = Production().GetQueue(seller))
            for (const auto& request : *queue)
                uids.push_back(request->Uid());
        return uids;
    }
    // The blocks of the save that hold the queues and the research.
    static std::vector<std::string> Queues(const std::string& text)
    {
        // The space after "order" keeps longer words with the same beginning out.
        return Blocks(text, {"{order ", "{tradeorder", "{inventor"});
    }
};

TEST_F(GuildQueueSceneTest, AGuildQueuesARecruitAndResearchesThatASaveKeepsUnpaidAndARemovalRefunds)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    const uint16_t guild = Of("Guild")[0];
    OpenShop(guild, Of("Hero")[0]);
    // Fatal failures inside OpenShop do not end this test by themselves.
    if (HasFatalFailure())
        return;
    ASSERT_NE(Game::ProductionManager::Get(), nullptr);
    ASSERT_NE(Game::Extender<Game::Trading::EntitySeller>(Entity(guild)), nullptr);
    Game::Kingdom* north = North();
    ASSERT_NE(north, nullptr);
    north->Set(0, 200.0f);
    // The production manager is told who pays by the kingdom's registered id.
    const int32_t purse = int32_t(north->RegisteredId());
    NewsRecorder news;

    ASSERT_TRUE(Production().CanAddRecruit(guild, eTag("hero"), purse));
    // The price is taken when the request is queued: 200 - 50 = 150, then 120 after the plough and
    // 95 after the harrow.
    ASSERT_TRUE(Production().AddRecruit(guild, eTag("hero"), purse, "r1"));
    EXPECT_EQ(north->Get(0), 150.0f);
    ASSERT_TRUE(Production().CanAddInvention("plough", guild, purse));
    ASSERT_TRUE(Production().AddInvention("plough", guild, purse, "i1"));
    EXPECT_EQ(north->Get(0), 120.0f) << "the plough's cost in the base";
    // The plough is already in the queue, so it cannot be asked for a second time.
    EXPECT_FALSE(Production().CanAddInvention("plough", guild, purse));
    ASSERT_TRUE(Production().AddInvention("harrow", guild, purse, "i2"));
    EXPECT_EQ(north->Get(0), 95.0f);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"r1", "i1", "i2"}));
    RunFor(run, Now() + 1000);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"i1", "i2"})) << "the recruit made and retired";
    // The harrow is paid for but waits in the production queue. The laboratory knows nothing of it
    // yet.
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u) << "the plough's research began with its order";
    EXPECT_EQ(north->Get(0), 95.0f);

    // Mid-research, saved and loaded: the same queues, nobody charged again.
    const std::vector<std::string> first = Queues(Saved(run, "Mid"));
    // One block is the plough's research. The other four hold the orders of the two requests left.
    ASSERT_EQ(first.size(), 5u) << ::testing::PrintToString(first);
    Restore("Mid");
    EXPECT_EQ(North()->Get(0), 95.0f);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"i1", "i2"}));
    ASSERT_EQ(LabOf(guild)->Inventors().size(), 1u);
    EXPECT_EQ(Queues(Saved(run, "Again")), first);

    // The waiting harrow goes, its price back; the plough goes on.
    EXPECT_TRUE(Production().RemoveRequest("i2"));
    // The whole price of 25 comes back, since the harrow had not begun: 95 + 25 = 120.
    EXPECT_EQ(North()->Get(0), 120.0f);
    EXPECT_EQ(Uids(guild), (std::vector<std::string>{"i1"}));
    // One second was spent before the save, so four more take the plough past its 4 s.
    RunFor(run, Now() + 4000);
    EXPECT_EQ(news.names, (Names{eTag("plough")}));
    EXPECT_EQ(LabOf(guild)->Invented(), (Names{eTag("plough")}));
    EXPECT_TRUE(Uids(guild).empty()) << "retired once its order was delivered";
    EXPECT_EQ(North()->Get(0), 120.0f);
}

// The north's player holds a spell the guild's plough opens: the book gains
// it when the research ends and loses it when the only guild goes.
TEST_F(ResearchSceneTest, TheCurrentPlayersBookGainsTheSpellsOfAResearchAndLosesThemWithTheGuild)
{
    // Spark has no condition and furrow asks for the plough. The table is set up before the map
    // and the player, and stays until the test ends.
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
    // The book follows the current player, so the player is given the guild's kingdom and made
    // current before the research starts.
    players.SetCurrentPlayer(players.CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north"))));
    Game::Magic::SpellBook& book = players.GetCurrentPlayer()->spellBook;
    // Taken out by hand, so that its presence later can come from the research alone.
    book.RemoveSpell(eTag("furrow"));
    ASSERT_EQ(BookNames(book), (Names{eTag("spark")}));
    // Made after the removal above, so the count starts at 0 and covers what the research and the
    // guild's loss bring about.
    BookNews news;

    LabOf(guild)->StartInventing(eTag("plough"), *north);
    RunFor(run, Now() + 1000);
    // One second of the plough's four has passed: a research under way does not touch the book.
    EXPECT_EQ(news.sent, 0);
    RunFor(run, Now() + 5000);
    ASSERT_EQ(LabOf(guild)->Invented(), (Names{eTag("plough")}));
    EXPECT_EQ(BookNames(book), (Names{eTag("spark"), eTag("furrow")}));
    // One event for the one spell gained, with none sent for the quants in between.
    EXPECT_EQ(news.sent, 1);

    xEntity::Delete(Entity(guild), xEntity::DM_PLAIN);
    // The scene runs a little further, so that the book can follow the guild's loss. Spark stays
    // because it depends on no invention.
    RunFor(run, Now() + 100);
    EXPECT_EQ(BookNames(book), (Names{eTag("spark")}));
    EXPECT_EQ(news.sent, 2);
}

}  // namespace
