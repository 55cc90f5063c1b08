// The motivator's bookkeeping: finished tasks fill the current motive, a
// full motive empties and hands over to the other one.
#include "game/ai/ai_motivator.h"

#include <cstring>

#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game::AI {

// Tracks how far work and relaxation have filled and decides which of them the unit follows. A
// finished task or a completed motive raises a value through Rise and then runs CheckMotives,
// which empties a full motive and switches to the other. The quant runs the same check for a
// living unit in game mode, which also catches values set directly through MotiveValue. Motive
// numbers index the arrays, so the public setters test them with Known first.
int Motivator::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

const char* Motivator::MotiveName(int32_t motive)
{
    switch (motive) {
    case kWork:
        return "work";
    case kRelaxation:
        return "relaxation";
    default:
        return "undefined";
    }
}

MotiveType Motivator::MotiveOf(const char* name)
{
    if (std::strcmp(name, "work") == 0)
        return kWork;
    if (std::strcmp(name, "relaxation") == 0)
        return kRelaxation;
    return kNoMotive;
}

MotiveType Motivator::GetCurrentMotive(const xEntity::eEntity* entity)
{
    const Motivator* motivator = Extender<Motivator>(entity);
    return motivator ? motivator->current_ : kWork;
}

void Motivator::NotifyTaskDone(const xEntity::eEntity* entity)
{
    if (Motivator* motivator = Extender<Motivator>(entity))
        motivator->OnTaskDone();
}

void Motivator::MotiveValue(int32_t motive, float value)
{
    if (Known(motive))
        values_[size_t(motive)].SetValue(value);
}

void Motivator::MaxTasks(int32_t motive, int32_t count)
{
    if (Known(motive))
        maxTasks_[size_t(motive)] = count;
}

void Motivator::Refresh(int32_t motive, bool on)
{
    if (Known(motive))
        refresh_[size_t(motive)] = on;
}

void Motivator::ChangeFactor(int32_t motive, float factor)
{
    // The comparison also turns away NaN.
    if (Known(motive) && factor >= 0.0f)
        factors_[size_t(motive)] = factor;
}

// The index is not tested here; callers must have passed it through Known.
void Motivator::Rise(size_t motive, float amount)
{
    if (refresh_[motive])
        values_[motive] += amount;
}

void Motivator::OnTaskDone()
{
    if (!Known(current_))
        return;
    const auto m = size_t(current_);
    // Keeps zero out of the division below. With max tasks 4 and factor 1 a task adds 25, so the
    // fourth one fills an empty motive.
    if (maxTasks_[m] < 1)
        return;
    ++counters_[m];
    // Single precision throughout: for some counts (6, 13, 15 ...) the sum
    // of the rises stays just below 100 and the switch comes a task later.
    Rise(m, kFull / static_cast<float>(maxTasks_[m]) * factors_[m]);
    CheckMotives();
}

void Motivator::CompleteMotive(int32_t motive)
{
    if (!Known(motive))
        return;
    const auto m = size_t(motive);
    if (maxTasks_[m] <= 0)
        return;
    counters_[m] = maxTasks_[m];
    // A factor below 1 may not fill the motive: at 0.5 a value of 30 ends at 80, and no switch
    // follows.
    Rise(m, kFull * factors_[m]);
    CheckMotives();
}

void Motivator::CheckMotives()
{
    for (size_t m = 0; m < size_t(kMotives); ++m) {
        Utility::ValueBounds<float>& value = values_[m];
        if (!refresh_[m] || value.current < value.max)
            continue;
        counters_[m] = 0;
        value.SetValue(0.0f);
        // The switch depends on which motive is full, not on which is current. If both are full,
        // work selects relaxation, then relaxation selects work, and the unit ends on work with
        // both empty.
        current_ = m == kWork ? kRelaxation : kWork;
    }
}

void Motivator::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Rix>()) {
    } else if (NotifyFirst<xEntity::NC_Quant>()) {
        const xScene::eScene* scene = xScene::eScene::the;
        if (scene && scene->GameMode() && UnitDeath::IsActive(Owner()))
            CheckMotives();
    }
}

}  // namespace Game::AI
