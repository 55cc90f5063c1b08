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

}  // namespace

MainTimersStorage::MainTimersStorage()
{
    main_.reserve(kMainRoom);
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
    // Indexed: a callback may null entries, never append to this list.
    for (size_t i = 0; i < main_.size(); ++i) {
        TimerSealed* timer = main_[i];
        if (!timer)
            continue;
        if (!gameMode)
            timer->Restart(now);
        else if (timer->Due(now))
            timer->Fire(now);
    }
    if (holes_)
        Compact();
    iterating_ = false;
    for (TimerSealed* timer : pending_) {
        timer->pending_ = false;
        timer->slot_ = main_.size();
        main_.push_back(timer);
    }
    pending_.clear();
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
}

void MainTimersStorage::Remove(TimerSealed& timer)
{
    timer.storage_ = nullptr;
    if (!timer.pending_) {
        main_[timer.slot_] = nullptr;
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
            main_[kept++] = timer;
        }
    main_.resize(kept);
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
    holes_ = 0;
}

}  // namespace Utility
