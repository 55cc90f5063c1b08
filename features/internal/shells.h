#pragma once
// Holders of the names whose classes are not built yet: each keeps its
// record's place in its registry, reads past its block and does nothing,
// so that a description or a save naming it still loads.
#include "features/features_api.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_order.h"
#include "scene/scene/scene_extender.h"

namespace xFeatures {

// An order read from a save: its block is passed over and it ends at once.
class FEATURES_LOCAL eOrderShell : public xEntity::xOrder::eOrder {
public:
    explicit eOrderShell(const eInfo& info) : info_(&info) {}
    const eInfo* IR_Info() const override { return info_; }
    const char* IR_Id() const override { return info_->key; }
    void Load(xIo::xSdl::eReader& reader) override;

private:
    const eInfo* info_;
};

}  // namespace xFeatures
