#pragma once
// A unit's motivator ("motivator"): its two motives, work (0) and
// relaxation (1), each with a fill level, and the motive it follows now (2:
// none). What the game reads of it so far: the current motive, the two
// levels and the motives' names.
//
//     const auto* motives = Game::Extender<Game::AI::Motivator>(unit);
//     if (motives && motives->CurrentMotive() == Game::AI::kRelaxation) ...
#include <array>
#include <cstdint>

#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

enum MotiveType : int32_t { kWork = 0, kRelaxation = 1, kNoMotive = 2 };

class GAME_API Motivator : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "motivator"; }
    eResource* NewObject(unsigned long) const override { return new Motivator; }
    void MakeInstance(const eResource* prototype, unsigned long key) override;

    // "work", "relaxation"; "undefined" for any other.
    static const char* MotiveName(int32_t motive);

    int32_t CurrentMotive() const { return current_; }
    void CurrentMotive(int32_t motive) { current_ = motive; }
    // The motive's fill level, 0 to 100; 0 for one outside the two.
    float MotiveValue(int32_t motive) const { return Known(motive) ? values_[size_t(motive)] : 0.0f; }
    void MotiveValue(int32_t motive, float value)
    {
        if (Known(motive))
            values_[size_t(motive)] = value;
    }

private:
    static bool Known(int32_t motive) { return motive == kWork || motive == kRelaxation; }

    int32_t current_ = kWork;
    std::array<float, 2> values_{};
};

}  // namespace Game::AI
