#pragma once
// The environment's arithmetic on random draws and quant times.
#include <cstdint>

#include "loombase/randomizer.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment::xInternal {

// A draw scaled to [0, 1).
inline float Unit(xRnd::eRandomizer& generator) { return float(generator.Next()) * 0x1p-24f; }

// A draw scaled to [-1, 1).
inline float Signed(xRnd::eRandomizer& generator)
{
    return (float(generator.Next()) - 8388608.0f + 0.5f) * 0x1p-23f;
}

// The quant time so many seconds after now, truncated to milliseconds. A
// delay below zero (or not a number) is none, and one beyond the clock's
// range stops at its end: a spread larger than the mean in a preset file
// never turns into a time before now or into a wrapped one.
SCENE_API uint32_t Later(uint32_t now, float seconds);

}  // namespace xScene::xEnvironment::xInternal
