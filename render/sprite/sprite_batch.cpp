// Sprite batches: their chunks in the sprite mesh pool and the primitive
// of each chunk.
#include "render/sprite/sprite_batch.h"

#include <algorithm>
#include <memory>

#include "render/context/primitive.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/context/operation_flags.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"

namespace xRender {

eBatch::~eBatch() = default;

namespace xSprite {

namespace {

// The primitive flag of lit primitives.
constexpr uint32_t kLit = 0x8;

}  // namespace

eBatch::eBatch(int kind, eSprite* sprite, const eLayerId& layer) : kind(kind), sprite(sprite), layer(layer) {}

eBatch::eBatch(const eBatch& other)
    : xRender::eBatch(other), kind(other.kind), sprite(other.sprite), layer(other.layer), depth(other.depth)
{
    if (sprite)
        sprite->AddReference();
}

eBatch& eBatch::operator=(const eBatch& other)
{
    if (other.sprite)
        other.sprite->AddReference();
    ReleaseReference(sprite);
    xRender::eBatch::operator=(other);
    kind = other.kind;
    sprite = other.sprite;
    layer = other.layer;
    depth = other.depth;
    groupOwner_ = nullptr;
    return *this;
}

eBatch::~eBatch() { ReleaseReference(sprite); }

int eBatch::Start(int count) const
{
    if (count > MeshAvailableCount())
        count = std::min(count, MeshMaxSize());
    buffer = MeshAlloc(count);
    if (!buffer)
        return 0;
    depth = 1.0f;
    return count;
}

void eBatch::End() const
{
    buffer = nullptr;
    // Owned here until its layer takes it.
    std::unique_ptr<ePrimitive> primitive(new ePrimitive);
    primitive->params |= P_VCOLOR;
    PrimitiveHook(*primitive);
    primitive->transform = Matrix34::ID;
    primitive->layer = layer;
    xMaterial::eMaterial* material = sprite ? sprite->Material() : nullptr;
    primitive->Material(material, !layer->flags.Flag(OPF_2D));
    primitive->vertexFormat = kVertexFormat;
    primitive->depth = depth;
    if (material && !material->NoLighting())
        primitive->flags |= kLit;
    // The material prepares it as its layer takes it (ePrimitive::Insert);
    // preparing it here as well would only repeat the same settings.
    MeshEnd(primitive.release(), -1, true);
}

void eBatch::PrimitiveHook(ePrimitive&) const {}

}  // namespace xSprite
}  // namespace xRender
