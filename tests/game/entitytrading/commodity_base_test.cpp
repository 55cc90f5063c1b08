// A commodity's kinds, stored form, casts and pools, and the experience,
// item and armour offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_experience_commodity.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/units/units_unit_decour.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::Trading;

// Checks commodities through their text, their kind numbers and what they answer about price,
// validity and availability. Loading marks a parameter as changed and storing writes the values of
// marked parameters, so many expected texts consist of empty blocks. Offers lean on data outside
// themselves: armour takes its price from the unit decoration data, and the invention helper looks
// through the invention offers of the living shops. Tests that need such data build it first.
std::string Stored(const Commodity& commodity)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { commodity.Store(w); });
}

// Loads into an existing object, so parameters that the text does not mention keep their values
// and marks.
void LoadText(Commodity& commodity, const std::string& text)
{
    xTest::eTextReader r(text);
    commodity.Load(r.reader);
}

TEST(CommodityKindTest, NamesAndNumbersOfTheFifteenKinds)
{
    const struct {
        int32_t kind;
        const char* name;
    } cases[] = {{kUnits, "units"},     {kBuildings, "buildings"},      {kUnitUpgrade, "unit_upgrade"},
                 {kInventions, "inventions"}, {kTemporaryAction, "temporary_action"}, {kLord, "lord"},
                 {kPotion, "potions"},  {kWeapon, "weapon"},            {kRest, "rest"},
                 {kExperience, "experience"}, {kArmour, "armour"},      {kAction, "actions"},
                 {kElixir, "elixir"},   {kArtefact, "artefact"},        {kEnchant, "enchant"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(KindName(c.kind), c.name);
        EXPECT_EQ(KindFromName(c.name), c.kind);
    }
    // 15 is one past the last kind and -1 one before the first. Both have no name, and a name
    // without a kind gives -1 in turn.
    EXPECT_EQ(KindName(15), nullptr);
    EXPECT_EQ(KindName(-1), nullptr);
    // Kind names are compared with letter case.
    EXPECT_EQ(KindFromName("Armour"), -1);
    EXPECT_EQ(KindFromName("sword"), -1);
}

TEST(CommodityKindTest, TheNameTablesRowsListEveryKindOnceInTheirOwnOrder)
{
    // The order of the rows differs from the numbers of the kinds. For example row 2 is kPotion,
    // and RowOfKind(kPotion) has to lead back to 2.
    const CommodityKind rows[] = {kUnits,      kBuildings, kPotion,  kWeapon,          kRest,
                                  kExperience, kArmour,    kInventions, kAction,       kElixir,
                                  kArtefact,   kEnchant,   kTemporaryAction, kUnitUpgrade, kLord};
    // Runs to kCommodityKinds, so a new kind needs an entry in the list above as well.
    for (int32_t row = 0; row < int32_t(kCommodityKinds); ++row) {
        EXPECT_EQ(KindAtRow(row), rows[row]) << row;
        EXPECT_EQ(RowOfKind(rows[row]), row) << row;
    }
    for (const int32_t outside : {-1, 15})
        EXPECT_EQ(KindAtRow(outside), -1);
    EXPECT_EQ(RowOfKind(-1), -1);
    EXPECT_EQ(RowOfKind(15), -1);
}

TEST(CommodityBaseTest, ANewCommodityCostsNothingAndStoresFiveEmptyBlocks)
{
    CommodityExperience lesson;
    // A free offer has no kind of cost in use, which is not the same as a used kind with the
    // amount 0.
    for (int kind = 0; kind < Game::TreasureKeeper::kKinds; ++kind)
        EXPECT_FALSE(lesson.cost.value.IsUsed(kind));
    EXPECT_EQ(lesson.GetProductionTime(), 0.0f);
    // -1 is what a new offer holds until a count is set.
    EXPECT_EQ(lesson.maxCount.value, -1);
    EXPECT_TRUE(lesson.IsEnabled(false));
    EXPECT_TRUE(lesson.id.value.empty());
    // Every block name is written even when its value is unchanged, and the value is left out.
    EXPECT_EQ(Stored(lesson), "{cost}\r\n{production_time}\r\n{max_count}\r\n{is_enabled}\r\n{id}\r\n");
    string exported;
    lesson.RIX_Export(&exported, xRix::eValueInfo());
    // Export still gives a number when money is not in use.
    EXPECT_EQ(exported, "0");
}

TEST(CommodityBaseTest, ALoadedProductionTimeIsMarkedAndStoredBackAlone)
{
    CommodityExperience lesson;
    // The block with the unknown name is passed over and does not disturb the rest.
    LoadText(lesson, "{production_time {value 12}}{unknown 3}");
    EXPECT_EQ(lesson.GetProductionTime(), 12.0f);
    // This mark makes Store write the value 12 below, while the four unmarked parameters stay
    // empty.
    EXPECT_TRUE(lesson.productionTime.changed);
    EXPECT_FALSE(lesson.cost.changed || lesson.maxCount.changed || lesson.isEnabled.changed || lesson.id.changed);
    EXPECT_EQ(Stored(lesson), "{cost}\r\n{production_time {value 12}\r\n}\r\n{max_count}\r\n{is_enabled}\r\n{id}\r\n");

    // The experience offer reads its own text back: the same blocks, no wrapper.
    CommodityExperience copy;
    LoadText(copy, Stored(lesson));
    EXPECT_EQ(Stored(copy), Stored(lesson));
}

TEST(CommodityBaseTest, ExportGivesTheMoneyOfTheCost)
{
    CommodityExperience lesson;
    // Two amounts are set, and the export shows the first one, 12.5.
    lesson.cost.value = Game::Cost(12.5f, 3.0f);
    string exported;
    lesson.RIX_Export(&exported, xRix::eValueInfo());
    EXPECT_EQ(exported, "12.5");
}

TEST(CommodityCastTest, ACastAnswersOnlyForItsOwnKind)
{
    CommodityUnit ranger(xEntity::xRaw::eId("hero_ranger"), 0);
    CommodityBuilding mill(xEntity::xRaw::eId("mill"), 1);
    CommodityArmour mail;
    // The pointers have the base type, so the cast must find out at run time what it was given.
    Commodity* unit = &ranger;
    Commodity* building = &mill;
    EXPECT_EQ(CommodityCast<CommodityUnit>(unit), &ranger);
    EXPECT_EQ(CommodityCast<CommodityUnit>(building), nullptr);
    // The entity offers' cast takes units only.
    EXPECT_EQ(CommodityCast<CommodityEntity>(unit), &ranger);
    EXPECT_EQ(CommodityCast<CommodityEntity>(building), nullptr);
    EXPECT_EQ(CommodityCast<CommodityBuilding>(building), &mill);
    EXPECT_EQ(CommodityCast<CommodityArmour>(static_cast<Commodity*>(&mail)), &mail);
    EXPECT_EQ(CommodityCast<CommodityEnchant>(static_cast<Commodity*>(&mail)), nullptr);
    // Null goes in and null comes out, so a caller need not check before the cast.
    EXPECT_EQ(CommodityCast<CommodityArmour>(static_cast<Commodity*>(nullptr)), nullptr);
}

TEST(CommodityPoolTest, AKindsOffersComeFromItsPoolAndTheLastFreedSlotIsTakenFirst)
{
    auto* first = new CommodityEnchant;
    auto* second = new CommodityEnchant;
    // The addresses are kept as plain pointers, because after the deletes they serve for
    // comparison and must not be used as objects.
    void* const firstRoom = first;
    void* const secondRoom = second;
    // The order of freeing decides the result: first goes back, then second, so the next new gets
    // the room of second and the one after it the room of first. Another enchant offer made in
    // between would take one of these slots.
    delete first;
    delete second;
    auto* again = new CommodityEnchant;
    auto* next = new CommodityEnchant;
    EXPECT_EQ(static_cast<void*>(again), secondRoom);
    EXPECT_EQ(static_cast<void*>(next), firstRoom);
    delete again;
    delete next;
}

TEST(EntityCommodityTest, StoresItsBaseAndRawBlocksAndALoadedRawSetsTheRawId)
{
    CommodityUnit unit(xEntity::xRaw::eId("hero_ranger"), 0);
    // An entity offer wraps the five common blocks in one of its own and adds its raw block after
    // it.
    EXPECT_EQ(Stored(unit), "{entity_base {cost}\r\n\t{production_time}\r\n\t{max_count}\r\n\t{is_enabled}\r\n\t{id}\r\n}\r\n"
                            "{entity_raw}\r\n");
    // The raw block comes before the base here, the reverse of the stored order, and both are
    // still read.
    LoadText(unit, "{entity_raw {value \"hero_mage\"}}{entity_base {max_count {value 3}}}");
    EXPECT_EQ(unit.rawId, xEntity::xRaw::eId("hero_mage"));
    EXPECT_EQ(unit.maxCount.value, 3);
    // Only the handler copies the limit into the guild prerequisite.
    EXPECT_EQ(unit.guildLimit.max_count, 0.0f);
}

TEST(EntityCommodityTest, AUnitOffersLinesAreTheCostAndTheGuildLimitWhateverTheListHeld)
{
    CommodityUnit unit(xEntity::xRaw::eId("hero_ranger"), 0);
    // Filled with five stale lines to show that GetRequirements starts the list anew. Had it
    // appended, there would be seven lines and not two.
    CommodityRequirements lines;
    for (int i = 0; i < 5; ++i)
        lines.TryPushBack(CommodityRequirement());
    unit.GetRequirements(false, lines, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, CommodityRequirement::kCost);
    EXPECT_EQ(lines[1].type, CommodityRequirement::kGuildLimit);
    EXPECT_EQ(lines[1].value, -1.0f);
    // A limit of -1 is never met.
    EXPECT_FALSE(lines[1].satisfied);
    EXPECT_FALSE(unit.IsAvailable(false, nullptr));
}

TEST(ItemCommodityTest, AnUnchangedEnchantOfferStoresThreeEmptyBlocksAndIsValidWhateverItsName)
{
    CommodityEnchant frost;
    // Sets the value but not its mark, which is why enchant_name comes out empty in the text
    // below. The name is also unknown, yet the offer counts as valid, unlike the unknown armour
    // further down.
    frost.itemName.value = eTag("no_such_enchant");
    EXPECT_TRUE(frost.IsValid());
    EXPECT_EQ(frost.GetValidationMessage(), "");
    EXPECT_EQ(frost.GetProductionTime(), 0.0f);
    EXPECT_EQ(Stored(frost), "{commodity_enchant_name {cost}\r\n\t{production_time}\r\n\t{max_count}\r\n"
                             "\t{is_enabled}\r\n\t{id}\r\n}\r\n{invention_helper {invention_name}\r\n}\r\n"
                             "{enchant_name}\r\n");
}

TEST(ItemCommodityTest, EachItemOfferReadsItsOwnBlocks)
{
    // Each class wraps the common blocks under a key of its own, so a mixed-up key would leave id
    // or the item name empty for that row.
    const struct {
        std::unique_ptr<CommodityItemOffer> offer;
        const char* text;
        const char* type;
    } cases[] = {
        {std::make_unique<CommodityEnchant>(), "{commodity_enchant_name {id {value \"frost\"}}}{enchant_name {value \"frost\"}}",
         "commodity_enchant"},
        {std::make_unique<CommodityElixir>(), "{commodity_elixir_base {id {value \"frost\"}}}{elixir_name {value \"frost\"}}",
         "commodity_elixir"},
        {std::make_unique<CommodityArtefact>(),
         "{commodity_artefact_name {id {value \"frost\"}}}{artefact_name {value \"frost\"}}", "commodity_artefact"},
        {std::make_unique<CommodityAction>(), "{commodity_action_base {id {value \"frost\"}}}{action_name {value \"frost\"}}",
         "commodity_action"},
    };
    for (const auto& c : cases) {
        // The invention block has the same form for all four, so it is appended here once.
        LoadText(*c.offer, std::string(c.text) + "{invention_helper {invention_name {value \"steel\"}}}");
        EXPECT_EQ(c.offer->id.value, eTag("frost")) << c.type;
        EXPECT_EQ(c.offer->itemName.value, eTag("frost")) << c.type;
        EXPECT_EQ(c.offer->invention.tag, eTag("steel")) << c.type;
        EXPECT_STREQ(c.offer->RIX_Name(), c.type);
        // Nothing is researched: the invention forbids the purchase.
        EXPECT_FALSE(c.offer->IsAvailable(false, nullptr)) << c.type;
    }
}

// The unit decoration data with a knight's mail of grade 1 at 25 money.
struct ArmourData : testing::Test {
    ArmourData()
    {
        // The decoration data outlives a test, so it is cleared before and after, and no armour
        // from elsewhere can answer the lookups.
        Game::UnitDecour::Clear();
        Game::UnitDecour::ArmourEntry entry;
        entry.price = Game::Cost(25.0f, 0.0f);
        entry.item = std::make_unique<Game::Armour>();
        entry.item->SetEditorName(eTag("knight/mail"));
        // The entry owns its item through a unique_ptr and has to be moved. The key 1 is the
        // grade.
        Game::UnitDecour::Units()[eTag("knight")].armour[1] = std::move(entry);
    }
    ~ArmourData() override { Game::UnitDecour::Clear(); }
};

TEST_F(ArmourData, AnArmourIsPricedByItsGradeAndAnUnknownOneIsReported)
{
    CommodityArmour mail;
    // The same text as the editor name given to the item in the fixture, and so the armour is
    // found with its price of 25.
    mail.itemName.value = eTag("knight/mail");
    EXPECT_TRUE(mail.IsValid());
    EXPECT_EQ(mail.GetCost({}, nullptr).Get(0), 25.0f);
    EXPECT_FALSE(mail.IsNonEquipment());

    CommodityArmour plate;
    plate.itemName.value = eTag("knight/plate");
    EXPECT_FALSE(plate.IsValid());
    EXPECT_EQ(plate.GetValidationMessage(), "Weapon commodity validation fail! Armour knight/plate not found!");
    // Started after the validation calls, so the text it holds comes from GetCost.
    xTest::eConsoleCapture console;
    const Game::TreasureKeeper price = plate.GetCost({}, nullptr);
    // A failed lookup gives a price with neither kind in use, which looks like a free offer. The
    // console line tells the two apart.
    EXPECT_FALSE(price.IsUsed(0) || price.IsUsed(1));
    EXPECT_NE(console.Text().find("Can't get cost to armour knight/plate"), std::string::npos);
}

TEST_F(ArmourData, AnArmourIsDisabledThroughItsInventionInEveryShop)
{
    // Both shops offer the same invention, so there are two flags for one name.
    Shop first(nullptr);
    Shop second(nullptr);
    for (Shop* shop : {&first, &second}) {
        auto steel = std::make_unique<CommodityInvention>();
        steel->inventionId.value = eTag("steel");
        shop->Add(std::move(steel));
    }
    CommodityArmour mail;
    mail.itemName.value = eTag("knight/mail");
    LoadText(mail, "{invention_helper {invention_name {value \"steel\"}}}");
    EXPECT_TRUE(mail.IsEnabled(false));
    // Switched off in the first shop while the second still has it on: one disabled offer is
    // enough to disable the armour.
    first.GetPriceList(kInventions)[0].isEnabled.value = false;
    EXPECT_FALSE(mail.IsEnabled(false));
    // Its own flag on does not help.
    EXPECT_TRUE(mail.isEnabled.value);
}

TEST(InventionHelperTest, OnlyFourOfFiveInventionOffersAreRead)
{
    std::vector<std::unique_ptr<Shop>> shops;
    // One more shop than the helper reads, each with its own offer of the same invention.
    for (int i = 0; i < 5; ++i) {
        shops.push_back(std::make_unique<Shop>(nullptr));
        auto steel = std::make_unique<CommodityInvention>();
        steel->inventionId.value = eTag("steel");
        shops.back()->Add(std::move(steel));
    }
    CommodityInventionHelper helper;
    xTest::eTextReader r("{invention_name {value \"steel\"}}");
    for (auto item = r.reader.begin(); item != r.reader.end(); ++item)
        helper.LoadIt(item);
    // The fifth offer is switched off, but only four are read.
    shops[4]->GetPriceList(kInventions)[0].isEnabled.value = false;
    EXPECT_TRUE(helper.IsEnabled(false));
    // The fourth offer is within the limit, so switching it off does disable. Together with the
    // fifth this fixes the limit at exactly four, counted in the order the shops were made.
    shops[3]->GetPriceList(kInventions)[0].isEnabled.value = false;
    EXPECT_FALSE(helper.IsEnabled(false));

    CommodityRequirement line;
    // The line is filled although the answer is no, so the missing invention can be named to the
    // player.
    EXPECT_FALSE(helper.FillRequirement(false, nullptr, line));
    EXPECT_EQ(line.type, CommodityRequirement::kInvention);
    EXPECT_EQ(line.text, "steel");
    CommodityInventionHelper none;
    // A helper without an invention name asks for nothing and is met.
    EXPECT_TRUE(none.FillRequirement(false, nullptr, line));
}

}  // namespace
