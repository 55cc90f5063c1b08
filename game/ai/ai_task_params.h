#pragma once
// The static parameters of the fighting, protecting, waiting and paying
// tasks: in which zone to fight, how long to wait, whom to protect and how
// closely. Orders, triggers and behaviours hand them to a task's TryApply
// or Setup; the stored ones read their keys in any order, skip unknown
// keys and write them in the order declared here.
//
//     Game::AI::AttackEntityInZoneStaticParams zone(true, Vec2{4.0f, 2.0f}, 10.0f, 20.0f);
//     zone.IsValid();        // true: both radii set, the outer not below the inner
//     zone.Reset();          // back to the defaults: -1 and -1, no longer valid
#include <vector>

#include "game/ai/ai_static_params.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "loombase/tag.h"

namespace Game::AI {

// "center", "is_aggressive", "internal_radius", "external_radius".
class GAME_API AttackEntityInZoneStaticParams : public StaticParams {
public:
    AttackEntityInZoneStaticParams() = default;
    AttackEntityInZoneStaticParams(bool isAggressive, Vec2 center, float internalRadius, float externalRadius)
        : center(center), isAggressive(isAggressive), internalRadius(internalRadius), externalRadius(externalRadius)
    {
    }

    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Reset() override;
    // Both radii at least 0, the outer at least the inner.
    bool IsValid() const override;

    Vec2 center{0.0f, 0.0f};
    bool isAggressive = true;
    float internalRadius = -1.0f;
    float externalRadius = -1.0f;
};

// "is_crazy", "is_infinity", "mode". The mode is the reason of the attack
// report that started the attack; Reset keeps it.
class GAME_API AttackEntityStaticParams : public StaticParams {
public:
    AttackEntityStaticParams() = default;
    AttackEntityStaticParams(bool isInfinity, bool isCrazy, int32_t mode)
        : isCrazy(isCrazy), isInfinity(isInfinity), mode(mode)
    {
    }

    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Clears both flags; the mode stays.
    void Reset() override;
    bool IsValid() const override { return true; }

    // Attacks without regard to danger.
    bool isCrazy = false;
    // Keeps attacking without a limit.
    bool isInfinity = false;
    int32_t mode = 1;
};

// "is_infinity".
class GAME_API BuffEntityStaticParams : public StaticParams {
public:
    BuffEntityStaticParams() = default;
    explicit BuffEntityStaticParams(bool isInfinity) : isInfinity(isInfinity) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Reset() override { isInfinity = false; }
    bool IsValid() const override { return true; }

    bool isInfinity = false;
};

// "time", "internal_radius", "external_radius": the radii around the
// protected entity.
class GAME_API ProtectEntityStaticParams : public StaticParams {
public:
    ProtectEntityStaticParams() = default;
    ProtectEntityStaticParams(float internalRadius, float externalRadius, float time)
        : time(time), internalRadius(internalRadius), externalRadius(externalRadius)
    {
    }

    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // All three -1.
    void Reset() override;
    // The radii as the zone's; the time is not asked.
    bool IsValid() const override;

    // Seconds; -1 for as long as it takes.
    float time = -1.0f;
    float internalRadius = -1.0f;
    float externalRadius = -1.0f;
};

// "stand_time", in seconds.
class GAME_API WaitingStaticParams : public StaticParams {
public:
    WaitingStaticParams() = default;
    explicit WaitingStaticParams(float standTime) : standTime(standTime) {}

    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Reset() override { standTime = -1.0f; }
    // A stand time of 0 or more.
    bool IsValid() const override { return standTime >= 0.0f; }

    float standTime = -1.0f;
};

// Where the duty may be paid: the building classes, and the behaviour's
// flag. Built in code for one call, never stored.
class GAME_API PayDutyStaticParams : public TransientStaticParams {
public:
    bool flag = false;
    std::vector<eTag> buildingClasses;
};

// Whether a building the unit already visits is a repair candidate
// whatever its brownie (without the record the task takes it as true);
// built in code, never stored.
class GAME_API RepairBuildingStaticParams : public TransientStaticParams {
public:
    bool acceptVisited = false;
};

}  // namespace Game::AI
