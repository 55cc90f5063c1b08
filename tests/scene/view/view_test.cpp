// The view base: registry by name, flags by name, animation bits, painting
// only visible views, reading a view block and instancing.
#include "scene/view/view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/sdl_reader.h"
#include "loombase/randomizer.h"
#include "rix/request.h"
#include "rix/value_pack.h"
#include "scene/bone/bone.h"
#include "scene/view/view_big_poly.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_halo.h"
#include "scene/view/view_light.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_polygons.h"
#include "scene/view/view_render_info.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

namespace {

TEST(View, RegistryCreatesKindsByExactName)
{
    // Decals and halos report the sprite's type, although their classes have static types of their
    // own, 0 and 5. Type() therefore cannot tell these three apart; the registered name can.
    struct eCase {
        const char* name;
        int type;
    } const cases[] = {
        {"decal", eSpriteView::static_type},        {"light", eLightView::static_type},
        {"sprite", eSpriteView::static_type},       {"poly", ePolyView::static_type},
        {"polybig", xBigMesh::eBigPolyView::static_type}, {"halo", eSpriteView::static_type},
    };
    for (const eCase& c : cases) {
        std::unique_ptr<eView> view(eView::IR_Create(c.name));
        ASSERT_TRUE(view) << c.name;
        EXPECT_STREQ(view->IR_Id(), c.name);
        EXPECT_EQ(view->IR_Info()->key, view->IR_Id());
        EXPECT_EQ(view->Type(), c.type) << c.name;
    }
    // The lookup respects case and matches whole names. The base's own id, "view", is not
    // registered, and a failed lookup gives null.
    for (const char* unknown : {"Poly", "view", "", "polybig2"})
        EXPECT_EQ(eView::IR_Create(unknown), nullptr) << unknown;
}

TEST(View, KindsAreRegisteredInOrderWithTypesFromZero)
{
    std::vector<std::string> names;
    for (const eViewRegInfo& info : eView::IR_Infos())
        names.push_back(info.key);
    // The order matters as well as the set, because a kind's static type is its position here:
    // decal comes first and has 0, halo comes sixth and has 5. Registering a kind in the middle
    // would renumber those after it.
    EXPECT_THAT(names, testing::ElementsAre("decal", "light", "sprite", "poly", "polybig", "halo"));
    EXPECT_EQ(eDecalView::static_type, 0);
    EXPECT_EQ(eHaloView::static_type, 5);
}

TEST(View, TheBaseHasNoTypeBoxOrMaterial)
{
    eView view;
    // -1 lies outside the registered types, which start at zero, so a plain view matches no kind.
    EXPECT_EQ(view.Type(), -1);
    EXPECT_EQ(view.Subtype(), -1);
    EXPECT_STREQ(view.IR_Id(), "view");
    xGeometry::eBox3 box{};
    EXPECT_EQ(view.GetBoundingBox(box, Matrix34::ID), eView::BT_NONE);
    EXPECT_EQ(view.MaterialCount(), 0);
    EXPECT_EQ(view.Material(0), nullptr);
    EXPECT_TRUE(view.Name().empty());
    EXPECT_EQ(view.Layer(), xRender::L_NONE);
    EXPECT_EQ(view.GetCopyFlags(), 1u);
}

TEST(View, FlagsAreFoundByTheirNamesInRegistrationOrder)
{
    // The position in this list is the flag's number, so "visible" is 2 and "night_only" is 18.
    // Flags of derived views share the one numbering with the base's. A new flag put in the middle
    // shifts the later ones, and the loop's bound has to follow the length of the list.
    const char* const names[] = {"paused_by_inactive", "no_group_mesh", "visible", "dead", "animating", "active",
                                 "valid", "decal_target", "decal_target_dynamic", "shadow_caster",
                                 "shadow_receiver", "use_decal", "dynamic", "bbox_valid", "use_direction",
                                 "use_scale", "ground", "auto_visible", "night_only", "animated_mesh",
                                 "constant_size", "no_texmods", "notify_owner"};
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(eViewFlags::Definition().Find(names[i]), i) << names[i];
    EXPECT_EQ(eView::F_VISIBLE, 2);
    EXPECT_EQ(eView::F_DEAD, 3);
    EXPECT_EQ(eView::F_ACTIVE, 5);
    EXPECT_EQ(eSpriteView::F_NIGHT_ONLY, 18);
    // Names are case-sensitive, and an unknown one gives None, which Flag accepts and ignores.
    EXPECT_EQ(eViewFlags::Definition().Find("Visible"), eViewFlags::None);
    EXPECT_EQ(eViewExternalParams::Definition().Find("state"), eView::EP_STATE);
    EXPECT_EQ(eView::EP_STATE, 2);

    eView view;
    EXPECT_EQ(view.Flags().Bits(), 1u << eView::F_VISIBLE);
    view.Flag(eViewFlags::Definition().Find("active"), true);
    EXPECT_TRUE(view.Active());
    view.Validate();
    EXPECT_TRUE(view.Valid());
    view.Flag(eViewFlags::None, true);  // no flag: nothing changes
    // Bits 2, 5 and 6 are set: 4 + 32 + 64 = 100. Comparing the whole mask also shows that setting
    // None touched no other bit.
    EXPECT_EQ(view.Flags().Bits(), (1u << eView::F_VISIBLE) | (1u << eView::F_ACTIVE) | (1u << eView::F_VALID));
}

TEST(View, AnimationBitsStartThenStop)
{
    // Bit 1 starts the animation and bit 2 stops it. The start is handled first, so 3 ends stopped
    // whatever the state was before. Bit 4 by itself changes nothing in this flag, which is why 5
    // acts like 1 and 6 like 2.
    struct eCase {
        bool before;
        int bits;
        bool after;
    } const cases[] = {
        {false, 1, true}, {true, 2, false}, {false, 3, false}, {true, 3, false},
        {true, 4, true},  {false, 4, false}, {false, 5, true}, {true, 6, false},
    };
    for (const eCase& c : cases) {
        eView view;
        view.Flag(eView::F_ANIMATING, c.before);
        view.Animation(c.bits);
        EXPECT_EQ(view.Animating(), c.after) << c.before << " " << c.bits;
    }
}

// Counts its paints.
class ePainted : public eView {
public:
    void Paint(const Matrix34&) override { ++paints; }
    int paints = 0;
};

TEST(View, RenderPaintsOnlyVisibleViews)
{
    ePainted view;
    // Render tests the visible flag and only then calls Paint, so two renders with the flag
    // cleared in between give one paint.
    view.Render(Matrix34::ID);
    view.Flag(eView::F_VISIBLE, false);
    view.Render(Matrix34::ID);
    EXPECT_EQ(view.paints, 1);
}

TEST(View, BlockGivesNameFlagsAndExternalParameters)
{
    // The base view: a poly view's own value also names its mesh.
    xTest::eTextReader r("\"Torch\" {active 1} {visible 0} {external_params {state 1} {shadow_caster 1}}");
    eView view;
    view.Load(r.reader);
    // The name was written as "Torch" and still equals the lower-case tag.
    EXPECT_EQ(view.Name(), eTag("torch"));
    EXPECT_TRUE(view.Active());
    // A new view is visible, so the 0 in the block has to clear a flag that was set.
    EXPECT_FALSE(view.Flag(eView::F_VISIBLE));
    EXPECT_TRUE(view.ExternalParam(eView::EP_STATE));
    EXPECT_TRUE(view.ExternalParam(eView::EP_SHADOW_CASTER));

    // This loads into the same view, which already has a name: an empty name in the block removes
    // the old one rather than being skipped.
    xTest::eTextReader named("{name \"\"}");
    view.Load(named.reader);
    EXPECT_TRUE(view.Name().empty());
}

// Items of a view block, one view each.
TEST(View, BlockItemsOneByOne)
{
    // The row with two visible items shows that they are applied in order and the last one counts.
    // The night_only row shows that the base view also reads a flag that is declared by the sprite
    // view.
    struct eCase {
        const char* text;
        std::function<bool(const eView&)> holds;
    } const cases[] = {
        {"\"\"", [](const eView& v) { return v.Name().empty(); }},
        {"{layer alpha}", [](const eView& v) { return v.Layer() == xRender::L_ALPHA; }},
        {"{animating 1}", [](const eView& v) { return v.Animating(); }},
        {"{visible 0} {visible 1}", [](const eView& v) { return v.Flag(eView::F_VISIBLE); }},
        {"{night_only 1}", [](const eView& v) { return v.Flag(eSpriteView::F_NIGHT_ONLY); }},
    };
    for (const eCase& c : cases) {
        xTest::eTextReader r(c.text);
        eView view;
        view.Load(r.reader);
        EXPECT_TRUE(c.holds(view)) << c.text;
    }
}

// Gives each paint's world position and the override's colour to a log.
class eWitness : public eView {
public:
    // The log is kept by reference and has to outlive the view.
    eWitness(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}
    void Paint(const Matrix34& world) override
    {
        // Red and alpha are enough for the log: red tells the bone's 200 from the override's 255,
        // and alpha tells the override's 128 from the bone's 255.
        const eRGBAColor c = xView::ri_override.color;
        log_.push_back(name_ + " " + std::to_string(int(world.Position().x)) + " " + std::to_string(c.r) + " " +
                       std::to_string(c.a) + ((xView::ri_override.flags & xView::RI_HIGHLIGHT) ? " lit" : ""));
    }
    void PolygonsInRange(const xGeometry::eBoundingObject*, xView::ePolygonsInRange& ranges,
                         const Matrix34& world) override
    {
        log_.push_back(name_ + " " + std::to_string(int(world.Position().x)));
        // One empty entry for each call makes the size of the ranges the number of views reached.
        ranges.push_back({});
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A root without views at x 1; its children at x 10 (two views, red) and
// x 20 (no views) whose child at x 300 has one.
class ViewTree : public testing::Test {
protected:
    void SetUp() override
    {
        root.MatrixBase(At(1));
        auto* left = Child(&root, 10);
        left->AddView(new eWitness(log, "a"));
        left->AddView(new eWitness(log, "b"));
        left->Color(eRGBAColor(200, 0, 0, 255));
        Child(Child(&root, 20), 300)->AddView(new eWitness(log, "c"));
    }
    static Matrix34 At(float x)
    {
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(x, 0, 0);
        return m;
    }
    // The position given is relative to the parent, so places add up along the chain of bones.
    static xBone::eBone* Child(xBone::eBone* parent, float x)
    {
        auto* bone = new xBone::eBone;
        bone->LinkTo(parent);
        bone->MatrixBase(At(x));
        return bone;
    }

    // Members are destroyed in reverse order, so the log, declared first, outlives the root whose
    // tree holds witnesses referring to it.
    std::vector<std::string> log;
    xBone::eBone root;
};

TEST_F(ViewTree, GatherReachesTheChildrenOfBonesWithoutViews)
{
    xView::ePolygonsInRange ranges;
    ranges.Gather(&root, nullptr);
    // The places are sums down the tree: 1 + 10 = 11 for both views on the left and 1 + 20 + 300 =
    // 321 on the right. The last one is reached only if the walk goes on through the bone at 20,
    // which has no view.
    EXPECT_THAT(log, testing::ElementsAre("a 11", "b 11", "c 321"));
    EXPECT_EQ(ranges.size(), 3u);
}

// A coloured bone lights its own views with its colour for their paint and
// keeps the override's alpha, the entity's visibility.
TEST_F(ViewTree, ABonesColourLightsItsViewsKeepingTheVisibility)
{
    xView::ri_override.color = eRGBAColor(255, 255, 255, 128);
    root.Render();
    // The override is global, so it is reset before the checks and does not reach the next test.
    xView::ri_override = xView::eRenderInfo();
    // The bone's red of 200 replaces the override's 255, while the alpha stays at the override's
    // 128 and not the bone's 255. View c is painted after the red bone and shows 255 unlit, so the
    // colour was taken back once that bone's views were done.
    EXPECT_THAT(log, testing::ElementsAre("a 11 200 128 lit", "b 11 200 128 lit", "c 321 255 128"));
}

#ifndef NDEBUG
// Paints happen between quants, never with the synced generator in place.
TEST(ViewDeathTest, PaintWithTheSyncedGeneratorIsAFault)
{
    // In this style the child process runs the test binary afresh instead of going on from a plain
    // fork, which matters when other threads are running.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    eView view;
    // The statement runs in the child process, so the switched generator never reaches the tests
    // that follow. The last argument is matched against what the child writes to its error output.
    EXPECT_DEATH(
        {
            xRnd::randomizer = &xRnd::synced;
            view.Render(Matrix34::ID);
        },
        "synced");
}
#endif

// An unknown name is the mod's: told, its value read, nothing set, and the
// names after it are read.
TEST(View, UnknownExternalParameterIsReportedAndSkipped)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eTextReader r("{external_params {glow 1} {state 1}}");
    eView view;
    // The capture has to begin before the load, which is when the message is written.
    xTest::eConsoleCapture capture;
    view.Load(r.reader);
    EXPECT_THAT(capture.Text(),
                testing::StartsWith("glow: Invalid flag for xFlexibleFlags::eFlexibleFlags<eViewExternalParamsTag"));
    EXPECT_EQ(capture.Lines().size(), 1u) << capture.Text();
    // "state" comes after the unknown name, so it is set only if the value of "glow" was read past
    // and the block went on.
    EXPECT_TRUE(view.ExternalParam(eView::EP_STATE));
}

TEST(View, InstanceCopiesFlagsLayerNameAndParametersButNotTheBone)
{
    ePolyView templ;
    templ.Name(eTag("door"));
    templ.Layer(xRender::L_ALPHA);
    // A flag that is off in a new view makes the comparison of flags below meaningful: an instance
    // that merely had the defaults would differ.
    templ.Flag(eView::F_DEAD, true);
    templ.ExternalParam(eView::EP_STATE, true);
    // A poly view reads its bone's parameters when it is attached.
    xBone::eBone owner;
    templ.Bone(&owner);
    std::unique_ptr<eView> copy(templ.GetInstance(1));
    ASSERT_NE(copy.get(), &templ);
    EXPECT_EQ(copy->Type(), ePolyView::static_type);
    EXPECT_EQ(copy->Name(), eTag("door"));
    EXPECT_EQ(copy->Layer(), xRender::L_ALPHA);
    EXPECT_EQ(copy->Flags(), templ.Flags());
    EXPECT_TRUE(copy->ExternalParam(eView::EP_STATE));
    EXPECT_EQ(copy->Bone(), nullptr);
    // Shared: the template itself, counted once more.
    EXPECT_EQ(templ.GetInstance(0), &templ);
    EXPECT_EQ(templ.ReferenceCount(), 2);
    // The bone was declared after the template and is destroyed first. Detaching here keeps the
    // template from holding a pointer to a bone that is gone.
    templ.Bone(nullptr);
}

// Notes its bone changes.
class eAttached : public eView {
public:
    // The count is kept outside the view, so it does not depend on how long the view lives.
    explicit eAttached(int* calls) : calls_(calls) {}
    void OnBone() override { ++*calls_; }

private:
    int* calls_;
};

TEST(View, DestroyDetachesThenLetsGoOfOneReference)
{
    int calls = 0;
    auto* view = new eAttached(&calls);
    view->Bone(reinterpret_cast<xBone::eBone*>(view));  // any address: never read
    view->Bone(view->Bone());                           // the same bone: no call
    EXPECT_EQ(calls, 1);
    view->AddReference();  // two holders
    // The view starts with one reference, so this makes two. The first OnDestroy detaches the
    // bone, which is the second OnBone call, and brings the count to 1; the second OnDestroy drops
    // the last one.
    view->OnDestroy();
    EXPECT_EQ(view->Bone(), nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(view->ReferenceCount(), 1);
    view->OnDestroy();  // the last holder: deleted (the sanitizer sees a leak otherwise)
}

// Sets a reflected switch of the view; the view's change mask.
uint32_t SetSwitch(eView& view, const char* path, bool on)
{
    // RIX_Handle takes no arguments and finds the current request by itself, so the set object,
    // and the value it points to, have to be alive while it runs.
    xRix::eValue value;
    xRix::Pack(on, &value);
    xRix::xRequest::eSet set(path, &value, &typeid(bool));
    return view.RIX_Handle();
}

TEST(View, ReflectedSwitchesFollowTheExternalParameters)
{
    ePolyView view;  // shows both shadow switches
    EXPECT_EQ(SetSwitch(view, "shadow/caster", false), eView::SHADOW_CHANGE);
    EXPECT_FALSE(view.Flag(eView::F_SHADOW_CASTER));
    // The mask tells of real changes only: the switch is already off, so writing false again gives
    // 0.
    EXPECT_EQ(SetSwitch(view, "shadow/caster", false), 0u);  // no change
    EXPECT_EQ(SetSwitch(view, "shadow/receiver", false), 0u);
    EXPECT_FALSE(view.Flag(eView::F_SHADOW_RECEIVER));

    // "animating" only with "state"; false leaves the animation running.
    SetSwitch(view, "animating", true);
    EXPECT_FALSE(view.Animating());
    view.ExternalParam(eView::EP_STATE, true);
    SetSwitch(view, "animating", true);
    EXPECT_TRUE(view.Animating());
    SetSwitch(view, "animating", false);
    EXPECT_TRUE(view.Animating());

    eView plain;  // no external parameters: no switches
    SetSwitch(plain, "shadow/caster", false);
    EXPECT_FALSE(plain.Flag(eView::F_SHADOW_CASTER));
}

// A poly view with "state" on a bone of "commonmesh" shows the last mesh
// animation it was given.
TEST(View, PolyViewsOfACommonMeshShowTheirLastMeshAnimator)
{
    // Both conditions are needed: the second row lacks the view's "state" and the third lacks the
    // bone's "commonmesh".
    const struct {
        const char* bone;
        bool state;
        bool taken;
    } cases[] = {
        {"{parameters \"commonmesh\"}", true, true},
        {"{parameters \"commonmesh\"}", false, false},
        {"{parameters \"align\"}", true, false},
    };
    for (const auto& c : cases) {
        xTest::eTextReader r(c.bone);
        xBone::eBone bone;
        // The bone has to be loaded before the view is added, because a poly view reads the bone's
        // parameters at the moment it is attached.
        bone.Load(r.reader);
        auto* view = new ePolyView;
        view->ExternalParam(eView::EP_STATE, c.state);
        bone.AddView(view);
        xRix::eValue value;
        xRix::Pack(string("Open"), &value);
        xRix::xRequest::eSet set("last_mesh_animator", &value, &typeid(string));
        view->RIX_Handle();
        // A value that is not taken leaves the tag empty. One that is taken equals "open" although
        // it was sent as "Open".
        EXPECT_EQ(view->LastMeshAnimator(), c.taken ? eTag("open") : eTag()) << c.bone << c.state;
    }
}

TEST(View, DecalCastTellsDecalsApart)
{
    eDecalView decal;
    eSpriteView sprite;
    EXPECT_EQ(eDecalView::Cast(&decal), &decal);
    // Type() gives the same number for both kinds, so the cast has to rely on something else to
    // refuse a plain sprite view.
    EXPECT_EQ(eDecalView::Cast(&sprite), nullptr);
    EXPECT_TRUE(decal.Flag(eDecalView::F_USE_DECAL));
    decal.Validate();
    decal.UseDecal(true);  // no change: stays valid
    EXPECT_TRUE(decal.Valid());
    // A real change of the switch clears the valid flag, so the view counts as out of date until
    // it is validated again.
    decal.UseDecal(false);
    EXPECT_FALSE(decal.Flag(eDecalView::F_USE_DECAL));
    EXPECT_FALSE(decal.Valid());
}

}  // namespace
