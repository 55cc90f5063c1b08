// The animation machine as an extender: its name, instances, notifications,
// work entered and left with the states, and the walk a save resumes.
#include "game/animation/animation_fsm.h"

#include <typeinfo>

#include "game/animation/animation_work_table.h"
#include "game/extenders/extenders_codes.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"

namespace Game::Animation {

AnimationsFSM::AnimationsFSM() = default;

AnimationsFSM::~AnimationsFSM() { WorkTable::Release(table_); }

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] AnimationsFSM* AnimationsFSM::Get(const xEntity::eEntity* entity)
{
    // The class is final, so the type test is the cast: every walking unit
    // asks it each quant, and the general cast walks the class tree.
    xEntity::xFsm::eFsm* fsm = xEntity::Fsm(entity);
    return fsm && typeid(*fsm) == typeid(AnimationsFSM) ? static_cast<AnimationsFSM*>(fsm) : nullptr;
}

const string& AnimationsFSM::RegisteredName()
{
    static const string name = MakeFullName("animationsfsm");
    return name;
}

void AnimationsFSM::MakeInstance(const eResource* prototype, unsigned long flags)
{
    eFsm::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const AnimationsFSM*>(prototype);
    if (!source)
        return;
    instance_ = true;
    WorkTable::Release(table_);
    table_ = source->table_;
    if (table_)
        table_->Capture();
    lastRequest_ = source->lastRequest_;
}

[[gnu::hot]] void AnimationsFSM::OnNotify(xEntity::eNotify& notify)
{
    // The quant, every unit's every step, is told apart first: the walk of
    // the machine, all the base does with it, then the work's quant.
    if (xEntity::xInternal::dispatching == xEntity::NC_Quant::Id()) {
        Quant();
        // An idle work reads no further than the object's front.
        if (ownQuant_) {
            QuantWork();
            ownQuant_ = (context_.work && WorkState::Stepping(Owner(), context_)) || !lastRequest_.empty();
        }
        return;
    }
    // Anything told may give the work something to do.
    ownQuant_ = true;
    eFsm::OnNotify(notify);
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // The machine keeps the skeleton's animations in its own block.
        if (xEntity::eEntity* owner = Owner()) {
            owner->Flag(xEntity::xFlags::dont_store_skeleton_state, true);
            NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, -1);
        }
        return;
    }
    if (Notify<xEntity::NC_Quant>()) {
        QuantWork();
    } else if (NotifyFirst<NC_SwitchSubset>()) {
        SwitchWorkSubset(static_cast<const NC_SwitchSubset&>(notify).name);
    } else if (NotifyFirst<NC_AnimationRequest>()) {
        // A newer request replaces one still waiting.
        lastRequest_ = static_cast<const NC_AnimationRequest&>(notify).name;
    }
}

[[gnu::hot]] void AnimationsFSM::QuantWork()
{
    if (context_.work)
        context_.work->Update(Owner(), context_);
    if (!lastRequest_.empty()) {
        const eTag request = lastRequest_;
        lastRequest_ = eTag::ZERO;
        StartWork(request);
    }
}

void AnimationsFSM::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    ownQuant_ = true;
    eFsm::OnNotifyScript(notify, parameter);
    if (context_.work && notify.IR_Id() == xEntity::NS_AnimationEnd::ir_info.key)
        context_.work->OnScriptNotify(Owner(), *this, notify, context_);
}

bool AnimationsFSM::OnStateChange(int, const eTag& state, bool enter)
{
    ownQuant_ = true;
    if (resuming_) {
        // The saved threads run again in the phase they were saved in.
        const bool threads = enter ? restored_.phase == xEntity::xFsm::eSP_Entering
                                   : restored_.phase == xEntity::xFsm::eSP_Exiting;
        if (threads)
            for (const eTag& thread : restored_.threads)
                ThreadStart(thread);
        return true;
    }
    WorkState* work = table_ ? table_->Find(state) : nullptr;
    if (!work)
        return true;
    if (enter)
        work->Enter(Owner(), *this, context_);
    else if (context_.work == work)
        work->Leave(Owner(), *this, context_);
    return true;
}

void AnimationsFSM::OnSpawn()
{
    ownQuant_ = true;
    RestartAnimations();
    if (!context_.work && !restored_.any) {
        if (Start() >= 0)
            StartState(Start());
        return;
    }
    Resume();
}

void AnimationsFSM::Resume()
{
    int current = restored_.current;
    if (context_.work) {
        const int state = GetState(context_.work->Tag());
        if (state >= 0)
            current = state;
    }
    restored_.any = false;
    if (current < 0)
        return;
    // The engine machine keeps its walk to itself: the walk is replayed up
    // to the saved phase, with the state changes starting no work (the work
    // and its animation came back with the save).
    ePath path = restored_.path;
    path.push_back(current);
    const int phase = restored_.working ? restored_.phase : int(xEntity::xFsm::eSP_Inside);
    resuming_ = true;
    StartPath(path);
    if (phase != xEntity::xFsm::eSP_DoEnter)
        PhaseQuant();
    if (phase == xEntity::xFsm::eSP_Inside || phase == xEntity::xFsm::eSP_DoExit)
        graph_.threads = restored_.threads;
    else if (phase == xEntity::xFsm::eSP_Exiting || phase == xEntity::xFsm::eSP_Outside)
        ExitCurrentState();
    resuming_ = false;
    restored_ = Restored();
}

}  // namespace Game::Animation
