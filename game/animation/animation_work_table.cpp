// The shared table of work states.
#include "game/animation/animation_work_table.h"

namespace Game::Animation {

void WorkTable::Release(WorkTable*& table)
{
    // The table starts with one reference, its creator's. The caller's pointer is cleared even
    // when other holders remain.
    if (table && --table->references_ == 0)
        delete table;
    table = nullptr;
}

WorkState* WorkTable::Find(const eTag& state) const
{
    for (uint32_t i = 0; i < count_; ++i)
        if (slots_[i]->Tag() == state)
            return slots_[i].get();
    return nullptr;
}

bool WorkTable::Append(std::unique_ptr<WorkState> work)
{
    // The work was passed by value, so a refused one is destroyed on return.
    if (count_ == kCapacity)
        return false;
    slots_[count_++] = std::move(work);
    return true;
}

}  // namespace Game::Animation
