// The sleep: its times, the work states it follows and its stored form.
#include "game/ai/tasks/tasks_sleep_task.h"

#include <iterator>

#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_codes.h"
#include "game/magic/magic_rpg_module.h"
#include "game/utility/utility_text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/entity/entity_notify.h"

namespace Game::AI {
namespace {

// The stored names of the phases up to Phase_Sleep; none has no name.
constexpr const char* kPhaseNames[] = {"up", "down", "stand", "sleep"};

}  // namespace

const char SleepTask::kId[] = "SleepTask";
const char SleepTask::kNameKey[] = "#ai_SleepTask";
float SleepTask::standTime = 2.0f;
float SleepTask::sleepTime = 10.0f;
string SleepTask::applyPerk = "ogre_regeneration";

void SleepTask::CopyFrom(const Task& task) { Task::CopyFrom(task); }

// False from lying down until the unit is up again, because the perk and the end of the task hang
// on the work states sent in that stretch.
bool SleepTask::CanInterrupt() { return phase_ == Phase_None || phase_ == Phase_Stand; }

// Not a pure query: asked about an enemy while the unit sleeps, it sets isAttack_ and sends "idle"
// through HandlesAttacker.
bool SleepTask::IgnoresAttacker(xEntity::eEntity* attacker) { return HandlesAttacker(attacker); }

// A setting of "Ogre_Regeneration" gives the tag ogre_regeneration; an empty one gives a default
// tag. Applying and removing both ask here, so applyPerk must not change during a sleep, or the
// tag removed is not the tag applied.
eTag SleepTask::Perk() { return applyPerk.empty() ? eTag() : eTag(Utility::ToLower(applyPerk)); }

void SleepTask::SendTag(const char* tag) const
{
    if (Owner())
        TagNotify(eTag(tag)).Send(Owner());
}

void SleepTask::RemovePerk() const
{
    if (RPGModule* rpg = RPGModule::Get(Owner()))
        rpg->RemovePerk(Perk());
}

void SleepTask::OnStart()
{
    TaskOf::OnStart();
    phase_ = Phase_Stand;
    standTimer_.Start(standTime);
}

TaskStatus SleepTask::Update()
{
    if (isFinish_) {
        Status(TaskStatus::Done);
        return TaskOf::Update();
    }
    // Stopping the timer makes "sleep" go out once. It also opens HandlesAttacker, which refuses
    // while this timer is set.
    if (standTimer_.Reached()) {
        standTimer_.Stop();
        SendTag("sleep");
    }
    // The sleep time counts from the start of SLEEP, not from the "sleep" tag. With the defaults
    // and 3 s of lying down, "idle" follows about 2 + 3 + 10 = 15 s after the start. With
    // isAttack_ set, "idle" has already been sent.
    if (!isAttack_ && sleepTimer_.Reached()) {
        sleepTimer_.Stop();
        SendTag("idle");
    }
    Status(TaskStatus::Working);
    return TaskOf::Update();
}

void SleepTask::OnNotify(xEntity::eNotify& notification)
{
    NotifyCurrentTask(notification);
    // The answered flag shares the word with the id, so it is masked off before comparing. The
    // cast below holds only for this id.
    if ((uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED) != uint32_t(NC_WorkState::Id()))
        return;
    const auto& state = static_cast<const NC_WorkState&>(notification);
    static const eTag sleep("SLEEP"), up("SLEEP_UP"), down("SLEEP_DOWN");
    if (state.name == sleep && state.kind == 0) {
        phase_ = Phase_Sleep;
        sleepTimer_.Start(sleepTime);
        if (RPGModule* rpg = RPGModule::Get(Owner()))
            rpg->ApplyPerk(Perk());
    } else if (state.name == up && state.kind == 0) {
        // The perk goes when getting up begins, which is why OnAbort looks for Phase_Sleep alone.
        phase_ = Phase_Up;
        RemovePerk();
    } else if (state.name == up && state.kind == 1) {
        // Only a flag is set here; the next Update reports Done.
        phase_ = Phase_Stand;
        isFinish_ = true;
    } else if (state.name == down && state.kind == 0) {
        phase_ = Phase_Down;
    }
}

bool SleepTask::HandlesAttacker(xEntity::eEntity*)
{
    if (standTimer_.IsSet())
        return false;
    // An enemy met while the unit is still lying down sends nothing, yet the answer is true.
    if (!isAttack_ && phase_ == Phase_Sleep) {
        isAttack_ = true;
        SendTag("idle");
    }
    return true;
}

void SleepTask::OnAbort()
{
    ResetCurrentTask();
    // Getting up would have taken it away; a stop does instead.
    if (phase_ == Phase_Sleep)
        RemovePerk();
    TaskOf::OnAbort();
}

void SleepTask::OnStop()
{
    phase_ = Phase_None;
    sleepTimer_.Stop();
    isAttack_ = false;
    isFinish_ = false;
    TaskOf::OnStop();
}

bool SleepTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("stand_timer")) {
        standTimer_.FromSecondsLeft(reader.GetFloat());
    } else if (item.IsKey("sleep_timer") || item.IsKey("timer")) {
        sleepTimer_.FromSecondsLeft(reader.GetFloat());
    } else if (item.IsKey("phase")) {
        string name;
        item >> name;
        // A name other than the four leaves no phase.
        phase_ = Phase_None;
        // The index is the enum value: "sleep" at 3 becomes Phase_Sleep. Table and enum must keep
        // the same order.
        for (size_t i = 0; i < std::size(kPhaseNames); ++i)
            if (name == kPhaseNames[i])
                phase_ = Phase(i);
    } else if (item.IsKey("is_attack")) {
        item >> isAttack_;
    } else if (item.IsKey("is_finish")) {
        item >> isFinish_;
    } else {
        return false;
    }
    return true;
}

void SleepTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["stand_timer"] << standTimer_.SecondsLeft();
    writer["sleep_timer"] << sleepTimer_.SecondsLeft();
    // Phase_None is 4, one past the table, so no key is written for it and a fresh task loads with
    // its default, also Phase_None.
    if (phase_ >= Phase_Up && phase_ < Phase_None)
        writer["phase"] << string(kPhaseNames[phase_]);
    writer["is_attack"] << isAttack_;
    writer["is_finish"] << isFinish_;
}

}  // namespace Game::AI
