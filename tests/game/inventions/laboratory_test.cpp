// Research in buildings' laboratories and kingdom-wide: the rules, the
// queues' pace, payment, cancelling, the kingdoms' lifecycle and the
// stored forms; the invention offer that starts research from its order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_trade_order.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_invented_event.h"
#include "game/inventions/inventions_inventions.h"
#include "game/inventions/inventions_inventor.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_raw_id.h"
#include "support/console_capture.h"
#include "tests/game/inventions/console_lines.h"
#include "support/sdl_text.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"

namespace {

using namespace InventionFixtures;
using Names = std::vector<eTag>;

// Ordinary research of the guild: plough (10 s, 30 gold), mill after the
// plough, forge at level 2 and quick at once; kingdom-wide: banner (20 gold,
// 1 s) and crown after the banner.
const std::vector<std::string> kNodes = {
    Invention("p", "Plough", kOrdinary, "building=guild;building level=1;time=10;cost money=30"),
    Invention("m", "Mill", kOrdinary, "building=guild;building level=1;time=1"),
    Invention("f", "Forge", kOrdinary, "building=guild;building level=2;time=1"),
    Invention("q", "Quick", kOrdinary, "building=guild;building level=1;time=0.00001"),
    Invention("b", "Banner", kGlobal, "building=castle;building level=1;time=1;cost money=20"),
    Invention("c", "Crown", kOrdinary, "building=guild;building level=1;time=1"),
};
// Each pair runs from prerequisite to dependant and uses the node ids, the first arguments above,
// not the invention names.
const std::vector<std::pair<std::string, std::string>> kEdges = {{"p", "m"}, {"b", "c"}};

// The names of the finished inventions heard while it lives.
class NewsRecorder : public eEventable {
public:
    // The list belongs to the caller and is held by reference, so it must be declared before the
    // recorder and outlive it. Names are appended as the news arrives, so a comparison checks the
    // order as well.
    explicit NewsRecorder(Names& names) : names_(names) { SetHandler(Game::InventionInvented::kId); }
    void HandleEvent(eEvent& event) override
    {
        // A payload of another type gives null here and is passed over.
        if (const auto* news = dynamic_cast<const Game::InventionInvented*>(event.Data()))
            names_.push_back(eTag(news->name));
    }

private:
    Names& names_;
};

// Two guilds of the kingdom north share one raw id and so one set of inventions, but each has its
// own laboratory. That lets a test tell what belongs to a building from what belongs to the
// kingdom. Time moves when a test calls Quants.
class LaboratoryTest : public testing::Test {
protected:
    LaboratoryTest()
    {
        scene.scene.GameMode(true);
        // The text stays in a named local because the stream is given its buffer and length, and
        // both must last until the graph has been read.
        const std::string text = InventionGraph(kNodes, kEdges);
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db().Load(XMLUtils::GraphmlGraph(in));
        // The kingdom is added before the buildings, which are then given it as their homeland by
        // the same name.
        north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        // Slot 0 is the money that the "cost money" entries are taken from: a plough brings it
        // from 100 to 70.
        north->Set(0, 100.0f);
        guild = Building("guild");
        other = Building("guild");
        // Drops whatever the set-up wrote, so that the first Lines() of a test holds the test's
        // own output.
        console.Clear();
    }
    // The base belongs to the application and outlives the fixture, so it is emptied here rather
    // than left filled for the next test.
    ~LaboratoryTest() override { db().Clear(); }

    static Game::InventionsDB& db() { return *Game::Application::Instance().GetInventionsDB(); }
    Game::Building* Building(const char* raw)
    {
        xEntity::eEntity* entity = scene.Entity({"upgrades", "test_building", "test_nationality", "laboratory"});
        // The raw id is what the "building=guild" entries are matched with.
        entity->RawId(xEntity::xRaw::eId(raw));
        Homeland(entity, "north");
        return Game::Extender<Game::Building>(entity);
    }
    static Game::Laboratory& Lab(const Game::Building* building)
    {
        // Both pointers are followed unchecked, so this is for buildings made with the
        // "laboratory" extender. A building without one has to be asked through All().
        return *Game::Extender<Game::Laboratory>(building->Owner());
    }
    // Sets the finished upgrade and the upgrading flag directly, without running an upgrade.
    // Upgrade 0 stands for building level 1, so the forge, which asks for level 2, opens at
    // upgrade 1.
    static void SetLevel(Game::Building* building, int level, bool upgrading)
    {
        Game::Extender<Game::Upgrades>(building->Owner())->currentupgrade = level;
        building->in_build = upgrading;
    }
    Game::Inventions& All() { return *Game::Inventions::Get(); }
    // With the default step ten quants make one second, the unit of the "time" entries.
    void Quants(int count, uint32_t ms = 100)
    {
        for (int i = 0; i < count; ++i)
            scene.Step(ms);
    }
    // The console lines written since the last call, without their line ends.
    strings Lines() { return TakeLines(console); }

    // The building pointers below lead into entities of this scene, which own the extenders. The
    // tests do not delete them.
    ExtenderScene scene;
    xTest::eConsoleCapture console;
    Game::Kingdom* north = nullptr;
    Game::Building* guild = nullptr;
    Game::Building* other = nullptr;
};

// Quick needs far less than one quant and the forge needs one second. Both stand in the same
// queue, so the forge's progress shows whether a waiting research gets any time.
TEST_F(LaboratoryTest, TheFrontResearchAloneAdvancesAndEachFinishesOnItsOwnQuant)
{
    Names heard;
    NewsRecorder news(heard);
    All().Invent(eTag("quick"), guild);
    All().Invent(eTag("forge"), guild);  // level 2 at upgrade level 0: refused
    SetLevel(guild, 1, false);
    All().Invent(eTag("forge"), guild);
    // Two entries for three calls: the refused forge left nothing in the queue.
    ASSERT_EQ(Lab(guild).Inventors().size(), 2u);
    EXPECT_EQ(north->Get(0), 100.0f);  // Invent charges nobody

    // Quick uses a tiny part of these 100 ms. The rest is not handed on to the forge, whose
    // progress is still exactly 0 afterwards.
    Quants(1);
    EXPECT_EQ(Lab(guild).Invented(), (Names{eTag("quick")}));
    EXPECT_EQ(Lab(guild).Inventors().front()->progress, 0.0f);  // the forge waited
    // One second is ten quants. The eleventh is a spare, because ten float additions of a tenth
    // may end just short of the whole.
    Quants(11);
    EXPECT_EQ(Lab(guild).Invented(), (Names{eTag("quick"), eTag("forge")}));
    EXPECT_TRUE(Lab(guild).Inventors().empty());
    EXPECT_EQ(heard, (Names{eTag("quick"), eTag("forge")}));
    // Both starts are written when Invent is called, before any time passes. The forge has a
    // single start line, so its refusal was silent.
    EXPECT_EQ(Lines(), (strings{"Inventing started. quick", "Inventing started. forge", "Invention quick invented ",
                                "Invention forge invented "}));
}

TEST_F(LaboratoryTest, TenSecondsAtATenthOfASecondTakeAHundredQuantsOrOneMore)
{
    // Unlike Invent, this call takes the price at once: 100 - 30 = 70.
    Lab(guild).StartInventing(eTag("plough"), *north);
    EXPECT_EQ(north->Get(0), 70.0f);
    int quants = 0;
    // The limit of 200 ends the loop if the research does not finish, so that a failure shows up
    // as a failed check and not as a hang.
    while (!Lab(guild).IsInvented(eTag("plough")) && quants < 200) {
        Quants(1);
        ++quants;
    }
    EXPECT_GE(quants, 100);
    // 10 s in steps of 0.1 s is 100 quants. One more is allowed for the rounding of the summed
    // progress.
    EXPECT_LE(quants, 101);
    // Finishing takes no second payment.
    EXPECT_EQ(north->Get(0), 70.0f);
}

// The forge needs level 2, which is upgrade 1. While an upgrade is running, the kingdom-wide check
// counts one upgrade less than the laboratory does, so the two answers part at upgrade 1.
TEST_F(LaboratoryTest, OneLevelUpIsOpenToTheLaboratoryDuringAnUpgradeButNotKingdomWide)
{
    struct Case {
        int level;
        bool upgrading;
        bool laboratory;
        bool kingdom;
    };
    // In turn: upgrade 0 is too low for both; a finished upgrade 1 is enough for both; an upgrade
    // 1 still being built is enough for the laboratory alone; with upgrade 2 being built, the
    // kingdom-wide check still counts 1 and agrees.
    const Case cases[] = {
        {0, false, false, false}, {1, false, true, true}, {1, true, true, false}, {2, true, true, true}};
    for (const Case& c : cases) {
        SetLevel(guild, c.level, c.upgrading);
        // The message prints the two inputs side by side, so "11" is upgrade 1 while upgrading.
        EXPECT_EQ(Lab(guild).CanInvent(eTag("forge"), *north), c.laboratory) << c.level << c.upgrading;
        EXPECT_EQ(All().CanInvent(eTag("forge"), guild, *north), c.kingdom) << c.level << c.upgrading;
    }
}

TEST_F(LaboratoryTest, AnOrdinaryPrerequisiteCountsInItsBuildingAndAKingdomWideOneEverywhere)
{
    // Finished in the other guild alone, so the mill opens there and stays shut in this one,
    // although both are guilds of the same kingdom.
    All().InventImmediately(eTag("plough"), other);
    EXPECT_TRUE(All().CanInvent(eTag("mill"), other, *north));
    EXPECT_FALSE(All().CanInvent(eTag("mill"), guild, *north));
    EXPECT_FALSE(All().CanInvent(eTag("crown"), guild, *north));
    // Given through the other guild, yet it is known in this one too, because a kingdom-wide
    // invention is kept for the kingdom and not for the building.
    All().InventImmediately(eTag("banner"), other);
    EXPECT_TRUE(All().IsInvented(eTag("banner"), guild));
    EXPECT_TRUE(All().CanInvent(eTag("crown"), guild, *north));
    // InventImmediately is free: neither the plough nor the banner was paid for.
    EXPECT_EQ(north->Get(0), 100.0f);

    Names names;
    // The list for a building leaves out the banner, although it was finished through this very
    // building.
    All().GetInvented(other, names);
    EXPECT_EQ(names, (Names{eTag("plough")}));
    names.clear();
    All().GetAvailable(guild, names, *north);
    // The mill is missing because the plough was finished elsewhere, and the forge because of its
    // level. The comparison also fixes the order, which differs from that of kNodes.
    EXPECT_EQ(names, (Names{eTag("crown"), eTag("plough"), eTag("quick")}));
    north->Set(0, 10.0f);
    // Cleared before the list is filled again, so the check does not depend on whether the call
    // appends or replaces.
    names.clear();
    All().GetAvailable(guild, names, *north);
    EXPECT_EQ(names, (Names{eTag("crown"), eTag("quick")}));  // the plough costs 30
}

TEST_F(LaboratoryTest, AKingdomWideResearchStartsOnceAndNotAgainWhenFinished)
{
    // Charges at the start: 100 - 20 = 80. The guild may start it although the banner's record
    // names a castle.
    All().InventGlobal(eTag("banner"), guild, *north);
    EXPECT_EQ(north->Get(0), 80.0f);
    // Asked through the other guild, since a research under way counts for the whole kingdom.
    EXPECT_TRUE(All().IsBeingInvented(eTag("banner"), other));
    EXPECT_THROW(All().InventGlobal(eTag("banner"), guild, *north), Game::Inventions::EAlreadyInvented);
    // Ten quants are the banner's one second, here without a spare.
    Quants(10);
    EXPECT_TRUE(All().IsInvented(eTag("banner"), other));
    ASSERT_NE(All().Invented(Game::KingdomDescriptor(eTag("north"))), nullptr);
    // A start during the research and one after its end fail with different exceptions. The
    // special type is caught first, so that the general handler below cannot take it for the
    // expected refusal.
    try {
        All().InventGlobal(eTag("banner"), guild, *north);
        ADD_FAILURE() << "started again";
    } catch (const Game::Inventions::EAlreadyInvented&) {
        ADD_FAILURE() << "already under way";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can not invent invention banner");
    }
    north->Set(0, 5.0f);
    // An unknown name is not an exception. It is reported on the console, and the purse of 5 plays
    // no part.
    All().InventGlobal(eTag("nothing"), guild, *north);
    // The banner's end wrote no "invented" line, unlike the end of a research in a laboratory.
    EXPECT_EQ(Lines(),
              (strings{"Inventing started. banner", "Can not invent invention nothing because intention not found"}));
}

TEST_F(LaboratoryTest, AKingdomWideStartWithoutTheMoneyIsRefused)
{
    // 5 is less than the banner's price of 20.
    north->Set(0, 5.0f);
    try {
        All().InventGlobal(eTag("banner"), guild, *north);
        ADD_FAILURE() << "started";
    } catch (const Game::TreasureKeeper::ENotEnoughTreasures& error) {
        EXPECT_STREQ(error.what(), "Not enough treasure to invent banner");
    }
    // The refusal leaves no half-started entry in the kingdom-wide queue.
    EXPECT_TRUE(All().Inventors().empty());
}

TEST_F(LaboratoryTest, CancellingRefundsNothingAndAStartAgainChargesAgain)
{
    Lab(guild).StartInventing(eTag("plough"), *north);
    // The 30 paid are lost, so the purse stays at 70. The second start below takes it to 40, and
    // the banner then to 20.
    Lab(guild).Cancel(eTag("plough"));
    EXPECT_TRUE(Lab(guild).Inventors().empty());
    EXPECT_EQ(north->Get(0), 70.0f);
    Lab(guild).StartInventing(eTag("plough"), *north);
    EXPECT_EQ(north->Get(0), 40.0f);
    All().InventGlobal(eTag("banner"), guild, *north);
    // Cancelling matches the building as well as the name, so the same name with the wrong
    // building does nothing.
    All().Cancel(eTag("banner"), other);  // another building's start stays
    EXPECT_EQ(All().Inventors().size(), 1u);
    All().Cancel(eTag("banner"), guild);
    EXPECT_TRUE(All().Inventors().empty());
    EXPECT_EQ(north->Get(0), 20.0f);
}

TEST_F(LaboratoryTest, GlobalInventionsAreNotResearchedInALaboratory)
{
    // Neither call throws. Each writes one line and leaves both the queue and the finished list as
    // they were.
    Lab(guild).StartInventing(eTag("banner"), *north);
    Lab(guild).InventImmediately(*Game::FindInvention(eTag("banner")));
    EXPECT_TRUE(Lab(guild).Inventors().empty());
    EXPECT_TRUE(Lab(guild).Invented().empty());
    // An unknown name answers false and adds the third line below.
    EXPECT_FALSE(All().IsGlobal(eTag("nothing")));
    EXPECT_EQ(Lines(), (strings{"trying to invent global invention bannerin laboratory. ",
                                "trying to invent global invention bannerin laboratory. ",
                                "Can not find inevntion nothing"}));
}

TEST_F(LaboratoryTest, KingdomsBringAndTakeTheirListsAndUnknownOnesWarn)
{
    All().InventImmediately(eTag("banner"), guild);
    ASSERT_TRUE(All().IsInvented(eTag("banner"), guild));
    // The pointer north must not be used from here on. The later steps find the kingdom by its
    // descriptor.
    Game::Kingdoms::Get()->RemoveKingdom(Game::KingdomDescriptor(eTag("north")));
    Homeland(guild->Owner(), "north");
    // Throws away the lines written so far, so that the two warnings below are the whole of the
    // next batch.
    Lines();
    EXPECT_FALSE(All().IsInvented(eTag("banner"), guild));
    // The cast gives the null a type, so that the call picks the form that takes a building.
    EXPECT_FALSE(All().IsInvented(eTag("plough"), static_cast<const Game::Building*>(nullptr)));
    // Warnings: the text, then where the engine stood when it came.
    const strings warnings = Lines();
    // The texts stand in the order of the two calls above. Since each warning goes on after its
    // text, the loop compares the beginning of the line.
    const char* const texts[] = {"Inventions::IsInvented error. Can't find kingdom north",
                                 "IsInevnted(plough, NULL) called for NULL building"};
    ASSERT_EQ(warnings.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(warnings[i].rfind(texts[i], 0), 0u) << warnings[i];
    // The same name comes back as a new kingdom. The banner finished before the removal does not
    // return with it.
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Homeland(guild->Owner(), "north");
    EXPECT_FALSE(All().IsInvented(eTag("banner"), guild));  // a new kingdom starts empty
    // The list is there as soon as the kingdom is added, before anything has been invented.
    ASSERT_NE(All().Invented(Game::KingdomDescriptor(eTag("north"))), nullptr);
    EXPECT_TRUE(All().Invented(Game::KingdomDescriptor(eTag("north")))->empty());
}

TEST_F(LaboratoryTest, ABuildingWithoutLaboratoryAnswersFalseAndIsReportedOnce)
{
    // Made without the "laboratory" extender, but with the raw id and homeland of the other
    // guilds, so that the missing laboratory is what decides the answers.
    xEntity::eEntity* entity = scene.Entity({"test_building", "test_nationality"});
    entity->RawId(xEntity::xRaw::eId("guild"));
    Homeland(entity, "north");
    const Game::Building* bare = Game::Extender<Game::Building>(entity);
    Lines();
    EXPECT_FALSE(All().IsInvented(eTag("plough"), bare));
    EXPECT_FALSE(All().CanInvent(eTag("plough"), bare, *north));
    // The pointer was made const above to try the reading calls, while Invent wants a changeable
    // building. The object itself is not const, so the cast is allowed.
    All().Invent(eTag("plough"), const_cast<Game::Building*>(bare));
    EXPECT_EQ(north->Get(0), 100.0f);
    // Three calls met the missing laboratory and one line was written.
    EXPECT_EQ(Lines(), (strings{"Building guild has no laboratory: its inventions are never researched"}));
}

// The extender's stored text.
std::string Stored(const xEntity::eExtender& extender)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { extender.Store(writer, nullptr); });
}

TEST_F(LaboratoryTest, AStoredResearchComesBackWithoutASecondCharge)
{
    Lab(guild).InventImmediately(*Game::FindInvention(eTag("quick")));
    Lab(guild).StartInventing(eTag("plough"), *north);
    // 30 quants are 3 s of the plough's 10 s, so the stored progress is about 0.3 of the whole.
    Quants(30);
    ASSERT_EQ(north->Get(0), 70.0f);
    const std::string text = Stored(Lab(guild));
    EXPECT_NE(text.find("inventedinvention"), std::string::npos) << text;

    Game::Laboratory copy;
    // The copy is tied to the other guild's entity, so the load runs with a different owner than
    // the one that was stored.
    copy.SetOwner(other->Owner());
    xTest::eTextReader in(text);
    for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
        copy.LoadIt(item);
    // Had the load gone through StartInventing, the purse would now hold 40.
    EXPECT_EQ(north->Get(0), 70.0f);
    EXPECT_EQ(copy.Invented(), (Names{eTag("quick")}));
    ASSERT_EQ(copy.Inventors().size(), 1u);
    EXPECT_NEAR(copy.Inventors()[0]->progress, 0.3f, 1e-4f);
    // Storing the copy gives the same text, although its owner is another building.
    EXPECT_EQ(Stored(copy), text);
    // The copy dies at the end of the test while the entity lives on, so the tie between them is
    // cut first.
    copy.SetOwner(nullptr);
}

}  // namespace

namespace {

TEST_F(LaboratoryTest, AnInventionOfferIsPricedAndTimedByTheBaseAndResearchesWhereItsOrderRuns)
{
    using Game::Trading::CommodityInvention;
    // Gives the time in seconds and the money as a pair, both looked up by the invention's name.
    // An unknown name gives 0 for both.
    const auto offer = [](const char* name) {
        CommodityInvention invention;
        invention.inventionId.value = eTag(name);
        return std::pair(invention.GetProductionTime(), invention.GetCost({}, nullptr).Get(0));
    };
    EXPECT_EQ(offer("plough"), std::pair(10.0f, 30.0f));
    EXPECT_EQ(offer("nothing"), std::pair(0.0f, 0.0f));

    CommodityInvention plough;
    plough.inventionId.value = eTag("plough");
    CommodityInvention forge;
    forge.inventionId.value = eTag("forge");
    EXPECT_TRUE(plough.IsAvailable(true, guild->Owner()));
    EXPECT_FALSE(forge.IsAvailable(true, guild->Owner())) << "level 2 at level 0";

    // The order of the guild starts the research there, unpaid; another
    // order queued at the other guild meanwhile does not move what the
    // first one's cancelling stops.
    Game::Trading::TradeOrder order;
    // The order keeps a pointer to the offer. The offer is declared first and so outlives it.
    order.commodity = &plough;
    order.Resolved(&plough);
    order.seller = guild->Owner();
    // Begin queues the order, and Start further down begins the research. The two are checked
    // apart.
    order.Begin();
    EXPECT_TRUE(Lab(guild).Inventors().empty()) << "queued only";
    order.Start();
    ASSERT_EQ(Lab(guild).Inventors().size(), 1u);
    // Starting through the order takes no money from the kingdom here, unlike StartInventing.
    EXPECT_EQ(north->Get(0), 100.0f);
    EXPECT_FALSE(plough.IsAvailable(true, guild->Owner())) << "under way";
    // Points the offer at the other guild while the first order is still running. The cancelling
    // below must therefore go by the order's own seller and not by this link.
    plough.OnOrderQueued(nullptr, other->Owner());
    EXPECT_EQ(plough.ownerBuilding.Get(), other->Owner());
    order.NotifyCancelled();
    EXPECT_TRUE(Lab(guild).Inventors().empty());
    // Nothing was taken by this order, and cancelling it gives nothing back.
    EXPECT_EQ(north->Get(0), 100.0f);

    // A seller that is no building researches nothing and unlinks.
    xEntity::eEntity* stall = scene.Entity({});
    // The link still names the other guild from the step above, so the null below shows that it
    // was cleared.
    plough.OnOrderStarted(nullptr, stall);
    EXPECT_EQ(plough.ownerBuilding.Get(), nullptr);
    EXPECT_TRUE(Lab(guild).Inventors().empty());
    EXPECT_TRUE(Lab(other).Inventors().empty());
}

}  // namespace

namespace {

std::string StoredOffer(const Game::Trading::CommodityInvention& offer)
{
    // An offer is stored through a call with the writer alone, without the second argument an
    // extender's Store takes.
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { offer.Store(writer); });
}

TEST_F(LaboratoryTest, AnInventionOfferAsksForItsLaboratorysBuildingAndStoresTheOneResearchingIt)
{
    using Game::Trading::CommodityInvention;
    using Game::Trading::CommodityRequirement;
    // The second line names the building and level of the base's record;
    // a list handed in full is replaced.
    struct Case {
        const char* invention;
        const xEntity::eEntity* entity;
        const char* text;
        float level;
        bool satisfied;
    };
    // The guild is at upgrade 0, which is level 1: enough for the plough, too little for the
    // forge. Without an entity the requirement is still named but not met. An unknown invention
    // gives an empty name and level 0, and is not met either.
    const Case cases[] = {
        {"plough", guild->Owner(), "guild", 1.0f, true},
        {"forge", guild->Owner(), "guild", 2.0f, false},
        {"plough", nullptr, "guild", 1.0f, false},
        {"nothing", guild->Owner(), "", 0.0f, false},
    };
    for (const Case& c : cases) {
        CommodityInvention offer;
        offer.inventionId.value = eTag(c.invention);
        Game::Trading::CommodityRequirements list;
        // Three entries go in and two are expected back, so a call that merely added to the list
        // would fail the size check.
        list.TryPushBack(CommodityRequirement{});
        list.TryPushBack(CommodityRequirement{});
        list.TryPushBack(CommodityRequirement{});
        offer.GetRequirements(true, list, c.entity);
        // Asserted, because the lines below index both entries.
        ASSERT_EQ(list.size(), 2u) << c.invention;
        EXPECT_EQ(list[0].type, CommodityRequirement::kCost);
        EXPECT_EQ(list[1].type, CommodityRequirement::kBuilding);
        EXPECT_EQ(std::string(list[1].text.c_str()), c.text) << c.invention;
        EXPECT_EQ(list[1].value, c.level) << c.invention;
        EXPECT_EQ(list[1].satisfied, c.satisfied) << c.invention;
    }

    // The stored form keeps the researching building; a load takes it back
    // and follows the base's building, which then decides whether the offer
    // can be switched on in this mission.
    CommodityInvention forge;
    forge.inventionId.value = eTag("forge");
    forge.inventionId.changed = true;
    // Queuing links the offer to the guild, and no research is needed for that.
    forge.OnOrderQueued(nullptr, guild->Owner());
    const std::string text = StoredOffer(forge);
    for (const char* key : {"invention_base", "invention_id", "owner_building"})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    CommodityInvention copy;
    xTest::eTextReader in(text);
    copy.Load(in.reader);
    EXPECT_EQ(copy.inventionId.value, eTag("forge"));
    EXPECT_EQ(copy.ownerBuilding.Get(), guild->Owner());
    // The prerequisite joins the building and the level of the base's record with an underscore.
    EXPECT_EQ(std::string(copy.building.prerequisite.Text().c_str()), "guild_2");
    EXPECT_EQ(StoredOffer(copy), text);
    EXPECT_TRUE(copy.IsEnabled(true));
    // Highest upgrade 0 means level 1 at most. Both guilds are lowered, so that no guild of the
    // scene can still reach level 2.
    Game::Extender<Game::Upgrades>(guild->Owner())->max_upgrade = 0;
    Game::Extender<Game::Upgrades>(other->Owner())->max_upgrade = 0;
    EXPECT_FALSE(copy.IsEnabled(true)) << "the guild never reaches level 2";

    // Without a building there is no entry; one that is gone is reported
    // and dropped.
    CommodityInvention unlinked;
    unlinked.inventionId.value = eTag("plough");
    EXPECT_EQ(StoredOffer(unlinked).find("owner_building"), std::string::npos);
    std::string stale = text;
    const size_t at = stale.find("owner_building");
    ASSERT_NE(at, std::string::npos) << text;
    // The entry ends at the closing brace or at the line's end, whichever comes first. That
    // stretch is replaced by an id that no entity here answers to.
    const size_t end = stale.find_first_of("}\n", at);
    ASSERT_NE(end, std::string::npos) << text;
    stale.replace(at, end - at, "owner_building 0x7ffe");
    Lines();
    CommodityInvention lost;
    // Linked beforehand, so the null after the load shows that the old link was dropped and was
    // not simply missing from the start.
    lost.ownerBuilding = other->Owner();
    xTest::eTextReader staleIn(stale);
    lost.Load(staleIn.reader);
    EXPECT_EQ(lost.ownerBuilding.Get(), nullptr);
    const strings warnings = Lines();
    // Asserted, because the next line reads the first warning.
    ASSERT_FALSE(warnings.empty()) << stale;
    EXPECT_EQ(warnings[0].rfind("Owner building not found!", 0), 0u) << warnings[0];
}

}  // namespace
