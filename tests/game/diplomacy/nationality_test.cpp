// The nationality extender: the order of what a change of fatherland tells,
// the kingdom's colour on the "nati_" bones, the loss of the kingdom, game
// mode's deletion of an entity without kingdom, and the stored keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_fatherland_stamp.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_player.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::EntityNationality;
using Game::KingdomDescriptor;

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr eRGBAColor kBlueColor(0, 0, 255, 255);

// What the fatherland codes were when 7000510 arrived.
class ChangeWatch : public ::eEventable {
public:
    explicit ChangeWatch(const NoticeProbe& probe) : probe_(probe) { SetHandler(Game::EVENT_NATIONALITY_CHANGED); }
    void HandleEvent(eEvent&) override { seen.push_back(probe_.fatherlandCodes); }
    std::vector<std::vector<int>> seen;

private:
    const NoticeProbe& probe_;
};

class NationalityTest : public ::testing::Test {
protected:
    NationalityTest()
    {
        north = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")));
        north->SetColor(kBlue);
    }

    // A unit whose look has a marked cloak and an unmarked arm.
    xEntity::eEntity* Unit()
    {
        xEntity::eEntity* unit = scene.Entity({"test_nationality"}, false);
        unit->CreateSkeleton();
        for (const char* name : {"nati_cloak", "arm"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(unit->RootBone());
        }
        return unit;
    }

    static xBone::eBone* Child(xEntity::eEntity* unit, size_t index) { return unit->RootBone()->Childs()[index]; }

    ExtenderScene scene;
    Game::Kingdom* north = nullptr;
};

TEST_F(NationalityTest, AChangeSendsFiftyFiftyOneAndTheEventInOrderAndPaintsOnlyMarkedBones)
{
    xEntity::eEntity* unit = Unit();
    NoticeProbe* probe = NoticeProbe::On(unit);
    unit->Spawn();
    ChangeWatch watch(*probe);
    auto* nationality = Game::Extender<EntityNationality>(unit);
    nationality->SetNationality(KingdomDescriptor(eTag("North")));
    EXPECT_EQ(probe->fatherlandCodes, (std::vector<int>{50, 51}));
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_EQ(watch.seen[0], (std::vector<int>{50, 51}));
    EXPECT_EQ(Child(unit, 0)->Color(), kBlueColor);
    EXPECT_NE(Child(unit, 1)->Color(), kBlueColor);
    EXPECT_NE(unit->RootBone()->Color(), kBlueColor);

    // The same kingdom again tells nothing.
    nationality->SetNationality(KingdomDescriptor(eTag("north")));
    EXPECT_EQ(probe->fatherlandCodes.size(), 2u);
    EXPECT_EQ(watch.seen.size(), 1u);

    // A new colour repaints the kingdom's entities.
    north->SetColor(0xFF00FF00u);
    EXPECT_EQ(Child(unit, 0)->Color(), eRGBAColor(0, 255, 0, 255));

    // The kingdom's removal takes the fatherland: 49 once, then a full
    // change again for the same name.
    Game::Kingdoms::Get()->RemoveKingdom(KingdomDescriptor(eTag("north")));
    EXPECT_FALSE(nationality->IsHaveFatherLand());
    EXPECT_EQ(probe->fatherlandCodes, (std::vector<int>{50, 51, 49}));
    nationality->SetNationality(KingdomDescriptor(eTag("north")));
    EXPECT_EQ(watch.seen.size(), 2u);
}

// The bones a repaint finds are those of the look as it is by then:
// after each change of the tree, the colour goes exactly to the marked
// bones, never to a bone that left the tree.
TEST_F(NationalityTest, ARepaintFollowsTheLookAsItChanges)
{
    xEntity::eEntity* unit = Unit();
    unit->Spawn();
    Game::Extender<EntityNationality>(unit)->SetNationality(KingdomDescriptor(eTag("north")));
    xBone::eBone* arm = Child(unit, 1);
    xBone::eBone* gone = nullptr;
    const auto add = [&](xBone::eBone* parent, const char* name) {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(name));
        bone->LinkTo(parent);
        return bone;
    };
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"a marked bone below the arm", [&] { add(arm, "nati_sleeve"); }},
        {"the arm renamed marked", [&] { arm->Name(eTag("nati_arm")); }},
        {"three more marked bones", [&] {
             for (const char* name : {"nati_a", "nati_b", "nati_c"})
                 add(unit->RootBone(), name);
         }},
        {"the cloak unlinked", [&] {
             gone = Child(unit, 0);
             gone->Unlink();
         }},
        {"the arm renamed plain", [&] { arm->Name(eTag("arm")); }},
    };
    uint32_t colour = 0xFF000010u;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        north->SetColor(++colour);
        const eRGBAColor painted(0, 0, uint8_t(colour), 255);
        std::vector<const xBone::eBone*> bones{unit->RootBone()};
        for (size_t i = 0; i < bones.size(); ++i) {
            for (const xBone::eBone* child : bones[i]->Childs())
                bones.push_back(child);
            const bool marked = bones[i]->Name().str().find("nati_") != std::string::npos;
            EXPECT_EQ(bones[i]->Color() == painted, marked) << bones[i]->Name().str();
        }
        if (gone) {
            EXPECT_NE(gone->Color(), painted);
        }
    }
    delete gone;

    // A new look in place of the old: its own marked bones take the colour.
    for (xBone::eBone* child : std::vector<xBone::eBone*>(unit->RootBone()->Childs())) {
        child->Unlink();
        delete child;
    }
    xBone::eBone* hood = add(unit->RootBone(), "nati_hood");
    north->SetColor(0xFF00FF00u);
    EXPECT_EQ(hood->Color(), eRGBAColor(0, 255, 0, 255));
}

TEST_F(NationalityTest, TheFirstQuantPaintsAndGameModeDeletesOnlyTheKingdomless)
{
    xEntity::eEntity* unit = Unit();
    Game::Extender<EntityNationality>(unit)->SetKingdomInPlace(KingdomDescriptor(eTag("north")));
    unit->Spawn();
    xEntity::eEntity* stray = scene.Entity({"test_nationality"});
    scene.Step(40);
    EXPECT_EQ(Child(unit, 0)->Color(), kBlueColor);
    // Still in the editor: nothing is deleted.
    EXPECT_FALSE(stray->Deleting());
    const uint16_t strayId = stray->Id();
    scene.scene.GameMode(true);
    scene.Step(40);
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(strayId)), nullptr);
    EXPECT_FALSE(unit->Deleting());
}

TEST_F(NationalityTest, TheStoredKeysReadBack)
{
    xEntity::eEntity* unit = Unit();
    auto* nationality = Game::Extender<EntityNationality>(unit);
    nationality->SetKingdomInPlace(KingdomDescriptor(eTag("north"), KingdomDescriptor::kHumanPlayer));
    const std::string text = xTest::Written([&](auto& w) { nationality->Store(w, nullptr); });
    EXPECT_NE(text.find("{fatherland {kingdomdescriptor \"north\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("{havefatherland 1}"), std::string::npos) << text;
    EntityNationality loaded;
    xTest::eTextReader reader("{" + text + "}");
    reader.reader.GetToken(xIo::xSdl::lexBlockStart);
    loaded.Load(reader.reader);
    EXPECT_TRUE(loaded.IsHaveFatherLand());
    EXPECT_EQ(loaded.FatherLand(), KingdomDescriptor(eTag("north")));
    EXPECT_TRUE(loaded.FatherLand().IsHumanPlayer());
}

// Whoever keeps what it read of a fatherland is told by the stamp: every
// way a nationality's or a player's fatherland is set moves it on; what
// changes nothing leaves it.
TEST_F(NationalityTest, EveryFatherlandSetMovesTheStampOn)
{
    xEntity::eEntity* unit = Unit();
    unit->Spawn();
    auto* nationality = Game::Extender<EntityNationality>(unit);
    Game::Player player("ann", KingdomDescriptor(eTag("south")), 1);
    const std::string stored = "{{fatherland {kingdomdescriptor \"south\"}}}";
    const struct {
        const char* what;
        std::function<void()> change;
        bool moves;
    } cases[] = {
        {"in place", [&] { nationality->SetKingdomInPlace(KingdomDescriptor(eTag("south"))); }, true},
        {"told", [&] { nationality->SetNationality(KingdomDescriptor(eTag("north"))); }, true},
        {"told the same", [&] { nationality->SetNationality(KingdomDescriptor(eTag("north"))); }, false},
        {"loaded",
         [&] {
             xTest::eTextReader reader(stored);
             reader.reader.GetToken(xIo::xSdl::lexBlockStart);
             nationality->Load(reader.reader);
         },
         true},
        {"instanced", [&] { EntityNationality().MakeInstance(nationality, 0); }, true},
        {"in place again", [&] { nationality->SetKingdomInPlace(KingdomDescriptor(eTag("north"))); }, true},
        {"kingdom removed", [&] { Game::Kingdoms::Get()->RemoveKingdom(KingdomDescriptor(eTag("north"))); }, true},
        {"player set", [&] { player.SetFatherLand(KingdomDescriptor(eTag("east"))); }, true},
        {"player loaded",
         [&] {
             xTest::eTextReader reader(stored);
             reader.reader.GetToken(xIo::xSdl::lexBlockStart);
             player.Load(reader.reader);
         },
         true},
        {"player made", [&] { Game::Player("bob", KingdomDescriptor(eTag("west")), 2); }, true},
        {"read", [&] { (void)nationality->FatherLand(); (void)player.FatherLand(); }, false},
    };
    for (const auto& c : cases) {
        const uint64_t before = Game::FatherLandStamp::Get();
        c.change();
        EXPECT_EQ(Game::FatherLandStamp::Get() != before, c.moves) << c.what;
        EXPECT_NE(Game::FatherLandStamp::Get(), 0u) << c.what;
    }
    EXPECT_EQ(player.FatherLand(), KingdomDescriptor(eTag("south")));
    EXPECT_FALSE(nationality->IsHaveFatherLand());
}

// A kingdom's new colour reaches exactly its units as they are by then:
// after a unit changed kingdom, was loaded with another fatherland, lost
// its look, had it made again or died.
TEST_F(NationalityTest, ANewColourReachesTheKingdomsUnitsAsTheyAreNow)
{
    Game::Kingdom* south = Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("south")));
    std::vector<xEntity::eEntity*> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(Unit());
        units.back()->Spawn();
        Game::Extender<EntityNationality>(units.back())->SetNationality(KingdomDescriptor(eTag("north")));
    }
    uint32_t colour = 0xFF000020u;
    // Each unit's cloak against the colours north and south were given last.
    const auto expect = [&](const std::vector<char>& kingdoms, uint32_t northColour, uint32_t southColour) {
        for (size_t i = 0; i < kingdoms.size(); ++i) {
            SCOPED_TRACE(i);
            const uint32_t word = kingdoms[i] == 'n' ? northColour : southColour;
            EXPECT_EQ(Child(units[i], 0)->Color(), eRGBAColor(0, 0, uint8_t(word), 255));
            EXPECT_NE(Child(units[i], 1)->Color(), eRGBAColor(0, 0, uint8_t(word), 255));
        }
    };
    const auto paint = [&](Game::Kingdom* kingdom) {
        kingdom->SetColor(++colour);
        return colour;
    };
    uint32_t northColour = paint(north);
    uint32_t southColour = paint(south);
    expect({'n', 'n', 'n', 'n'}, northColour, southColour);
    northColour = paint(north);
    expect({'n', 'n', 'n', 'n'}, northColour, southColour);

    Game::Extender<EntityNationality>(units[1])->SetNationality(KingdomDescriptor(eTag("south")));
    EXPECT_EQ(Child(units[1], 0)->Color(), eRGBAColor(0, 0, uint8_t(southColour), 255));
    northColour = paint(north);
    expect({'n', 's', 'n', 'n'}, northColour, southColour);
    southColour = paint(south);
    expect({'n', 's', 'n', 'n'}, northColour, southColour);

    // Loaded with another fatherland: nobody is told, the colours follow.
    xTest::eTextReader reader("{{fatherland {kingdomdescriptor \"south\"}} {havefatherland 1}}");
    reader.reader.GetToken(xIo::xSdl::lexBlockStart);
    Game::Extender<EntityNationality>(units[2])->Load(reader.reader);
    northColour = paint(north);
    southColour = paint(south);
    expect({'n', 's', 's', 'n'}, northColour, southColour);

    // A new look in place of the old: its own cloak is painted.
    units[3]->Skeleton(new eSkeleton, xEntity::xRaw::eId());
    auto* hood = new xBone::eBone;
    hood->Name(eTag("nati_hood"));
    hood->LinkTo(units[3]->RootBone());
    northColour = paint(north);
    EXPECT_EQ(hood->Color(), eRGBAColor(0, 0, uint8_t(northColour), 255));

    // The dead are passed over, the living painted.
    xEntity::Delete(units[0], xEntity::DM_PLAIN);
    scene.Step(40);
    units.erase(units.begin());
    northColour = paint(north);
    southColour = paint(south);
    expect({'s', 's'}, northColour, southColour);
    EXPECT_EQ(hood->Color(), eRGBAColor(0, 0, uint8_t(northColour), 255));
}

}  // namespace
