// The building's stored block: its twelve keys in order, what a definition
// and a save read back (members, links, the machine's kind, the counters),
// the keys read and dropped, and the copy made from a prototype.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "building_support.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Building;

std::string Stored(const Building& building)
{
    return xTest::Written([&](auto& w) { building.Store(w, nullptr); });
}

void Read(Building& building, const std::string& text)
{
    xTest::eTextReader in(text);
    building.Load(in.reader);
}

// The keys of the block's top level, in order.
std::vector<std::string> Keys(const std::string& text)
{
    std::vector<std::string> keys;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The increment is part of the condition, so the depth grows at each opening brace while a
        // name is taken only at depth 0: "{stamp 5}{cashmachine {base}}" gives stamp and
        // cashmachine. Braces inside quoted text would be counted too.
        if (text[i] == '{' && depth++ == 0) {
            // A name ends at a space, a brace or a line end, so a key without a value is read
            // whole as well.
            const size_t end = text.find_first_of(" {}\r\n", i + 1);
            keys.push_back(text.substr(i + 1, end - i - 1));
        } else if (text[i] == '}') {
            --depth;
        }
    }
    return keys;
}

TEST(BuildingStoreTest, TheKeysAreWrittenInTheirOrderAndReadBack)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
    xEntity::eEntity* stamp = world.scene.Entity({});
    xEntity::eEntity* guild = world.Building(100.0f, 100.0f);
    std::vector<xEntity::eEntity*> members{world.scene.Entity({}), world.scene.Entity({}), world.scene.Entity({})};
    Building* building = BuildingWorld::Of(entity);
    // The order of adding is the order in which Members() must come back after reading.
    for (xEntity::eEntity* member : members)
        building->AddGuildEntity(member);
    building->stampEntity = stamp;
    building->ownerguild = guild;
    building->sos_counter = 3;
    auto machine = std::make_unique<Game::Utils::DefaultCashMachine>();
    machine->Accept(Game::Utils::CashCard::kTax, eTag("taxer"));
    machine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 75.0f);
    building->SetCashMachine(std::move(machine));
    building->forcePoints.AddUse(0);
    const std::string text = Stored(*building);
    // Each member has a guildentity entry of its own, so twelve different keys make fourteen
    // entries here.
    EXPECT_EQ(Keys(text), (std::vector<std::string>{"brownie", "force_points", "lastupdatedhealthpercent",
                                                   "onepiecebuildhealthpercentprice", "stampset", "stamp",
                                                   "cashmachine", "ownerguild", "guildentity", "guildentity",
                                                   "guildentity", "sos_counter", "in_build", "can_attack"}));

    Building read;
    Read(read, text);
    // The links are compared as pointers: reading must find the very entities of this scene again,
    // so they have to be alive when the text is loaded.
    EXPECT_EQ(read.Members(), members);
    EXPECT_EQ(read.stampEntity.Get(), stamp);
    EXPECT_TRUE(read.stampset == building->stampset);
    EXPECT_EQ(read.ownerguild.Get(), guild);
    EXPECT_EQ(read.sos_counter, 3);
    EXPECT_FALSE(read.in_build);
    ASSERT_NE(dynamic_cast<Game::Utils::DefaultCashMachine*>(read.cashMachine.get()), nullptr);
    EXPECT_EQ(read.cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0), 75.0f);
    // The accepted classes come from definitions only.
    EXPECT_TRUE(read.cashMachine->Accepted(Game::Utils::CashCard::kTax).empty());
    // Storing what was read must give the same text. This also covers the keys that are not
    // checked one by one above, such as brownie and force_points.
    EXPECT_EQ(Stored(read), text);

    // A building without a machine writes none.
    building->SetCashMachine(nullptr);
    EXPECT_EQ(Stored(*building).find("cashmachine"), std::string::npos);
}

TEST(BuildingStoreTest, EveryReplacedMachineIsCounted)
{
    Building building;
    // Counted from the value found, so the test does not depend on where the counter starts.
    const uint32_t before = building.CashMachineChanges();
    Read(building, "{cashmachine {base {acceptablecards {personal \"Hero\"}}}}\n");
    EXPECT_EQ(building.CashMachineChanges(), before + 1u);
    // Handed over to a building re-created for a new look: out, and in.
    Building::LogicState state = building.TakeLogicState();
    EXPECT_EQ(building.cashMachine, nullptr);
    building.GiveLogicState(std::move(state));
    EXPECT_EQ(building.CashMachineChanges(), before + 3u);
    ASSERT_NE(building.cashMachine, nullptr);
    // The list from the definition survives being taken out and given back. "Hero" in the text
    // equals the tag "hero".
    EXPECT_EQ(building.cashMachine->Accepted(Game::Utils::CashCard::kPersonal), std::vector<eTag>{eTag("hero")});
    // Removing the machine counts like replacing it: one read, one taken, one given and this one
    // make 4.
    building.SetCashMachine(nullptr);
    EXPECT_EQ(building.CashMachineChanges(), before + 4u);
}

TEST(BuildingStoreTest, DefinitionKeysAndUnknownIdsReadAsTheyShould)
{
    BuildingWorld world;
    xEntity::eEntity* member = world.scene.Entity({});
    Building prototype;
    // Besides kept values the text holds keys that leave no trace, one of them with nested blocks,
    // a flag without a value, and a guildentity id that no entity here has.
    Read(prototype, "{sos 12}\n{has_static}\n{building_value 7.5}\n{version 3}\n{vismanager {a 1} {b 2}}\n"
                    "{attachedunit 1}\n{stampset 1}\n{guildentity 0xfff0}\n{guildentity " +
                        std::to_string(int(member->Id())) + "}\n{cashmachine {base {acceptablecards {personal \"Hero\"}}}}\n");
    EXPECT_EQ(prototype.sos, 12.0f);
    EXPECT_TRUE(prototype.has_static);
    EXPECT_EQ(prototype.building_value, 7.5f);
    EXPECT_TRUE(prototype.stampset);
    EXPECT_EQ(prototype.stampEntity.Get(), nullptr);
    // The unknown id keeps its place as a null entry, so code that walks Members() must expect
    // nulls.
    EXPECT_EQ(prototype.Members(), (std::vector<xEntity::eEntity*>{nullptr, member}));
    ASSERT_NE(dynamic_cast<Game::Utils::DefaultCashMachine*>(prototype.cashMachine.get()), nullptr);
    // "sos", "has_static" and "building_value" come from definitions only.
    const std::string text = Stored(prototype);
    // The brace and the space around "sos" keep the search from finding sos_counter, which is
    // stored.
    for (const char* key : {"{sos ", "has_static", "building_value"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;

    // An instance copies the prototype; a machine loaded later keeps the
    // lists of the one it replaces.
    Building instance;
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(instance.sos, 12.0f);
    EXPECT_EQ(instance.building_value, 7.5f);
    EXPECT_EQ(instance.Members(), prototype.Members());
    ASSERT_NE(instance.cashMachine, nullptr);
    // Each building owns its machine, so the instance must get one of its own and not share the
    // prototype's.
    EXPECT_NE(instance.cashMachine.get(), prototype.cashMachine.get());
    // The text names another kind of machine and another list. The kind changes, but "thief" gives
    // way to the "hero" copied from the prototype.
    Read(instance, "{castlecashmachine {base {acceptablecards {personal \"thief\"}}}}");
    ASSERT_NE(dynamic_cast<Game::Utils::CastleCashMachine*>(instance.cashMachine.get()), nullptr);
    EXPECT_EQ(instance.cashMachine->Accepted(Game::Utils::CashCard::kPersonal), std::vector<eTag>{eTag("hero")});
    // Asked through a const reference, the account is null here, so such a caller has to test the
    // result.
    EXPECT_EQ(std::as_const(*instance.cashMachine).GetAccount(Game::Utils::CashCard::kTax), nullptr);  // unbound
}

}  // namespace
