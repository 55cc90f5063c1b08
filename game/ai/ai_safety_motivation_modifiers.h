#pragma once
// The safety motivation modifiers: never satisfied, so that a unit that
// carries one stays in safety mode once it entered it. Both keep
// "falldowncoefficient" and "risecoefficient".
//
//     Game::AI::Modifiers::SafetyMotivationModifier_SafetyField field;
//     field.IsSatisfied();   // false
#include "game/ai/ai_motivation_modifier.h"

namespace Game::AI {

// The two coefficients, read and written.
class GAME_API SafetyMotivationModifier : public MotivationModifier {
public:
    bool IsSatisfied() override { return false; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    float fallDownCoefficient = 1.0f;
    float riseCoefficient = 1.0f;
};

class GAME_API SafetyMotivationModifier_Health : public SafetyMotivationModifier {
public:
    static constexpr const char* kName = "SafetyMotivationModifier_Health";

    // Hears 7000347, and changes nothing on it.
    SafetyMotivationModifier_Health();
    SafetyMotivationModifier_Health(const SafetyMotivationModifier_Health& other);
    ~SafetyMotivationModifier_Health() override;
    MotivationModifier* Clone() const override { return new SafetyMotivationModifier_Health(*this); }
    void Update() override {}
    const char* GetName() const override { return kName; }
    void HandleEvent(eEvent&) override {}
};

namespace Modifiers {

class GAME_API SafetyMotivationModifier_SafetyField : public SafetyMotivationModifier {
public:
    static constexpr const char* kName = "SafetyMotivationModifier_SafetyField";

    MotivationModifier* Clone() const override { return new SafetyMotivationModifier_SafetyField(*this); }
    // Reads the field's value at the owner; changes nothing.
    void Update() override;
    const char* GetName() const override { return kName; }
};

}  // namespace Modifiers
}  // namespace Game::AI
