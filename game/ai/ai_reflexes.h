#pragma once
// The two reflexes, which send a unit to safety: "SafetyReflex" when the
// safety field says its place is unsafe (7000207), "HealthReflex" when its
// health falls to "health_percent" of the maximum (7000347).
//
//     Game::AI::HealthReflex reflex;            // "health_percent" 0 until loaded
//     reflex.SetOwner(unit);
//     reflex.IsSatisfied();                     // health at least 95 % of the maximum
#include "game/ai/ai_motivation_modifier.h"

namespace Game::AI {

class GAME_API SafetyReflex : public MotivationModifier {
public:
    static constexpr const char* kName = "SafetyReflex";

    // Hears 7000207.
    SafetyReflex();
    SafetyReflex(const SafetyReflex& other);
    ~SafetyReflex() override;

    MotivationModifier* Clone() const override { return new SafetyReflex(*this); }
    // Safe: no owner, no active nationality, or the field's value at the
    // owner plus its own emission is at least 0.
    bool IsSatisfied() override;
    void Update() override {}
    const char* GetName() const override { return kName; }
    // 7000207 in game mode for an unsafe owner: the reaction.
    void HandleEvent(eEvent& event) override;
};

class GAME_API HealthReflex : public MotivationModifier {
public:
    static constexpr const char* kName = "HealthReflex";
    static constexpr float kSatisfiedPercent = 95.0f;

    // Hears 7000347.
    HealthReflex();
    HealthReflex(const HealthReflex& other);
    ~HealthReflex() override;

    MotivationModifier* Clone() const override { return new HealthReflex(*this); }
    bool IsSatisfied() override;
    void Update() override {}
    const char* GetName() const override { return kName; }
    // 7000347 of the owner in game mode, at or below the percent: the
    // reaction.
    void HandleEvent(eEvent& event) override;
    // "health_percent"; read, never written.
    void Load(xIo::xSdl::eReader& reader) override;

    // The owner's health in percent of its maximum; 0 for a maximum not
    // above 0 or without a health extender.
    float HealthPercent() const;
    float Percent() const { return percent_; }

private:
    float percent_ = 0.0f;
};

}  // namespace Game::AI
