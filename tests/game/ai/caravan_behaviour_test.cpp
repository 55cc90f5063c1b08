// The caravans' behaviour: the cargo table file, the cargo a spawned
// caravan loads for its distance to its kingdom's market, and its decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/death/death_unit_death.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/units/units_entity_classes.h"
#include "io/repository.h"
#include "tests/game/ai/worker_world.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/raised_sounds.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::AI::CaravanBehaviour;

// Each test writes a cargo table, sends the spawn code to a caravan in a world of its own and
// reads what arrived on its tax card. CaravanBehaviour keeps the table for the whole process, so
// the fixture controls when it is forgotten and which file the next reading finds. The last test
// leaves the cargo aside and asks the behaviour for its next work.
class CaravanTest : public RepositoryTest {
protected:
    // Forgotten before and after each test: the table is read once, so records left by one test
    // would otherwise answer for the file of the next.
    CaravanTest() { CaravanBehaviour::ForgetCargoTable(); }
    ~CaravanTest() override { CaravanBehaviour::ForgetCargoTable(); }

    // The file, mounted anew: the repository knows the files as they were
    // at the mount.
    void Cargo(const std::string& text)
    {
        Write("res/Set/Caravans.set", text);
        // Cargo may run several times in one test, so the earlier mount is dropped before the
        // changed file is mounted.
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
    // Asking for the table also reads it if it has been forgotten. The pairs make it comparable
    // with a plain list.
    static std::vector<std::pair<int, int>> Table()
    {
        std::vector<std::pair<int, int>> records;
        for (const Game::AI::DistInfo& record : CaravanBehaviour::CargoTable())
            records.emplace_back(record.distance, record.gold);
        return records;
    }
};

// A caravan with a tax card at the point; markets are buildings of the
// class.
struct CaravanWorld : WorkerWorld {
    explicit CaravanWorld(Vec2 at = {0.0f, 0.0f}) : WorkerWorld("behaviour.caravanbehaviour", at)
    {
        // The card starts at 0, so Gold() is exactly the cargo loaded. Gold() follows the card's
        // pointer unchecked and needs this card in place.
        Game::Utils::CashCard card;
        card.keeper.Set(0, 0.0f);
        Game::Extender<Game::Unit>(unit)->SetTaxCashCard(card);
    }
    xEntity::eEntity* Market(Vec2 at, const char* kingdom = "north")
    {
        xEntity::eEntity* market = Building(at, kingdom, {"test_entity_classes"});
        Game::Extender<Game::EntityClasses>(market)->Add(Game::EntityClasses::Tags().market);
        return market;
    }
    float Gold() const { return Game::Unit::GetTaxCashCard(unit)->keeper.Get(0); }
    // The cargo is loaded on this code and not when the world is made, so a test can add markets
    // or leave game mode first.
    void Spawned() const { Game::AI::NC_SpawnedBySpawner().Send(unit); }
};

TEST_F(CaravanTest, TheCargoIsTheGoldOfTheFirstBoundBeyondTheDistanceToTheKingdomsFirstMarket)
{
    Cargo("100 50\n300 150\n");
    struct Case {
        float market;
        float gold;
    };
    // The bound must be greater than the distance: 250 passes over 100 and takes 300 with its 150
    // gold, and 100 is not below the bound 100, so it takes 150 too. At 300 and 400 no bound is
    // left and the cargo is 0.
    for (const Case& c : {Case{250, 150}, Case{400, 0}, Case{100, 150}, Case{50, 50}, Case{300, 0}}) {
        RaisedSounds sounds;
        CaravanWorld world;
        // The caravan of the player's own kingdom sounds its leaving.
        MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
        // Another kingdom's market, nearer, and a later own one do not count.
        world.Market({10, 0}, "south");
        world.Market({c.market, 0});
        // At distances 10 and 20 the cargo would be 50, so every case except the one at 50 would
        // fail if either of these markets were used.
        world.Market({20, 0});
        world.Spawned();
        EXPECT_EQ(world.Gold(), c.gold) << c.market;
        EXPECT_TRUE(sounds.PlayedAt(world.unit, "caravan_exited")) << c.market;
        EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
    }
    EXPECT_EQ(Table(), (std::vector<std::pair<int, int>>{{100, 50}, {300, 150}}));
}

TEST_F(CaravanTest, WithoutAMarketItSaysSoAndMeasuresFromTheOrigin)
{
    Cargo("100 50\n300 150\n");
    CaravanWorld world({30, 40});
    // This market is about 44.7 away, which would load 50 as well. The console text and the
    // report, not the gold, show that it was passed over.
    world.Market({10, 0}, "south");
    xTest::eConsoleCapture console;
    world.Spawned();
    EXPECT_EQ(console.Text(), "Блин! Ну разве так можно?\n"
                              "Почему караван заспавнился когда на карте нет рынка?\n"
                              "Всё, надоело, сейчас упаду ...\n");
    EXPECT_EQ(world.reports.lines,
              (std::vector<std::string>{"AI/Behaviours/CaravanBehaviour(222) : Caravan not found target position."}));
    // 50 from the origin: the first bound, 100.
    EXPECT_EQ(world.Gold(), 50.0f);
}

TEST_F(CaravanTest, OutsideTheGameNoCargoIsLoaded)
{
    Cargo("100 50\n");
    RaisedSounds sounds;
    CaravanWorld world;
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
    // In the game this caravan, at distance 0 from the origin and without a market, would load 50
    // and report the missing market. No gold and no report mean that it stops before the search.
    world.scene.scene.GameMode(false);
    world.Spawned();
    EXPECT_EQ(world.Gold(), 0.0f);
    EXPECT_FALSE(sounds.PlayedAt(world.unit, "caravan_exited"));
    EXPECT_TRUE(world.reports.lines.empty());
}

TEST_F(CaravanTest, TheTableIsReadOnceAndABadTokenEndsItWithFileAndLine)
{
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> records;
        const char* report;
    };
    const Case cases[] = {
        {"", {}, ""},
        {"100 50\n300 x 7 8\n", {{100, 50}}, "(2): integer expected"},
        {"100 50 300", {{100, 50}}, "(1): integer expected"},
        {"100 50\n\n{300 150}", {{100, 50}}, "(3): integer expected"},
        {"100 2.5", {}, "(1): integer expected"},
    };
    for (const Case& c : cases) {
        ReportRecorder reports;
        CaravanBehaviour::ForgetCargoTable();
        Cargo(c.text);
        EXPECT_EQ(Table(), c.records) << c.text;
        if (*c.report) {
            ASSERT_EQ(reports.lines.size(), 1u) << c.text;
            const std::string& line = reports.lines[0];
            EXPECT_EQ(line.rfind("AI/Behaviours/CaravanBehaviour(0) : ", 0), 0u) << line;
            EXPECT_NE(line.find("caravans.set"), std::string::npos) << line;
            EXPECT_EQ(line.substr(line.size() - std::string(c.report).size()), c.report) << line;
        } else {
            EXPECT_TRUE(reports.lines.empty()) << c.text;
        }
        // Read once: a new file is not seen.
        Cargo("1 2");
        // This holds for the empty results too: a table that came out empty is kept and not read
        // again.
        EXPECT_EQ(Table(), c.records) << c.text;
    }
    // No file: an empty table, nothing said.
    ReportRecorder reports;
    CaravanBehaviour::ForgetCargoTable();
    xIo::xRepository::Clear();
    EXPECT_TRUE(Table().empty());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(CaravanTest, ItPaysInAtAMarketAndEndsWhenNoBuildingTakesItsGold)
{
    for (const bool found : {true, false}) {
        CaravanWorld world;
        if (found)
            world.Answer("PayDutyTask");
        world.behaviour->OnWorkMotive(nullptr);
        EXPECT_EQ(world.Current(), found ? "PayDutyTask" : "") << found;
        // With no building to pay in, the caravan is put to death in the same call, without
        // waiting for a later step.
        EXPECT_EQ(Game::UnitDeath::IsActive(world.unit), found) << found;
        const auto& pay = static_cast<const Game::AI::PayDutyTask*>(world.Task("PayDutyTask"))->GetParams();
        if (found) {
            EXPECT_TRUE(pay.flag);
            EXPECT_EQ(pay.buildingClasses, (std::vector<eTag>{eTag("market")}));
        }
    }
    // This behaviour has no unit, so the castle parameters and the name must not depend on one.
    const CaravanBehaviour caravan;
    EXPECT_EQ(caravan.CastleParams().buildingClasses, (std::vector<eTag>{eTag("castle")}));
    EXPECT_TRUE(caravan.CastleParams().flag);
    EXPECT_STREQ(caravan.FullName(), "behaviour.caravanbehaviour");
}

}  // namespace
