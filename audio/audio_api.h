#pragma once
// Marks the audio library's exported interface, and what stays inside it.
#define AUDIO_API __attribute__((visibility("default")))
#define AUDIO_LOCAL __attribute__((visibility("hidden")))
