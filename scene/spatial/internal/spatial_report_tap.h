#pragma once
// What tests see of a storage's reports: every report it hands an area,
// in the order made.
//
//     struct eLog : xSpatial::xInternal::eReportTap { void Report(...) override; };
//     xSpatial::xInternal::SetReportTap(storage, &log);
#include "scene/spatial/spatial_storage.h"

namespace xSpatial::xInternal {

class SCENE_API eReportTap {
public:
    virtual ~eReportTap();
    virtual void Report(const eCollisionReport& report) = 0;
};

}  // namespace xSpatial::xInternal
