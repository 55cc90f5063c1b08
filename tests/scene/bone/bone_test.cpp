// The bone tree: look-ups (and the name index they stand on), the enabled
// descent, lazy world matrices with their sync frames, the owner through the
// skeleton, the bone keys and instances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "scene/bone/bone.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/view/view.h"
#include "scene/view/view_render_info.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using xBone::eBone;

namespace {

Matrix34 Translation(float x, float y, float z)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = Vec3(x, y, z);
    return m;
}

Matrix34 TurnZ(float angle, const Vec3& position)
{
    Matrix34 m = Matrix34::ID;
    m.SetAxisAngle(Vec3(0, 0, 1), angle);
    m.Position() = position;
    return m;
}

eBone* Named(const char* name, eBone* parent)
{
    auto* bone = new eBone;
    bone->Name(eTag(name));
    if (parent)
        bone->LinkTo(parent);
    return bone;
}

// root - arm - hand - finger, root - leg
struct eTree {
    eTree()
    {
        arm = Named("arm", &root);
        hand = Named("hand", arm);
        finger = Named("finger", hand);
        leg = Named("leg", &root);
    }
    eSkeleton root;
    eBone* arm;
    eBone* hand;
    eBone* finger;
    eBone* leg;
};

// A skeleton loaded from a text.
void LoadText(eBone& bone, const char* text)
{
    xTest::eTextReader in(text);
    bone.Load(in.reader);
}

TEST(BoneTree, FindAndRootWalkTheTree)
{
    eTree t;
    const struct {
        const char* name;
        eBone* found;
    } cases[] = {{"root", &t.root}, {"Hand", t.hand}, {"finger", t.finger}, {"leg", t.leg}, {"tail", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.root.Find(eTag(c.name)), c.found);
    }
    // Below a bone only.
    EXPECT_EQ(t.arm->Find(eTag("leg")), nullptr);
    EXPECT_EQ(t.finger->Root(), &t.root);
    EXPECT_EQ(t.root.Root(), &t.root);
    // The empty tag finds the first unnamed bone.
    eBone* unnamed = new eBone;
    unnamed->LinkTo(t.hand);
    EXPECT_EQ(t.root.Find(eTag()), unnamed);
}

TEST(BoneTree, DisablingStopsAtABranchAlreadyDisabled)
{
    eTree t;
    t.hand->Enabled(false);
    t.finger->Enabled(true);  // already so: the descent stops above it
    t.finger->Visible(true);
    // A disabled hand with an enabled finger below: disabling the arm stops
    // at the hand.
    t.arm->Enabled(false);
    EXPECT_FALSE(t.arm->Enabled());
    EXPECT_FALSE(t.hand->Enabled());
    EXPECT_TRUE(t.finger->Enabled());
    EXPECT_TRUE(t.leg->Enabled());
    // Enabling reaches every disabled bone below.
    t.root.Enabled(false);
    t.root.Enabled(true);
    for (eBone* bone : {static_cast<eBone*>(&t.root), t.arm, t.hand, t.leg})
        EXPECT_TRUE(bone->Enabled()) << bone->Name().str();
    // Visible needs both bits.
    t.leg->Enabled(false);
    EXPECT_FALSE(t.leg->Visible());
    t.leg->Enabled(true);
    t.leg->Visible(false);
    EXPECT_FALSE(t.leg->Visible());
    t.root.FK_Visible(true);
    EXPECT_TRUE(t.leg->Visible());
}

TEST(BoneTree, WorldMatricesFollowTheChainLazily)
{
    eTree t;
    t.arm->MatrixBase(Translation(1, 0, 0));
    t.hand->MatrixBase(Translation(0, 2, 0));
    t.finger->MatrixBase(Translation(0, 0, 3));
    EXPECT_TRUE(t.finger->Position().IsEqual(Vec3(1, 2, 3), 1e-6f));

    // Moving the root: everything below is out of date, counted once per
    // invalidation, and recomputed when asked.
    const uint16_t fingerFrame = t.finger->SyncFrame();
    const uint16_t legFrame = t.leg->SyncFrame();
    t.root.MatrixBase(TurnZ(float(M_PI / 2), Vec3(10, 0, 0)));
    EXPECT_EQ(t.finger->SyncFrame(), uint16_t(fingerFrame + 1));
    EXPECT_EQ(t.leg->SyncFrame(), uint16_t(legFrame + 1));
    EXPECT_TRUE(t.finger->StateBits() & eBone::eB_Dirty);
    // (1, 2, 3) turned a quarter about Z (x onto -y): (2, -1, 3), then moved
    // by 10 on x.
    EXPECT_TRUE(t.finger->Position().IsEqual(Vec3(12, -1, 3), 1e-5f));
    EXPECT_FALSE(t.hand->StateBits() & eBone::eB_Dirty);
    EXPECT_TRUE(t.leg->StateBits() & eBone::eB_Dirty);  // nobody asked for it
    EXPECT_TRUE(t.hand->MatrixParent().Position().IsEqual(Vec3(10, -1, 0), 1e-5f));

    // Setting a world matrix solves the base against the parent.
    const Matrix34 wanted = TurnZ(0.3f, Vec3(4, 5, 6));
    t.hand->MatrixWorld(wanted);
    EXPECT_TRUE(t.hand->MatrixWorld().IsEqual(wanted, 1e-5f));
    EXPECT_TRUE(t.finger->Position().IsEqual(wanted.Xform(Vec3(0, 0, 3)), 1e-5f));

    t.leg->MatrixBase(Translation(0, 0, -1));
    t.root.FK_Calc(true);
    EXPECT_FALSE(t.leg->StateBits() & eBone::eB_Dirty);
}

// A bone that counts how often its world matrix is computed.
class eCountingBone : public eBone {
public:
    void ApplyLocalMatrix(Matrix34&) const override { ++computed; }
    mutable int computed = 0;
};

TEST(BoneTree, ADeepPositionRecomputesExactlyTheDirtyChain)
{
    // root - a - b - c - d, and a side branch a - e.
    eSkeleton root;
    std::vector<eCountingBone*> chain;
    eBone* parent = &root;
    for (int i = 0; i < 4; ++i) {
        chain.push_back(new eCountingBone);
        chain.back()->LinkTo(parent);
        chain.back()->MatrixBase(Translation(0, 0, 1));
        parent = chain.back();
    }
    auto* side = new eCountingBone;
    side->LinkTo(chain[0]);
    root.FK_Calc(true);
    const auto counts = [&] {
        std::vector<int> computed;
        for (const eCountingBone* bone : chain)
            computed.push_back(bone->computed);
        computed.push_back(side->computed);
        return computed;
    };
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1, 1, 1}));

    root.MatrixBase(Translation(5, 0, 0));
    EXPECT_TRUE(chain[3]->Position().IsEqual(Vec3(5, 0, 4), 1e-6f));
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 2, 1}));  // the side branch waits
    chain[3]->Position();
    chain[1]->MatrixWorld();
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 2, 2, 1}));  // up to date: nothing again

    // Below a moved bone only its subtree is dirty.
    chain[2]->MatrixBase(Translation(0, 1, 1));
    EXPECT_TRUE(chain[3]->Position().IsEqual(Vec3(5, 1, 4), 1e-6f));
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 3, 3, 1}));
    EXPECT_TRUE(side->StateBits() & eBone::eB_Dirty);
}

TEST(BoneTree, AJointTurnsItsSubtreeAndMatrixWorldHoldsUnderIt)
{
    eSkeleton root;
    root.MatrixBase(TurnZ(0.2f, Vec3(1, -1, 0)));
    auto* joint = new xBone::eRevoluteBone;
    joint->LinkTo(&root);
    eBone* tip = Named("tip", joint);
    tip->MatrixBase(Translation(1, 0, 0));
    joint->Value(float(M_PI / 2));
    EXPECT_TRUE(tip->Position().IsEqual(root.MatrixWorld().Xform(Vec3(0, 1, 0)), 1e-5f));

    // The joint turned by 0.7: a world matrix set on it, or on the bone
    // below it, is the one read back.
    joint->Value(0.7f);
    const Matrix34 wanted = TurnZ(-0.7f, Vec3(2, 3, 4));
    for (eBone* bone : {static_cast<eBone*>(joint), tip}) {
        bone->MatrixWorld(wanted);
        EXPECT_TRUE(bone->MatrixWorld().IsEqual(wanted, 1e-5f));
        EXPECT_NEAR(joint->Value(), 0.7f, 1e-6f);
    }
}

// A view that notes the override colour it is painted with, and counts
// the changes of its bone's parameters.
class ePaintedView : public eView {
public:
    explicit ePaintedView(std::vector<eRGBAColor>* log) : log_(log) {}
    void Paint(const Matrix34&) override { log_->push_back(xView::ri_override.color); }
    void OnBoneParametersChanged() override { ++parameterChanges; }
    int parameterChanges = 0;

private:
    std::vector<eRGBAColor>* log_;
};

TEST(BoneKeys, ParametersReadFromTheFileReachTheViews)
{
    std::vector<eRGBAColor> painted;
    eBone bone;
    auto* view = new ePaintedView(&painted);
    bone.AddView(view);  // a view hears of its new bone's parameters too
    const int before = view->parameterChanges;
    LoadText(bone, "{parameters \"speed=2\"}");
    EXPECT_EQ(view->parameterChanges, before + 1);
    ASSERT_NE(bone.Param("speed"), nullptr);
}

TEST(BoneTree, AColouredBoneTintsOnlyItsOwnViews)
{
    std::vector<eRGBAColor> painted;
    eSkeleton root;
    eBone* red = Named("red", &root);
    eBone* child = Named("child", red);
    red->AddView(new ePaintedView(&painted));
    child->AddView(new ePaintedView(&painted));
    red->Color(eRGBAColor(255, 0, 0, 255));
    xView::ri_override = xView::eRenderInfo();
    xView::ri_override.color = xColors::WHITE;
    root.Render();
    const eRGBAColor redColor(255, 0, 0, 255);
    EXPECT_EQ(painted, (std::vector<eRGBAColor>{redColor, xColors::WHITE}));
    EXPECT_EQ(xView::ri_override.color, xColors::WHITE);
    EXPECT_EQ(xView::ri_override.flags, 0u);
    // Under a tint that is already in force, the bone's own colour waits.
    painted.clear();
    xView::ri_override.color = eRGBAColor(0, 0, 255, 255);
    root.Render();
    EXPECT_EQ(painted, (std::vector<eRGBAColor>(2, eRGBAColor(0, 0, 255, 255))));
    xView::ri_override = xView::eRenderInfo();
}

TEST(BoneTree, MovingABoneMarksTheSkeletonsViewVolume)
{
    eTree t;
    t.root.ViewVolumeChanged(false);
    t.root.FK_Calc(true);
    t.hand->MatrixBase(Translation(0, 1, 0));
    EXPECT_TRUE(t.root.ViewVolumeChanged());
}

TEST(BoneTree, TheOwnerComesThroughTheSkeletonAtTheRoot)
{
    xEntity::eEntity entity;
    eTree t;
    t.root.Owner(&entity);
    EXPECT_EQ(xBone::Owner(t.finger), &entity);
    EXPECT_EQ(xBone::Owner(&t.root), &entity);
    EXPECT_EQ(xBone::Owner(nullptr), nullptr);
    EXPECT_EQ(xBone::DumpOwner(t.finger), xEntity::Dump(&entity));
    EXPECT_EQ(xBone::DumpOwner(nullptr), "NULL!");
    // A tree whose root is a plain bone has no owner.
    eBone plain;
    eBone* child = Named("child", &plain);
    EXPECT_EQ(xBone::Owner(child), nullptr);
    // Unlinked from the skeleton, a bone loses its owner.
    t.arm->Unlink();
    std::unique_ptr<eBone> arm(t.arm);
    EXPECT_EQ(xBone::Owner(t.hand), nullptr);
    EXPECT_EQ(t.root.Childs().size(), 1u);
}

TEST(BoneTree, KindsAreCreatedByName)
{
    const struct {
        const char* name;
        bool made;
        bool ik;
    } cases[] = {{"bone", true, false},         {"revolute", true, true}, {"prizmatic", true, true},
                 {"socket", true, true},        {"planarsocket", true, true}, {"Bone", false, false},
                 {"prismatic", false, false}, {"socket?", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<eBone> bone(eBone::IR_Create(c.name));
        ASSERT_EQ(bone != nullptr, c.made);
        if (bone) {
            EXPECT_EQ(bone->IK_Available(), c.ik);
            EXPECT_STREQ(bone->IR_Id(), c.name);
        }
    }
}

TEST(BoneTree, TheRevoluteBoneTellsTheMotionLeft)
{
    const struct {
        float value, target, speed, seconds;
    } cases[] = {{0, 0, 0.5f, 0}, {0, 1, 0.5f, 2}, {1, -1, 2, 1}, {0.25f, 0.25f, 0, 0}};
    for (const auto& c : cases) {
        xBone::eRevoluteBone joint;
        joint.Value(c.value);
        joint.MotionTarget(c.target);
        joint.IK_Speed(c.speed * 57.29578f);  // degrees per second
        EXPECT_FLOAT_EQ(joint.IK_Time(), c.seconds) << c.value << " to " << c.target;
    }
}

TEST(BoneKeys, ABlockBuildsTheTree)
{
    eSkeleton root;
    LoadText(root,
             "{bone \"Arm\" {position 1 2 3} {parameters \"land=1; align\"} {terminator}"
             "  {bone revolute \"Hand\" {visibility 0}}}"
             "{bone {name \"Leg\"} {color 0x00ff0000}}");
    eBone* arm = root.Find(eTag("arm"));
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(arm->MatrixBase().Position().IsEqual(Vec3(1, 2, 3), 0));
    EXPECT_TRUE(arm->IK_Terminator());
    ASSERT_NE(arm->Param("LAND"), nullptr);
    EXPECT_EQ(arm->Param("LAND")->value, "1");
    EXPECT_NE(arm->Param("align"), nullptr);
    EXPECT_EQ(arm->Param("basis"), nullptr);
    EXPECT_EQ(root.Param("land"), nullptr);
    eBone* hand = root.Find(eTag("hand"));
    ASSERT_NE(hand, nullptr);
    EXPECT_STREQ(hand->IR_Id(), "revolute");
    EXPECT_EQ(hand->Parent(), arm);
    EXPECT_FALSE(hand->Visible());
    // Alpha 0 silently becomes 255; the colour group is exposed.
    eBone* leg = root.Find(eTag("leg"));
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->Color(), eRGBAColor(0, 0, 255, 255));
    EXPECT_TRUE(leg->ExternalParams().Flag(eBone::EP_COLOR));
    EXPECT_FALSE(arm->ExternalParams().Flag(eBone::EP_COLOR));
}

TEST(BoneKeys, AJointReadsItsSpeedInDegrees)
{
    xBone::eRevoluteBone joint;
    LoadText(joint, "{speed -90} {limits -45 45} {name \"Turret\"}");
    EXPECT_FLOAT_EQ(joint.IK_Speed(), 90);
    EXPECT_NEAR(joint.IK_GetLimits().max, 45, 1e-4f);
    EXPECT_EQ(joint.Name(), eTag("turret"));
    const string text = xTest::ErrorTextOf([&] { LoadText(joint, "{speed 0}"); });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Zero speed in ik-bone \"turret\" (ik_bone, 88)\n") << text;
}

TEST(BoneKeys, AColourWithAPartAlphaIsWhiteWithAWarning)
{
    // The warning is of level 2: shown only when the console asks for it.
    const int32_t level = xDebug::dbg_warning_level;
    xDebug::dbg_warning_level = 2;
    xTest::eConsoleCapture capture;
    eBone bone;
    LoadText(bone, "{name \"Flag\"} {color 0x80102030}");
    xDebug::dbg_warning_level = level;
    EXPECT_EQ(bone.Color(), xColors::WHITE);
    // The warning names the owner entity: none for a bone of no skeleton.
    EXPECT_NE(capture.Text().find("Incorrect color for 'NULL!'"), string::npos) << capture.Text();
}

TEST(BoneKeys, NumbersOutOfRangeAreRefusedWithTheirLine)
{
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{name \"a\"}\n{position 0 1e39 0}", "(2): \"position\" holds a number out of range (bone, 420)"},
        {"{viewvolume {center 0 0 -1e39} {extent 1 1 1}}", "\"viewvolume\" holds a number out of range"},
    };
    for (const auto& c : cases) {
        eSkeleton skeleton;
        const string text = xTest::ErrorTextOf([&] { LoadText(skeleton, c.text); });
        EXPECT_NE(text.find(c.says), string::npos) << text;
        EXPECT_TRUE(skeleton.MatrixBase().Position().IsEqual(Vec3(0, 0, 0), 0));
        EXPECT_FALSE(skeleton.Flags() & eSkeleton::eS_FixedVolume);
    }
}

TEST(BoneKeys, AnUnknownKindIsReported)
{
    eBone bone;
    const string text = xTest::ErrorTextOf([&] { LoadText(bone, "{bone wheel \"w\" {position 0 0 1}}"); });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "wheel: Unknown bone type (bone, 301)\n") << text;
    EXPECT_TRUE(bone.Childs().empty());
}

TEST(BoneInstances, AnInstanceCopiesThePrototypeTree)
{
    eSkeleton prototype;
    LoadText(prototype, "{bone \"arm\" {position 1 0 0} {parameters \"land\"} {bone revolute \"hand\"}}");
    prototype.Color(eRGBAColor(1, 2, 3, 255));
    std::unique_ptr<eResource> made(prototype.GetInstance(0));
    auto* instance = dynamic_cast<eSkeleton*>(made.get());
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsSkeleton());
    EXPECT_EQ(instance->Color(), eRGBAColor(1, 2, 3, 255));
    eBone* arm = instance->Find(eTag("arm"));
    ASSERT_NE(arm, nullptr);
    EXPECT_NE(arm, prototype.Find(eTag("arm")));
    EXPECT_EQ(arm->Parent(), instance);
    EXPECT_TRUE(arm->Position().IsEqual(Vec3(1, 0, 0), 0));
    // The parameter list is shared with the prototype.
    EXPECT_EQ(arm->Param("land"), prototype.Find(eTag("arm"))->Param("land"));
    ASSERT_NE(instance->Find(eTag("hand")), nullptr);
    EXPECT_STREQ(instance->Find(eTag("hand"))->IR_Id(), "revolute");

    // With flag 4 the root is made a plain bone.
    std::unique_ptr<eResource> plain(prototype.GetInstance(eSkeleton::eI_PlainBone));
    auto* bone = dynamic_cast<eBone*>(plain.get());
    ASSERT_NE(bone, nullptr);
    EXPECT_FALSE(bone->IsSkeleton());
    EXPECT_EQ(dynamic_cast<eSkeleton*>(bone), nullptr);
}

TEST(BoneInstances, ACopyIsALoneBoneWithTheSameOwnMembers)
{
    eTree t;
    t.arm->Parameters().entries.push_back({"align", ""});
    t.arm->MatrixBase(Translation(0, 0, 2));
    t.arm->Color(xColors::RED);
    eBone copy(*t.arm);
    EXPECT_EQ(copy.Name(), eTag("arm"));
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_TRUE(copy.Childs().empty());
    EXPECT_EQ(copy.Color(), xColors::RED);
    EXPECT_EQ(copy.Param("align"), t.arm->Param("align"));
    EXPECT_TRUE(copy.Position().IsEqual(Vec3(0, 0, 2), 0));
    EXPECT_FALSE(copy.IsSkeleton());
}

TEST(BoneSync, PosesComeFromTheSourceByName)
{
    eTree target;
    eTree source;
    source.root.MatrixBase(Translation(5, 0, 0));
    source.hand->MatrixBase(Translation(0, 1, 0));
    // A reference that has a bone the source lacks disables it.
    eTree reference;
    Named("tail", &reference.root);
    eBone* tail = Named("tail", &target.root);
    source.leg->Unlink();  // the source has no leg now
    delete source.leg;
    target.root.Sync(&source.root, &reference.root);
    EXPECT_TRUE(target.hand->Position().IsEqual(source.hand->Position(), 1e-6f));
    EXPECT_FALSE(tail->Enabled());
    EXPECT_FALSE(target.leg->Enabled());
}

}  // namespace

namespace {

// What Find answers by its definition: the bone itself, then depth-first
// below it, children in link order.
eBone* Walked(eBone* top, const eTag& name)
{
    std::vector<eBone*> open{top};
    while (!open.empty()) {
        eBone* bone = open.back();
        open.pop_back();
        if (bone->Name() == name)
            return bone;
        open.insert(open.end(), bone->Childs().rbegin(), bone->Childs().rend());
    }
    return nullptr;
}

bool Below(const eBone* bone, const eBone* top)
{
    for (; bone; bone = bone->Parent())
        if (bone == top)
            return true;
    return false;
}

// Trees built, searched (which indexes them), renamed, cut apart, grafted
// onto one another and pruned at random, with few names so that many bones
// share one: every look-up, from the root or from a bone inside, answers as
// the walk does.
TEST(BoneIndex, FindAnswersAsTheWalkWhateverTheTreesWentThrough)
{
    const eTag names[] = {eTag("a"), eTag("b"), eTag("c"), eTag("d"), eTag()};
    std::mt19937 random(0xb0e5);
    auto pick = [&random](size_t size) { return size_t(random() % size); };
    std::vector<std::unique_ptr<eBone>> roots;
    std::vector<eBone*> bones;
    for (int i = 0; i < 3; ++i) {
        roots.push_back(std::make_unique<eBone>());
        bones.push_back(roots.back().get());
    }
    auto rootOf = [&roots](eBone* bone) {
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == bone)
                return i;
        return roots.size();
    };
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        eBone* bone = bones[pick(bones.size())];
        switch (random() % 8) {
        case 0:
        case 1:
        case 2: {  // a new bone below
            auto* child = new eBone;
            child->Name(names[pick(5)]);
            child->LinkTo(bone);
            bones.push_back(child);
            break;
        }
        case 3:  // renamed
            bone->Name(names[pick(5)]);
            break;
        case 4: {  // cut off, a tree of its own, or grafted onto another tree
            if (!bone->Parent())
                break;
            bone->Unlink();
            eBone* onto = bones[pick(bones.size())];
            if (Below(onto, bone) || random() % 2)
                roots.emplace_back(bone);
            else
                bone->LinkTo(onto);
            break;
        }
        case 5: {  // a tree grafted whole
            eBone* onto = bones[pick(bones.size())];
            const size_t root = rootOf(bone->Root());
            if (root == roots.size() || Below(onto, roots[root].get()))
                break;
            roots[root].release()->LinkTo(onto);
            roots.erase(roots.begin() + long(root));
            break;
        }
        case 6: {  // pruned
            if (random() % 4)
                break;
            bones.erase(std::remove_if(bones.begin(), bones.end(),
                                       [bone](const eBone* b) { return b != bone && Below(b, bone); }),
                        bones.end());
            bone->KillChilds();
            break;
        }
        default:
            break;
        }
        for (int look = 0; look < 3; ++look) {
            eBone* top = bones[pick(bones.size())];
            const eTag& name = names[pick(5)];
            ASSERT_EQ(top->Find(name), Walked(top, name)) << name.str();
            ASSERT_EQ(top->Root()->Find(name), Walked(top->Root(), name)) << name.str();
        }
    }
}

}  // namespace
