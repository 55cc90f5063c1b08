#pragma once
// Marks the video module's exported interface, and what stays inside it.
#define QX_THEORA_API __attribute__((visibility("default")))
#define QX_THEORA_LOCAL __attribute__((visibility("hidden")))
