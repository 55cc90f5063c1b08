#pragma once
// What ray traces keep between them: the thickness stack, the trace now
// running, and the scratch lists and cylinder a trace reuses so that it
// allocates only its hit list. A trace started while another one holds the
// scratch (from a filter function) gets a scratch of its own.
#include <vector>

#include "geometry/matrix34.h"
#include "scene/entity/entity_volume.h"
#include "scene/scene_api.h"
#include "traceable/cylinder.h"

namespace xEntity {
class eEntity;
}

namespace xScene {
class eTraceRay;
}

namespace xScene::xInternal {

struct eTraceScratch {
    std::vector<xEntity::eEntity*> entities;
    std::vector<xEntity::eVolumeIntersection> crossings;
    xTraceable::eCylinder cylinder;
    Matrix34 cylinderAt = Matrix34::ID;
    bool busy = false;
};

// The module's scratch while it is free, else the one given; the module's
// is free again when the lease ends.
class SCENE_LOCAL eTraceScratchLease {
public:
    eTraceScratchLease();
    eTraceScratchLease(const eTraceScratchLease&) = delete;
    eTraceScratchLease& operator=(const eTraceScratchLease&) = delete;
    ~eTraceScratchLease();

    eTraceScratch& operator*() const { return *scratch_; }
    eTraceScratch* operator->() const { return scratch_; }

private:
    eTraceScratch* scratch_;
    eTraceScratch own_;
};

// The radius of a thick trace: the top of the stack, 1 while it is empty.
SCENE_LOCAL float TraceThickness();
// The trace now running; setting it returns the one before.
SCENE_LOCAL const eTraceRay* RunningTrace();
SCENE_LOCAL const eTraceRay* RunningTrace(const eTraceRay* trace);

}  // namespace xScene::xInternal
