#pragma once
// Marks the base library's exported interface.
#define BASE_API __attribute__((visibility("default")))
