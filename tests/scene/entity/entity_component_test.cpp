// Components: state changes and what scripts hear of them, the variant look
// taken at the next quant (views, volumes, the animation), the file block
// and its store, and the look-ups.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "base/global_module.h"
#include "base/set.h"
#include "entity_volume_support.h"
#include "io/repository.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone_animation.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene_fixture.h"
#include "scene/view/view_poly.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;
using testing::HasSubstr;

namespace {

// A castle whose gate breaks: the variants show other poly views (told by
// their level of detail) and other gate volumes.
const char* const kCastle =
    "{entity {skeleton {bone \"Gate\" {parameters \"Id=GATE\"} {view poly {lod 0}}} {bone \"Tower\" {view poly {lod 0}}}}"
    "        {\"components\" {\"Gate\" {repairtime 5}} {\"Tower\"}}"
    "        {\"volumes\" {\"Gate\" {bone \"gate\"} {box 2 2 2} {able {overlap 1}}} {\"Tower\" {bone \"tower\"} {box 1 1 1}}}}";
// The level of detail tells which variant a view came from, and size which one a box came from.
// Two traps are built in: the tower's lod of 9 must not reach the castle when only the gate
// changes, and the gate volume has no able block, so its overlap ability must come from the
// castle's own volume.
std::string Variant(int lod, float size)
{
    const std::string box = "{box " + std::to_string(size) + " 1 1}";
    return "{entity {skeleton {bone \"Gate\" {view poly {lod " + std::to_string(lod) +
           "}}} {bone \"Tower\" {view poly {lod 9}}}}"
           "        {\"components\" {\"Gate\"}}"
           "        {\"volumes\" {\"Gate\" {bone \"gate\"} {position 0 0 3} " + box + "}}}";
}

class Component : public RepositoryTest {
protected:
    // The old module is dropped first, and the files are written before the mount, so that the
    // look-up of "castle" finds these definitions. Castle_X is the broken look (lod 2, box 4 wide)
    // and castle_xx the destroyed one (lod 1, box 6 wide); the case of the names differs on
    // purpose of the look-up, which uses lower case.
    Component()
    {
        GlobalDestroy("mod");
        Write("d/entity/Castle.def", kCastle);
        Write("d/entity/Castle_X.def", Variant(2, 4));
        Write("d/entity/castle_xx.def", Variant(1, 6));
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        castle = xTest::InstanceOf(*xRaw::eId("castle").Entity());
        castle->Id(eEntityId(4));
        xTest::ListenScripts(*castle, &log);
    }
    ~Component() override
    {
        // The instance goes before the module that holds its prototype; left to the member's own
        // destruction it would go after it.
        castle.reset();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }
    // Looked up anew at each call, so no test keeps a pointer across a change of the component
    // list.
    eComponent* Gate() { return ComponentFind(castle.get(), eTag("gate")); }
    int GateLod() { return Lod("gate"); }
    int Lod(const char* bone)
    {
        // Gives -1 unless the bone has exactly one view, so a variant's view added beside the old
        // one, instead of replacing it, fails the comparison too.
        const auto& views = castle->Skeleton()->Find(eTag(bone))->Views();
        return views.size() == 1 ? ePolyView::Cast(views[0])->Lod() : -1;
    }
    const std::vector<xTest::eAnimationRequests::eRequest>& Requests() { return requests.log; }

    xTest::eAnimationRequests requests;
    xTest::eSceneFixture scene;
    xTest::eThrowingHandlerGuard guard;
    std::unique_ptr<xTest::eOpenEntity> castle;
    strings log;
};

TEST_F(Component, StateChangesTellScriptsEachStep)
{
    const struct {
        eComponentState from;
        eComponentState to;
        strings heard;
    } cases[] = {
        {CS_WORK, CS_DESTROYED, {"break:gate", "break:gate"}},
        {CS_WORK, CS_BROKEN, {"break:gate"}},
        {CS_BROKEN, CS_DESTROYED, {"break:gate"}},
        {CS_DESTROYED, CS_WORK, {"repair:gate"}},
        {CS_BROKEN, CS_BROKEN, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Puts the component in the starting state, then sets a running repair with 2 left, so
        // that the change under test has something to reset.
        Gate()->ChangeState(c.from, nullptr);
        Gate()->Repairing(true);
        Gate()->RepairTimeLeft(2);
        // Forgets what the set-up itself told the scripts.
        log.clear();
        Gate()->ChangeState(c.to, nullptr);
        EXPECT_EQ(log, c.heard);
        EXPECT_EQ(Gate()->State(), c.to);
        // The repair is called off in each case, even from broken to broken, where the state stays
        // and scripts hear nothing.
        EXPECT_FALSE(Gate()->Repairing());
        EXPECT_EQ(Gate()->RepairTimeLeft(), 0);
    }
}

TEST_F(Component, OnlyABrokenComponentWithARepairTimeCanBeRepaired)
{
    // The tower's block names no repair time, while the gate's gives 5; that is the difference the
    // tower's check below rests on.
    eComponent* tower = ComponentFind(castle.get(), eTag("tower"));
    EXPECT_FLOAT_EQ(Gate()->RepairTime(), 5);
    EXPECT_FALSE(Gate()->CanRepair());
    Gate()->ChangeState(CS_BROKEN, nullptr);
    EXPECT_TRUE(Gate()->CanRepair());
    Gate()->Repairing(true);
    // A repair already under way rules out starting another.
    EXPECT_FALSE(Gate()->CanRepair());
    tower->ChangeState(CS_BROKEN, nullptr);
    EXPECT_FALSE(tower->CanRepair());
    Gate()->ChangeState(CS_DESTROYED, nullptr);
    // The change to destroyed has also ended the repair, so it is the state that refuses here, not
    // the running repair.
    EXPECT_FALSE(Gate()->CanRepair());
}

TEST_F(Component, TheNextQuantTakesTheVariantsViewsVolumesAndAnimation)
{
    EXPECT_EQ(GateLod(), 0);
    eVolume* before = VolumeFind(castle.get(), eTag("gate"));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Component(), Gate());
    // A state change only marks the component as changed; views, volumes and animation wait for
    // NC_Quant.
    Gate()->ChangeState(CS_BROKEN, nullptr);
    // Nothing changes before the quant.
    EXPECT_EQ(GateLod(), 0);
    EXPECT_TRUE(Gate()->Changed());
    NC_Quant().Send(castle.get());
    EXPECT_FALSE(Gate()->Changed());
    EXPECT_EQ(GateLod(), 2);
    // The broken variant gives the tower a lod of 9, but only the changed component's bone takes
    // its views from the variant.
    EXPECT_EQ(Lod("tower"), 0);

    eVolume* broken = VolumeFind(castle.get(), eTag("gate"));
    const eVolume* variant = VolumeFind(xRaw::eId("castle_x").Entity(), eTag("gate"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Box(), variant->Box());
    // The new volume mixes two sources: box and position come from the variant, the overlap
    // ability from the castle's own definition, as the variant gives none.
    EXPECT_TRUE(broken->Able(VA_OVERLAP));
    EXPECT_FLOAT_EQ(broken->Center().z, 3);
    EXPECT_EQ(broken->Component(), Gate());
    // The replacement takes the old volume's place at the head of the list instead of being added
    // at the end.
    EXPECT_EQ(Volumes(castle.get())->List()[0], broken);
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests().back().tag, eTag("gate_break"));
    EXPECT_EQ(Requests().back().flags, xBone::ANM_START);

    Gate()->ChangeState(CS_DESTROYED, nullptr);
    EXPECT_TRUE(Gate()->Changed());
    NC_Quant().Send(castle.get());
    EXPECT_FALSE(Gate()->Changed());
    EXPECT_EQ(Requests().back().tag, eTag("gate_break"));
    // One request for each look taken so far: broken, then destroyed. Both ask for "gate_break",
    // so the count is what shows that the second was made.
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(castle->Skeleton()->Find(eTag("gate"))->Views().size(), 1u);
    EXPECT_EQ(GateLod(), 1);
    EXPECT_EQ(VolumeFind(castle.get(), eTag("gate"))->Box(),
              VolumeFind(xRaw::eId("castle_xx").Entity(), eTag("gate"))->Box());
    // Repaired: the entity's own prototype gives the look back.
    Gate()->ChangeState(CS_WORK, nullptr);
    NC_Quant().Send(castle.get());
    EXPECT_EQ(GateLod(), 0);
    EXPECT_EQ(VolumeFind(castle.get(), eTag("gate"))->Box(), VolumeFind(xRaw::eId("castle").Entity(), eTag("gate"))->Box());
    EXPECT_EQ(Requests().back().tag, eTag("gate_repair"));
    // The extender sleeps once the looks are updated.
    const auto* extender = static_cast<const eComponentsExtender*>(castle->ExtenderFind("components"));
    EXPECT_FALSE(extender->NotifyEnabled<NC_Quant>());
}

TEST_F(Component, AComponentBrokenWhileLoadingShowsItsFinalPoseAtSpawn)
{
    {
        // The loading stage must cover both the reading of the block and the spawn; it ends with
        // this scope.
        xTest::eStage loading(xScene::SS_LOADING);
        xTest::LoadEntityText(*castle, "{\"components\" {\"Gate\" {state broken}}}");
        castle->Spawn();
    }
    EXPECT_EQ(Gate()->State(), CS_BROKEN);
    EXPECT_EQ(GateLod(), 2);
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests().back().tag, eTag("gate_break"));
    // In play the break starts with ANM_START; here the animation is wound to its end, so the gate
    // does not break again before the player's eyes.
    EXPECT_EQ(Requests().back().flags, xBone::ANM_WIND | xBone::ANM_END);
}

TEST_F(Component, TheBlockStoresStateAndTimeLeftAndReadsBackTheSame)
{
    const eEntity* prototype = xRaw::eId("castle").Entity();
    // Stores the components block against the prototype's, so the text can be compared exactly,
    // line ends included.
    const auto store = [&](const eEntity& entity) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) {
            entity.ExtenderFind("components")->Store(w, prototype->ExtenderFind("components"));
        });
    };
    // An untouched castle still writes a block for each component, with the name and nothing in
    // it.
    EXPECT_EQ(store(*castle), "{\"gate\"\r\n}\r\n{\"tower\"\r\n}\r\n");
    xTest::LoadEntityText(*castle, "{\"components\" {\"Gate\" {state destroyed} {repairtime 8} {repairtimeleft 1.5}}}");
    EXPECT_FLOAT_EQ(Gate()->RepairTime(), 8);
    const std::string stored = store(*castle);
    // Only the state and the time left are written. The repair time of 8, though read from the
    // block, does not appear in the text.
    EXPECT_EQ(stored, "{\"gate\"\r\n\t {state destroyed}{repairtimeleft 1.5}}\r\n{\"tower\"\r\n}\r\n");
    // A fresh instance of the same prototype reads the stored text; storing it once more must give
    // the same characters.
    auto again = xTest::InstanceOf(*prototype);
    xTest::LoadEntityText(*again, "{\"components\" " + stored + "}");
    EXPECT_EQ(store(*again), stored);
}

TEST_F(Component, WhatTheBlockCannotTakeIsReported)
{
    xTest::eConsoleCapture capture;
    xTest::LoadEntityText(*castle, "{\"components\" {\"Moat\" {state broken}} {\"Tower\" {state broken}}}");
    // An unknown component is reported by its lower-case name and skipped, and the tower after it
    // in the same block is still read.
    EXPECT_THAT(capture.Text(), HasSubstr("component 'moat' not found in "));
    EXPECT_EQ(ComponentFind(castle.get(), eTag("moat")), nullptr);
    EXPECT_EQ(ComponentFind(castle.get(), eTag("tower"))->State(), CS_BROKEN);
    // Unlike an unknown name, an unknown state is an error that ends the reading, and the gate
    // keeps the state it had.
    EXPECT_THAT(xTest::ErrorTextOf([&] {
                    xTest::LoadEntityText(*castle, "{\"components\" {\"Gate\" {state ruined}}}");
                }),
                testing::StartsWith("Invalid component state"));
    EXPECT_EQ(Gate()->State(), CS_WORK);
}

TEST_F(Component, LookUpsAnswerNothingWhereThereIsNothing)
{
    EXPECT_EQ(ComponentFind(nullptr, eTag("gate")), nullptr);
    EXPECT_EQ(ComponentFind(castle.get(), eTag()), nullptr);
    // An entity without the components extender answers like no entity at all: no component and an
    // empty list.
    xTest::eOpenEntity bare;
    EXPECT_EQ(ComponentFind(&bare, eTag("gate")), nullptr);
    EXPECT_TRUE(xEntity::Components(&bare).empty());
    EXPECT_TRUE(xEntity::Components(nullptr).empty());
    ASSERT_EQ(xEntity::Components(castle.get()).size(), 2u);
    // The list keeps the order of the definition's block, gate first and tower second.
    EXPECT_EQ(xEntity::Components(castle.get())[1].Name(), eTag("tower"));
    EXPECT_EQ(Gate()->Owner(), castle.get());
}

TEST_F(Component, AMissingIconIsToldOnlyWhenAskedAndOnlyOnce)
{
    auto* setting = static_cast<xSet::eSet<bool>*>(xSet::Search("dbg_componentView", &typeid(bool)));
    xTest::eConsoleCapture capture;
    // With the setting off, a missing icon gives null in silence. The gate has used up its one
    // look-up here, so the tower serves for the rest.
    EXPECT_EQ(Gate()->View("/Interface/Icons"), nullptr);
    EXPECT_EQ(capture.Text(), "");
    setting->Value() = true;
    eComponent* tower = ComponentFind(castle.get(), eTag("tower"));
    tower->View("/Interface/Icons");
    tower->View("/Interface/Icons");
    // The setting outlives the test, so it is turned off again before the text is checked.
    setting->Value() = false;
    const std::string text = capture.Text();
    EXPECT_THAT(text, HasSubstr("No view (/interface/icons/tower.mtl) for component \"tower\" in entity "));
    // The first and the last match are the same, so there is one message for two calls. If there
    // were none, the check above would already have failed.
    EXPECT_EQ(text.find("No view"), text.rfind("No view"));
}

}  // namespace

namespace {

using xRender::xSprite::eSprite;

// The icon of a component: a sprite of the material file, made once and
// shared by copies, each with its reference.
TEST_F(Component, AnIconIsASpriteOfTheMaterialFileSharedByCopies)
{
    const std::string file = Write("icons/Gate.mtl", "{vertex_color}\n");
    // Mounted under the path that View builds from the folder and the component's name, in lower
    // case.
    xIo::xRepository::Mount(xIo::eFileName(file), "/interface/icons/gate.mtl", 0);
    eSprite* icon = Gate()->View("/Interface/Icons");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Gate()->View("/Interface/Icons"), icon);
    EXPECT_EQ(Gate()->View("/elsewhere"), icon);  // asked once only
    EXPECT_STREQ(icon->Material()->IR_Info().name, "vertex_color");
    // The mask drops bit 15 and above; 0x14 is 0x10 + 0x04, the two flags wanted.
    EXPECT_EQ(icon->Flags() & 0x7FFF, 0x14);  // half-pixel, real time
    // The count runs 0, 2, 3, 2, 1 through this test. An icon never shared stands at 0; the first
    // copy brings it to 2, one for each holder, and CopyFrom to 3. Free and the end of the scope
    // take one each, leaving 1, so both 0 and 1 mean a single holder.
    EXPECT_EQ(icon->ReferenceCount(), 0);     // the component is its one holder
    {
        const eComponent copy = *Gate();
        EXPECT_EQ(icon->ReferenceCount(), 2);
        eComponent instance;
        instance.CopyFrom(*Gate());
        EXPECT_EQ(icon->ReferenceCount(), 3);
        EXPECT_EQ(instance.View("/other"), icon);  // the shared icon is kept
        // Free gives up the instance's reference, and the icon is no longer reachable through it,
        // while the gate and the copy keep theirs.
        instance.Free();
        EXPECT_EQ(instance.View("/other"), nullptr);
    }
    EXPECT_EQ(icon->ReferenceCount(), 1);
    // Moving the list keeps the one reference.
    std::vector<eComponent> moved;
    // The move hands the reference over, so the count stays at 1. The emptied component is still
    // found by its tag, but gives null even for the folder where the file is mounted.
    moved.push_back(std::move(*Gate()));
    EXPECT_EQ(moved[0].View("/x"), icon);
    EXPECT_EQ(Gate()->View("/Interface/Icons"), nullptr);
    EXPECT_EQ(icon->ReferenceCount(), 1);
}

// The mod's icon file is reported with its name and the icon shows the
// checker a missing bitmap gets.
TEST_F(Component, AnIconFileNamingNoMaterialClassIsReportedAndShowsTheChecker)
{
    const std::string file = Write("icons/tower.mtl", "{marble}\n");
    xIo::xRepository::Mount(xIo::eFileName(file), "/interface/icons/tower.mtl", 0);
    eComponent* tower = ComponentFind(castle.get(), eTag("tower"));
    // The capture must begin before View, since the material file is read only when the icon is
    // asked for.
    xTest::eConsoleCapture capture;
    // A bad file still gives an icon, unlike a missing one, which gives null.
    EXPECT_NE(tower->View("/interface/icons"), nullptr);
    // The message carries the mounted path and the line in the file, not the path on disk.
    EXPECT_THAT(capture.Text(), HasSubstr("\"/interface/icons/tower.mtl\", 1: Unknown material \"marble\""));
}

}  // namespace
