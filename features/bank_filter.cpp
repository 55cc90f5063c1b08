// The bank filter of the airborne chassis.
#include "features/internal/bank_filter.h"

#include <algorithm>
#include <cmath>

namespace xVehicle {

namespace {
// A window of samples shorter than this is averaged over this much.
constexpr float kShortestSpan = 0.00001f;
}  // namespace

void eBankFilter::Add(float value, uint32_t now)
{
    samples_.push_back({now, value});
    if (samples_.size() == 1) {
        target_ = value;
    } else {
        float integral = 0;
        for (size_t i = 1; i < samples_.size(); ++i) {
            const float step = float(samples_[i].time - samples_[i - 1].time) * 0.001f;
            integral += step * 0.5f * (samples_[i].value + samples_[i - 1].value);
        }
        const float span = float(samples_.back().time - samples_.front().time) * 0.001f;
        target_ = integral / std::max(span, kShortestSpan);
    }
    // The newest sample stays whatever its age.
    size_t drop = 0;
    for (size_t i = 0; i + 1 < samples_.size(); ++i)
        if (float(now - samples_[i].time) * 0.001f > window_)
            drop = i + 1;
    samples_.erase(samples_.begin(), samples_.begin() + std::ptrdiff_t(drop));
}

void eBankFilter::Advance(float delta)
{
    const float most = rateLimit_ * delta;
    current_ += std::clamp(target_ - current_, -most, most);
    current_ = std::clamp(current_, -limit_, limit_);
}

}  // namespace xVehicle
