// The scene's timer storage.
#include "game/utility/utility_main_timers_storage.h"

#include <algorithm>

#include "base/console.h"
#include "game/utility/utility_timer.h"
#include "loombase/quant.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"

namespace Utility {
namespace {

constexpr xConsole::eMode kWarning = 2;
constexpr size_t kMainRoom = 1000;
constexpr size_t kPendingRoom = 8;
// End times looked at together before any timer is touched.
constexpr size_t kBlock = 64;

// Whether an end time is due at now: running and reached by unsigned
// difference, as TimerSealed::Due, without a branch.
uint32_t DueBit(uint32_t end, uint32_t now) { return uint32_t(end != 0) & ~((now - end) >> 31); }

// Whether any of a whole group of end times is due at now; the fixed count
// lets the compiler take several at once.
bool AnyDue(const uint32_t* ends, uint32_t now)
{
    uint32_t any = 0;
    for (size_t k = 0; k < kBlock; ++k)
        any |= DueBit(ends[k], now);
    return any != 0;
}

}  // namespace

MainTimersStorage::MainTimersStorage()
{
    main_.reserve(kMainRoom);
    ends_.reserve(kMainRoom);
    pending_.reserve(kPendingRoom);
}

MainTimersStorage::~MainTimersStorage() { DropAll(); }

void MainTimersStorage::Init() { SetHandler(xScene::EVENT_DESTROYING); }

// The scene destroys its extenders before it sends 13058: the warning goes
// out here, so that a scene's end reports live timers once whichever comes.
void MainTimersStorage::Destroy() { DropLive(); }

void MainTimersStorage::Quant()
{
    const uint32_t now = eQuantImpl::current;
    // Read once: the walk is one step of the scene.
    const bool gameMode = xScene::state.GameMode();
    iterating_ = true;
    if (gameMode) {
        FireDue(now);
    } else {
        // Outside game mode nothing fires, so no callback runs here.
        for (TimerSealed* timer : main_)
            if (timer)
                timer->Restart(now);
    }
    if (holes_)
        Compact();
    iterating_ = false;
    for (TimerSealed* timer : pending_) {
        timer->pending_ = false;
        timer->slot_ = main_.size();
        main_.push_back(timer);
        ends_.push_back(timer->endTime_);
    }
    pending_.clear();
}

void MainTimersStorage::FireDue(uint32_t now)
{
    // Indexed: a callback may stop or restart any timer of the list (its
    // entries change in place), never append to it. Each end time is read
    // when the walk reaches it, as the timer's own would be.
    const size_t count = main_.size();
    for (size_t start = 0; start < count; start += kBlock) {
        const size_t end = std::min(count, start + kBlock);
        // The last, part group is read one by one.
        if (end - start == kBlock && !AnyDue(ends_.data() + start, now))
            continue;
        for (size_t i = start; i < end; ++i)
            if (DueBit(ends_[i], now))
                main_[i]->Fire(now);
    }
}

void MainTimersStorage::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_DESTROYING)
        DropLive();
}

void MainTimersStorage::DropLive()
{
    // Live timers, not the holes of stopped ones.
    if (Count() != 0)
        xConsole::eWriter(kWarning) << "MainTimer reports - there are LIVE and ACTIVE timers!!! It's bad."
                                    << xConsole::endl;
    // Unregistered, so that a later StartTimer joins the next scene.
    DropAll();
}

void MainTimersStorage::Add(TimerSealed& timer)
{
    timer.storage_ = this;
    std::vector<TimerSealed*>& list = iterating_ ? pending_ : main_;
    timer.pending_ = iterating_;
    timer.slot_ = list.size();
    list.push_back(&timer);
    if (!iterating_)
        ends_.push_back(timer.endTime_);
}

void MainTimersStorage::Remove(TimerSealed& timer)
{
    timer.storage_ = nullptr;
    if (!timer.pending_) {
        main_[timer.slot_] = nullptr;
        ends_[timer.slot_] = 0;
        ++holes_;
        // Outside a walk nothing holds an index: close the holes once they
        // are half the list.
        if (!iterating_ && holes_ * 2 > main_.size())
            Compact();
        return;
    }
    pending_.erase(pending_.begin() + std::ptrdiff_t(timer.slot_));
    for (size_t i = timer.slot_; i < pending_.size(); ++i)
        pending_[i]->slot_ = i;
    timer.pending_ = false;
}

void MainTimersStorage::Compact()
{
    size_t kept = 0;
    for (TimerSealed* timer : main_)
        if (timer) {
            timer->slot_ = kept;
            ends_[kept] = timer->endTime_;
            main_[kept++] = timer;
        }
    main_.resize(kept);
    ends_.resize(kept);
    holes_ = 0;
}

void MainTimersStorage::DropAll()
{
    for (std::vector<TimerSealed*>* list : {&main_, &pending_}) {
        for (TimerSealed* timer : *list)
            if (timer) {
                timer->storage_ = nullptr;
                timer->pending_ = false;
            }
        list->clear();
    }
    ends_.clear();
    holes_ = 0;
}

}  // namespace Utility
