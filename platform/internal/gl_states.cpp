// The device's state values in GL's terms.
#include "platform/internal/gl_states.h"

#include "platform/internal/gl_program.h"

namespace xPlatform::xGL {

// Translates Direct3D 9 state values into the GL enums and attribute layouts that draw code passes
// on, with no shared state and no GL calls. The enum translations cannot fail: a value they don't
// list gets a usable default, so callers see no sign of it. AttributeOf and LocationOf do report a
// miss, as false and -1. CompareOf alone uses arithmetic, as both APIs number their comparisons
// consecutively: D3DCMP_LESSEQUAL is three past never, and GL_NEVER + 3 is GL_LEQUAL.
GLenum CompareOf(uint32_t function)
{
    // GL's comparisons follow the device's order, from never to always.
    return function >= D3DCMP_NEVER && function <= D3DCMP_ALWAYS ? GL_NEVER + (function - D3DCMP_NEVER) : GL_ALWAYS;
}

GLenum BlendOf(uint32_t factor)
{
    switch (factor) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    default: return GL_ONE;
    }
}

GLenum BlendOpOf(uint32_t operation)
{
    switch (operation) {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

GLenum AddressOf(uint32_t address)
{
    switch (address) {
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

GLenum ModeOf(D3DPRIMITIVETYPE type)
{
    switch (type) {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    // D3DPT_TRIANGLELIST arrives here too.
    default: return GL_TRIANGLES;
    }
}

GLenum MinFilterOf(uint32_t min, uint32_t mip)
{
    // Anisotropic ranks above linear, so it counts as linear here; with a point mip filter it
    // gives GL_LINEAR_MIPMAP_NEAREST.
    const bool linear = min >= D3DTEXF_LINEAR;
    switch (mip) {
    // Without a mip filter the result must be a non-mipmap one, or a texture holding only its base
    // level would be incomplete in GL.
    case D3DTEXF_NONE: return linear ? GL_LINEAR : GL_NEAREST;
    case D3DTEXF_POINT: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    default: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
}

bool AttributeOf(uint8_t type, GLint* size, GLenum* glType, GLboolean* normalised)
{
    *normalised = GL_FALSE;
    switch (type) {
    // The four float types are consecutive, so FLOAT3 gives 2 - 0 + 1 = 3 components.
    case D3DDECLTYPE_FLOAT1: case D3DDECLTYPE_FLOAT2: case D3DDECLTYPE_FLOAT3: case D3DDECLTYPE_FLOAT4:
        *size = GLint(type - D3DDECLTYPE_FLOAT1 + 1);
        *glType = GL_FLOAT;
        return true;
    // The colour lies in memory as blue, green, red, alpha. GL_BGRA in place of a count reorders
    // it, and GL accepts that only with normalised set.
    case D3DDECLTYPE_D3DCOLOR:
        *size = GL_BGRA;
        *glType = GL_UNSIGNED_BYTE;
        *normalised = GL_TRUE;
        return true;
    // Left unnormalised, so a byte of 3 reaches the shader as 3.0, not 3/255.
    case D3DDECLTYPE_UBYTE4:
        *size = 4;
        *glType = GL_UNSIGNED_BYTE;
        return true;
    default:
        // Size and glType are left unwritten here.
        return false;
    }
}

int LocationOf(uint8_t usage, uint8_t usageIndex)
{
    switch (usage) {
    case D3DDECLUSAGE_POSITION: return usageIndex == 0 ? int(kPosition) : -1;
    case D3DDECLUSAGE_BLENDWEIGHT: return usageIndex == 0 ? int(kBlendWeight) : -1;
    case D3DDECLUSAGE_BLENDINDICES: return usageIndex == 0 ? int(kBlendIndices) : -1;
    case D3DDECLUSAGE_NORMAL: return usageIndex == 0 ? int(kNormal) : -1;
    // Adding the index relies on kColor0 and its successor being adjacent locations.
    case D3DDECLUSAGE_COLOR: return usageIndex < 2 ? int(kColor0 + usageIndex) : -1;
    case D3DDECLUSAGE_TEXCOORD: return usageIndex < 8 ? int(kTexCoord0 + usageIndex) : -1;
    case D3DDECLUSAGE_TANGENT: return usageIndex == 0 ? int(kTangent) : -1;
    default: return -1;
    }
}

}  // namespace xPlatform::xGL
