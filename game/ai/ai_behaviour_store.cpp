// The behaviour's stored block and what an instance takes from its
// prototype.
#include "base/console.h"
#include "base/text.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_task.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "game/utility/utility_stored_entity.h"

namespace Game::AI {
namespace {

// Suspended, and the suspension holds the safety lock itself.
constexpr int kSuspended = 1;
constexpr int kSuspendLockedSafety = 2;

// The seconds left; 0 only when not running, so that a timer that is due
// comes back running.
float SecondsLeft(const Utility::QuantTimer& timer)
{
    if (!timer.IsSet())
        return 0.0f;
    // The signed difference stays right when the clock wraps. A deadline 2500 ticks ahead gives
    // 2.5 seconds; one that passed 300 ticks ago gives -0.3, which is raised to 0.001 so that
    // ReadTimer starts it again.
    const float left = float(int32_t(timer.deadline - eQuantImpl::current)) * 0.001f;
    return left > 0.001f ? left : 0.001f;
}

// The counterpart of SecondsLeft: the seconds are counted from the moment of loading, so a saved
// timer goes on with what it had left, whatever the clock shows now.
void ReadTimer(xIo::xSdl::eReaderIterator& item, Utility::QuantTimer& timer)
{
    float seconds = 0.0f;
    item >> seconds;
    // 0 (and anything not a positive number) stays stopped.
    if (seconds > 0.0f)
        Utility::QuantTimer::Start(timer, seconds);
    else
        timer.Stop();
}

void WriteEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity)
{
    // A null entity writes no key at all. The id goes out in hexadecimal, and the writer is set
    // back to decimal so that later numbers keep their form.
    if (entity)
        writer[key] << xIo::xSdl::hex << int(entity->Id()) << xIo::xSdl::dec;
}

// Block names reach the loader lower-cased: the registered task class of
// the name whatever its case.
const char* TaskIdOf(const string& name)
{
    // The exact name is tried first; only then are the factory's names searched without regard to
    // case. The answer is the id registered for the known name, not the text that was read,
    // because task ids are compared as pointers elsewhere. Null means that no class matches or
    // that there is no factory.
    if (const char* id = GetTaskId(name))
        return id;
    if (!TaskFactory::instance)
        return nullptr;
    for (const string& known : TaskFactory::instance->Names())
        if (EqualNoCase(known, name))
            return GetTaskId(known);
    return nullptr;
}

int32_t ReadStrategy(xIo::xSdl::eReaderIterator& item)
{
    string name;
    item >> name;
    // Strategies are stored by name, so the numbers behind them may change without harming a saved
    // game.
    return Behaviour::StrategyByName(name);
}

}  // namespace

// Optional parts, such as order, lock, suspension, task, strategies and entity links, are written
// only when present, so a missing key means none. The plain flags and both timers are written
// every time. The keys must match those LoadIt tests for.
void Behaviour::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    if (order_) {
        xIo::xSdl::eWriter::eBlock block(writer, "order");
        order_->Store(writer);
    }
    if (lock_)
        writer["lock"] << int(lock_);
    writer["is_start"] << isStart_;
    writer["is_force"] << isForce_;
    writer["is_attack_mode"] << isAttackMode_;
    writer["is_safety_mode"] << isSafetyMode_;
    writer["is_lock_safety_mode"] << isLockSafetyMode_;
    // Written as bits: 1 for a suspended unit, 3 when the suspension also holds the safety lock.
    if (suspended_)
        writer["suspended"] << (kSuspended | (suspendLockedSafety_ ? kSuspendLockedSafety : 0));
    writer["safety_timer"] << SecondsLeft(safetyTimer_);
    writer["updatetimer"] << SecondsLeft(updateTimer_);
    if (currentTask_) {
        // The inner block carries the task's type name, from which LoadCurrentTask finds the task
        // object to load into.
        xIo::xSdl::eWriter::eBlock outer(writer, "current_task");
        xIo::xSdl::eWriter::eBlock inner(writer, currentTask_->GetTypeName());
        currentTask_->Store(writer);
    }
    // StrategyName may answer null, and the key is then left out.
    if (const char* name = StrategyName(newStrategy_))
        writer["new_strategy"] << string(name);
    if (const char* name = StrategyName(currentStrategy_))
        writer["current_strategy"] << string(name);
    WriteEntity(writer, "fighter", fighter_.Get());
    WriteEntity(writer, "attack_target", attackTarget_.Get());
}

// Handles one item for each call and picks the field by its key. Keys unknown here go on to the
// base class.
void Behaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Locks, flags and timers read: the next quant looks again.
    QuantWake();
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        return;
    }
    if (item.IsKey("order")) {
        // The new order is filled before it replaces the old one, so if the load throws, the order
        // held so far stays in place.
        auto order = std::make_unique<Order>();
        order->Load(item.Reader());
        order_ = std::move(order);
    } else if (item.IsKey("lock")) {
        int lock = 0;
        item >> lock;
        // Only the two lock bits known here are taken over; any other bit in the stored number is
        // dropped.
        lock_ = uint32_t(lock) & (kLockKnockback | kLockQuestBanner);
    } else if (item.IsKey("is_start") || item.IsKey("isstart")) {
        item >> isStart_;
    } else if (item.IsKey("is_force")) {
        item >> isForce_;
    } else if (item.IsKey("is_dummy")) {
        item >> isDummy_;
    } else if (item.IsKey("is_attack_mode")) {
        item >> isAttackMode_;
    } else if (item.IsKey("is_safety_mode")) {
        item >> isSafetyMode_;
    } else if (item.IsKey("is_lock_safety_mode")) {
        item >> isLockSafetyMode_;
    } else if (item.IsKey("suspended")) {
        int suspended = 0;
        item >> suspended;
        suspended_ = (suspended & kSuspended) != 0;
        // The safety bit counts only together with the suspended bit: 3 sets both flags, 2 alone
        // sets neither.
        suspendLockedSafety_ = suspended_ && (suspended & kSuspendLockedSafety) != 0;
    } else if (item.IsKey("use_speed_elixir")) {
        // The key alone sets it, whatever follows.
        useSpeedElixir_ = true;
        item.Reader().SkipBlock(true);
    } else if (item.IsKey("safety_timer")) {
        ReadTimer(item, safetyTimer_);
    } else if (item.IsKey("updatetimer")) {
        ReadTimer(item, updateTimer_);
    } else if (item.IsKey("current_task")) {
        LoadCurrentTask(item);
    } else if (item.IsKey("new_strategy")) {
        newStrategy_ = ReadStrategy(item);
    } else if (item.IsKey("current_strategy")) {
        currentStrategy_ = ReadStrategy(item);
    } else if (item.IsKey("fighter")) {
        Utility::LoadEntityLink(item, fighter_, "Behaviour", "fighter");
    } else if (item.IsKey("attack_target")) {
        Utility::LoadEntityLink(item, attackTarget_, "Behaviour", "attack target");
    } else if (item.IsKey("is_lock") || item.IsKey("is_timid") || item.IsKey("path_name") ||
               item.IsKey("buypotions") || item.IsKey("currentmotive") || item.IsKey("motivationinfluence")) {
        // These keys are accepted but nothing is kept from them. Skipping their blocks here keeps
        // them from reaching the base class.
        item.Reader().SkipBlock(true);
    } else {
        eExtender::LoadIt(item);
    }
}

// Each inner block names a task class. Its data goes into the task object this behaviour already
// has, so no task is created here. If several blocks are valid, the last one becomes the current
// task.
void Behaviour::LoadCurrentTask(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        const string name = it.Token().text;
        const char* id = TaskIdOf(name);
        // The everyday tasks are searched first, so a class present in both strategies resolves to
        // the everyday one.
        Task* task = FindTask(kEveryday, id);
        if (!task)
            task = FindTask(kGolem, id);
        if (!id) {
            // A class the factory does not know: the block is skipped.
            ReportError(kUnknownTaskWhere, "Class " + name + " not found");
            SkipItem(it);
            continue;
        }
        // The class exists, but neither strategy of this unit has such a task. The block is
        // reported and skipped, and the loop goes on to the next.
        if (!task) {
            ReportError(kLoadTaskWhere, "loadTask->GetId() not valid!");
            SkipItem(it);
            continue;
        }
        it.MarkHandled();
        // Another task that is still current is reset before this one is loaded; a second block
        // for the same task loads into it without a reset.
        if (currentTask_ && currentTask_ != task)
            ResetCurrentTask();
        task->Load(reader);
        currentTask_ = task;
    }
}

void Behaviour::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A prototype of another class, or none, leaves only the base class's part done.
    const auto* base = dynamic_cast<const Behaviour*>(prototype);
    if (!base)
        return;
    // The order is copied as a new object, because each behaviour owns its order and gives it away
    // when it is carried out. Without one in the prototype, the instance keeps its own.
    if (base->order_)
        order_ = std::make_unique<Order>(*base->order_);
    lock_ = base->lock_;
    isStart_ = base->isStart_;
    isForce_ = base->isForce_;
    isDummy_ = base->isDummy_;
    isAttackMode_ = base->isAttackMode_;
    isSafetyMode_ = base->isSafetyMode_;
    isLockSafetyMode_ = base->isLockSafetyMode_;
    useSpeedElixir_ = base->useSpeedElixir_;
    safetyTimer_ = base->safetyTimer_;
    updateTimer_ = base->updateTimer_;
    newStrategy_ = base->newStrategy_;
    currentStrategy_ = base->currentStrategy_;
    attackTarget_ = base->attackTarget_.Get();
    // Where the instance's list of task ids equals the prototype's, it takes the prototype's
    // pointer, so equal lists are held once. Differing or absent lists stay as they are.
    for (size_t strategy = 0; strategy < taskIds_.size(); ++strategy) {
        const auto& ids = base->taskIds_[strategy];
        if (ids && taskIds_[strategy] && *taskIds_[strategy] == *ids)
            taskIds_[strategy] = ids;
    }
    // The copied flags and timers may call for an update earlier than the idle span allowed, so
    // the wake comes after all of them are set.
    QuantWake();
}

}  // namespace Game::AI
