// A module that defines the head of a registry itself: built into two
// modules, the registry exists twice once both are loaded.
#include "base/intrusive_registrator_head.h"

namespace xRegistryTest {
class __attribute__((visibility("default"))) eTwice;
}
INTRUSIVE_REGISTRY_DECLARE(__attribute__((visibility("default"))), xRegistryTest::eTwice, xRegistryTest::eTwice);

namespace xRegistryTest {
class __attribute__((visibility("default"))) eTwice : public eIntrusiveRegistrator<eTwice, eTwice> {};
}  // namespace xRegistryTest

INTRUSIVE_REGISTRY(__attribute__((visibility("default"))), xRegistryTest::eTwice, xRegistryTest::eTwice);

static xRegistryTest::eTwice record;
