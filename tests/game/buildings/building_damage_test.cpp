// A building's health at work: pieces break as it falls, nearest the blow
// first, and come back as it rises, lowest first; a tiny change does
// nothing; it collapses once; attacks call the heroes around for help and
// take the fear of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/perk_table.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_sensor.h"
#include "game/extenders/extenders_codes.h"
#include "game/magic/magic_rpg_module.h"
#include "game/sound/sound_entity_sound.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "section_support.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/game/support/open_entity.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Building;
using Entities = std::vector<xEntity::eEntity*>;

void Place(xEntity::eEntity* entity, const Vec3& position) { entity->SetPlacement(&position, nullptr); }

// With a maximum of 100 the value and the percentage are the same number. The tests follow this
// with UpdateHealthState or a damage notice, which is where the building compares the new health
// with the last one it handled.
void SetHealth(xEntity::eEntity* entity, float percent) { BuildingWorld::Health(entity, percent, 100.0f); }

// A behaviour that a test frightens: its unit follows a motive other than
// its own while the fear timer runs.
class FearfulBehaviour : public Game::AI::Behaviour {
public:
    eResource* NewObject(unsigned long) const override { return new FearfulBehaviour; }
    void Frighten(int32_t ownMotive)
    {
        // Writes the inherited fields directly instead of playing through a cause of fear. The
        // motive passed in is the one to return to, so the caller gives the motivator a different
        // current motive first.
        isFear_ = true;
        ownMotive_ = ownMotive;
        Utility::QuantTimer::Start(fearTimer_, 5.0f);
    }
    // Read apart from IsFear(), so that a test can tell whether the timer was stopped along with
    // the flag.
    bool FearTimed() const { return fearTimer_.IsSet(); }
};

TEST(BuildingDamageTest, FallingHealthBreaksTheShareOfPiecesNearestTheBlowFirst)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(95.0f);
    // Ten breakable walls, their distances from the blow at x = 100 out of
    // id order; walls 3 and 7 lie equally far.
    const float xs[10] = {10.0f, 90.0f, 20.0f, 60.0f, 80.0f, 30.0f, 70.0f, 140.0f, 0.0f, 50.0f};
    Entities walls;
    for (int i = 0; i < 10; ++i) {
        walls.push_back(world.Place(house, "wall" + std::to_string(i)));
        // Being breakable is set before the first health update, because that update is what sorts
        // the pieces into the building's lists.
        world.PieceOf(walls.back())->breakable = true;
        Place(walls.back(), Vec3(xs[i], 0.0f, 0.0f));
    }
    Building* building = world.Of(house);
    // The first health update sorts the pieces.
    building->UpdateHealthState(false);
    ASSERT_FALSE(building->piecesInitPending);
    ASSERT_EQ(building->intactPieces.size(), 10u);

    xEntity::eEntity* enemy = world.scene.Entity({});
    Place(enemy, Vec3(100.0f, 0.0f, 0.0f));
    // Health goes down before the notice is sent: the building sees 95 from its last update
    // against 50 now, and the notice supplies the attacker whose position orders the pieces.
    SetHealth(house, 50.0f);
    Game::NC_Damaged(enemy, 45.0f).Send(house);
    // 10 whole before, trunc(40 / 8.5) = 4 after: six go, by distance 10,
    // 20, 30, 40 (wall 3 before wall 7 on their tie), then 50.
    const Entities broken{walls[1], walls[4], walls[6], walls[3], walls[7], walls[9]};
    // Checks each wall's flag and its membership in both lists, so a piece can be neither lost nor
    // held twice. The four left standing are walls 5, 2, 0 and 8, at distances 70, 80, 90 and 100.
    for (xEntity::eEntity* wall : walls) {
        const bool expected = std::find(broken.begin(), broken.end(), wall) != broken.end();
        EXPECT_EQ(world.PieceOf(wall)->broken, expected) << xEntity::Name(wall);
        EXPECT_EQ(building->brokenPieces.Contains(wall), expected);
        EXPECT_EQ(building->intactPieces.Contains(wall), !expected);
    }
    EXPECT_EQ(building->lastupdatedhealthpercent, 50.0f);
    EXPECT_EQ(building->onepiecebuildhealthpercentprice, -1.0f);
}

TEST(BuildingDamageTest, APassTakesTheFirst250PiecesAndReportsTheRest)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(95.0f);
    Entities walls;
    // One wall more than the pass can hold, all at the same place, so only their order of creation
    // can decide which one is left over.
    for (int i = 0; i < 251; ++i) {
        walls.push_back(world.Place(house, "wall" + std::to_string(i)));
        world.PieceOf(walls.back())->breakable = true;
    }
    Building* building = world.Of(house);
    building->UpdateHealthState(false);
    ASSERT_EQ(building->intactPieces.size(), 251u);
    // Must exist before the pass, since it records only what is reported during its lifetime.
    ReportRecorder reports;
    // Calls the pass directly with a health so low that all 251 walls are due. The overflow is
    // reported, and the one that did not fit stays in the intact list.
    building->BreakPieces(5.0f, Vec3(0.0f, 0.0f, -256.0f), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"StdLib/StackArray(41) : StackArray<250>: overflow 251"});
    // All at one distance: the first 250 by id broke, the last stayed.
    EXPECT_EQ(building->brokenPieces.size(), 250u);
    EXPECT_EQ(building->intactPieces.entities, Entities{walls.back()});
}

TEST(BuildingDamageTest, RisingHealthRebuildsOnePiecePerPriceTheLowestFirst)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(50.0f);
    // The two lowest parts share height 1. One of them is broken and the other not built yet, so
    // the tie also shows that both kinds wait in one common order.
    const float heights[6] = {4.0f, 2.0f, 6.0f, 1.0f, 1.0f, 3.0f};
    Entities pieces;
    for (int i = 0; i < 6; ++i) {
        pieces.push_back(world.Place(house, "part" + std::to_string(i)));
        Game::BuildingPiece* piece = world.PieceOf(pieces.back());
        // Four broken walls and two parts not built yet.
        piece->breakable = i < 4;
        piece->broken = i < 4;
        piece->built = i < 4;
        Place(pieces.back(), Vec3(0.0f, 0.0f, heights[i]));
    }
    Building* building = world.Of(house);
    building->UpdateHealthState(false);
    // The six are spread over two lists according to their flags, so the test counts the sum and
    // leaves the split open.
    ASSERT_EQ(building->brokenPieces.size() + building->toBuildPieces.size(), 6u);
    ReportRecorder reports;

    // A rise of 10 takes 52.499 down to 42.499, and 42.499 / 7.5 = 5.67 is cut to 5. One piece
    // fewer may wait, so exactly one goes up.
    SetHealth(house, 60.0f);
    building->UpdateHealthState(false);
    // Price 45 / 6 = 7.5; trunc(52.499 / 7.5) = 6 left before, 5 after:
    // the lowest goes up, piece 3 before piece 4 at the same height.
    EXPECT_EQ(building->onepiecebuildhealthpercentprice, 7.5f);
    EXPECT_TRUE(world.PieceOf(pieces[3])->built && !world.PieceOf(pieces[3])->broken);
    // The piece already counts as built and whole while it is still wanishing, so that flag must
    // not be read as the piece being absent.
    EXPECT_TRUE(world.PieceOf(pieces[3])->wanishing);
    EXPECT_FALSE(building->brokenPieces.Contains(pieces[3]));
    EXPECT_EQ(building->brokenPieces.size() + building->toBuildPieces.size(), 5u);
    EXPECT_FALSE(world.PieceOf(pieces[4])->built);

    // With force every waiting piece comes back.
    building->RebuildPieces(61.0f, true);
    EXPECT_TRUE(building->brokenPieces.empty());
    EXPECT_TRUE(building->toBuildPieces.empty());
}

TEST(BuildingDamageTest, WithNothingToRebuildThePriceStaysUnknownAndConstructionCompletesAtFull)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(40.0f);
    Building* building = world.Of(house);
    // Records 40 as the last handled health. in_build is set only afterwards, so it is the second
    // update, at 100, that has to clear it.
    building->UpdateHealthState(false);
    building->in_build = true;
    SetHealth(house, 100.0f);
    building->UpdateHealthState(false);
    // With no waiting pieces there is no number to divide the missing health by, so the price
    // keeps its mark for unknown, -1.
    EXPECT_EQ(building->onepiecebuildhealthpercentprice, -1.0f);
    EXPECT_FALSE(building->in_build);
    EXPECT_EQ(building->lastupdatedhealthpercent, 100.0f);
}

TEST(BuildingDamageTest, AChangeBelowTheLeastCountsForNothing)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(0.5f);
    Building* building = world.Of(house);
    building->UpdateHealthState(false);
    ASSERT_EQ(building->lastupdatedhealthpercent, 0.5f);
    // The generator's count serves as a probe: it moves if the building draws a direction, even
    // where no piece is there to show it.
    const uint32_t draws = xRnd::randomizer->count;
    BuildingWorld::Health(house, 0.5000004f, 100.0f);
    building->UpdateHealthState(false);
    // Compared exactly, because 0.5000004 is a different float from 0.5. The old value has to
    // stay, so that several tiny changes are measured together from 0.5 instead of each being
    // swallowed.
    EXPECT_EQ(building->lastupdatedhealthpercent, 0.5f);
    EXPECT_EQ(xRnd::randomizer->count, draws) << "no direction drawn";

    // A rise that counts draws nothing; a fall without a blow draws the
    // three numbers of the pieces' direction.
    BuildingWorld::Health(house, 0.6f, 100.0f);
    building->UpdateHealthState(false);
    EXPECT_EQ(xRnd::randomizer->count, draws);
    EXPECT_NEAR(building->lastupdatedhealthpercent, 0.6f, 1e-6f);
    BuildingWorld::Health(house, 0.55f, 100.0f);
    building->UpdateHealthState(false);
    // No attacker is known for the fall from 0.6 to 0.55, so the direction is made up from three
    // draws. Code that must keep the random sequence in step depends on this number.
    EXPECT_EQ(xRnd::randomizer->count, draws + 3);
}

TEST(BuildingDamageTest, AtNoHealthABuildingCollapsesOnce)
{
    // Each case says how the building is made up and when it must be gone. The two flags at the
    // end are read at once and after 6.1 s.
    struct Case {
        const char* name;
        bool structure;
        bool piece;
        // Deleted at once, and after 6 s.
        bool gone;
        bool goneLater;
    };
    const Case cases[] = {
        {"plain", false, false, false, true},
        {"structure without pieces", true, false, true, true},
        // Its broken piece flies for 8 s: the ruin waits for it.
        {"structure with a piece", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionWorld world;
        xEntity::eEntity* house = c.structure ? world.House(100.0f) : world.Building(100.0f, 100.0f);
        // Marked before the first health update below, so that the wall is among the pieces that
        // can break and fly off.
        if (c.piece)
            world.PieceOf(world.Place(house, "wall"))->breakable = true;
        Building* building = world.Of(house);
        building->UpdateHealthState(false);
        EventRecorder<Game::BuildingEvent> destroyed(Game::EVENT_BUILDING_DESTROYED);
        // A soft link can be asked after the entity is deleted, where a plain pointer could not.
        const eSoftLink<xEntity::eEntity> link(house);
        SetHealth(house, 0.0f);
        Game::NC_HealthZero(nullptr, 100.0f).Send(house);
        // The same notice again must add no second EVENT_BUILDING_DESTROYED, which the count of
        // one record shows.
        Game::NC_HealthZero(nullptr, 100.0f).Send(house);
        EXPECT_TRUE(building->destroyed);
        EXPECT_EQ(destroyed.records.size(), 1u);
        // An entity marked as Deleting counts as gone too, so the test does not depend on when the
        // object itself is freed.
        const auto gone = [&link] { return !link.Get() || link.Get()->Deleting(); };
        EXPECT_EQ(gone(), c.gone);
        if (c.gone)
            continue;
        // 5900 + 200 = 6100 ms brackets the 6 s limit from both sides. At 6.1 s the piece with its
        // 8 s of flight is still in the air, so that ruin has to be there yet.
        world.scene.Step(5900);
        EXPECT_FALSE(gone());
        world.scene.Step(200);
        EXPECT_EQ(gone(), c.goneLater);
    }
}

TEST(BuildingDamageTest, FiresFollowTheThresholdsCrossed)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    Building* building = world.Of(house);
    building->in_build = false;
    auto* fx = static_cast<Game::FXAttachment*>(house->ExtenderCreate("FXAttachment"));
    // Attachments on points stand for fires that burn.
    fx->AttachFX(xEntity::xRaw::eId("damage_heavy"), eTag("fire_25_h1"), false);
    fx->AttachFX(xEntity::xRaw::eId("damage_light"), eTag("fire_75_l1"), false);
    fx->AttachFX(xEntity::xRaw::eId("glow"), eTag("chimney"), false);
    // An entry found under the point is not enough: its link must still be valid, so an attachment
    // that has ended counts as out even if the map keeps its key.
    const auto burning = [fx](const char* point) {
        const auto found = fx->Attachments().find(eTag(point));
        return found != fx->Attachments().end() && found->second.Valid();
    };
    // Rising past 50 only puts out the fires of 50.
    building->UpdateFireFX(20.0f, 60.0f);
    EXPECT_FALSE(burning("fire_25_h1"));
    EXPECT_TRUE(burning("fire_75_l1"));
    // Next to no health puts out every fire and nothing else.
    building->UpdateFireFX(60.0f, 0.0005f);
    EXPECT_FALSE(burning("fire_75_l1"));
    EXPECT_TRUE(burning("chimney"));
}

TEST(BuildingDamageTest, EverySecondAttackBelowTheShareCallsTheSensedHeroes)
{
    // Declared before the world, so it is destroyed after it: the perk stays defined for as long
    // as there are heroes that may hold it.
    const PerkTable fearlessPerk(Perk("test_fearless", "<f_liveTime>20</f_liveTime>", {Effect("fearless")}));
    SectionWorld world;
    xEntity::eEntity* house = world.House(40.0f);
    house->ExtenderCreate("vhsensor");
    Building* building = world.Of(house);
    building->UpdateHealthState(false);
    const auto hero = [&world](xEntity::eEntity* home) {
        xEntity::eEntity* unit = world.scene.Entity({"test_unit", "test_entity_classes", "test_rpg"}, false);
        // The probe goes on before Spawn, while the class and the owner building are given
        // afterwards. Only the class makes the unit a hero for the call; without a home it is a
        // stranger to the house.
        NoticeProbe* probe = NoticeProbe::On(unit);
        unit->Spawn();
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("hero"));
        if (home)
            Game::Unit::SetOwnerBuilding(unit, home);
        return std::pair(unit, probe);
    };
    const auto [stranger, strangerCalls] = hero(nullptr);
    const auto [own, ownCalls] = hero(house);
    xEntity::eEntity* peasant = world.scene.Entity({"test_unit", "test_entity_classes"});
    // A reference to the sensor's own list, filled by hand so that no unit has to come into view.
    // The null entry and the peasant must both be passed over.
    auto& sensed = Game::Extender<Game::AI::Vision::Sensor>(house)->Seen(Game::AI::Vision::Sensor::kAllies);
    sensed = {nullptr, peasant, stranger, own};
    xEntity::eEntity* enemy = world.scene.Entity({});

    // Attacks without an attacker count for nothing.
    for (int i = 0; i < 3; ++i)
        Game::NC_Damaged(nullptr, 1.0f).Send(house);
    EXPECT_EQ(building->sos_counter, 0);
    for (int i = 1; i <= 4; ++i)
        Game::NC_Damaged(enemy, 1.0f).Send(house);
    // Four attacks with an attacker make four counts, and the three without one before them left
    // the counter at 0. Calls fall on the even counts, so the stranger hears two, each naming the
    // enemy.
    EXPECT_EQ(building->sos_counter, 4);
    // The second and the fourth called.
    EXPECT_EQ(strangerCalls->helpCalls, (Entities{enemy, enemy}));
    EXPECT_TRUE(ownCalls->helpCalls.empty()) << "a hero of its own guild is made fearless instead";
    const std::vector<eTag> perks = HeldPerks(own);
    // Stops the test here if no perk was given, as the next line reads the first element.
    ASSERT_FALSE(perks.empty());
    EXPECT_EQ(perks[0], eTag("test_fearless"));

    // Above the share nobody is called.
    SetHealth(house, 60.0f);
    // Two attacks, because below the share one of any two in a row would call. The stranger's
    // count staying at 2 is therefore due to the health of 60.
    for (int i = 0; i < 2; ++i)
        Game::NC_Damaged(enemy, 1.0f).Send(house);
    EXPECT_EQ(strangerCalls->helpCalls.size(), 2u);
}

TEST(BuildingDamageTest, ACallForHelpTakesTheFearOfTheBuildingsOwnHeroes)
{
    const PerkTable fearlessPerk(Perk("test_fearless", "<f_liveTime>20</f_liveTime>", {Effect("fearless")}));
    // The first three fields set the hero up, the last three are what must hold after one call.
    struct Case {
        const char* name;
        bool ownHero;  // else a hero of another building
        bool alive;
        bool locked;
        // After the call: still afraid, back on its own motive (work), the
        // console line written.
        bool afraid;
        bool ownMotive;
        bool line;
    };
    // A locked hero stays afraid and on its present motive, yet the line is written. A dead one
    // loses its fear but is not sent back to work. The hero of another building keeps its fear and
    // no line appears.
    const Case cases[] = {
        {"own hero", true, true, false, false, true, true},
        {"own hero, locked", true, true, true, true, false, true},
        {"own hero, dead", true, false, false, false, false, true},
        {"hero of another building", false, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionWorld world;
        xEntity::eEntity* house = world.House(40.0f);
        house->ExtenderCreate("vhsensor");
        world.Of(house)->UpdateHealthState(false);
        // A second building, so that a foreign hero has a real owner and is not merely homeless.
        xEntity::eEntity* other = world.House(100.0f);

        OpenEntity* hero = OpenEntity::In(world.scene);
        for (const char* name : {"test_unit", "test_entity_classes", "test_rpg", "motivator"})
            hero->ExtenderCreate(name);
        BuildingWorld::Kingdom(hero, "north");
        // Whether the hero counts as alive is decided by this extender being there. The dead case
        // just leaves it out and still spawns the entity.
        if (c.alive)
            hero->ExtenderCreate("ideath.unitdeath");
        auto* behaviour = new FearfulBehaviour;
        // Added as an object and not by name, so the test keeps the typed pointer it needs for
        // Frighten and the lock.
        hero->ExtenderAdd(behaviour);
        NoticeProbe* probe = NoticeProbe::On(hero);
        hero->Spawn();
        Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
        Game::Unit::SetOwnerBuilding(hero, c.ownHero ? house : other);
        auto* motivator = Game::Extender<Game::AI::Motivator>(hero);
        // The current motive and the one the hero should return to must differ, or going back
        // could not be told from staying put.
        motivator->CurrentMotive(Game::AI::kRelaxation);
        behaviour->Frighten(Game::AI::kWork);
        // Locked only after the fear has begun, so the case is a hero already afraid whose
        // behaviour may not be changed by the call.
        if (c.locked)
            behaviour->LockByQuestBanner();
        Game::Extender<Game::AI::Vision::Sensor>(house)->Seen(Game::AI::Vision::Sensor::kAllies) = {hero};
        xEntity::eEntity* enemy = world.scene.Entity({});

        ReportRecorder reports;
        xTest::eConsoleCapture console;
        // The first attack only counts and the second calls, so exactly one call is made and at
        // most one line and one perk can be expected.
        for (int i = 0; i < 2; ++i)
            Game::NC_Damaged(enemy, 1.0f).Send(house);
        EXPECT_EQ(behaviour->IsFear(), c.afraid);
        EXPECT_EQ(behaviour->FearTimed(), c.afraid);
        EXPECT_EQ(motivator->CurrentMotive(), c.ownMotive ? Game::AI::kWork : Game::AI::kRelaxation);
        // Has to match the building's console text letter for letter, its spelling included.
        const string line = string("Ferlesses unit in building \"") + xEntity::Name(hero) + "\" id " +
                            std::to_string(hero->Id()).c_str() + ".";
        EXPECT_EQ(console.Lines(), c.line ? strings{line} : strings{});
        // The building's own heroes are made fearless, with or without
        // fear; the others are called.
        EXPECT_EQ(HeldPerks(hero).size(), c.ownHero ? 1u : 0u);
        // The counterpart of the perk: a seen hero gets either the perk or the call, never both
        // and never neither.
        EXPECT_EQ(probe->helpCalls.size(), c.ownHero ? 0u : 1u);
        // The first line is read only if the expectation fails, since gtest evaluates the streamed
        // part just then; with an empty list the index is not touched.
        EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    }
}

}  // namespace
