// The task base: naming, start and stop, the stored base part.
#include "game/ai/ai_task.h"

#include "base/console.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_localize.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

// Carries a task through its life: Init binds it to an owner and names it, TryApply finds a target
// and sets the task up, Start and Stop switch it on and off. The concrete task supplies the hooks
// called on the way, such as Validate, OnStart, OnAbort and OnStop. The active flag and the status
// are shared by all these steps and are the only state that Store and Load handle here.
string ActorOf(const xEntity::eEntity* owner)
{
    return std::to_string(owner ? unsigned(owner->ActorId()) : 0xFFFFu);
}

// The generic key of the name, localised, or the empty task name.
void GenericName(const Task& task, string& name)
{
    name = string(task.GetNameKey()) + "_name";
    if (HasLocalizationKey(name))
        LocalizeInPlace(name);
    else
        name = kEmptyTaskName;
}

}  // namespace

Task::~Task() = default;

void Task::CopyFrom(const Task& task)
{
    // Copies the state without running a hook; owner, managers and name remain this task's own.
    active_ = task.active_;
    status_ = task.status_;
}

const char* Task::GetIconName() const { return ""; }
bool Task::IsAccomplished() { return true; }
// An attacker is ignored when the task cannot be interrupted or deals with that attacker itself.
bool Task::IgnoresAttacker(xEntity::eEntity* attacker) { return !CanInterrupt() || HandlesAttacker(attacker); }
bool Task::RequiresPositiveAllure() { return true; }
bool Task::HandlesAttacker(xEntity::eEntity*) { return false; }
void Task::CollectCandidates(CandidateList&, StaticParams*) {}
Success* Task::MakeSuccess(PathsFinder&, float, xEntity::eEntity*) { return nullptr; }

void Task::Init(xEntity::eEntity* owner, Purchaser* purchaser, TargetManager* targetManager)
{
    owner_ = owner;
    purchaser_ = purchaser;
    targetManager_ = targetManager;
    // Names go from specific to general: for name key K and raw id U, first "K_U_name", then
    // "K_name", then the empty task name. Without an owner the name is left alone.
    if (owner_) {
        name_.clear();
        name_.reserve(128);
        name_ += GetNameKey();
        name_ += "_";
        name_ += owner_->RawId().Text();
        name_ += "_name";
        if (HasLocalizationKey(name_))
            LocalizeInPlace(name_);
        else
            GenericName(*this, name_);
    }
    // Last, so the hook already finds the owner, the managers and the name in place.
    OnInit();
}

const string& Task::GetName() const
{
    // Only a name that still starts with '#' is looked up again; the result replaces it, even
    // though the method is const.
    if (name_.empty() || name_[0] != '#')
        return name_;
    if (HasLocalizationKey(name_))
        LocalizeInPlace(name_);
    else
        GenericName(*this, name_);
    return name_;
}

void Task::Start()
{
    if (active_) {
        xConsole::eWriter(3) << "Actor " << ActorOf(owner_) << ". Incorrect starting task: " << GetTypeName()
                             << " (task active)." << xConsole::endl;
        // The same order as in Stop: OnAbort still sees the task active with its old status,
        // OnStop sees it inactive and idle.
        OnAbort();
        active_ = false;
        status_ = TaskStatus::Idle;
        OnStop();
    }
    // A failed validation is only logged; the task becomes active and OnStart runs all the same.
    if (!Validate())
        xConsole::eWriter(3) << "Actor " << ActorOf(owner_) << ". Incorrect starting task: " << GetTypeName()
                             << " <validate is fail>." << xConsole::endl;
    active_ = true;
    OnStart();
}

void Task::Stop()
{
    if (!active_)
        return;
    OnAbort();
    active_ = false;
    status_ = TaskStatus::Idle;
    OnStop();
}

bool Task::TryApply(StaticParams* params)
{
    // Searched before Stop, so that finding nothing leaves a running task undisturbed. The record
    // is owned here and deleted on return, so Setup must copy what it wants to keep.
    std::unique_ptr<Success> success(FindSuccess(params));
    if (!success)
        return false;
    Stop();
    Setup(params, success.get());
    return true;
}

void Task::Store(xIo::xSdl::eWriter& writer) const
{
    // Only what differs from an inactive, idle task is written, so Load expects a task in that
    // state.
    if (active_)
        writer["active"];
    if (status_ != TaskStatus::Idle)
        writer["status"] << string(TaskStatusName(status_));
}

void Task::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("active")) {
            // Sets the flag alone: OnStart is not run for a task loaded as active.
            active_ = true;
            reader.SkipBlock(true);
        } else if (it.IsKey("status")) {
            string name;
            it >> name;
            // A name other than the four is reported; the status stays.
            if (!TaskStatusByName(name, status_))
                ReportError(kStatusWhere, "Task::Load() <unknown status \"" + name + "\">.");
        } else {
            SkipItem(it);
        }
    }
}

}  // namespace Game::AI
