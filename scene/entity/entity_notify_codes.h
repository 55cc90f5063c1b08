#pragma once
// The notifications of the entity core, codes 0 to 47. Libraries above
// define further codes from 48 up the same way:
//
//     struct NC_Selection : xEntity::eNotifyCode<NC_Selection, 49> { bool on = false; };
//
// A query is built with a pointer to its result, which holds the default:
//
//     float mass = 0;
//     xEntity::NC_GetMass(&mass).Send(entity);      // every handler adds its mass
#include <cstdint>
#include <vector>

#include "base/extensible_enum.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_ids.h"
#include "scene/entity/entity_notify.h"
#include "scene/land/land_type.h"
#include "scene/scene_api.h"

namespace xDebug {
class eProcess;
}
namespace xPather {
class eProfile;
}
namespace xScene::xSignal {
struct eReport;
}

namespace xEntity {

class eVolume;
namespace xOrder {
class eRequest;
}

// What happened to a skeleton: 0 it was replaced, 1 its views switched to
// another variant.
enum eSkeletonChanged : int32_t {};

struct NC_Skeleton : eNotifyCode<NC_Skeleton, 0> {
    explicit NC_Skeleton(eSkeletonChanged value = eSkeletonChanged(0)) : value(value) {}
    eSkeletonChanged value;
};
struct NC_Paint : eNotifyCode<NC_Paint, 1> {};
struct NC_Signal : eNotifyCode<NC_Signal, 2> {
    explicit NC_Signal(const xScene::xSignal::eReport* report) : report(report) {}
    const xScene::xSignal::eReport* report;
};
struct NC_DebugInfo : eNotifyCode<NC_DebugInfo, 3> {
    explicit NC_DebugInfo(xDebug::eProcess* process) : process(process) {}
    xDebug::eProcess* process;
};
struct NC_DownlinkDetach : eNotifyCode<NC_DownlinkDetach, 4> {
    explicit NC_DownlinkDetach(eEntity* entity) : entity(entity) {}
    eEntity* entity;
};
struct NC_PlayerChanging : eNotifyCode<NC_PlayerChanging, 5> {
    explicit NC_PlayerChanging(ePlayerId player) : player(player) {}
    ePlayerId player;
};
struct NC_UpdateVisibility : eNotifyCode<NC_UpdateVisibility, 6> {
    explicit NC_UpdateVisibility(eEntity* entity) : entity(entity) {}
    eEntity* entity;
};
struct NC_Spawn : eNotifyCode<NC_Spawn, 7> {};
struct NC_QuantBefore : eNotifyCode<NC_QuantBefore, 8> {};
struct NC_Quant : eNotifyCode<NC_Quant, 9> {};
struct NC_Quantable : eNotifyCode<NC_Quantable, 10> {};
struct NC_Destroy : eNotifyCode<NC_Destroy, 11> {};
struct NC_Delete : eNotifyCode<NC_Delete, 12> {};
struct NC_Simulation : eNotifyCode<NC_Simulation, 13> {};
struct NC_Inactive : eNotifyCode<NC_Inactive, 14> {};
struct NC_Visible : eNotifyCode<NC_Visible, 15> {};
struct NC_Linked : eNotifyCode<NC_Linked, 16> {};
// Also the reflection walk over the extenders (Walk).
struct SCENE_API NC_Rix : eNotifyCode<NC_Rix, 17> {
    // For every enabled extender registered for this code, in list order:
    // a reflection sub-level named by the extender's Name(), which the
    // extender's own RIX_Handle fills when the request enters it.
    void Walk(const eEntity* entity);
};
struct NC_MassChanged : eNotifyCode<NC_MassChanged, 18> {};
struct NC_Scale : eNotifyCode<NC_Scale, 19> {};
struct NC_Stationary : eNotifyCode<NC_Stationary, 20> {};
struct NC_Operatable : eNotifyCode<NC_Operatable, 21> {};
struct NC_Player : eNotifyCode<NC_Player, 22> {};
struct NC_UpdateModifiers : eNotifyCode<NC_UpdateModifiers, 23> {};
struct NC_EditorPlacement : eNotifyCode<NC_EditorPlacement, 24> {};
struct NC_AdjustPlacement : eNotifyCode<NC_AdjustPlacement, 25> {};
struct NC_Downlink : eNotifyCode<NC_Downlink, 26> {
    NC_Downlink(eEntity* entity, int index) : entity(entity), index(index) {}
    eEntity* entity;
    int index;
};
struct NC_SetupRaw : eNotifyCode<NC_SetupRaw, 27> {};
// The placement changed; the extender that changed it is the sender.
struct NC_Placement : eNotifyCode<NC_Placement, 28> {
    enum : int { position = 1, orientation = 2 };
    NC_Placement(int changes, eExtender* by) : changes(changes) { sender = by; }
    int changes;
};
struct NC_GetPlacement : eNotifyCode<NC_GetPlacement, 29> {
    NC_GetPlacement(Matrix34& result, const Vec3* position, const Vec3* direction)
        : result(result), position(position), direction(direction)
    {
    }
    void Value(const Matrix34& value)
    {
        result = value;
        Answer();
    }
    Matrix34& result;
    const Vec3* position;
    const Vec3* direction;
};
struct NC_Overlap : eNotifyCode<NC_Overlap, 30> {
    NC_Overlap(eVolume* a, eVolume* b) : a(a), b(b) {}
    eVolume* a;
    eVolume* b;
};
struct NC_Terrain : eNotifyCode<NC_Terrain, 31> {
    explicit NC_Terrain(xScene::xLand::eType previous) : previous(previous) {}
    xScene::xLand::eType previous;
};
struct NC_CreateInstance : eNotifyCode<NC_CreateInstance, 32> {
    NC_CreateInstance(eEntity* source, eEntity* made) : source(source), made(made) {}
    eEntity* source;
    eEntity* made;
};
struct NC_PlacerInclude : eNotifyCode<NC_PlacerInclude, 33> {
    explicit NC_PlacerInclude(bool value) : value(value) {}
    bool value;
};
struct NC_PlacerExclude : eNotifyCode<NC_PlacerExclude, 34> {
    explicit NC_PlacerExclude(bool value) : value(value) {}
    bool value;
};
struct NC_DwellerInclude : eNotifyCode<NC_DwellerInclude, 35> {
    NC_DwellerInclude(eEntity* dweller, bool value) : dweller(dweller), value(value) {}
    eEntity* dweller;
    bool value;
};
struct NC_DwellerExclude : eNotifyCode<NC_DwellerExclude, 36> {
    NC_DwellerExclude(eEntity* dweller, bool value) : dweller(dweller), value(value) {}
    eEntity* dweller;
    bool value;
};
// Every handler adds its mass to the result, which the caller set to 0;
// nobody answers, so every handler runs.
struct NC_GetMass : eNotifyCode<NC_GetMass, 37> {
    explicit NC_GetMass(float* result) : result(result) {}
    void Add(float mass) { *result += mass; }
    float* result;
};
struct NC_GetVelocity : eNotifyQuery<NC_GetVelocity, 38, Vec3> {
    using eNotifyQuery::eNotifyQuery;
};
struct NC_GetRadius : eNotifyQuery<NC_GetRadius, 39, float> {
    using eNotifyQuery::eNotifyQuery;
};
// The result holds the default answer.
struct NC_GetOperatable : eNotifyQuery<NC_GetOperatable, 40, bool> {
    using eNotifyQuery::eNotifyQuery;
};
struct NC_GetObstacleOrientation : eNotifyQuery<NC_GetObstacleOrientation, 41, Matrix33> {
    using eNotifyQuery::eNotifyQuery;
};
struct NC_GetSpawnPriority : eNotifyQuery<NC_GetSpawnPriority, 42, int> {
    using eNotifyQuery::eNotifyQuery;
};
// With a result pointer the first handler's profile is the answer; without
// one every handler appends its profile to the list.
struct NC_GetPather : eNotifyCode<NC_GetPather, 43> {
    explicit NC_GetPather(const xPather::eProfile** result) : result(result) {}
    void Set(const xPather::eProfile* profile)
    {
        if (result) {
            *result = profile;
            Answer();
        } else {
            list.push_back(profile);
        }
    }
    const xPather::eProfile** result;
    std::vector<const xPather::eProfile*> list;
};
// An extender that takes care of the fall answers.
struct NC_Falldown : eNotifyCode<NC_Falldown, 44> {};
// The order executor answers yes by setting the answered bit.
struct NC_OrderRequest : eNotifyCode<NC_OrderRequest, 45> {
    explicit NC_OrderRequest(xOrder::eRequest& request) : request(request) {}
    xOrder::eRequest& request;
};
struct NC_Clone : eNotifyCode<NC_Clone, 46> {
    explicit NC_Clone(eEntity* clone) : clone(clone) {}
    eEntity* clone;
};
// Something named by the change kind changed; kinds compare by value.
struct NC_EntityChanged : eNotifyCode<NC_EntityChanged, 47> {
    using eKind = eEnum<NC_EntityChanged, 0>;
    explicit NC_EntityChanged(const eKind& kind) : kind(kind) {}
    const eKind& kind;
};

}  // namespace xEntity

EXTENSIBLE_ENUM_DECLARE(SCENE_API, xEntity::NC_EntityChanged, 0);

namespace xEntity {

// The entity's properties, player or operatable state changed.
SCENE_API extern const NC_EntityChanged::eKind ECC_PROPS;

}  // namespace xEntity
