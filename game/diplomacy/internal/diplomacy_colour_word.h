#pragma once
// A kingdom's stored colour word (0xAARRGGBB) as the engine's colour.
#include <cstdint>

#include "base/color.h"

namespace Game::Internal {

inline eRGBAColor ColourOfWord(uint32_t color)
{
    return eRGBAColor(uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), uint8_t(color >> 24));
}

}  // namespace Game::Internal
