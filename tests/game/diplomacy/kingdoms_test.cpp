// The kingdoms, their relations, the nationality of entities, the flags
// and the days.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/game/support/current_player.h"

namespace {

using Game::Diplomacy;
using Game::KingdomDescriptor;

// Checks the kingdoms together with what refers to them: relations, the nationality of entities,
// flags, rewards and days. A KingdomDescriptor stands for a kingdom by its tag, Kingdoms holds the
// objects, and the other parts find a kingdom again through its descriptor. This is why removing a
// kingdom shows in places that were not touched directly. Event recorders are made before the
// change they watch, since they see only what is sent while they exist.
TEST(KingdomsTest, DescriptorsCompareByTagOrderByTextAndKeepTheirBlock)
{
    const KingdomDescriptor north(eTag("North"), KingdomDescriptor::kHumanPlayer);
    // One is marked as a human player and the other is not, and the capitals differ; they are
    // still equal, as only the tag counts and its case does not.
    EXPECT_EQ(north, KingdomDescriptor(eTag("north")));
    std::map<KingdomDescriptor, int> byText;
    for (const char* name : {"zeta", "alpha", "mid"})
        byText[KingdomDescriptor(eTag(name))] = 0;
    std::string order;
    for (const auto& entry : byText)
        order += entry.first.Name() + " ";
    EXPECT_EQ(order, "alpha mid zeta ");

    for (const KingdomDescriptor& kept : {north, KingdomDescriptor(eTag("south"))}) {
        const std::string text = xTest::Written([&](auto& w) { kept.Store(w, "kingdom"); });
        xTest::eTextReader source(text);
        // The opening brace and the block's name are consumed here, because Load expects to start
        // behind them.
        source.reader.GetToken(xIo::xSdl::lexBlockStart);
        source.reader.GetToken(xIo::xSdl::lexIdent);
        // Begins with another tag and the human player mark set, so Load must overwrite both. For
        // south it has to clear the mark, not just leave it alone.
        KingdomDescriptor read(eTag("other"), KingdomDescriptor::kHumanPlayer);
        read.Load(source.reader);
        EXPECT_EQ(read, kept) << text;
        EXPECT_EQ(read.IsHumanPlayer(), kept.IsHumanPlayer()) << text;
    }
}

TEST(KingdomsTest, KingdomsAreKeptInCreationOrderAndAnnounced)
{
    ExtenderScene scene;
    EventRecorder<Game::KingdomEvent> created(Game::Kingdoms::kCreated);
    EventRecorder<Game::KingdomEvent> removed(Game::Kingdoms::kRemoved);
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    Game::Kingdom* south = kingdoms->AddKingdom(KingdomDescriptor(eTag("south")));
    kingdoms->AddKingdom(KingdomDescriptor(eTag("north")));
    ASSERT_EQ(created.records.size(), 2u);
    EXPECT_EQ(created.records[1].descriptor.Name(), "north");
    EXPECT_EQ(kingdoms->FindByName("south"), south);
    EXPECT_EQ(kingdoms->FindKingdom(eTag("SOUTH")), south);
    EXPECT_EQ(kingdoms->FindByName("west"), nullptr);
    xRix::eBrowseItems names;
    Game::GetKingdoms(names, nullptr, xRix::eItemsDefault);
    // Creation order, not alphabetical: south was added first.
    EXPECT_EQ(names.items, (strings{"south", "north"}));
    xRix::eBrowseItems spaced;
    Game::GetKingdomsWithSpace(spaced, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(spaced.items, (strings{" ", "south", "north"}));
    // A reflected kingdom parameter chooses among the same names.
    EXPECT_EQ(Game::Kingdoms::KingdomValueInfo.source, reinterpret_cast<const void*>(&Game::GetKingdoms));

    // Kingdoms exist, but the current one is found through the current player, and there is none
    // yet.
    EXPECT_EQ(Game::GetCurrentKingdom(), nullptr);
    MakeCurrentPlayer(KingdomDescriptor(eTag("south")));
    EXPECT_EQ(Game::GetCurrentKingdom(), south);

    south->SetGoldMultiplier(2.5f, 1.0f);
    EXPECT_EQ(south->GetGoldMultiplier(), 2.5f);
    // A duration of 1.0 is over after a step of 1000 milliseconds.
    scene.Step(1000);
    EXPECT_EQ(south->GetGoldMultiplier(), 0.0f);

    // The kingdom's own descriptor, which goes with it.
    EXPECT_TRUE(kingdoms->RemoveKingdom(south->Descriptor()));
    // Removing a missing kingdom answers false and announces nothing, so one record remains. The
    // south pointer must not be used from here on, hence the new descriptor.
    EXPECT_FALSE(kingdoms->RemoveKingdom(KingdomDescriptor(eTag("south"))));
    ASSERT_EQ(removed.records.size(), 1u);
    EXPECT_EQ(removed.records[0].descriptor.Name(), "south");
    // The player still belongs to south, but no such kingdom can be found any more.
    EXPECT_EQ(Game::GetCurrentKingdom(), nullptr);
}

TEST(KingdomsTest, RelationsAreSymmetricAndUnknownKingdomsThrow)
{
    ExtenderScene scene;
    const KingdomDescriptor north(eTag("north")), south(eTag("south")), east(eTag("east"));
    for (const auto& kingdom : {north, south, east})
        Game::Kingdoms::Get()->AddKingdom(kingdom);
    Diplomacy* diplomacy = Diplomacy::Get();
    diplomacy->SetRelation(north, south, Diplomacy::enemy);
    EXPECT_THROW(diplomacy->SetRelation(north, north, Diplomacy::enemy), Diplomacy::EEqualKingdomRelation);
    // A kingdom's relation to itself can be read, as same, though setting it throws.
    EXPECT_EQ(diplomacy->GetRelation(north, north), Diplomacy::same);
    EXPECT_EQ(diplomacy->GetRelation(south, north), Diplomacy::enemy);
    EXPECT_EQ(diplomacy->GetRelation(north, south), Diplomacy::enemy);
    EXPECT_EQ(diplomacy->GetRelation(east, south), Diplomacy::neutral);
    EXPECT_THROW(diplomacy->GetRelation(north, KingdomDescriptor(eTag("west"))), Diplomacy::EKingdomNotFound);

    xEntity::eEntity* a = scene.Entity({"test_nationality"});
    xEntity::eEntity* b = scene.Entity({"test_nationality"});
    Game::Extender<Game::EntityNationality>(a)->SetKingdom(north);
    Game::Extender<Game::EntityNationality>(b)->SetKingdom(south);
    EXPECT_TRUE(Diplomacy::EntitiesHaveRelation(a, b, Diplomacy::enemy));
    EXPECT_FALSE(Diplomacy::EntitiesHaveRelation(a, b, Diplomacy::ally));
    // The second entity has no nationality, so the answer is false even for neutral, the relation
    // of pairs that were never set.
    EXPECT_FALSE(Diplomacy::EntitiesHaveRelation(a, scene.Entity({}), Diplomacy::neutral));
}

TEST(KingdomsTest, ANationalityChangeIsToldAndAnnouncedOnce)
{
    ExtenderScene scene;
    // Left unspawned so that the probe can be attached before Spawn.
    xEntity::eEntity* unit = scene.Entity({"test_nationality"}, false);
    NoticeProbe* probe = NoticeProbe::On(unit);
    unit->Spawn();
    EventRecorder<Game::NationalityChanged> changes(Game::EVENT_NATIONALITY_CHANGED);
    auto* nationality = Game::Extender<Game::EntityNationality>(unit);
    nationality->SetKingdom(KingdomDescriptor(eTag("north")));
    // The same kingdom again: the probe and the recorder must both stay at one.
    nationality->SetKingdom(KingdomDescriptor(eTag("north")));
    EXPECT_EQ(probe->nationalities, 1);
    ASSERT_EQ(changes.records.size(), 1u);
    EXPECT_EQ(changes.records[0].entity, unit);
    EXPECT_EQ(changes.records[0].from.Name(), "");
    EXPECT_EQ(changes.records[0].to.Name(), "north");
    // The addresses are compared: the function hands out the nationality's own descriptor, not a
    // copy.
    EXPECT_EQ(&Game::EntityKingdomDescriptor(unit), &nationality->FatherLand());

    ReportRecorder reports;
    xEntity::eEntity* landless = scene.Entity({"test_nationality"});
    // This entity has the extender but no fatherland, which gives null and the first report. The
    // stray below lacks the extender and gives the second; the calls for unit report nothing, so
    // the total is two.
    EXPECT_EQ(Game::EntityNationality::CheckedFatherLand(landless), nullptr);
    nationality->SetFatherLand(KingdomDescriptor(eTag("south")));
    ASSERT_NE(Game::EntityNationality::CheckedFatherLand(unit), nullptr);
    EXPECT_EQ(Game::EntityNationality::CheckedFatherLand(unit)->Name(), "south");
    xEntity::eEntity* stray = scene.Entity({});
    EXPECT_EQ(Game::EntityNationality::CheckedFatherLand(stray), nullptr);
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_NE(reports.lines[0].find("Game/Nationality/EntityNationality(84) : "), std::string::npos);
    EXPECT_NE(reports.lines[0].find("Entity has no fatherland. Check 'EntityNationality' extender for errors: "
                                    "expression failed: extender->IsHaveFatherLand()"),
              std::string::npos);
    EXPECT_NE(reports.lines[1].find("Game/Nationality/EntityNationality(83) : "), std::string::npos);

    xTest::eConsoleCapture console;
    // Without a nationality the answer is an empty descriptor rather than a failure, and the
    // warning goes to the console with the entity's id.
    EXPECT_TRUE(Game::EntityKingdomDescriptor(stray).tag.empty());
    EXPECT_NE(console.Text().find("> and id == " + std::to_string(int(stray->Id())) + " with out nationality "),
              std::string::npos)
        << console.Text();
}

TEST(KingdomsTest, AFearFlagWritesDangerIntoItsOwnKingdomWhileItExists)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    const auto south = SafetyScene::Kingdom("south");
    SafetyScene::Relation(north, south, Diplomacy::ally);
    Game::Flags::FearFlag fear(north, Vec3(0, 0, 0), 10.0f, 4.0f);
    scene.Step(40);
    // Danger is written as a negative value: a strength of 4 reads as -4 at the flag's centre.
    // South reads 0 although it is an ally, so the danger is not shared.
    EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(0, 0, 0)), -4.0f);
    EXPECT_EQ(SafetyScene::Field().GetValue(south, Vec3(0, 0, 0)), 0.0f);
    Game::Kingdoms::Get()->RemoveKingdom(north);
    // The field gets the kingdom back, though Kingdoms does not, so there is a value to read. A
    // flag that went on writing would show in it after the long step.
    SafetyScene::Field().AddKingdom(north);
    scene.Step(3000);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(0, 0, 0)), 0.0f);
}

TEST(KingdomsTest, RewardsKeepTheirHeroesOnceAndDaysAreAnnounced)
{
    ExtenderScene scene;
    xEntity::eEntity* hero = scene.Entity({});
    Game::Flags::OrderFlag order;
    Game::Flags::Reward& protect = order.ProtectReward(KingdomDescriptor(eTag("south")));
    protect.reward = 50.0f;
    EXPECT_TRUE(protect.Take(hero));
    // A hero already on the list is refused, so he is kept and later settled only once.
    EXPECT_FALSE(protect.Take(hero));
    // Asking for a kingdom's reward creates it if there is none, so this call alone adds a second
    // entry.
    order.ProtectReward(KingdomDescriptor(eTag("north")));
    order.AttackReward(KingdomDescriptor(eTag("north"))).reward = 5.0f;
    const std::vector<Game::Flags::Reward> settled = order.SettleProtectRewards();
    ASSERT_EQ(settled.size(), 2u);
    // The rewards come out by kingdom name: north is first although south was asked for earlier.
    EXPECT_EQ(settled[0].kingdom.Name(), "north");
    EXPECT_EQ(settled[1].heroes.entities, std::vector<xEntity::eEntity*>{hero});
    // Settling hands the protect rewards over and leaves none behind. The attack rewards are kept
    // apart and still hold their 5.
    EXPECT_TRUE(order.SettleProtectRewards().empty());
    EXPECT_EQ(order.AttackReward(KingdomDescriptor(eTag("north"))).reward, 5.0f);

    EventRecorder<Game::DayEvent> days(Game::EVENT_NEW_DAY);
    Game::DaysCounter& counter = *Game::DaysCounter::Get();
    counter.BeginDay();
    counter.BeginDay();
    ASSERT_EQ(days.records.size(), 2u);
    // The count starts at day 1, so two new days lead to 3.
    EXPECT_EQ(days.records[1].day, 3);
}

}  // namespace
