#pragma once
// Marks the features module's exported interface, and what stays inside it.
#define FEATURES_API __attribute__((visibility("default")))
#define FEATURES_LOCAL __attribute__((visibility("hidden")))
