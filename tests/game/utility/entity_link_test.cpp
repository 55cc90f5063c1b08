// Links to entities named by stored ids: looked up at once outside a load;
// read with a mission, they wait for the end of the load and are given the
// entities stored after them, also when their vector moved them, and a
// home takes its members then, a spawner its crowd and a flag's order its heroes; a waiting link given an entity or gone waits
// no more; an id that no entity has is told with its block's line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_flag_order.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/spawn/spawn_lair_executor.h"
#include "game/utility/internal/utility_pending_links.h"
#include "game/utility/utility_entity_link.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extender.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/spawn/spawner_support.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::PartsObserver;
using Utility::EntityLink;
using Utility::Internal::PendingLinks;

// An entity registered under the id, as a load registers it.
xEntity::eEntity* Made(ExtenderScene& scene, uint16_t id)
{
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* entity = new xEntity::eEntity;
    entity->MakeInstance(prototype, 0);
    entity->Id(xEntity::eEntityId(id));
    scene.scene.RegisterEntity(entity, true);
    return entity;
}

void EndOfPlaces()
{
    int stage = 1;
    eEventValue<int> data(&stage);
    eEvent(xScene::EVENT_LOAD_PLACES, &data).Send();
}

// The parts observer's block of two kingdoms, each a party of one member
// and a gathering builder: the north's member 0x41, builder 0x42; the
// south's member 0x43, no entity of the load.
std::string PartiesBlock()
{
    ExtenderScene scene;
    PartsObserver* observer = PartsObserver::Get();
    const struct {
        const char* kingdom;
        uint16_t member, builder;
    } sides[] = {{"north", 0x41, 0x42}, {"south", 0x43, 0}};
    for (const auto& side : sides) {
        const Game::KingdomDescriptor kingdom{eTag(side.kingdom)};
        Game::AI::Party party;
        party.id = observer->NextPartyId();
        party.partyData.slots[0].rank = 0;
        party.partyData.slots[0].owner = Made(scene, side.member);
        observer->AddParty(kingdom, party);
        if (side.builder)
            observer->FindOrCreateKingdomParts(kingdom).builder = Made(scene, side.builder);
    }
    return "{\"parts_observer\"\n" + xTest::Written([&](xIo::xSdl::eWriter& w) { observer->Store(w, nullptr); }, 4096) +
           "}\n";
}

TEST(EntityLinkTest, LinksReadWithAMissionWaitForTheEntitiesStoredAfterThem)
{
    const std::string block = PartiesBlock();
    ExtenderScene scene;
    xTest::eConsoleCapture console;
    xTest::eTextReader mission(block);
    scene.scene.LoadPlace(mission.reader, xScene::ESP_Mission);
    const std::vector<PartsObserver::KingdomParts>& kingdoms = PartsObserver::Get()->Kingdoms();
    ASSERT_EQ(kingdoms.size(), 2u);
    // The second kingdom's block moved the first's links: they wait on.
    const Game::AI::PartyMember& north = kingdoms[0].parties.at(0).partyData.slots[0];
    EXPECT_TRUE(north.owner.Waiting());
    EXPECT_EQ(north.owner.WaitingId(), 0x41);
    EXPECT_TRUE(kingdoms[0].builder.Waiting());
    EXPECT_EQ(console.Text(), "");

    xEntity::eEntity* member = Made(scene, 0x41);
    xEntity::eEntity* builder = Made(scene, 0x42);
    EndOfPlaces();
    EXPECT_EQ(north.owner.Get(), member);
    EXPECT_EQ(kingdoms[0].builder.Get(), builder);
    EXPECT_FALSE(north.owner.Waiting());
    // No entity 0x43 after the whole load: empty, said once.
    EXPECT_EQ(kingdoms[1].parties.at(0).partyData.slots[0].owner.Get(), nullptr);
    EXPECT_EQ(console.Text(), "PartyMember::Load() <owner not found, id 67>.\n");
    EXPECT_EQ(PendingLinks::Get()->Count(), 0u);
}

// An entity of the load whose id was taken already is given a fresh one:
// a link read before it, naming its stored id, still finds it.
TEST(EntityLinkTest, ALinkFindsAnEntityRemappedAfterItWasRead)
{
    const std::string block = PartiesBlock();
    ExtenderScene scene;
    xEntity::eEntity* taken = Made(scene, 0x41);
    xTest::eConsoleCapture console;
    xTest::eTextReader mission(block);
    scene.scene.LoadPlace(mission.reader, xScene::ESP_Mission);
    xEntity::eEntity* member = Made(scene, 0x41);
    ASSERT_NE(member->Id().Get(), 0x41);
    EndOfPlaces();
    const Game::AI::PartyMember& north = PartsObserver::Get()->Kingdoms().at(0).parties.at(0).partyData.slots[0];
    EXPECT_EQ(north.owner.Get(), member);
    EXPECT_NE(north.owner.Get(), taken);
}

// A home read with a mission takes its inhabitants and visitors once the
// whole load is read: units stored after it, or gone.
TEST(EntityLinkTest, AHomeTakesTheUnitsStoredAfterItAtTheEndOfTheLoad)
{
    ExtenderScene scene;
    xEntity::eEntity* house = scene.Entity({"home"}, false);
    char block[160];
    std::snprintf(block, sizeof block, "{extenders 0x%x\n{\"home\" {unit 0x41} {visitor 0x42} {unit 0x43}}}\n",
                  unsigned(house->Id().Get()));
    ReportRecorder reports;
    xTest::eTextReader mission(block);
    scene.scene.LoadPlace(mission.reader, xScene::ESP_Mission);
    const auto* home = Game::Extender<Game::Home>(house);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->Inhabitants().empty());
    xEntity::eEntity* inhabitant = Made(scene, 0x41);
    xEntity::eEntity* visitor = Made(scene, 0x42);
    EndOfPlaces();
    EXPECT_EQ(home->Inhabitants(), std::vector<xEntity::eEntity*>{inhabitant});
    EXPECT_EQ(home->Visitors(), std::vector<xEntity::eEntity*>{visitor});
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("no entity of the home's member id 67"), std::string::npos) << reports.lines[0];
}

// A spawner read with a mission keeps the living crowd its executor names:
// the units are stored after it, and one of them is not there at all.
TEST(EntityLinkTest, ASpawnerKeepsTheCrowdStoredAfterIt)
{
    SpawnerWorld world;
    xEntity::eEntity* den = world.Lair();
    char block[320];
    std::snprintf(block, sizeof block,
                  "{extenders 0x%x\n{\"spawner_extender\" {spawn_progs \"wolves\"} {global_spawn_progs \"\"}\n"
                  "{sp_executor \"wolves\" \"LairSpawnProgramExecutor\"\n"
                  "{spawned_entities {smart_cont {entity_id 0x41} {entity_id 0x43} {entity_id 0x42}}}\n"
                  "{first_execute 0}}}}\n",
                  unsigned(den->Id().Get()));
    xTest::eTextReader mission(block);
    world.scene.scene.LoadPlace(mission.reader, xScene::ESP_Mission);
    const Game::SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    ASSERT_EQ(spawner->GetExecutors().size(), 1u);
    Game::SpawnProgramExecutor& wolves = *spawner->GetExecutors()[0];
    EXPECT_EQ(wolves.AliveCount(), 0);
    // Stored while it waits, the crowd is stored as read.
    const auto stored = [&] { return xTest::Written([&](auto& w) { spawner->Store(w, nullptr); }, 1024); };
    const std::string waiting = stored();
    EXPECT_NE(waiting.find("{entity_id 0x41}"), std::string::npos) << waiting;
    EXPECT_NE(waiting.find("{entity_id 0x43}"), std::string::npos) << waiting;

    xEntity::eEntity* first = Made(world.scene, 0x41);
    xEntity::eEntity* second = Made(world.scene, 0x42);
    EndOfPlaces();
    EXPECT_EQ(static_cast<Game::LairSpawnProgramExecutor&>(wolves).Spawned(),
              (std::vector<xEntity::eEntity*>{first, second}));
    const std::string text = stored();
    EXPECT_EQ(text.find("0x43"), std::string::npos) << text;

    // Store, load, store: the same crowd in the same block.
    Game::SpawnerExtender read;
    xTest::eTextReader in(text);
    read.Load(in.reader);
    ASSERT_EQ(read.GetExecutors().size(), 1u);
    EXPECT_EQ(read.GetExecutors()[0]->AliveCount(), 2);
    EXPECT_EQ(xTest::Written([&](auto& w) { read.Store(w, nullptr); }, 1024), text);
    xEntity::Delete(first, xEntity::DM_PLAIN);
    EXPECT_EQ(wolves.AliveCount(), 1);
    EXPECT_EQ(PendingLinks::Get()->Count(), 0u);
}

// A scene extender that reads a flag's order as its block.
class OrderHolder : public xScene::eExtender {
public:
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace) override { order.Load(reader); }
    Game::Flags::Order order;
    SCENE_EXTENDER_KIND(OrderHolder);
};
const xScene::eExtender::eStaticInfo OrderHolder::static_info("test.order_holder",
                                                              []() -> xScene::eExtender* { return new OrderHolder; });

// An order read with a mission takes the heroes stored after it at its
// first use after the load, each once; one not there is told then.
TEST(EntityLinkTest, AFlagsOrderTakesTheHeroesStoredAfterIt)
{
    ExtenderScene scene;
    xTest::eConsoleCapture console;
    xTest::eTextReader mission("{\"test.order_holder\" {info {days 5}} {heroes 0x41\n0x43\n0x42\n0x41\n}}\n");
    scene.scene.LoadPlace(mission.reader, xScene::ESP_Mission);
    OrderHolder* holder = OrderHolder::SE_Find();
    ASSERT_NE(holder, nullptr);
    const Game::Flags::Order& order = holder->order;
    EXPECT_EQ(order.info.days, 5);
    EXPECT_TRUE(order.Performers().empty());
    const auto stored = [&] { return xTest::Written([&](auto& w) { order.Store(w); }, 1024); };
    // Stored while they wait, the heroes are stored as read.
    const std::string waiting = stored();
    for (const char* id : {"0x41", "0x43", "0x42"})
        EXPECT_NE(waiting.find(id), std::string::npos) << id << waiting;
    EXPECT_EQ(console.Text(), "");

    xEntity::eEntity* first = Made(scene, 0x41);
    xEntity::eEntity* second = Made(scene, 0x42);
    EndOfPlaces();
    EXPECT_EQ(order.Performers(), (std::vector<xEntity::eEntity*>{first, second}));
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Text().find(Game::Flags::Order::kHeroNotFound), std::string::npos) << console.Text();

    // Store, load, store: the same heroes in the same block.
    const std::string text = stored();
    EXPECT_EQ(text.find("0x43"), std::string::npos) << text;
    Game::Flags::Order read;
    xTest::eTextReader in(text);
    read.Load(in.reader);
    EXPECT_EQ(read.Performers(), order.Performers());
    EXPECT_EQ(xTest::Written([&](auto& w) { read.Store(w); }, 1024), text);
    EXPECT_EQ(PendingLinks::Get()->Count(), 0u);
}

TEST(EntityLinkTest, OutsideALoadTheIdIsLookedUpAtOnce)
{
    ExtenderScene scene;
    xEntity::eEntity* target = Made(scene, 0x41);
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    constexpr xDebug::eWhere kWhere{"Game/Test", 7};
    xTest::eTextReader text("{target 0x41} {target 0x44}");
    std::vector<EntityLink> links;
    for (auto item = text.reader.begin(); item != text.reader.end(); ++item)
        if (item.IsKey("target"))
            Utility::LoadEntityLink(item, links.emplace_back(), kWhere, "Target not found.");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Get(), target);
    EXPECT_FALSE(links[1].Waiting());
    EXPECT_EQ(links[1].Get(), nullptr);
    EXPECT_NE(console.Text().find("Target not found."), std::string::npos) << console.Text();
}

// A waiting link that goes, or that is given an entity before the end of
// the load, leaves the list; copies wait for the same id.
TEST(EntityLinkTest, AWaitingLinkGoneOrGivenAnEntityWaitsNoMore)
{
    ExtenderScene scene;
    PendingLinks* list = PendingLinks::Get();
    xEntity::eEntity* other = Made(scene, 0x30);
    {
        EntityLink gone;
        list->Add(gone, 0x41, {});
    }
    EntityLink given;
    list->Add(given, 0x41, {});
    given = other;
    EXPECT_FALSE(given.Waiting());
    EntityLink first;
    list->Add(first, 0x41, {});
    std::vector<EntityLink> copies(3, first);
    copies.resize(40);
    EntityLink assigned;
    assigned = first;
    xEntity::eEntity* named = Made(scene, 0x41);
    list->Resolve();
    EXPECT_EQ(given.Get(), other);
    EXPECT_EQ(first.Get(), named);
    EXPECT_EQ(assigned.Get(), named);
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(copies[i].Get(), i < 3 ? named : nullptr) << i;
    EXPECT_EQ(list->Count(), 0u);
}

}  // namespace
