// The action manager's notifications, its stored block and the copy an
// instance takes of its prototype.
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/units/units_action_manager.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "game/utility/utility_stored_entity.h"

namespace Game::UnitActions {
namespace {

// Turns the unit's notifications into phases of the active action, and stores, loads and copies
// the manager. Work states and frames count only under this tag: the work state begins, aborts or
// finishes the action, and a frame applies or aborts it. Loading comes item by item: the opening
// clears the manager, then each key fills its part. The active index is checked against the
// actions read so far, which is why Store writes the actions first.
const eTag attackTag("ATTACK");

}  // namespace

void ActionManager::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Quant>()) {
        // Time counts only while the action waits for its animation; once begun, it has no limit
        // here. At 9.98 seconds a quant of 0.03 gives 10.01, and all phases run at once.
        if (state_ == kWaiting && HasAnimation()) {
            waiting_ += eQuantImpl::delta;
            if (waiting_ >= kWaitLimit) {
                waiting_ = 0.0f;
                RunAllPhases();
            }
        }
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<NC_WorkState>()) {
        const auto& phase = static_cast<NC_WorkState&>(notify);
        // When idle there is nothing to drive, so the work states of ordinary attacks are passed
        // over.
        if (phase.name != attackTag || state_ < kWaiting)
            return;
        if (phase.kind == 0)
            Begin();
        else if (phase.kind == 1)
            AbortAfterBegin();
        else if (phase.kind == 2)
            Finish();
    } else if (Notify<NC_FrameReached>()) {
        const auto& key = static_cast<NC_FrameReached&>(notify);
        if (key.name != attackTag)
            return;
        // Needs no state test here, as both calls test the state themselves.
        if (!key.value)
            Apply();
        else
            AbortAfterBegin();
    } else if (Notify<NC_AnimationRequest>()) {
        const auto& request = static_cast<NC_AnimationRequest&>(notify);
        // Another animation was asked for before the action began, so it is given up. A request
        // for its own animation leaves it waiting, and an action past its start is not touched.
        if (active_ != -1 && state_ == kWaiting && HasAnimation() &&
            request.name != actions_[active_].Description()->animation)
            CancelAction();
    }
}

void ActionManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    {
        xIo::xSdl::eWriter::eBlock block(writer, "actions");
        for (const UnitAction& action : actions_)
            action.Store(writer);
    }
    // Left out when there is no active action, as the state is when idle; the reader's opening has
    // already set both to those values.
    if (active_ != -1)
        writer["active_action"] << active_;
    writer["dt_waiting"] << waiting_;
    if (state_ != kIdle)
        writer["state"] << state_;
    if (target_.Get()) {
        xIo::xSdl::eWriter::eBlock block(writer, "target");
        xEntity::Store(target_.Get(), writer);
    }
}

void ActionManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    const uint8_t flags = item.Flags();
    if (flags & xIo::xSdl::eReaderIterator::opening) {
        eExtender::LoadIt(item);
        // Clears what the manager held before, such as actions copied from a prototype, so that
        // the block replaces them and does not add to them.
        actions_.clear();
        BecomeIdle();
        target_ = nullptr;
        return;
    }
    if (!(flags & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        // An index read before its actions is bounded by them here.
        if (active_ >= static_cast<int>(actions_.size()))
            active_ = -1;
        return;
    }
    if (item.IsKey("actions")) {
        const ActionsDB& db = Application::Instance().GetUnitActionsDB();
        xIo::xSdl::eReader& reader = item.Reader();
        int position = 0;
        for (auto entry = reader.begin(); entry != reader.end(); ++entry, ++position) {
            if (!entry.IsKey("action")) {
                SkipItem(entry);
                continue;
            }
            // A further entry would outgrow the reserved room and move the actions already read,
            // so its block is skipped.
            if (actions_.size() >= kMaxActions) {
                reader.SkipBlock(true);
                continue;
            }
            // Read in its place: the room for kMaxActions is held, and a copy
            // would link its pets twice.
            UnitAction& action = actions_.emplace_back();
            const eTag name = action.Load(entry.Reader(), db);
            if (!action.Description()) {
                // An action without its description could never be started or tested.
                actions_.pop_back();
                // The position counts every entry of the block, also skipped ones, so it can
                // differ from an index in actions_: if entry 0 is unknown, entry 1 becomes action
                // 0.
                ReportError(kWhere, StrUtils::Format("Unknown action name \"%s\" at %d", name.c_str(), position));
                continue;
            }
        }
    } else if (item.IsKey("active_action")) {
        int index = -1;
        item >> index;
        // An index outside the actions means none active: with 3 actions, 2 is kept and 5 becomes
        // -1.
        active_ = index >= 0 && index < static_cast<int>(actions_.size()) ? index : -1;
    } else if (item.IsKey("state")) {
        int state = kIdle;
        item >> state;
        state_ = state >= kIdle && state <= kApplied ? state : kIdle;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_);
    } else if (item.IsKey("dt_waiting")) {
        item >> waiting_;
    } else {
        SkipItem(item);
    }
}

void ActionManager::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const ActionManager*>(prototype);
    // A prototype of another type, or the manager itself, leaves everything as the base class left
    // it.
    if (!source || source == this)
        return;
    actions_ = source->actions_;
    // Copying the list does not promise room for kMaxActions, and AddAction relies on that room to
    // keep a running action in place.
    actions_.reserve(kMaxActions);
    // The phase, target and waiting time come along with the index, so a copy made in the middle
    // of an action goes on from the same point.
    active_ = source->active_;
    state_ = source->state_;
    target_ = source->target_;
    locked_ = source->locked_;
    waiting_ = source->waiting_;
}

}  // namespace Game::UnitActions
