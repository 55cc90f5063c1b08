// The animation machine's block: work states of a definition, and the
// running state a save keeps (the skeleton's animations, the work, the
// walk, the subset, the threads and the waiting request).
#include <cmath>

#include "base/format.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_work_table.h"
#include "game/animation/internal/animation_entity.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag_list.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::Animation {
namespace {

constexpr const char* kSource = "animation/AnimationsFSM";
constexpr xDebug::eWhere kInvalidParent{kSource, 429};
constexpr xDebug::eWhere kTableFull{kSource, 430};
constexpr xDebug::eWhere kUnknownWork{kSource, 431};
constexpr xDebug::eWhere kBadPath{kSource, 432};
constexpr xDebug::eWhere kBadPhase{kSource, 433};

}  // namespace

// Each record holds tag, position, speed, looped and event, in the order LoadAnimationStates reads
// them back, so the two must change together.
void AnimationsFSM::StoreAnimationStates(xIo::xSdl::eWriter& writer) const
{
    const xBone::eAnimationSystem* system = xInternal::EntityAnimations(Owner());
    if (!system)
        return;
    // A first pass looks for something to save, so that no empty "animationstates" block is
    // opened. Its test must match the one in the loop that writes.
    bool any = false;
    for (const auto& animator : system->Animators())
        any = any || (animator->IsRunning() && !animator->animation->Autostart());
    if (!any)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "animationstates");
    for (const auto& animator : system->Animators()) {
        // Autostart animations start by themselves.
        if (!animator->IsRunning() || animator->animation->Autostart())
            continue;
        writer << xIo::xSdl::begb << animator->Tag().str() << animator->Position() << animator->Speed()
               << animator->IsLooped() << animator->event << xIo::xSdl::endb << xIo::xSdl::endl;
    }
}

void AnimationsFSM::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // The engine machine's own data goes first, then the parts this class adds, each under a key
    // LoadIt knows. Parts that are empty are left out, and their absence on load leaves the
    // defaults standing.
    eFsm::Store(writer, prototype);
    StoreAnimationStates(writer);
    WorkState::StoreRun(writer, context_);
    if (!Path().empty()) {
        xIo::xSdl::eWriter::eBlock block(writer, "workpath");
        // Written front to back and read back with push_back, so the order holds and the next
        // state to enter stays at the back.
        for (const int state : Path())
            writer["pathelem"] << state;
    }
    if (!Subset().empty())
        writer["worksubset"] << Subset().str();
    if (Running()) {
        writer["working"];
        // The phase must come before "current_sta": reading "phase" sets the current state to 0,
        // which would wipe out a state read earlier.
        writer["phase"] << int(Phase());
        if (CurrentState() >= 0)
            writer["current_sta"] << CurrentState();
    }
    if (!graph_.threads.empty()) {
        xIo::xSdl::eWriter::eBlock block(writer, "treads");
        ::Store(writer, graph_.threads, nullptr);
    }
    if (!lastRequest_.empty())
        writer["lastrequest"] << lastRequest_.str();
}

// One key serves definitions and saves. A tag the table already holds means a saved run, read into
// context_; an unknown tag means a description, which becomes a new work state unless this is an
// instance. Paths that refuse the block skip the rest of it, so that the reader stands at its end.
void AnimationsFSM::LoadWork(xIo::xSdl::eReader& reader)
{
    const eTag name = xInternal::ReadTag(reader);
    const string file = xEntity::Name(Owner());
    if (name.empty()) {
        ReportError(kInvalidParent, file + ": Invalid parentName.");
        reader.SkipBlock(true);
        return;
    }
    // Cleared before the lookup, so a saved work that is then refused leaves no earlier work
    // running in the context.
    context_.Clear();
    if (!table_)
        table_ = new WorkTable;
    if (const WorkState* work = table_->Find(name)) {
        work->LoadRun(reader, context_);
        return;
    }
    // The table is the prototype's and every instance's: a save never adds
    // to it.
    if (instance_) {
        ReportError(kUnknownWork, (format("%1%: no work for state \"%2%\"; the saved work is skipped") % file %
                                   name.str())
                                      .str());
        reader.SkipBlock(true);
        return;
    }
    // The check comes before the work is made: a table at kCapacity takes no more, and the message
    // gives the count it would have needed, capacity plus one.
    if (table_->Count() == WorkTable::kCapacity) {
        ReportError(kTableFull, (format("%1%: StackArray<%2%>: overflow %3%") % file % WorkTable::kCapacity %
                                 (WorkTable::kCapacity + 1))
                                    .str());
        reader.SkipBlock(true);
        return;
    }
    auto work = std::make_unique<WorkState>(name);
    work->ReadDescription(reader, file.c_str());
    table_->Append(std::move(work));
}

void AnimationsFSM::LoadAnimationStates(xIo::xSdl::eReader& reader)
{
    // A later block replaces the records of an earlier one. They wait here until RestartAnimations
    // finds a skeleton to run them on.
    animations_.clear();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        AnimationStateRecord record;
        record.animation = eTag(item.Token().text);
        item.MarkHandled();
        reader >> record.position >> record.speed >> record.looped;
        // The event is optional: it is read only if a string follows the looped flag, otherwise
        // the record keeps a default one.
        if (reader.Test(xIo::xSdl::lexString))
            reader >> record.flag;
        animations_.push_back(record);
    }
}

// Called when the block closes and again at spawn. The records are dropped only once an animation
// system was there to take them, so a load without a skeleton leaves them for the spawn, and a
// second call after success does nothing.
void AnimationsFSM::RestartAnimations()
{
    xBone::eAnimationSystem* system = xInternal::EntityAnimations(Owner());
    if (!system || animations_.empty())
        return;
    for (const AnimationStateRecord& record : animations_) {
        const xBone::eAnimationFlags flags =
            record.looped ? xBone::ANM_START | xBone::ANM_LOOP : xBone::eAnimationFlags(xBone::ANM_START);
        xBone::eAnimator* animator = system->Operation(record.animation, flags, record.speed, record.flag);
        // An animation saved at 0 is already in place once started. NaN needs its own test because
        // it compares unequal to 0 and would otherwise be set as a frame.
        if (!animator || record.position == 0.0f || std::isnan(record.position))
            continue;
        // A record at position 0.4 with speed 1.5 is started at 1.5, then moved to 0.4; if the
        // speed now reads 1, it is set to 1.5 again.
        animator->Operation(xBone::ANM_SET_FRAME, record.position);
        // Placing an animator may give it the speed of 1.
        if (animator->IsRunning() && animator->Speed() != record.speed)
            animator->Operation(xBone::ANM_SET_SPEED, record.speed);
    }
    animations_.clear();
}

// The walk is not applied here: its keys fill restored_, and Resume replays them when the entity
// spawns. Keys not known here go on to the engine machine.
void AnimationsFSM::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The count of states loaded so far bounds the saved indices below, so the states must be
    // known before the walk's keys arrive. With 5 states, 0 to 4 pass and 5 is skipped.
    const size_t states = graph_.states.size();
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        RestartAnimations();
        eFsm::LoadIt(item);
    } else if (item.IsKey("animationstates")) {
        LoadAnimationStates(item.Reader());
    } else if (item.IsKey("statework")) {
        LoadWork(item.Reader());
    } else if (item.IsKey("worksubset")) {
        // This is the engine's switch, not SwitchWorkSubset, so loading a subset sends the entity
        // no NC_SubsetChanged.
        SwitchSubset(xInternal::ReadTag(item.Reader()));
    } else if (item.IsKey("workpath")) {
        restored_.any = true;
        restored_.path.clear();
        for (auto element = item.Reader().begin(); element != item.Reader().end(); ++element) {
            if (!element.IsKey("pathelem")) {
                SkipItem(element);
                continue;
            }
            int state = -1;
            element >> state;
            if (state >= 0 && size_t(state) < states)
                restored_.path.push_back(state);
            else
                ReportError(kBadPath, (format("%1%: path state %2% skipped") % xEntity::Name(Owner()) % state).str());
        }
    } else if (item.IsKey("working")) {
        // The key has no value to read: being there is what counts. Without it Resume ignores the
        // saved phase and replays the walk to eSP_Inside.
        SkipItem(item);
        restored_.any = true;
        restored_.working = true;
    } else if (item.IsKey("phase")) {
        int phase = -1;
        item >> phase;
        // Both ends of the range are valid phases. A phase outside it returns before restored_ is
        // touched.
        if (phase < xEntity::xFsm::eSP_DoEnter || phase > xEntity::xFsm::eSP_Outside) {
            ReportError(kBadPhase, (format("%1%: phase %2% skipped") % xEntity::Name(Owner()) % phase).str());
            return;
        }
        restored_.any = true;
        restored_.phase = phase;
        // A placeholder that "current_sta" replaces.
        if (states > 0)
            restored_.current = 0;
    } else if (item.IsKey("current_sta")) {
        int state = -1;
        item >> state;
        // An index out of range is dropped without a report, which leaves the 0 that "phase" may
        // have set.
        if (state >= 0 && size_t(state) < states)
            restored_.current = state;
    } else if (item.IsKey("treads")) {
        restored_.threads.clear();
        ::Load(item.Reader(), restored_.threads, nullptr);
    } else if (item.IsKey("lastrequest")) {
        lastRequest_ = xInternal::ReadTag(item.Reader());
    } else if (item.IsKey("debug") || item.IsKey("startstate") || item.IsKey("startsubset") ||
               item.IsKey("startrequest") || item.IsKey("work") || item.IsKey("animrequest")) {
        // These keys are accepted but nothing is taken from them; they are marked handled and
        // skipped here, so the engine machine does not get them.
        item.MarkHandled();
        item.Reader().SkipBlock(true);
    } else {
        eFsm::LoadIt(item);
    }
}

}  // namespace Game::Animation
