// The loot: which loot a hero may go for and its lock, the approach and the
// turn, the opening and the taking a second later, a loot opened by
// another, and the stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/tasks_collect_loot_task.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_loot_observer.h"
#include "game/units/units_loot_pickup.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_unit.h"
#include "recording_mover.h"
#include "stored_id.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/rpg_rows.h"

namespace {

// A potion that looting may carry off (no item class of the game is one).
class LootPotion : public Game::HealthPotion {
public:
    bool IsTransferable() const override { return true; }
    std::unique_ptr<Game::InventoryItem> Clone() const override
    {
        // The copy is built as a LootPotion, so a cloned bottle still answers true to
        // IsTransferable; a copy of the base class would lose that answer.
        auto copy = std::make_unique<LootPotion>();
        copy->CopyBottle(*this);
        return copy;
    }
};

using Game::AI::CollectLootTask;
using Game::AI::TaskStatus;

// The task's own Store output as text. The tests search it for single fields and also compare it
// whole after a load.
std::string Stored(const Game::AI::Task& task)
{
    return xTest::Written([&](xIo::xSdl::eWriter& writer) { task.Store(writer); });
}

class LootTest : public testing::Test {
protected:
    // The kingdom has to be there before a hero is made, because Hero() settles each unit in
    // "north".
    LootTest() { Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north"))); }
    // Sets position and facing in one go. A call without a facing turns the entity back to +x, so
    // a test that cares about direction has to pass it each time.
    static void Place(xEntity::eEntity* entity, float x, float y, Vec3 facing = Vec3(1.0f, 0.0f, 0.0f))
    {
        const Vec3 at(x, y, 0.0f);
        entity->SetPlacement(&at, &facing);
    }
    // A hero of the north at the origin, facing +x, seeing 30 around.
    xEntity::eEntity* Hero(float x = 0.0f, float y = 0.0f)
    {
        // Creation and spawn are separate steps here: the false leaves the spawn to this method,
        // so that the probe is attached before Spawn() runs.
        xEntity::eEntity* hero = scene.Entity({"test_unit", "test_nationality", "test_entity_classes", "vhsensor",
                                               "test_rpg", "test_recording_mover", "test_inventory"},
                                              false);
        probe = NoticeProbe::On(hero);
        hero->Spawn();
        Homeland(hero, "north");
        Game::Extender<Game::AI::Vision::Sensor>(hero)->viewRadius = 30.0f;
        // The card starts at 0 gold, so the amount found on it after the looting is exactly what
        // came from the loot.
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard({Game::Utils::CashCard::kPersonal, 0.0f});
        Place(hero, x, y);
        return hero;
    }
    // Loot with 25 gold and a bottle at (x, y), listed by the observer.
    xEntity::eEntity* Loot(float x, float y, bool pickup = true)
    {
        xEntity::eEntity* loot = scene.Entity({"test_entity_classes", "treasures", "test_inventory"}, false);
        // The pickup is an extra extender and goes on before the spawn. Without it the loot takes
        // the other way out: the task deletes it after the taking.
        if (pickup)
            loot->ExtenderCreate("lootpickup");
        loot->Spawn();
        Game::Extender<Game::EntityClasses>(loot)->Add(Game::EntityClasses::Tags().loot);
        Game::Extender<Game::TreasureKeeperExtender>(loot)->Set(0, 25.0f);
        auto bottle = std::make_unique<LootPotion>();
        Game::Extender<Game::VhInventory>(loot)->AddItem(std::move(bottle), true);
        Place(loot, x, y);
        Game::LootObserver::Get()->Add(loot);
        return loot;
    }
    // The task must have been given its hero by Init() first, since visibility is judged from that
    // hero. Each call starts from an empty list, so it shows the state of the locks at that
    // moment.
    static Game::AI::CandidateList Candidates(CollectLootTask& task)
    {
        Game::AI::CandidateList list;
        task.CollectCandidates(list, nullptr);
        return list;
    }
    // Skips the choice among candidates: the success record is made by hand with score 1, the
    // loot's position as goal and the reach as the distance at which the approach may end. Init,
    // Setup and Start follow in the order the task needs. The task comes back running with the
    // loot locked, so the caller has to Stop() it.
    static std::unique_ptr<CollectLootTask> Going(xEntity::eEntity* hero, xEntity::eEntity* loot, float reach = 1.0f)
    {
        auto task = std::make_unique<CollectLootTask>();
        task->Init(hero, nullptr, nullptr);
        Game::AI::CollectLootSuccess chosen(1.0f, CollectLootTask::kId, Game::AI::PathInfo(loot->Position(), -1, reach),
                                            loot);
        task->Setup(nullptr, &chosen);
        task->Start();
        return task;
    }
    static RecordingMover& Mover(xEntity::eEntity* unit) { return *Game::Extender<RecordingMover>(unit); }
    // The lock is a class tag on the loot itself, not a field of the task, which is why another
    // hero's task can see it.
    static bool Locked(xEntity::eEntity* loot)
    {
        return Game::EntityClasses::Has(loot, Game::EntityClasses::Tags().lootLocked);
    }

    ExtenderScene scene;
    ReportRecorder reports;
    // The last hero's.
    NoticeProbe* probe = nullptr;
};

TEST_F(LootTest, TwoHeroesNeverGoForTheSameLootAndStoppingLiftsTheLock)
{
    xEntity::eEntity* first = Hero();
    xEntity::eEntity* second = Hero(2.0f, 0.0f);
    xEntity::eEntity* loot = Loot(10.0f, 0.0f);
    Loot(40.0f, 0.0f);  // out of sight
    // This task is initialised but not started, so it can list candidates for the second hero
    // without locking anything itself. From x = 2 the loot at 10 is 8 away and inside the radius
    // of 30, while the one at 40 is 38 away.
    CollectLootTask other;
    other.Init(second, nullptr, nullptr);
    EXPECT_EQ(Candidates(other), Game::AI::CandidateList{loot});

    std::unique_ptr<CollectLootTask> task = Going(first, loot);
    EXPECT_TRUE(task->Validate());
    EXPECT_TRUE(Locked(loot));
    EXPECT_TRUE(Candidates(other).empty());
    // Stopping has to take the tag off again; otherwise the loot would stay barred to everyone
    // although nobody is going for it.
    task->Stop();
    EXPECT_FALSE(Locked(loot));
    EXPECT_EQ(Candidates(other), Game::AI::CandidateList{loot});
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST_F(LootTest, GoldAndItemsComeASecondAfterTheOpening)
{
    // Each pass makes its own hero and loot, and Hero() points probe at the new hero, so the
    // notices checked below belong to this pass alone.
    for (const bool pickup : {true, false}) {
        SCOPED_TRACE(pickup);
        xEntity::eEntity* hero = Hero();
        xEntity::eEntity* loot = Loot(10.0f, 0.0f, pickup);
        std::unique_ptr<CollectLootTask> task = Going(hero, loot);
        // The hero is 10 away with a reach of 1, so the first update goes into the pursuit, and up
        // to the opening the task may be interrupted.
        EXPECT_EQ(task->Update(), TaskStatus::Working);
        EXPECT_TRUE(task->Pursuing());
        EXPECT_TRUE(task->CanInterrupt());
        // Forgets earlier sound requests, so the count of one below covers just what the opening
        // asks for.
        Game::Sound::AskManager::Clear();
        // Now 0.5 away, which is within the reach of 1. The next update ends the approach by
        // distance, although the mover has not reported that it is done, opens the loot and sets
        // the timer.
        Place(hero, 9.5f, 0.0f);
        EXPECT_EQ(task->Update(), TaskStatus::Working);
        EXPECT_FALSE(task->CanInterrupt());
        ASSERT_TRUE(task->CollectTimer().IsSet());
        if (pickup) {
            EXPECT_TRUE(Game::Extender<Game::LootPickup>(loot)->Opened());
            ASSERT_EQ(Game::Sound::AskManager::Asked().size(), 1u);
            EXPECT_EQ(Game::Sound::AskManager::Asked()[0].reply, eTag("collect_loot"));
        }
        const auto* hold = Game::Extender<Game::Unit>(hero);
        // The clock counts milliseconds. At 999 the taking is still one short and no gold has
        // moved; the next millisecond completes the second, and gold, item and notice all arrive
        // in the same update.
        eQuantImpl::current += 999;
        EXPECT_EQ(task->Update(), TaskStatus::Working);
        EXPECT_EQ(hold->personalCard.keeper.Get(0), 0.0f);
        eQuantImpl::current += 1;
        EXPECT_EQ(task->Update(), TaskStatus::Done);
        EXPECT_EQ(hold->personalCard.keeper.Get(0), 25.0f);
        EXPECT_EQ(probe->treasures, std::vector<int32_t>{2});
        EXPECT_EQ(Game::Extender<Game::VhInventory>(hero)->Items(0).size(), 1u);
        // Without a pickup the loot is deleted; a pickup fades out itself.
        EXPECT_EQ(loot->Deleting(), !pickup);
        task->Stop();
    }
}

TEST_F(LootTest, ALootOpenedByAnotherFailsTheTask)
{
    xEntity::eEntity* loot = Loot(10.0f, 0.0f);
    // The opening below comes while the hero is still on the way, with the loot 10 away and no
    // timer set yet.
    std::unique_ptr<CollectLootTask> task = Going(Hero(), loot);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    // Opened directly on the pickup, as another unit's taking would leave it. The running task is
    // not told; it has to notice on its next update.
    Game::Extender<Game::LootPickup>(loot)->Open();
    EXPECT_EQ(task->Update(), TaskStatus::Failed);
    // The failure also drops the pursuit, so the hero does not keep walking to a loot that is
    // already taken.
    EXPECT_EQ(task->CurrentTask(), nullptr);
    task->Stop();
}

TEST_F(LootTest, AHeroArrivingSidewaysFromAfarTurnsFirst)
{
    xEntity::eEntity* hero = Hero();
    // The loot lies straight to the side (+y); the approach ends at 1.
    xEntity::eEntity* loot = Loot(0.0f, 3.0f);
    // The hero gets a row of its own with this angle set. It faces +x while the loot lies towards
    // +y, a quarter turn off, so on arrival it is not yet facing its goal.
    Game::Test::OwnRow(Game::RPGModule::Get(hero)).Angle.h2hDa = 0.5f;
    std::unique_ptr<CollectLootTask> task = Going(hero, loot);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    // The mover reports its end while the hero still stands 3 away, beyond the reach of 1. So the
    // approach can end by the mover's word as well as by distance, and this is the case that leads
    // into the turn.
    Mover(hero).state = Game::AI::PathState_Done;
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    EXPECT_TRUE(task->Turning());
    // The second is counted from the opening, not from the arrival, so the timer must stay unset
    // while the hero turns.
    EXPECT_FALSE(task->CollectTimer().IsSet());
    // Facing it now: the turn ends and the opening begins.
    Place(hero, 0.0f, 0.0f, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    EXPECT_TRUE(task->CollectTimer().IsSet());
    task->Stop();
}

TEST_F(LootTest, TheStoredTaskComesBackWithItsTimerAndAGoneLootIsWarned)
{
    xEntity::eEntity* hero = Hero();
    xEntity::eEntity* loot = Loot(10.0f, 0.0f);
    std::unique_ptr<CollectLootTask> task = Going(hero, loot);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    std::string text = Stored(*task);
    // During the approach the pursuit is written inside the task, with its own base marked active,
    // so that a load can take it up again.
    EXPECT_NE(text.find("{pursuetask {base {active}"), std::string::npos) << text;
    EXPECT_NE(text.find("{resetpursuetask 0}\r\n{targetentity " + StoredId(loot->Id()) + "}"), std::string::npos)
        << text;
    Place(hero, 9.5f, 0.0f);
    EXPECT_EQ(task->Update(), TaskStatus::Working);
    // A quarter of the second passes, and the text holds what is left: 1 - 0.25 = 0.75. Storing
    // the rest instead of a clock time keeps the value right when the clock differs at loading.
    eQuantImpl::current += 250;
    text = Stored(*task);
    EXPECT_NE(text.find("{collecttimer 0.75"), std::string::npos) << text;

    CollectLootTask loaded;
    // The hero comes from Init() and is not part of the text, so Init() goes before Load().
    loaded.Init(hero, nullptr, nullptr);
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    // The clock has not moved since the text was written, so the remaining time is the same and
    // the two texts can be compared whole.
    EXPECT_EQ(Stored(loaded), text);
    EXPECT_EQ(loaded.Target(), loot);
    // The approach is not stored.
    EXPECT_EQ(loaded.Path().distance, 0.0f);

    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    CollectLootTask stale;
    // No entity has this id, and a timer of -1 stands for one that is not set. The load warns and
    // goes on, leaving a task without a target.
    xTest::eTextReader gone("{targetentity 0x7ff0}{collecttimer -1}");
    stale.Load(gone.reader);
    EXPECT_NE(console.Text().find("CollectStuffTask::Load: Target entity not found!"), std::string::npos)
        << console.Text();
    EXPECT_FALSE(stale.CollectTimer().IsSet());
    // This task was not given a hero by Init() either; the missing target alone is enough to make
    // the update fail.
    EXPECT_EQ(stale.Update(), TaskStatus::Failed);
    task->Stop();
}

}  // namespace
