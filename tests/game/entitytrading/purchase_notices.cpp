// The creator-list entry of the purchase tests' notice recorder.
#include "purchase_notices.h"

#include "scene/entity/entity_extender_registry.h"

namespace {

xEntity::eExtender* Make() { return new PurchaseNotices; }

const xEntity::eFactoryEntry purchaseExtenders[] = {
    {"test_purchase_notices", &Make},
};

}  // namespace
