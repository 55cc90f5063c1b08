/*
 * Sets a movement profile's starting penalties, looks up what an obstacle class costs it, and
 * turns listed angle and cost pairs into a slope table.
 */
#include "scene/pp/pp_profile.h"

#include <algorithm>

namespace xPather {

eProfile::eProfile(string name) : name_(std::move(name))
{
    slope_.fill(0.0f);
    terrain_.fill(-1.0f);
}

float eProfile::ObstacleCost(const eObstacleId& id) const
{
    if (!id.IsValid() || id.Get() >= obstacles_.size())
        return Impassable;
    return obstacles_[id.Get()];
}

eProfile::ePenalties SampleSlope(std::vector<std::pair<float, float>> pairs)
{
    eProfile::ePenalties sampled;
    sampled.fill(-1.0f);
    if (pairs.empty())
        return sampled;
    if (pairs.size() == 1) {
        sampled.fill(pairs[0].second);
        return sampled;
    }
    // The search below needs ascending angles; pairs with equal angles keep their given order.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < eProfile::ClassCount; ++i) {
        const float angle = float(i) * eProfile::SlopeStep;
        float& cost = sampled[size_t(i)];
        if (angle <= pairs.front().first) {
            cost = pairs.front().second;
            continue;
        }
        // Pairs (0, 0) and (45, 1) give class 4, at 22.5 degrees, the cost 0.5. Class 9, at
        // 50.625, fits no segment and keeps -1.
        for (size_t k = 0; k + 1 < pairs.size(); ++k) {
            const auto& [a0, c0] = pairs[k];
            const auto& [a1, c1] = pairs[k + 1];
            if (angle > a0 && angle <= a1) {
                // Equal angles never get here: angle > a0 = a1 >= angle.
                cost = c0 + (c1 - c0) * (angle - a0) / (a1 - a0);
                break;
            }
        }
    }
    return sampled;
}

}  // namespace xPather
