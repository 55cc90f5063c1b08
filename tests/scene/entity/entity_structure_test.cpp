// Structures over a small world: slots filled at the root's spawn, fix
// bones and their holds, the support ray, the crush, waking and sleeping,
// flexible links and the slots of a root whose block moves its places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/probe.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/scene/entity/entity_volume_support.h"
#include "tests/scene/scene/scene_trace_world.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;
using xEntity::xLinkage::ePlace;
using xEntity::xLinkage::ePlaceId;

namespace {

// A block of 1 x 1 x 1 standing on its position, its fix bone "Fix1" at the
// height given above it; a wall of two blocks side by side, 1 apart along x.
std::string Block(float fix)
{
    // The box is 1 high and hangs on a bone at 0.5, so it reaches from 0 to 1 above the entity's
    // position. The fix height is the only thing that varies, and it decides where the support ray
    // starts.
    return "{entity {constrain none} {skeleton {bone \"Body\" {position 0 0 0.5}} {bone \"Fix1\" {position 0 0 " +
           std::to_string(fix) + "}}} {\"volumes\" {\"Body\" {bone \"Body\"} {box 1 1 1} {able {contact 1}}}}}";
}
// The second place is written in other letter cases than its bone and its block, and it names a
// second prototype, low, that the fixture doesn't define. The slot still has to get its block.
const char* const kWall =
    "{entity {constrain none} {skeleton {bone \"Tower1\"} {bone \"Tower2\" {position 1 0 0}}}"
    " {\"structure\" {place \"Tower1\" \"block\"} {place \"tower2\" \"Block\" \"low\"}}}";

// Shared world for the tests below: each one spawns what it needs from the four definitions and
// works on the pieces through their places.
class Structure : public xTest::eTraceWorld {
protected:
    // Block and High differ only in the height of their fix bone, 0.05 against 0.5, which is what
    // the test of the support ray depends on. Bare has a skeleton but no structure, to serve as a
    // root that is not one yet.
    Structure()
    {
        File("Entity/Trace/Block.def", Block(0.05f));
        File("Entity/Trace/High.def", Block(0.5f));
        File("Entity/Trace/Wall.def", kWall);
        File("Entity/Trace/Bare.def", "{entity {constrain none} {skeleton {bone \"Body\"}}}");
        LoadWorld();
    }
    // Takes the slot number as the place id. That holds for the wall, whose slots and places run
    // in the same order; where a placer block moves the places, SlotPlace has to do the
    // translation.
    static eEntity* Piece(const eEntity* root, int slot)
    {
        return (*Placer(root))[ePlaceId(int16_t(slot))].Occupant();
    }
    // Logs the script notifications the entity hears.
    static void Listen(eEntity* entity, strings* log)
    {
        auto* listener = new xTest::eScriptLog(log);
        entity->Extenders()->Add(listener, true);
        listener->SetOwner(entity);
        listener->NotifyScript({nullptr, -1}, 0);
    }
    // Answers the list's size for a name that is not in it. A comparison "a before b" would
    // therefore also pass with b absent, so the last name of a chain needs its own check against
    // size().
    static size_t At(const strings& list, const char* name)
    {
        return size_t(std::find(list.begin(), list.end(), name) - list.begin());
    }
    // Moves the clock on by 40 before each send, so the root sees the new time in the quant it
    // gets. Fifty rounds make 2000, the 2 s after which checking stops.
    static void Quants(eEntity* root, int count)
    {
        for (int i = 0; i < count; ++i) {
            eQuantImpl::current += 40;
            NC_Quant().Send(root);
        }
    }
};

TEST_F(Structure, TheRootsSpawnFillsItsSlotsWithPiecesAfterThePlacersStep)
{
    xTest::eConsoleCapture capture;
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(IsStructure(wall));
    EXPECT_FALSE(IsStructure(nullptr));
    EXPECT_TRUE(wall->Flag(xFlags::zclip_visibility));
    const strings order = xTest::Order(*wall, NC_Spawn::Id());
    EXPECT_LT(At(order, "placer"), At(order, "structure"));
    // Guards the comparison above: an absent structure would give the list's size and still come
    // after the placer.
    EXPECT_LT(At(order, "structure"), order.size());
    const eStructureRoot* root = GetStructureRoot(wall);
    ASSERT_EQ(root->Slots().size(), 2u);
    // The slot keeps the names as they were written, capital letter included, while the spawned
    // piece answers with the lower-case id.
    EXPECT_EQ(root->Slots()[1].prototypes, (strings{"Block", "low"}));
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        eEntity* piece = Piece(wall, slot);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->RawId().Text(), "block");
        ASSERT_NE(GetStructureBone(piece), nullptr);
        EXPECT_EQ(GetStructureBone(piece)->Root(), wall);
        EXPECT_EQ(UplinkType(piece), UT_SUITABLE);
        // Goes from slot to place through the root, and must arrive at the same occupant that
        // Piece finds by plain number.
        const ePlace& place = (*Placer(wall))[root->SlotPlace(root->Slots()[size_t(slot)])];
        EXPECT_EQ(place.Occupant(), piece);
    }
    EXPECT_NEAR(Piece(wall, 1)->Position().x - Piece(wall, 0)->Position().x, 1, 1e-4f);
    EXPECT_TRUE(StructureHasPieces(wall));
    EXPECT_FALSE(StructureHasPieces(Piece(wall, 0)));
    // Starts at an impossible radius, so a notification that nobody answers can't pass for a
    // result.
    float radius = -1;
    NC_GetRadius(&radius).Send(wall);
    EXPECT_NEAR(radius, 1, 1e-4f);
}

TEST_F(Structure, NoGroupMeshReachesThePiecesInItsPlaces)
{
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    eEntity* loose = Spawn("block", Vec3(9, 9, 9), 0);
    ASSERT_NE(wall, nullptr);
    // Setting comes first and clearing second: the second pass would fail if the pieces only ever
    // took the flag on and never let go of it.
    for (bool value : {true, false}) {
        SCOPED_TRACE(value);
        wall->Flag(xFlags::no_group_mesh, value);
        EXPECT_EQ(Piece(wall, 0)->Flag(xFlags::no_group_mesh), value);
        EXPECT_EQ(Piece(wall, 1)->Flag(xFlags::no_group_mesh), value);
        // Outside an editor the raw id carries nothing.
        EXPECT_FALSE(loose->Flag(xFlags::no_group_mesh));
    }
}

TEST_F(Structure, FixBonesFoundByNameMakeHoldsByTheirHeights)
{
    // Without declared holds, heights decide. The limit lies a fifth of the way from the lowest to
    // the highest fix bone: each bone under it makes a hold of its own, and the bones above it
    // share one. In the second case the limit is 0 + 10.5 x 0.2 = 2.1, so bone 0 stands alone and
    // bones 1 and 2 go together. A lone high bone, as in the first case, makes no hold. The prefix
    // is matched without regard to case, and "fi" is too short for it.
    const struct {
        const char* heights;
        std::vector<std::vector<uint32_t>> holds;
    } cases[] = {
        // Threshold 0 + 10 x 0.2 = 2: two single holds, one high bone alone.
        {"{bone \"fix1\" {position 0 0 0}} {bone \"FixB\" {position 0 0 0.5}} {bone \"fIx9\" {position 0 0 10}}",
         {{0}, {1}}},
        {"{bone \"fix1\" {position 0 0 0}} {bone \"fix2\" {position 0 0 10}} {bone \"fix3\" {position 0 0 10.5}}",
         {{0}, {1, 2}}},
        {"{bone \"foot\"} {bone \"fi\"}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heights);
        auto proto = xTest::VolumePrototype(std::string("{skeleton ") + c.heights + "}", "stone");
        auto piece = xTest::InstanceOf(*proto);
        // The prototype declares no structure_bone, so the extender is added by hand, and Setup is
        // called by hand to look for the bones.
        auto* bone = static_cast<eStructureBone*>(piece->ExtenderCreate("structure_bone"));
        bone->Setup();
        EXPECT_EQ(bone->Holds(), c.holds);
        // Without fix bones nothing is ever checked or crushed.
        if (c.holds.empty()) {
            bone->Check();
            EXPECT_FALSE(bone->Crushed());
        }
    }
}

TEST_F(Structure, DeclaredHoldsNameTheirBonesAfterFixAndTheCrushIsStored)
{
    // Three holds of different kinds: one of two bones, one naming a bone the skeleton lacks, and
    // one with no names at all.
    auto proto = xTest::VolumePrototype(
        "{skeleton {bone \"fix01\"} {bone \"fixA\"}} {\"structure_bone\" {hold \"01\" \"a\"} {hold \"gone\"} {hold}}",
        "pillar");
    const auto* declared = GetStructureBone(proto.get());
    ASSERT_NE(declared, nullptr);
    // The list has an entry for each name used in a hold, with or without a bone in the skeleton.
    // The holds are indices into this list, so "01", "a" and "gone" become 0, 1 and 2.
    ASSERT_EQ(declared->FixBones().size(), 3u);
    EXPECT_EQ(declared->FixBones()[2].name, eTag("fixgone"));
    EXPECT_EQ(declared->Holds(), (std::vector<std::vector<uint32_t>>{{0, 1}, {2}, {}}));
    auto piece = xTest::InstanceOf(*proto);
    auto* bone = GetStructureBone(piece.get());
    bone->Setup();
    // The prototype carries names; the instance's bones are known after Setup. A name without a
    // bone stays in the list with a null pointer, so code that walks the list has to expect one.
    EXPECT_NE(bone->FixBones()[0].bone, nullptr);
    EXPECT_EQ(bone->FixBones()[2].bone, nullptr);
    EXPECT_EQ(xTest::Written([&](auto& w) { bone->Store(w, nullptr); }), "");
    // The empty hold keeps it standing whatever the check finds.
    bone->Check();
    EXPECT_FALSE(bone->Crushed());
    // This piece belongs to no root, and the notification crushes it outright, although Check has
    // just left it standing. On a piece of a wall the same notification wakes the root instead.
    NS_Custom("check_structure", piece.get());
    EXPECT_TRUE(bone->Crushed());
    // A crushed piece drops its fix bones, and from then on the one thing it stores is the mark.
    EXPECT_TRUE(bone->FixBones().empty());
    EXPECT_EQ(xTest::Written([&](auto& w) { bone->Store(w, nullptr); }), "{crushed}");
}

TEST_F(Structure, APieceRestsOnItsNeighbourOfTheSameStructureOnly)
{
    // The walls stand so that four blocks form one row at x = 5, 6, 7 and 8, each reaching 0.5 to
    // either side. The ray of the block at 6 runs to 7 and enters the block at 6.5, but that one
    // belongs to the other wall and doesn't count as support.
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    eEntity* other = Spawn("wall", Vec3(7, 5, 8), 0);
    strings heard;
    Listen(Piece(wall, 1), &heard);
    GetStructureRoot(wall)->CheckAll();
    // The west block's ray meets its neighbour; the east one's meets the
    // other wall's block only.
    EXPECT_FALSE(GetStructureBone(Piece(wall, 0))->Crushed());
    EXPECT_TRUE(GetStructureBone(Piece(wall, 0))->FixBones()[0].supported);
    EXPECT_TRUE(GetStructureBone(Piece(wall, 1))->Crushed());
    EXPECT_EQ(heard, strings{"crush_structure"});
    // Only the first wall was told to check, so nothing of the second one has been judged.
    EXPECT_FALSE(GetStructureBone(Piece(other, 0))->Crushed());
}

TEST_F(Structure, TheSupportRayRunsOneUnitAlongXFromTheFixBone)
{
    EXPECT_EQ(STRUCTURE_SUPPORT_RAY.x, 1.0f);
    EXPECT_EQ(STRUCTURE_SUPPORT_RAY.y, 0.0f);
    EXPECT_EQ(STRUCTURE_SUPPORT_RAY.z, 0.0f);
    // Where the land rises eastward by more than the fix bone's height over
    // one unit, the horizontal ray meets it; a bone higher up meets nothing,
    // however near the ground below it is.
    eEntity* root = Spawn("bare", Vec3(15, 10, 5), 0);
    // A bare entity becomes a root by getting the extender by hand; without it LinkToStructure
    // would refuse, as the test of flexible places shows.
    root->ExtenderCreate("structure");
    const struct {
        const char* kind;
        float y;
        bool crushed;
    } cases[] = {{"block", 10, false}, {"high", 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const float ground = xScene::LandAltitude(Vec2(15, c.y));
        // The two limits enclose the fix heights. The block's ray starts at ground + 0.05 and the
        // land at x = 16 is higher than ground + 0.06, so the ray runs into it. The high one's ray
        // starts at ground + 0.5, which the land doesn't reach. Should the land's shape change,
        // these lines stop the test before it judges the wrong thing.
        ASSERT_GT(xScene::LandAltitude(Vec2(16, c.y)) - ground, 0.06f);
        ASSERT_LT(xScene::LandAltitude(Vec2(16, c.y)) - ground, 0.5f);
        eEntity* piece = Spawn(c.kind, Vec3(15, c.y, ground), 0);
        LinkToStructure(piece, root);
        GetStructureBone(piece)->Check();
        EXPECT_EQ(GetStructureBone(piece)->Crushed(), c.crushed);
    }
}

TEST_F(Structure, CheckingStops2sAfterTheLastWakeUp)
{
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    eStructureRoot* root = GetStructureRoot(wall);
    // A root at rest takes no quants; it enables them when woken and disables them again by
    // itself.
    EXPECT_FALSE(root->NotifyEnabled<NC_Quant>());
    NS_Custom("check_structure", Piece(wall, 0));
    EXPECT_TRUE(root->NotifyEnabled<NC_Quant>());
    EXPECT_EQ(root->WakeTime(), eQuantImpl::current);
    // Every piece is checked at once: the east block has no neighbour.
    EXPECT_TRUE(GetStructureBone(Piece(wall, 1))->Crushed());
    // 49 x 40 = 1960 is still inside the 2 s. One quant more gives exactly 2000, which already
    // ends the checking, so the limit itself counts as over.
    Quants(wall, 49);
    EXPECT_TRUE(root->NotifyEnabled<NC_Quant>());
    Quants(wall, 1);
    EXPECT_FALSE(root->NotifyEnabled<NC_Quant>());
    // This piece was crushed above, but it keeps its place and can still wake the root.
    NS_Custom("check_structure", Piece(wall, 1));
    EXPECT_TRUE(root->NotifyEnabled<NC_Quant>());
}

TEST_F(Structure, LinkToStructureGivesEachPieceAFlexiblePlaceUpTo100)
{
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    xTest::eConsoleCapture capture;
    // The target has no structure extender. This failure is reported on the console and the call
    // returns, unlike the overflow at the end, which raises an error.
    LinkToStructure(Spawn("block", Vec3(9, 9, 9), 0), Spawn("bare", Vec3(1, 1, 1), 0));
    EXPECT_NE(capture.Text().find("Link to structure failed: "), std::string::npos) << capture.Text();
    // The wall's two own pieces don't count towards the limit: a hundred more must fit beside
    // them.
    for (int n = 0; n < STRUCTURE_FLEXIBLE_MAX; ++n) {
        eEntity* piece = Spawn("block", Vec3(10 + float(n) * 0.01f, 9, 9), 0);
        LinkToStructure(piece, wall);
        ASSERT_EQ(Uplink(piece), wall);
        if (n == 0) {
            const xLinkage::ePlacer* placer = Placer(wall);
            // Flexible places are made on demand and named by number, starting from 0.
            const ePlace& place = (*placer)[placer->GetPlace(eTag("editor_flexible_0"))];
            EXPECT_EQ(place.Occupant(), piece);
            EXPECT_EQ(place.flags, ePlace::eF_Flexible | ePlace::eF_Attach | ePlace::eF_NoCollectWhenSpawn);
            // Where it stood.
            EXPECT_NEAR(piece->Position().x, 10, 1e-4f);
            EXPECT_NEAR(piece->Position().z, 9, 1e-4f);
        }
    }
    eEntity* last = Spawn("block", Vec3(9, 9, 9), 0);
    // The 101st piece is refused with an error. The wording is compared from its first character,
    // so it must be kept as it is.
    const string text = xTest::ErrorTextOf([&] { LinkToStructure(last, wall); });
    EXPECT_EQ(text.rfind("Flexible items count is more then 100", 0), 0u) << text;
}

TEST_F(Structure, TheEditorsSlotChoiceReplacesThePiece)
{
    eEntity* wall = Spawn("wall", Vec3(5, 5, 8), 0);
    eStructureRoot* root = GetStructureRoot(wall);
    // The reference into the root's list is used until the end of the test, so choosing another
    // piece must leave that list in place.
    const eStructureRoot::eSlot& slot = root->Slots()[1];
    eEntity* old = Piece(wall, 1);
    EXPECT_EQ(root->SlotChoice(slot), "block");
    // The choice is not bound to the slot's own list: High is not among its prototypes, Block and
    // low.
    root->SlotChoice(slot, "High");
    // The old piece is only marked for deletion at this point, which is why the pointer may still
    // be read.
    EXPECT_TRUE(old->Deleting());
    eEntity* made = Piece(wall, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->RawId().Text(), "high");
    EXPECT_EQ(GetStructureBone(made)->Root(), wall);
    EXPECT_EQ(root->SlotChoice(slot), "high");
    // The place remembers the choice too, in lower case like the piece's raw id.
    EXPECT_EQ((*Placer(wall))[ePlaceId(1)].rawId, "high");
    // None: the place is unlinked and stays empty.
    root->SlotChoice(slot, "");
    EXPECT_EQ(Piece(wall, 1), nullptr);
    EXPECT_TRUE((*Placer(wall))[ePlaceId(1)].Has(ePlace::eF_Unlinked));
    EXPECT_EQ(root->SlotChoice(slot), "");
    // Blocks offer no texture modifiers.
    EXPECT_EQ(root->TexMods(), strings{""});
}

TEST_F(Structure, SlotsFollowTheirPlacesWhenALaterBlockRemovesOne)
{
    // The placer block comes after the structure, takes tower1 out and adds it again at the end
    // with another entity. The places then read tower2, tower1, while the slots keep their order
    // Tower1, Tower2.
    auto proto = xTest::VolumePrototype(std::string("{skeleton {bone \"Tower1\"} {bone \"Tower2\"}}") +
                                            " {\"structure\" {place \"Tower1\"} {place \"Tower2\"}}"
                                            " {\"placer\" {place \"tower1\" remove {entity \"other\"}}}",
                                        "fort");
    const eStructureRoot* root = GetStructureRoot(proto.get());
    const xLinkage::ePlacer* placer = Placer(proto.get());
    ASSERT_EQ(placer->Places().size(), 2u);
    EXPECT_EQ(placer->Places()[0].name, eTag("tower2"));
    // Each slot must lead to the place of its own name. Taking the slot's index as the place id
    // would lead slot 0 to tower2.
    for (const auto& slot : root->Slots())
        EXPECT_EQ((*placer)[root->SlotPlace(slot)].name, slot.name);
    EXPECT_EQ((*placer)[root->SlotPlace(root->Slots()[0])].rawId, "other");
}

}  // namespace
