#pragma once
// The game speeds: each mode a factor on the length of game time.
//
//     const eQuantSpeedInfo* fast = quant_speeds.Mode(eQuantSpeedInfo::fast);
//     std::pair<int, int> around;
//     quant_speeds.GetBound(around, 1.2f);         // (slow, normal)
#include <utility>
#include <vector>

#include "base/named_enum.h"
#include "loombase/loombase_api.h"

struct eQuantSpeedInfo {
    // Named "very_slow" to "very_fast" (xEnumWithNames).
    enum eId : int { very_slow, slow, normal, fast, very_fast };

    eId id;
    float factor;
};

template <>
LOOMBASE_API const xEnumWithNames::eItem* xEnumWithNames::eDef<eQuantSpeedInfo::eId>::Get();

class LOOMBASE_API eQuantSpeeds {
public:
    explicit eQuantSpeeds(std::vector<eQuantSpeedInfo> infos) : infos_(std::move(infos)) {}

    // The first mode whose factor equals the given one exactly; null when none.
    const eQuantSpeedInfo* Mode(float factor) const;
    // The first mode of that id; null when none.
    const eQuantSpeedInfo* Mode(int id) const;
    const std::vector<eQuantSpeedInfo>& Infos() const { return infos_; }
    // The modes around a factor, the list running from the largest factor
    // to the smallest: (-1, id) when a mode has exactly that factor, (id of
    // the larger, id of the smaller) when it lies between two. Outside the
    // list's range (-1, first id); (-1, -1) when nothing matched.
    void GetBound(std::pair<int, int>& result, float factor) const;

private:
    std::vector<eQuantSpeedInfo> infos_;
};

// very_slow 3.6, slow 1.8, normal 1.0, fast 0.5, very_fast 0.3.
LOOMBASE_API extern const eQuantSpeeds quant_speeds;
