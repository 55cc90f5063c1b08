#pragma once
// The brownie: the mood of a building's caretaker spirit. It sinks while
// the building stands damaged (faster with a larger repair factor), is set
// to 100 while the building is whole, and repairs raise it.
//
//     brownie.Update();                // each quant of the building
//     brownie.mood += 50.0f;           // a repair, within the bounds
//     brownie.MultiplyFactor(1.005f);  // snapped to exactly 1.0
#include <cmath>
#include <cstdint>

#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/quant.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xEntity {
class eEntity;
}

namespace Game::Utils {

class GAME_API Brownie : public Utility::ISDLSerialized {
public:
    // "vhBrownie_UnhappyTime": the seconds in which a building at no
    // health, with factor 1, takes the mood down by its maximum.
    static float unhappyTime;
    // The mood ResetHighMood brings a higher one down to.
    static constexpr float kHighMood = 80.0f;
    // The building's state of none, in which the mood stays.
    static constexpr int kNoState = 5;

    Brownie() = default;
    // Copies the mood and the factor, not the owner.
    Brownie(const Brownie& other) : mood(other.mood), factor(other.factor) {}
    Brownie& operator=(const Brownie& other);

    // "mood" (the bounded value's block) and "factor"; "changefactors" is
    // skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The quant's work: nothing while the building's last state is 5 or
    // the owner has no building; otherwise the mood follows the health.
    void Update();
    // The same, given the building's last state and health share; in the
    // building's every quant.
    void Update(int lastState, float share)
    {
        if (lastState == kNoState)
            return;
        const float loss = 1.0f - share;
        if (std::fabs(loss) <= 1e-5f) {
            mood.Set(100.0f);
            return;
        }
        mood += -(mood.max / unhappyTime * factor * eQuantImpl::delta * loss);
    }
    // A mood above 80 becomes 80, within the used bounds.
    void ResetHighMood();
    // The factor times or over x, snapped to 1.0 within 0.01.
    void MultiplyFactor(float x);
    void DivideFactor(float x);

    eSoftLink<xEntity::eEntity> owner;
    int32_t reserved = 0;
    // Last, so that they lie beside what follows the brownie.
    Utility::ValueBounds<float> mood{kHighMood, 0.0f, 100.0f, true, false};
    float factor = 1.0f;

private:
    void SnapFactor();
};

}  // namespace Game::Utils
