#pragma once
// A named range of numbers and the list of those still free, from which the
// enumerators of a scene take theirs.
//
//     xEntity::eEnumeratorGroup group;     // 1 to 999
//     group.FillFreeNumbers();
//     const int32_t n = group.DrawNumber(); // a random free one, or -1
//     group.ReturnNumber(n);
#include <cstdint>
#include <vector>

#include "features/features_api.h"
#include "loombase/tag.h"
#include "rix/server.h"

namespace xEntity {

class FEATURES_API eEnumeratorGroup : public xRix::eServer {
public:
    // Declares "range": (minimum, maximum) as floats, truncated toward zero when written.
    void RIX_Handle() override;

    // A random free number taken out of the free list (one draw of the generator
    // in force); -1 with a warning, and no draw, when none is free.
    int32_t DrawNumber();
    // Takes n out of the free list; false, the list unchanged, when n is outside
    // the range or not free.
    bool ReserveNumber(int32_t n);
    // Appends n to the free list, untested.
    void ReturnNumber(int32_t n) { free.push_back(n); }
    // The free list becomes minimum, minimum + 1, ..., maximum (empty when
    // reversed), at most kMostFree numbers from the minimum up.
    void FillFreeNumbers();

    // The most numbers a free list holds, whatever the range a set gives.
    static constexpr int32_t kMostFree = 1000000;

    // The group's name, its key among the scene's groups.
    eTag name;
    int32_t minimum = 1;
    int32_t maximum = 999;
    // The numbers not taken, in the order the draws pick positions from.
    std::vector<int32_t> free;
};

}  // namespace xEntity
