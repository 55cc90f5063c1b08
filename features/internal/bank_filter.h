#pragma once
// The smoothing of an aircraft's commanded bank: samples over a short
// window averaged by their time, and a bank that follows the mean at a
// limited rate within a limit.
#include <cstdint>
#include <vector>

#include "features/features_api.h"

namespace xVehicle {

class FEATURES_API eBankFilter {
public:
    struct eSample {
        uint32_t time;
        float value;
    };
    // Appends the sample at now (ms); the target becomes the time-weighted
    // mean of the window's samples.
    void Add(float value, uint32_t now);
    // The bank toward the target by at most the rate over delta, within the limit.
    void Advance(float delta);
    float Current() const { return current_; }
    void Current(float bank) { current_ = bank; }
    float Target() const { return target_; }
    void RateLimit(float rate) { rateLimit_ = rate; }
    void Limit(float limit) { limit_ = limit; }
    float Limit() const { return limit_; }
    const std::vector<eSample>& Samples() const { return samples_; }

private:
    std::vector<eSample> samples_;
    float target_ = 0;
    float window_ = 0.15f;
    float current_ = 0;
    float rateLimit_ = 1e38f;
    float limit_ = 0;
};

}  // namespace xVehicle
