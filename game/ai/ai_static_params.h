#pragma once
// A task's static parameters: how it is to be carried out. A task takes
// them with TryApply or Setup; its Validate and OnStop ask IsValid and
// Reset. The four classes here are built in code for one call (the
// behaviour's orders and its safety reaction) and never stored: their Load,
// Store and Reset do nothing and they are always valid.
//
//     Game::AI::WaypointBoldStaticParams params;
//     params.aggressive = order.isAggressive;
//     params.group = order.pathName;
//     task->TryApply(&params);
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game::AI {

class GAME_API StaticParams : public Utility::ISDLSerialized {
public:
    ~StaticParams() override;
    // Back to the defaults.
    virtual void Reset() = 0;
    // Whether a task may run with them.
    virtual bool IsValid() const = 0;
};

// Parameters that change while a task may be running; handed over, never
// copied.
class GAME_API DynamicParams {
public:
    DynamicParams() = default;
    DynamicParams(const DynamicParams&) = delete;
    DynamicParams& operator=(const DynamicParams&) = delete;
    virtual ~DynamicParams();
};

// The base of the parameters built for one call.
class GAME_API TransientStaticParams : public StaticParams {
public:
    void Load(xIo::xSdl::eReader&) override {}
    void Store(xIo::xSdl::eWriter&) const override {}
    void Reset() override {}
    bool IsValid() const override { return true; }
};

class GAME_API GoHomeStaticParams : public TransientStaticParams {
public:
    // Where the unit comes out of its home.
    Vec2 outPosition{0.0f, 0.0f};
    eSoftLink<xEntity::eEntity> home;
};

class GAME_API GoSafetyBuildingStaticParams : public TransientStaticParams {
public:
    bool first = false;
    bool second = false;
};

class GAME_API WaypointBoldStaticParams : public TransientStaticParams {
public:
    bool aggressive = false;
    // The waypoint group's name.
    string group;
};

class GAME_API WaypointTimidStaticParams : public TransientStaticParams {
public:
    string group;
};

}  // namespace Game::AI
