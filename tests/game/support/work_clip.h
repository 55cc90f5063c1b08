#pragma once
// What the animation-machine and death tests share: a test animation type
// "work_clip" (its animator holds its position until a test moves it, and
// runs until it is stopped or a test ends it), a probe that records the
// work and subset notices its entity receives, and a unit with a skeleton
// and an animation machine read from the text of its block.
//
//     WorkUnit unit(scene, "{start \"a\"} {state \"a\"} {statework \"a\" {animname \"clip\"}}");
//     unit.Spawn();
//     scene.Step(40);
//     EXPECT_EQ(unit.probe->Log(), "a_in");
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extender_scene.h"
#include "open_entity.h"
#include "game/animation/animation_fsm.h"
#include "game/extenders/extenders_codes.h"
#include "io/sdl_reader.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animator.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "support/sdl_text.h"

class WorkClip final : public xBone::eAnimation {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    xBone::eAnimator* CreateAnimator(eSkeleton*) const override;
    eAnimation* Clone() const override { return new WorkClip(*this); }
    // {work_clip "name" {length 2} {autostart}}
    void Load(xIo::xSdl::eReader& reader) override
    {
        string tag;
        reader >> tag;
        Tag(eTag(tag));
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("length"))
                it >> length;
            else if (it.IsKey("autostart"))
                Flags(Flags() | eAutostart);
        }
    }
    float Duration(float speed) const override { return speed > 0.0f ? length / speed : 0.0f; }

    float length = 1.0f;
    static const eInfo info;
};

class WorkClipAnimator final : public xBone::eAnimator {
public:
    explicit WorkClipAnimator(const WorkClip* clip) : eAnimator(clip) {}
    bool Operation(const xBone::eAnimationFlags& flags, float value) override
    {
        if (flags.Any(xBone::ANM_START)) {
            running = true;
            loop = flags.Any(xBone::ANM_LOOP);
            speed = value;
            position = 0.0f;
        }
        if (flags.Any(xBone::ANM_STOP))
            running = false;
        if (flags.Any(xBone::ANM_SET_FRAME)) {
            position = value;
            speed = 1.0f;  // as placing a state animator does
        }
        if (flags.Any(xBone::ANM_SET_SPEED))
            speed = value;
        return running;
    }
    eStatus Quant() override { return running ? eRunsOn : eIdle; }
    bool IsRunning() const override { return running; }
    bool IsLooped() const override { return loop; }
    float Speed() const override { return speed; }
    float Position() const override { return position; }

    bool running = false;
    bool loop = false;
    float speed = 1.0f;
    float position = 0.0f;
};

// Records 55 as "<name>" for a start, "<name>/" for a finish and
// "<name>@" for an end frame, 56 as "<name>#" or "<name>#!" (interrupted),
// and 58.
class WorkProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "work_probe"; }
    eResource* NewObject(unsigned long) const override { return new WorkProbe; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::NC_WorkState>()) {
            const auto& work = static_cast<const Game::NC_WorkState&>(notify);
            log.push_back(work.name.str() + (work.kind == 1 ? "/" : work.kind == 2 ? "@" : ""));
        } else if (Notify<Game::NC_FrameReached>()) {
            const auto& frame = static_cast<const Game::NC_FrameReached&>(notify);
            log.push_back(frame.name.str() + (frame.value ? "#!" : "#"));
        } else if (Notify<Game::NC_SubsetChanged>()) {
            const auto& changed = static_cast<const Game::NC_SubsetChanged&>(notify);
            subsets.emplace_back(changed.previous.str(), changed.next.str());
        } else if (Notify<Game::NC_AnimationRequest>()) {
            requests.push_back(static_cast<const Game::NC_AnimationRequest&>(notify).name.str());
        }
    }
    // The log since the last call, joined by spaces.
    std::string Log()
    {
        std::string text;
        for (const std::string& entry : log)
            text += (text.empty() ? "" : " ") + entry;
        log.clear();
        return text;
    }

    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> subsets;
    std::vector<std::string> requests;
};

// A machine prototype read from its block's text.
inline std::unique_ptr<Game::Animation::AnimationsFSM> MachinePrototype(const std::string& block)
{
    auto prototype = std::make_unique<Game::Animation::AnimationsFSM>();
    xTest::eTextReader in(block);
    prototype->Load(in.reader);
    return prototype;
}

// An entity of the scene with a skeleton playing work clips, a probe and
// an instance of the prototype machine.
struct WorkUnit {
    WorkUnit(ExtenderScene& scene, const Game::Animation::AnimationsFSM& prototype,
             const std::string& clips = "{work_clip \"clip_a\"} {work_clip \"clip_b\" {length 2}} "
                                        "{work_clip \"clip_c\"} {work_clip \"idle_loop\" {autostart}}")
        : entity(OpenEntity::In(scene))
    {
        entity->CreateSkeleton();
        entity->Skeleton()->CreateAnimationSystem();
        xTest::eTextReader in(clips);
        entity->Skeleton()->Animations()->Load(in.reader);
        probe = new WorkProbe;
        entity->ExtenderAdd(probe);
        fsm = static_cast<Game::Animation::AnimationsFSM*>(prototype.GetInstance(1));
        entity->ExtenderAdd(fsm);
    }
    void Spawn() { entity->Spawn(); }
    std::string State() const { return fsm->GetStateName(fsm->CurrentState()).str(); }
    WorkClipAnimator* Clip(const char* name) const
    {
        return static_cast<WorkClipAnimator*>(entity->Skeleton()->Animations()->Animator(eTag(name)));
    }

    OpenEntity* entity;
    WorkProbe* probe = nullptr;
    Game::Animation::AnimationsFSM* fsm = nullptr;
};
