// The animation system: requests through Operation, the end notification,
// joining and leaving "animations", the quant's statuses, the list shared
// with instances, the "animation" block and handlers that change the system
// while it quants.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_systems.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_ns_classes.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/scene_fixture.h"

namespace {

using namespace xBone;

// A test type "counted": its animator runs the "quants" of its block, then
// ends, or starts again when looping.
class eCountedAnimation final : public eAnimation {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    eAnimator* CreateAnimator(eSkeleton*) const override;
    eAnimation* Clone() const override { return new eCountedAnimation(*this); }
    void Load(xIo::xSdl::eReader& reader) override
    {
        string tag;
        reader >> tag;
        Tag(eTag(tag));
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("quants"))
                it >> quants;
            else if (it.IsKey("resume"))
                Flags(Flags() | eResumable);
            else if (it.IsKey("autostart"))
                Flags(Flags() | eAutostart);
        }
    }

    int quants = 1;
    static const eInfo info;
};

const eAnimation::eInfo eCountedAnimation::info("counted", []() -> eAnimation* { return new eCountedAnimation; });

class eCountedAnimator final : public eAnimator {
public:
    explicit eCountedAnimator(const eCountedAnimation* animation) : eAnimator(animation), quants_(animation->quants) {}
    bool Operation(const eAnimationFlags& flags, float value) override
    {
        if (flags.Any(ANM_START)) {
            left_ = quants_;
            loop_ = flags.Any(ANM_LOOP);
            speed_ = value;
        } else if (flags.Any(ANM_RESUME) && left_ == 0) {
            left_ = 1;
        }
        if (flags.Any(ANM_STOP))
            left_ = 0;
        if (flags.Any(ANM_SET_FRAME))
            frame_ = value;
        return left_ > 0;
    }
    eStatus Quant() override
    {
        if (left_ <= 0)
            return eIdle;
        if (--left_ > 0)
            return eRunsOn;
        if (!loop_)
            return eEnded;
        left_ = quants_;
        return eLooped;
    }
    bool IsRunning() const override { return left_ > 0; }
    bool IsLooped() const override { return loop_; }
    float Speed() const override { return speed_; }
    float Position() const override { return frame_; }

private:
    int quants_;
    float frame_ = 0;
    int left_ = 0;
    bool loop_ = false;
    float speed_ = 1;
};

eAnimator* eCountedAnimation::CreateAnimator(eSkeleton*) const { return new eCountedAnimator(this); }

// The ends the entity hears, and what a handler does on each.
class eEnds : public xEntity::eExtender {
public:
    const char* Name() const override { return "ends"; }
    eResource* NewObject(unsigned long) const override { return new eEnds; }
    void OnNotifyScript(xEntity::eNotifyScript& notify, int) override
    {
        if (auto* end = dynamic_cast<xEntity::NS_AnimationEnd*>(&notify)) {
            heard.emplace_back(end->name.data, end->event.data);
            if (onEnd)
                onEnd();
        }
    }
    std::vector<std::pair<eTag, eAnimationEventId>> heard;
    std::function<void()> onEnd;
};

class AnimationSystem : public ::testing::Test {
protected:
    AnimationSystem()
    {
        entity.Instance(7);
        entity.CreateSkeleton();
        ends = new eEnds;
        entity.ExtenderAdd(ends);
        ends->NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, 0);
        entity.Skeleton()->CreateAnimationSystem();
        xTest::LoadAnimations(System(), "{counted \"walk\" {quants 2}} {counted \"kick\" {resume}}");
    }
    eAnimationSystem& System() { return *entity.Skeleton()->Animations(); }
    static size_t Quanted() { return eAnimationSystems::Get()->Count(); }
    static void Quant() { eAnimationSystems::Get()->Quant(); }
    using eHeard = std::vector<std::pair<eTag, eAnimationEventId>>;

    xTest::eSceneFixture scene;
    xTest::eStage stage{xScene::SS_READY};
    xTest::eOpenEntity entity;
    eEnds* ends = nullptr;
    const eAnimationEventId hit{"t_anim_hit"};
};

TEST_F(AnimationSystem, AnUnknownTagReportsItsEndAtOnceAndAStopOfNothingDoesNothing)
{
    EXPECT_EQ(System().Start(eTag("fly"), ANM_START, 1.0f, hit), nullptr);
    EXPECT_EQ(ends->heard, (eHeard{{eTag("fly"), hit}}));
    EXPECT_EQ(System().Start(eTag("fly"), ANM_START, 1.0f), nullptr);
    EXPECT_EQ(System().Stop(eTag("walk")), nullptr);
    EXPECT_TRUE(System().Animators().empty());
    EXPECT_EQ(ends->heard.size(), 1u);
    EXPECT_EQ(System().State(), -1);
}

TEST_F(AnimationSystem, AStopReportsTheEndOnceAndTheLastStopLeavesTheDistributor)
{
    eAnimator* walk = System().Start(eTag("walk"), ANM_START, 1.0f, hit);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->event, hit);
    EXPECT_NE(System().State(), -1);
    Quant();
    EXPECT_EQ(Quanted(), 1u);
    EXPECT_EQ(System().Stop(eTag("walk")), walk);
    EXPECT_EQ(ends->heard, (eHeard{{eTag("walk"), hit}}));
    EXPECT_FALSE(walk->event.Valid());
    System().Stop(eTag("walk"));
    EXPECT_EQ(ends->heard.size(), 1u);
    // Out at once, not quanted; the stopped animator stays until one runs.
    EXPECT_EQ(System().State(), -1);
    EXPECT_EQ(Quanted(), 0u);
    EXPECT_EQ(System().Animators().size(), 1u);
}

TEST_F(AnimationSystem, TheQuantEndsLoopsAndKeepsOnlyResumableAnimators)
{
    System().Start(eTag("walk"), ANM_START | ANM_LOOP, 1.0f, hit);
    System().Start(eTag("kick"), ANM_START, 1.0f, hit);
    Quant();  // joins; kick ends
    EXPECT_EQ(ends->heard, (eHeard{{eTag("kick"), hit}}));
    Quant();  // walk loops
    EXPECT_EQ(ends->heard.size(), 2u);
    EXPECT_EQ(ends->heard[1].first, eTag("walk"));
    // The resumable kick is kept, stopped, and resumes.
    ASSERT_EQ(System().Animators().size(), 2u);
    EXPECT_FALSE(System().Animator(eTag("kick"))->IsRunning());
    EXPECT_TRUE(System().Animator(eTag("kick"))->event.Valid());
    EXPECT_NE(System().Operation(eTag("kick"), ANM_RESUME, 1.0f, eAnimationEventId()), nullptr);
    EXPECT_TRUE(System().Animator(eTag("kick"))->IsRunning());
    strings dump;
    System().GetDump(dump);
    EXPECT_EQ(dump, (strings{"quantable", "*", "*"}));
    // Walk stops; the next quant finds it stopped and not resumable.
    System().Stop(eTag("walk"));
    Quant();
    ASSERT_EQ(System().Animators().size(), 1u);
    EXPECT_EQ(System().Animators()[0]->Tag(), eTag("kick"));
    EXPECT_EQ(System().State(), -1);
}

TEST_F(AnimationSystem, InstancesShareTheListAndStartTheirAutostartAnimationsLooping)
{
    xTest::LoadAnimations(System(), "{counted \"idle\" {autostart}}");
    const xBone::xInternal::eRequestObserver* none = nullptr;
    xTest::eAnimationRequests requests;
    std::unique_ptr<eAnimationSystem> instance(System().GetInstance(entity.Skeleton()));
    EXPECT_EQ(instance->Animations(), System().Animations());
    ASSERT_EQ(requests.log.size(), 1u);
    EXPECT_EQ(requests.log[0].tag, eTag("idle"));
    EXPECT_EQ(requests.log[0].flags, ANM_START | ANM_LOOP);
    EXPECT_EQ(requests.log[0].value, 1.0f);
    EXPECT_FALSE(requests.log[0].event.Valid());
    EXPECT_TRUE(instance->Animator(eTag("idle"))->IsLooped());
    // What one loads, all that share the list have.
    xTest::LoadAnimations(*instance, "{counted \"run\"}");
    EXPECT_NE(System().Animation(eTag("run")), nullptr);
    // Add of a system copies what this one lacks; of a tag it has, nothing.
    eAnimationSystem other;
    other.Add(System());
    ASSERT_NE(other.Animations(), nullptr);
    EXPECT_EQ(other.Animations()->items.size(), 4u);
    EXPECT_NE(other.Animation(eTag("run")), System().Animation(eTag("run")));
    System().Add(eTag("run"));
    EXPECT_EQ(System().Animations()->items.size(), 4u);
    (void)none;
}

TEST_F(AnimationSystem, TheBlockReadsItsItemsAndRefusesUnknownTypes)
{
    const string unknown = xTest::ErrorTextOf([&] { xTest::LoadAnimations(System(), "{smooth 3} {sideways \"x\"}"); });
    EXPECT_EQ(unknown.rfind("sideways: Unknown animation type (bone_ani_system, 512)\n", 0), 0u) << unknown;
    EXPECT_EQ(defaultSmoothing, 0.0f);
    EXPECT_EQ(System().Animation(eTag("x")), nullptr);
    // A name is taken as it is: no quote or brace in it rewrites the item.
    const string odd = xTest::ErrorTextOf([&] { System().Add(eTag("a\"} {counted \"b")); });
    EXPECT_NE(odd.find("File not found - a\"} {counted \"b.anm"), string::npos) << odd;
    EXPECT_EQ(System().Animation(eTag("b")), nullptr);
}

TEST_F(AnimationSystem, EndHandlersMayStartStopOrReplaceTheSkeletonWhileItQuants)
{
    System().Start(eTag("kick"), ANM_START, 1.0f, hit);
    System().Start(eTag("walk"), ANM_START, 1.0f, hit);
    Quant();
    // Kick ends first: its handler starts walk again and stops it, then
    // starts kick; the appended work waits for the next quant.
    ends->onEnd = [&] {
        ends->onEnd = nullptr;
        System().Stop(eTag("walk"));
        System().Start(eTag("walk"), ANM_START, 1.0f);
    };
    Quant();
    EXPECT_TRUE(System().Animator(eTag("walk"))->IsRunning());
    // The next end replaces the skeleton: the system goes once the quant is
    // over, and nothing reaches the old skeleton.
    System().Start(eTag("kick"), ANM_START, 1.0f, hit);
    ends->onEnd = [&] { entity.Skeleton(new eSkeleton, xEntity::xRaw::eId()); };
    Quant();
    EXPECT_EQ(Quanted(), 0u);
    EXPECT_EQ(entity.Skeleton()->Animations(), eAnimationSystem::Dummy());
}

TEST_F(AnimationSystem, OutsideASceneNoSystemIsQuantedAndOneThatWasLeavesProperly)
{
    System().Start(eTag("walk"), ANM_START, 1.0f);
    Quant();
    EXPECT_EQ(Quanted(), 1u);
    {
        xTest::eStage none(xScene::SS_NONE);
        System().Stop(eTag("walk"));
        EXPECT_EQ(System().State(), -1);
        EXPECT_EQ(Quanted(), 0u);
        System().Start(eTag("walk"), ANM_START, 1.0f);
        EXPECT_EQ(System().State(), -1);
    }
    // The scene's end lets every client go.
    System().Stop(eTag("walk"));
    System().Start(eTag("walk"), ANM_START, 1.0f);
    AnimationsClear();
    EXPECT_EQ(System().State(), -1);
}

TEST_F(AnimationSystem, TheStateKeepsTheRunningAnimationsAndALoadStartsThemAgain)
{
    xTest::LoadAnimations(System(), "{counted \"idle\" {autostart}}");
    System().Start(eTag("walk"), ANM_START | ANM_LOOP, 2.0f, hit);
    System().Operation(eTag("walk"), ANM_SET_FRAME, 3.5f, eAnimationEventId());
    System().Start(eTag("kick"), ANM_START, 1.0f);
    System().Stop(eTag("kick"));                  // not running
    System().Start(eTag("idle"), ANM_START, 1.0f);  // autostart
    xTest::eSkeletonServer server(entity.Skeleton());
    const auto store = [&] { return xTest::Written([&](auto& w) { xRix::xService::Store(&server, w); }); };
    // Only a skeleton that shows its state shows its animations.
    EXPECT_EQ(store(), "");
    entity.Skeleton()->ExternalParams().Flag(eBone::EP_STATE, true);
    const std::string text = store();
    const std::string animations = "{animations\r\n\t {walk 3.5 2 1 \"t_anim_hit\"}\r\n}\r\n";
    EXPECT_NE(text.find(animations), std::string::npos) << text;
    // A get gives the 16 bytes of the record.
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&server, "animations/walk", &value, &typeid(eAnimatorState)));
    eAnimatorState walk;
    xRix::Unpack(&walk, value);
    EXPECT_EQ(walk.time, 3.5f);
    EXPECT_EQ(walk.speed, 2.0f);
    EXPECT_TRUE(walk.loop);
    EXPECT_EQ(walk.event, hit);

    // A fresh system started from the text plays the same, where it was.
    System().Stop(eTag("walk"));
    Quant();
    xTest::eAnimationRequests requests;
    xTest::eTextReader in(text);
    xRix::xService::Load(&server, in.reader);
    ASSERT_EQ(requests.log.size(), 1u);
    EXPECT_EQ(requests.log[0].tag, eTag("walk"));
    EXPECT_EQ(requests.log[0].flags, ANM_START | ANM_LOOP);
    EXPECT_EQ(requests.log[0].value, 2.0f);
    EXPECT_EQ(requests.log[0].event, hit);
    const eAnimator* loaded = System().Animator(eTag("walk"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsRunning());
    EXPECT_EQ(loaded->Position(), 3.5f);
    EXPECT_EQ(store(), text);
}

}  // namespace
