// Vertex sizes and declarations by format code.
#include "render/device/vertex_declaration.h"

#include <array>

#include "base/debug.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kInvalidDeclaration{"vertex_declaration", 52};

uint32_t TexSets(uint32_t format) { return VF_TEXCOORDS.Get(format); }
uint32_t BlendWeights(uint32_t format) { return VF_WEIGHTS.Get(format); }

// One slot per code; the library owns what is in them.
std::array<IDirect3DVertexDeclaration9*, kVertexFormatCodes> declarations{};

}  // namespace

std::vector<D3DVERTEXELEMENT9> VertexElementsByFormat(uint32_t format)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    uint16_t offset = 0;
    auto add = [&](uint8_t type, uint8_t usage, uint8_t index, uint16_t size) {
        elements.push_back({0, offset, type, D3DDECLMETHOD_DEFAULT, usage, index});
        offset = static_cast<uint16_t>(offset + size);
    };
    if (format & VF_POSITION)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0, 12);
    if (const uint32_t n = BlendWeights(format); n != 0) {
        add(static_cast<uint8_t>(D3DDECLTYPE_FLOAT1 + (n - 1)), D3DDECLUSAGE_BLENDWEIGHT, 0,
            static_cast<uint16_t>(n * 4));
        add(D3DDECLTYPE_UBYTE4, D3DDECLUSAGE_BLENDINDICES, 0, 4);
    }
    if (format & VF_NORMAL)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0, 12);
    if (format & VF_COLOR1)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0, 4);
    if (format & VF_COLOR2)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1, 4);
    for (uint32_t set = 0; set < TexSets(format); ++set)
        add(D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, static_cast<uint8_t>(set), 8);
    if (format & VF_TANGENT)
        add(D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_TANGENT, 0, 16);
    elements.push_back(D3DDECL_END);
    return elements;
}

namespace {

// Get's way for a code it does not hold yet, or one out of range: apart,
// so that the look-up of one it holds stays a few instructions (every
// bound draw makes one).
[[gnu::noinline]] IDirect3DVertexDeclaration9* Make(uint32_t format)
{
    if (format >= kVertexFormatCodes)
        xDebug::Error(kInvalidDeclaration, "Invalid vertex declaration");
    IDirect3DVertexDeclaration9*& slot = declarations[format];
    if (slot == nullptr)
        dev->CreateVertexDeclaration(VertexElementsByFormat(format).data(), &slot);
    return slot;
}

}  // namespace

IDirect3DVertexDeclaration9* eVertexDeclarations::Get(uint32_t format)
{
    if (format < kVertexFormatCodes) [[likely]]
        if (IDirect3DVertexDeclaration9* made = declarations[format])
            return made;
    return Make(format);
}

void eVertexDeclarations::ReleaseAll()
{
    for (IDirect3DVertexDeclaration9*& slot : declarations) {
        if (slot != nullptr)
            slot->Release();
        slot = nullptr;
    }
}

}  // namespace xRender
