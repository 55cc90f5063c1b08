#pragma once
// Marks the openal_provider module's exported interface, and what stays inside it.
#define OPENAL_PROVIDER_API __attribute__((visibility("default")))
#define OPENAL_PROVIDER_LOCAL __attribute__((visibility("hidden")))
