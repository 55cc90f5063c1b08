#pragma once
// A test library that owns a static registry of named records; modules
// register into it through its exported head.
#include "base/intrusive_registrator.h"
#include "base/string.h"

#define REGISTRY_HOST_API __attribute__((visibility("default")))

namespace xRegistryTest {
class eRecord;
}
INTRUSIVE_REGISTRY_DECLARE(REGISTRY_HOST_API, xRegistryTest::eRecord, xRegistryTest::eRecord);

namespace xRegistryTest {

class REGISTRY_HOST_API eRecord : public eIntrusiveRegistrator<eRecord, eRecord> {
public:
    explicit eRecord(const char* name) : name(name) {}
    const char* name;
};

// The names of all records, in order, joined by ",".
REGISTRY_HOST_API string RecordNames();

}  // namespace xRegistryTest
