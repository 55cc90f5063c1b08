/*
 * Defines the five game speeds with their names and time factors, and looks them up. Mode finds
 * one speed by its factor or id, while GetBound finds the neighbours of a factor. The searches
 * walk the same short table from the slowest speed to the fastest.
 */
#include "loombase/quant_speeds.h"

#include <cstddef>

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<eQuantSpeedInfo::eId>::Get()
{
    // The null name closes the table for code that walks it.
    static const eItem names[] = {{"very_slow", eQuantSpeedInfo::very_slow},
                                  {"slow", eQuantSpeedInfo::slow},
                                  {"normal", eQuantSpeedInfo::normal},
                                  {"fast", eQuantSpeedInfo::fast},
                                  {"very_fast", eQuantSpeedInfo::very_fast},
                                  {nullptr, 0}};
    return names;
}

// Factors must stay in descending order: GetBound takes the first as the largest and the last as
// the smallest.
const eQuantSpeeds quant_speeds({{eQuantSpeedInfo::very_slow, 3.6f},
                                 {eQuantSpeedInfo::slow, 1.8f},
                                 {eQuantSpeedInfo::normal, 1.0f},
                                 {eQuantSpeedInfo::fast, 0.5f},
                                 {eQuantSpeedInfo::very_fast, 0.3f}});

const eQuantSpeedInfo* eQuantSpeeds::Mode(float factor) const
{
    for (const eQuantSpeedInfo& info : infos_)
        if (info.factor == factor)
            return &info;
    return nullptr;
}

const eQuantSpeedInfo* eQuantSpeeds::Mode(int id) const
{
    for (const eQuantSpeedInfo& info : infos_)
        if (info.id == id)
            return &info;
    return nullptr;
}

void eQuantSpeeds::GetBound(std::pair<int, int>& result, float factor) const
{
    result = {-1, -1};
    // Leaves before front and back are used, which need an entry; the result stays {-1, -1}.
    if (infos_.empty())
        return;
    if (factor < infos_.back().factor || factor > infos_.front().factor) {
        result.second = infos_.front().id;
        return;
    }
    for (size_t i = 0; i + 1 < infos_.size(); ++i) {
        const eQuantSpeedInfo& larger = infos_[i];
        const eQuantSpeedInfo& smaller = infos_[i + 1];
        // A factor of 1.0 gives {-1, normal}, while 1.4 lies between 1.8 and 1.0 and gives {slow,
        // normal}.
        if (larger.factor == factor)
            result.second = larger.id;
        else if (factor < larger.factor && factor > smaller.factor)
            result = {larger.id, smaller.id};
    }
}
