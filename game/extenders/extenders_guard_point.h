#pragma once
// The guard point ("guard_point"): a place that units guard. It lists its
// guards and hands each, on request, a patrol triangle: three points on a
// circle about the point, at a whole number of metres between the zone
// radius and the guard radius, the start angle turned on by the delta
// angle after every request.
//
//     Game::GuardPoint* post = Game::Extender<Game::GuardPoint>(tower);
//     post->AddGuard(knight);
//     std::vector<Vec2> round = post->GetPatrolPoints();   // three points
//     post->RemoveGuard(knight->Id());
#include <vector>

#include "game/game_api.h"
#include "game/utility/utility_entity_link.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API GuardPoint : public xEntity::eExtender {
public:
    // The least gap in metres between the zone circle and the guard circle.
    static constexpr float kMinGap = 5.0f;

    GuardPoint();
    ~GuardPoint() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "guard_point"; }
    // Stored in the second pass, when the guards' ids resolve.
    uint32_t Options() const override { return 16; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "debug info", "zone radius", "guard radius" and "guards" with its
    // read-only "count".
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new GuardPoint; }

    // Nothing for null or a guard listed already (by entity id).
    void AddGuard(xEntity::eEntity* guard);
    // The first guard of the id leaves; "Is not removed guard." when none.
    void RemoveGuard(xEntity::eEntityId id);
    // The first listed guard of the id, or null.
    const eSoftLink<xEntity::eEntity>* FindGuard(xEntity::eEntityId id) const;
    // Three points about the owner; turns the start angle on. One draw of
    // the current generator unless the radii are less than a metre apart.
    std::vector<Vec2> GetPatrolPoints();

    const std::vector<Utility::EntityLink>& Guards() const { return guards_; }
    float DeltaAngle() const { return deltaAngle_; }
    float StartAngle() const { return startAngle_; }
    // Both radii as given, neither their limits nor their order tested (a
    // mission sets them so).
    void SetRadii(float zoneRadius, float guardRadius)
    {
        zoneRadius_ = zoneRadius;
        guardRadius_ = guardRadius;
    }
    float ZoneRadius() const { return zoneRadius_; }
    float GuardRadius() const { return guardRadius_; }
    bool DebugInfo() const { return debugInfo_; }

private:
    void Paint() const;

    // Degrees.
    float deltaAngle_ = 144.0f;
    float startAngle_ = 0.0f;
    // Metres.
    float zoneRadius_ = 5.0f;
    float guardRadius_ = 10.0f;
    std::vector<Utility::EntityLink> guards_;
    bool debugInfo_ = false;
};

}  // namespace Game
