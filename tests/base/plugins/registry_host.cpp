/*
 * Defines the registry's head inside this library, adds the library's own record and lists the
 * names of all records linked at the time.
 */
#include "registry_host.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(REGISTRY_HOST_API, xRegistryTest::eRecord, xRegistryTest::eRecord);

namespace xRegistryTest {

string RecordNames()
{
    string names;
    for (const eRecord& record : eRecord::Instances())
        names += (names.empty() ? "" : ",") + string(record.name);
    return names;
}

static eRecord host("host");

}  // namespace xRegistryTest
