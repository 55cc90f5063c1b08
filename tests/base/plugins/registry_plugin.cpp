// A module that registers one record, named after the module, into the
// host's registry.
#include "registry_host.h"

static xRegistryTest::eRecord record(PLUGIN_NAME);
