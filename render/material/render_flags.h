#pragma once
// The render flags of a draw: the 32 bits that say which shader variant
// and which material switches a primitive asks for. Materials OR their own
// kind flags in; the layer compares them to decide whether the material's
// device state must change. Bit positions live only in the process.
//
//     uint32_t flags = 0;
//     xRender::P_TEX_COORDS.Set(flags, 1);
//     flags |= xRender::P_VCOLOR;
//     xRender::P_GEOMETRY_TYPE.Get(flags);   // xRender::GT_SIMPLE
#include <cstdint>

namespace xRender {

// A field of several bits inside the flags.
struct eRenderField {
    uint32_t shift;
    uint32_t mask;  // unshifted

    constexpr uint32_t Get(uint32_t flags) const { return (flags >> shift) & mask; }
    constexpr void Set(uint32_t& flags, uint32_t value) const
    {
        flags = (flags & ~(mask << shift)) | ((value & mask) << shift);
    }
};

// In the order the flags are declared.
constexpr uint32_t P_HAZE = 1u << 0;
constexpr uint32_t P_NO_NORMAL = 1u << 1;
constexpr uint32_t P_VCOLOR = 1u << 2;
constexpr uint32_t P_TFACTOR = 1u << 3;
constexpr uint32_t P_FORCE_BLEND = 1u << 4;
constexpr uint32_t P_BOUNDARY_HAZE = 1u << 5;
constexpr uint32_t P_COMPRESSED_NORMAL = 1u << 6;
constexpr uint32_t P_UV_FROM_POSITION = 1u << 7;
// Texture-coordinate sets of the vertices.
constexpr eRenderField P_TEX_COORDS{8, 3};
// How the primitive receives shadows; 0 none.
constexpr eRenderField P_SHADOW_TYPE{10, 3};
// 1 the fog map, 2 the fog of war.
constexpr eRenderField P_FOGOFWAR_TYPE{12, 3};
constexpr eRenderField P_GEOMETRY_TYPE{14, 7};

// The kind flags of the materials.
constexpr uint32_t P_TWO_TEX = 1u << 17;
constexpr uint32_t P_BUMP = 1u << 18;
constexpr uint32_t P_SPEC = 1u << 19;
constexpr uint32_t P_REFLECTION_MASK = 1u << 20;
constexpr eRenderField P_MOD2X{21, 1};

// The pass flags: a pass after the first, the lights of the pass and their
// type.
constexpr uint8_t PF_ADDITIVE_PASS = 1u << 0;
constexpr eRenderField PF_LIGHTS{1, 3};
constexpr eRenderField PF_LIGHT_TYPE{3, 3};

// Values of P_GEOMETRY_TYPE.
enum eGeometryType : uint32_t {
    GT_SIMPLE = 0,
    GT_SKIN_2B = 1,
    GT_SKIN_3B = 2,
    GT_WIND = 3,
    GT_WIND_GLOBAL = 4,
    GT_SPRITE = 5,
    GT_DECAL = 6,
};

// Vertex format bits of a vertex format code, in the order of the elements
// inside a vertex.
constexpr uint32_t VF_POSITION = 0x1;
constexpr uint32_t VF_NORMAL = 0x2;
constexpr uint32_t VF_COLOR1 = 0x4;
constexpr uint32_t VF_COLOR2 = 0x8;
constexpr eRenderField VF_TEXCOORDS{4, 15};
constexpr uint32_t VF_TANGENT = 0x100;
constexpr eRenderField VF_WEIGHTS{9, 3};

// Bytes of one vertex of the format.
constexpr int VertexSizeByFormat(uint32_t format)
{
    const uint32_t weights = VF_WEIGHTS.Get(format);
    return static_cast<int>(((format & VF_POSITION) ? 12 : 0) + weights * 4 + (weights != 0 ? 4 : 0) +
                            ((format & VF_NORMAL) ? 12 : 0) + ((format & VF_COLOR1) ? 4 : 0) +
                            ((format & VF_COLOR2) ? 4 : 0) + VF_TEXCOORDS.Get(format) * 8 +
                            ((format & VF_TANGENT) ? 16 : 0));
}

}  // namespace xRender
