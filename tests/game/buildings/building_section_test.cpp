// The building piece on its own: made by name, attached with its owner and
// place, fading in and falling quiet, scaffolds vanishing late or at once,
// a piece broken out of view, the touching list and the enemy destroyer,
// the stored keys and a piece whose owner is missing, and the collision
// processor that lets touched pieces pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/buildings_collision_processor.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/units/units_entity_classes.h"
#include "game/weapon/weapon_missile.h"
#include "section_support.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_volume.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::BuildingPiece;

// Quants of 40 ms until the test holds; how many ran (the limit when it
// never held).
template <class Test>
int StepUntil(SectionWorld& world, Test test, int limit = 1000)
{
    // The test is asked before each step, so a condition that already holds returns 0. The count
    // times 0.04 is the elapsed time in seconds, which the callers compare with durations.
    int steps = 0;
    while (steps < limit && !test()) {
        world.scene.Step(40);
        ++steps;
    }
    return steps;
}

// Whether the linked entity was deleted (or is being).
bool Gone(const eSoftLink<xEntity::eEntity>& link) { return !link.Get() || link.Get()->Deleting(); }

// An entity made from an actor prototype, with entity classes.
xEntity::eEntity* Actor(SectionWorld& world)
{
    struct ActorPrototype : xEntity::eEntity {
        ActorPrototype() { SetupActor(); }
    };
    // The prototype is static so that the pointer handed to MakeInstance stays valid for as long
    // as any entity made from it.
    static const ActorPrototype prototype;
    auto* entity = new xEntity::eEntity;
    // The instance is made, registered and given its entity classes before Spawn, so it enters the
    // scene complete.
    entity->MakeInstance(&prototype, 0);
    world.scene.scene.RegisterEntity(entity, true);
    entity->ExtenderCreate("test_entity_classes");
    entity->Spawn();
    return entity;
}

TEST(BuildingPieceTest, APieceIsMadeByNameAndTakesItsLevelAndScaffoldFromItsName)
{
    SectionWorld world;
    struct Case {
        const char* name;
        int level;
        bool scaffold;
    };
    // The level is the number right after the first _l: wall_l2 gives 2, while wall_lx_l3 gives 0
    // because x is no number and the later _l3 is not used instead. A name without a level also
    // gives 0.
    for (const Case& c : {Case{"wall_l2", 2, false}, Case{"wall_lx_l3", 0, false}, Case{"roof", 0, false},
                          Case{"scaffold_l1", 1, true}}) {
        SCOPED_TRACE(c.name);
        const BuildingPiece* piece = world.PieceOf(world.Piece(c.name));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->level, c.level);
        EXPECT_EQ(piece->scaffold, c.scaffold);
        EXPECT_TRUE(piece->built);
    }
}

TEST(BuildingPieceTest, APieceFadesInInAboutFourSecondsAndFallsQuietTenQuantsLater)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* wall = world.Place(house, "wall");
    world.Of(house)->InitPieces();
    BuildingPiece* piece = world.PieceOf(wall);
    // Appear starts from an alpha of 0.05 and not from 0, and switches on the quant notification
    // that drives the fade.
    piece->Appear();
    EXPECT_TRUE(piece->appearing);
    EXPECT_FLOAT_EQ(piece->Alpha(), 0.05f);
    EXPECT_TRUE(piece->NotifyEnabled<xEntity::NC_Quant>());
    // Hidden by someone else meanwhile, it is back in view at its next
    // quant, and the entity's opacity follows the alpha.
    int steps = StepUntil(world, [&] { return piece->Alpha() > 0.5f; });
    wall->Visible(false);
    world.scene.Step(40);
    EXPECT_TRUE(wall->Visible());
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(wall), piece->Alpha());
    // The added 1 is the step made by hand after the piece was hidden; without it the fade would
    // be measured one quant short.
    steps += 1 + StepUntil(world, [&] { return !piece->appearing; });
    // 0.95 at a quarter a second, less half a quant's step.
    EXPECT_NEAR(steps * 0.04f, 3.8f, 0.1f);
    EXPECT_EQ(piece->Alpha(), 1.0f);
    EXPECT_TRUE(wall->Visible());
    // The notification outlasts the fade by ten quants, 0.4 seconds, before the piece stops
    // listening.
    const int quiet = StepUntil(world, [&] { return !piece->NotifyEnabled<xEntity::NC_Quant>(); });
    EXPECT_EQ(quiet, 10);
    // A static piece does not fade.
    piece->is_static = true;
    piece->SetAlpha(0.5f);
    piece->Appear();
    EXPECT_FALSE(piece->appearing);
}

TEST(BuildingPieceTest, AScaffoldWaitsEightSecondsUnlessForcedAndOnlyOnceItsLevelIsReached)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f, 1);
    xEntity::eEntity* late = world.Place(house, "scaffold_l1");
    xEntity::eEntity* forced = world.Place(house, "scaffold_l0");
    xEntity::eEntity* higher = world.Place(house, "scaffold_l2");
    xEntity::eEntity* wall = world.Place(house, "wall_l1");
    world.Of(house)->InitPieces();
    // The house is at level 1. Forcing shortens the wait but lifts no condition: the level-2
    // scaffold is refused because its level is not reached, and the wall because it is no
    // scaffold.
    EXPECT_FALSE(world.PieceOf(higher)->StartVanishing(true));
    EXPECT_FALSE(world.PieceOf(wall)->StartVanishing(true));
    EXPECT_FALSE(world.PieceOf(world.Piece("scaffold"))->StartVanishing(true)) << "no owner";
    ASSERT_TRUE(world.PieceOf(late)->StartVanishing(false));
    ASSERT_TRUE(world.PieceOf(forced)->StartVanishing(true));

    // Soft links are used because the pieces are deleted during the steps; a plain pointer could
    // not be asked afterwards whether its entity is gone.
    const eSoftLink<xEntity::eEntity> forcedLink(forced), lateLink(late);
    world.scene.Step(40);
    EXPECT_TRUE(Gone(forcedLink));
    EXPECT_FALSE(Gone(lateLink));
    // The alpha stays at 1 for the whole wait, so its first drop marks the end. Eight seconds are
    // 200 quants of 40 ms, and the tolerance allows one quant either way.
    const int waiting = StepUntil(world, [&] { return world.PieceOf(late)->Alpha() < 1.0f; });
    EXPECT_NEAR(waiting * 0.04f, 8.0f, 0.05f);
    // The fade is counted from the quant in which the alpha first dropped and ends with the
    // deletion, 75 quants or 3 seconds later.
    const int fading = StepUntil(world, [&] { return Gone(lateLink); });
    EXPECT_NEAR(fading * 0.04f, 3.0f, 0.05f);
}

// A simulated piece above the height stop stops there; one that is not
// simulated is left alone at any height.
TEST(BuildingPieceTest, ASimulatedPieceAboveTheHeightStopStops)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* flying = world.Place(house, "flying");
    xEntity::eEntity* still = world.Place(house, "still");
    world.Of(house)->InitPieces();
    for (xEntity::eEntity* entity : {flying, still}) {
        // Both pieces get a simulator and are allowed to simulate, so the one difference between
        // them is that simulation is later started for flying alone.
        entity->ExtenderCreate("simulator");
        xEntity::xPhysics::SimulationAble(entity, true);
        world.PieceOf(entity)->Appear();
    }
    world.scene.Step(40);
    // Asserted, because if the simulation never started, the check that it has stopped would pass
    // without proving anything.
    ASSERT_TRUE(xEntity::xPhysics::SimulationTry(flying, xEntity::SR_FORCED, "test"));
    const Vec3 high(0, 0, Game::Missile::vhMaxHeight + 10.0f);
    for (xEntity::eEntity* entity : {flying, still})
        entity->SetPlacement(&high, nullptr);
    world.scene.Step(40);
    EXPECT_FALSE(xEntity::xPhysics::Simulating(flying));
    // The stopped piece drops to an alpha of 0 at once, while the other one, just as high, goes on
    // fading in from 0.05.
    EXPECT_EQ(world.PieceOf(flying)->Alpha(), 0.0f);
    EXPECT_GT(world.PieceOf(still)->Alpha(), 0.05f);
}

TEST(BuildingPieceTest, APieceBrokenOutOfViewOrUnbreakableGoesAtOnce)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* hidden = world.Place(house, "hidden");
    xEntity::eEntity* solid = world.Place(house, "solid");
    xEntity::eEntity* faded = world.Place(house, "faded");
    xEntity::eEntity* wall = world.Place(house, "wall");
    world.Of(house)->InitPieces();
    // The piece named solid is left out and so stays unbreakable, the second reason for going at
    // once.
    for (xEntity::eEntity* entity : {hidden, faded, wall})
        world.PieceOf(entity)->breakable = true;
    world.PieceOf(hidden)->Hide();
    // An alpha of 0 counts as out of view just as Hide does, although this piece was never hidden.
    world.PieceOf(faded)->SetAlpha(0.0f);
    for (xEntity::eEntity* entity : {hidden, solid, faded, wall})
        world.PieceOf(entity)->Break(wall->Position() + Vec3(0, 0, 1), 10.0f);
    EXPECT_TRUE(hidden->Deleting());
    EXPECT_TRUE(solid->Deleting());
    EXPECT_TRUE(faded->Deleting());
    EXPECT_FALSE(wall->Deleting());
    EXPECT_TRUE(world.PieceOf(wall)->broken);
    // The visible breakable piece survives the call, marked as broken, with its timer set 8000
    // past the current quant time.
    EXPECT_EQ(world.PieceOf(wall)->timer, eQuantImpl::current + 8000u);
}

TEST(BuildingPieceTest, TouchedPiecesAreListedOnceAndAnEnemyDestroyerTearsTheBuildingDown)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    BuildingWorld::Kingdom(house, "north");
    xEntity::eEntity* wall = world.Place(house, "wall");
    xEntity::eEntity* roof = world.Place(house, "roof");
    world.Of(house)->InitPieces();
    xEntity::eVolume mine(nullptr), theirs(nullptr);
    mine.Owner(wall);
    theirs.Owner(roof);
    // One pair of volumes serves for all the contacts: the second one changes its owner each time,
    // and the overlap is always sent to the wall.
    const auto touch = [&](xEntity::eEntity* other) {
        theirs.Owner(other);
        xEntity::NC_Overlap(&mine, &theirs).Send(wall);
    };
    touch(roof);
    touch(roof);
    EXPECT_EQ(world.PieceOf(wall)->touching, std::vector<uint16_t>{roof->Id().Get()});
    // A gone piece's entry is taken by the next one.
    xEntity::eEntity* tower = world.Place(house, "tower");
    // This id belongs to no entity of the scene. The next touch has to put the tower in its place,
    // giving roof and tower, and not append it as a third entry.
    world.PieceOf(wall)->touching.push_back(0xFFFE);
    touch(tower);
    EXPECT_EQ(world.PieceOf(wall)->touching, (std::vector<uint16_t>{roof->Id().Get(), tower->Id().Get()}));

    // A destroyer that is no actor, then an actor that is no enemy, leave
    // the building standing.
    xEntity::eEntity* idol = world.scene.Entity({"test_entity_classes"});
    xEntity::eEntity* orc = Actor(world);
    for (xEntity::eEntity* unit : {idol, orc}) {
        BuildingWorld::Kingdom(unit, "south");
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("destroyer"));
        touch(unit);
    }
    EXPECT_EQ(Game::Extender<Game::Health>(house)->Current(), 100.0f);
    // Both kingdoms are added before the relation between them is set.
    for (const char* name : {"north", "south"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    Game::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("north")), Game::KingdomDescriptor(eTag("south")),
                                        Game::Diplomacy::enemy);
    // The same orc touches the same wall again and the relation alone has changed, so the fall
    // from 100 to 0 is due to the hostility.
    touch(orc);
    EXPECT_EQ(Game::Extender<Game::Health>(house)->Current(), 0.0f);
}

TEST(BuildingPieceTest, TheStoredKeysReadBackAndAMissingOwnerIsReportedAndGoes)
{
    SectionWorld world;
    world.scene.Entity({});
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* wall = world.Place(house, "wall");
    world.Of(house)->InitPieces();
    BuildingPiece* piece = world.PieceOf(wall);
    // These flags are moved away from the values of a new piece, so a key that is not stored or
    // not read shows up as a difference in the copy.
    piece->breakable = true;
    piece->forceVanishing = true;
    piece->built = false;
    const std::string text = xTest::Written([&](auto& w) { piece->Store(w, nullptr); });
    EXPECT_NE(text.find("{forceVanishing 1}"), std::string::npos) << text;
    // The wanishing flag was not set, and its key is then left out of the text altogether; the
    // copy reads it as false.
    EXPECT_EQ(text.find("wanishing"), std::string::npos) << text;

    // The copy is a separate piece outside the house, so its placename and its owner have to come
    // from the text. The owner is found again because the house is still in the same scene.
    xEntity::eEntity* copy = world.Piece("wall");
    BuildingPiece* loaded = world.PieceOf(copy);
    {
        xTest::eTextReader in(text);
        loaded->Load(in.reader);
    }
    EXPECT_TRUE(loaded->forceVanishing) << text;
    EXPECT_FALSE(loaded->wanishing);
    EXPECT_TRUE(loaded->breakable);
    EXPECT_FALSE(loaded->built);
    EXPECT_EQ(loaded->placename, "wall");
    EXPECT_EQ(loaded->ownerbuilding.Get(), house);

    ReportRecorder reports;
    xEntity::eEntity* orphan = world.Piece("orphan");
    {
        // No entity of this scene has the id 0x3ff, so the owner cannot be resolved and the report
        // is made during the load itself.
        xTest::eTextReader in("{ownerbuilding 0x3ff}");
        world.PieceOf(orphan)->Load(in.reader);
    }
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Buildings/BuildingPiece(0) : Building piece orphan[" +
                                    std::to_string(orphan->Id().Get()) + "]: missing owner building!");
    const eSoftLink<xEntity::eEntity> orphanLink(orphan);
    // The load reports the loss, and the orphan is checked for deletion after a further step.
    world.scene.Step(40);
    EXPECT_TRUE(Gone(orphanLink));
}

TEST(BuildingPieceTest, PiecesThatTouchedPassThroughEachOtherAndOthersCollideAsBefore)
{
    SectionWorld world;
    xEntity::eEntity* house = world.House(100.0f);
    xEntity::eEntity* wall = world.Place(house, "wall");
    xEntity::eEntity* roof = world.Place(house, "roof");
    xEntity::eEntity* tower = world.Place(house, "tower");
    xEntity::eEntity* unit = world.scene.Entity({});
    // The contact is entered on the wall's side alone, yet both orders of the arguments must find
    // it, because either piece may come first in a collision.
    world.PieceOf(wall)->touching.push_back(roof->Id().Get());
    using Game::VhCollisionProcessor;
    EXPECT_TRUE(VhCollisionProcessor::TouchedPieces(wall, roof));
    EXPECT_TRUE(VhCollisionProcessor::TouchedPieces(roof, wall));
    EXPECT_FALSE(VhCollisionProcessor::TouchedPieces(wall, tower));
    // An entity that is no piece has no touching list, so the answer is false whichever side it
    // stands on, and a null entity is answered in the same way.
    EXPECT_FALSE(VhCollisionProcessor::TouchedPieces(wall, unit));
    EXPECT_FALSE(VhCollisionProcessor::TouchedPieces(unit, wall));
    EXPECT_FALSE(VhCollisionProcessor::TouchedPieces(nullptr, wall));

    // Installed, a scene makes the game's processor, which ignores no
    // contact with nothing.
    VhCollisionProcessor::Install();
    // The cast succeeds for the game's own processor alone, so a result that is not null proves
    // that Install changed what the scene creates.
    auto* made = dynamic_cast<VhCollisionProcessor*>(xEntity::eCollisionProcessor::Get());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IgnoreContact(nullptr, wall));
    EXPECT_FALSE(made->IgnoreContact(wall, nullptr));
}

}  // namespace
