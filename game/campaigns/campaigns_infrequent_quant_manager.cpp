// The sections of the infrequent-quant manager, their updates and counts.
#include "game/campaigns/campaigns_infrequent_quant_manager.h"

#include <algorithm>
#include <cmath>

#include "base/hr_time.h"
#include "game/campaigns/internal/campaigns_infrequent_section.h"
#include "game/gamestates/gamestates_application.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"

namespace Game {
namespace {

// Calls subscribers once per period instead of on every quant. Subscribers with the same period
// share a section and its timer, and game-time and real-time sections are kept in separate lists,
// each updated by its own event. A subscriber's manager_ is set exactly while it is subscribed,
// which lets either side be destroyed first. Sections emptied by leaving subscribers stay until
// the next Update of their list.
constexpr size_t kGameReserve = 128;
constexpr size_t kRealReserve = 32;

// Allows for rounding, so periods computed in different ways still share a section.
bool SamePeriod(float a, float b) { return std::fabs(a - b) < 0.000001f; }

// The free generator in force for a real-time section's round: real-time
// work never draws from the game's sequence.
class FreeDraws {
public:
    explicit FreeDraws(bool on) : previous_(xRnd::randomizer)
    {
        if (on)
            xRnd::randomizer = &xRnd::std;
    }
    // Restores the saved generator even when none was switched in, so a change made during the
    // round does not outlast it.
    ~FreeDraws() { xRnd::randomizer = previous_; }
    FreeDraws(const FreeDraws&) = delete;
    FreeDraws& operator=(const FreeDraws&) = delete;

private:
    xRnd::eRandomizer* previous_;
};

}  // namespace

bool RealTimeTimer::Check(float period)
{
    const uint64_t now = eHRTimeImpl::Current();
    const int64_t ticks = eHRTimeImpl::FromSecond(period);
    // A deadline of 0 means not started. The first call is due at once, and the next falls after a
    // random part of the period, which spreads out sections opened together: a phase of 0.25 with
    // a period of 2 s gives 0.5 s.
    if (deadline == 0) {
        const double phase = double(xRnd::std.Next()) / 16777216.0;
        deadline = now + uint64_t(double(ticks) * phase);
        return true;
    }
    if (now < deadline)
        return false;
    // Counted from the old deadline, not from now, so the rhythm does not drift. After a stall the
    // missed rounds follow one per call: with a period of 1 s, a deadline at 10 s and calls from
    // 13.5 s on, four calls in a row are due.
    deadline += uint64_t(ticks);
    return true;
}

InfrequentQuantSubscriber::~InfrequentQuantSubscriber()
{
    if (manager_)
        manager_->Unsubscribe(this);
}

InfrequentQuantManager::InfrequentQuantManager()
{
    gameSections_.reserve(kGameReserve);
    realSections_.reserve(kRealReserve);
    SetHandler(kGameQuant);
    SetHandler(kRealQuant);
    SetHandler(kSceneReady);
}

InfrequentQuantManager::~InfrequentQuantManager()
{
    for (Sections* sections : {&gameSections_, &realSections_})
        for (InfrequentQuantSection* section : *sections) {
            // Clears the link so that a subscriber destroyed later does not call a manager that is
            // gone.
            for (size_t i = 0; i < section->count; ++i)
                section->subscribers[i]->manager_ = nullptr;
            delete section;
        }
}

bool InfrequentQuantManager::Subscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime)
{
    // One subscription at a time: to change its period, a subscriber must leave first.
    if (!subscriber || subscriber->manager_)
        return false;
    Sections& sections = realTime ? realSections_ : gameSections_;
    InfrequentQuantSection* joined = nullptr;
    // An emptied section is passed over because the next Update deletes it. A full one is too, so
    // several sections may have the same period.
    for (InfrequentQuantSection* section : sections)
        if (SamePeriod(section->period, period) && section->count >= 1 && section->count < kSectionSize) {
            joined = section;
            break;
        }
    if (!joined) {
        joined = new InfrequentQuantSection;
        joined->period = period;
        joined->realTime = realTime;
        sections.push_back(joined);
    }
    subscriber->manager_ = this;
    joined->subscribers[joined->count++] = subscriber;
    return true;
}

bool InfrequentQuantManager::Remove(Sections& sections, InfrequentQuantSubscriber* subscriber)
{
    for (InfrequentQuantSection* section : sections) {
        auto* const begin = section->subscribers.begin();
        auto* const end = begin + section->count;
        auto* const found = std::find(begin, end, subscriber);
        if (found == end)
            continue;
        // Closes the gap and keeps the order, so the first count slots are always the ones in use.
        std::copy(found + 1, end, found);
        --section->count;
        section->subscribers[section->count] = nullptr;
        return true;
    }
    return false;
}

void InfrequentQuantManager::Unsubscribe(InfrequentQuantSubscriber* subscriber)
{
    if (!subscriber || subscriber->manager_ != this)
        return;
    subscriber->manager_ = nullptr;
    // The subscriber does not record which list it is in, so both are searched.
    if (!Remove(gameSections_, subscriber))
        Remove(realSections_, subscriber);
}

void InfrequentQuantManager::Update(Sections& sections)
{
    // Empty sections are deleted here and not in Remove, which may run from a callback while the
    // loop below still uses the section.
    std::erase_if(sections, [](InfrequentQuantSection* section) {
        if (section->count != 0)
            return false;
        delete section;
        return true;
    });
    // By index: a subscriber called may open a new section.
    for (size_t s = 0; s < sections.size(); ++s) {
        // Sections are allocated one by one, so this reference stays good when the list grows
        // during a callback.
        InfrequentQuantSection& section = *sections[s];
        // A callback of an earlier section may have emptied this one in the same round.
        if (section.count == 0)
            continue;
        const FreeDraws draws(section.realTime);
        const bool due = section.realTime ? section.realTimer.Check(section.period)
                                          : QuantTimer::Check(section.quantTimer, section.period);
        if (!due)
            continue;
        // Last to first: one that leaves shifts only those already called.
        for (size_t i = section.count; i-- > 0;)
            if (i < section.count)
                section.subscribers[i]->OnInfrequentQuant();
    }
}

void InfrequentQuantManager::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case kGameQuant:
        Update(gameSections_);
        break;
    case kRealQuant:
        Update(realSections_);
        break;
    case kSceneReady:
        // Makes the current quant the due time of each section's quant timer. Real-time sections
        // go by realTimer in Update, so their rounds are not affected.
        for (Sections* sections : {&gameSections_, &realSections_})
            for (InfrequentQuantSection* section : *sections)
                section->quantTimer.timer.due = eQuantImpl::current;
        break;
    default:
        break;
    }
}

size_t InfrequentQuantManager::SubscriberCount() const
{
    size_t count = 0;
    for (const Sections* sections : {&gameSections_, &realSections_})
        for (const InfrequentQuantSection* section : *sections)
            count += section->count;
    return count;
}

InfrequentQuantManager& GetInfrequentQuantManager() { return Application::Instance().GetInfrequentQuantManager(); }

}  // namespace Game
