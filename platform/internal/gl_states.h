#pragma once
// The device's state values in GL's terms.
#include <epoxy/gl.h>

#include <cstdint>

#include "platform/render_types.h"

namespace xPlatform::xGL {

GLenum CompareOf(uint32_t function);
GLenum BlendOf(uint32_t factor);
GLenum BlendOpOf(uint32_t operation);
GLenum AddressOf(uint32_t address);
GLenum ModeOf(D3DPRIMITIVETYPE type);
// The minifying filter of a min filter and a mip filter.
GLenum MinFilterOf(uint32_t min, uint32_t mip);
// The attribute's component count, type and whether it is normalised; false
// for a type GL cannot read.
bool AttributeOf(uint8_t type, GLint* size, GLenum* glType, GLboolean* normalised);
// The attribute location of a declaration element, or -1 for none.
int LocationOf(uint8_t usage, uint8_t usageIndex);

}  // namespace xPlatform::xGL
