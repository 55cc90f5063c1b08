#pragma once
// Vertex format codes and their declarations. A code's low 11 bits say
// what a vertex holds, in this order in memory: position (bit 0, three
// floats), blend weights (bits 9-10: n floats and four bytes of indices),
// normal (bit 1), two colours (bits 2 and 3), texture sets (bits 4-7, two
// floats each), tangent (bit 8, four floats).
//
//     xRender::VertexSizeByFormat(0x23);                         // 40
//     dev->SetVertexDeclaration(xRender::eVertexDeclarations::Get(0x23));
#include <cstdint>
#include <vector>

#include "platform/render_device.h"
#include "render/render_api.h"
#include "render/material/render_flags.h"

namespace xRender {

// Format codes are below this; VertexSizeByFormat (render/render_flags.h)
// gives the bytes of a vertex.
constexpr uint32_t kVertexFormatCodes = 2048;

// The declaration's elements of a code, the end marker last.
RENDER_API std::vector<D3DVERTEXELEMENT9> VertexElementsByFormat(uint32_t format);

// The library's one cache of declarations, a slot per code, filled on
// first use on the device in force.
class RENDER_API eVertexDeclarations {
public:
    // "Invalid vertex declaration" for a code of 2048 or more.
    static IDirect3DVertexDeclaration9* Get(uint32_t format);
    // Releases every declaration made.
    static void ReleaseAll();
};

}  // namespace xRender
