// The sprite shape: its keys, its finishing and its queueing.
#include "flowfx/shape_sprite.h"

#include <cctype>

#include "base/debug.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "flowfx/internal/library_records.h"
#include "flowfx/particle.h"
#include "flowfx/sprite_kinds.h"
#include "io/sdl_iterator.h"
#include "io/sdl_token.h"
#include "loombase/tag.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/context/camera.h"
#include "render/draw/sorting_stripe.h"
#include "render/material/material.h"
#include "render/material/material_names.h"
#include "render/sprite/sprite.h"

namespace xParticleFlow {

namespace {
// Reads a sprite shape's keys, settles how it draws and queues its particles. Load gathers the
// keys and Finish applies what depends on several of them, so their order in the block does not
// matter. The shape is itself the scene batch, with glow_ and refraction_ beside it; a batch is on
// while its orientation pointer is set, and all of them point at the one block_. Paint queues the
// particle with each batch that is on, and the quad is written later by the batch's Add.
constexpr xDebug::eWhere kNoSprite{"shape_sprite", 160};
constexpr xDebug::eWhere kNoAlphaSort{"shape_sprite", 196};
constexpr uint16_t kSpriteLoadFlags = 0x220;
const char* const kOrientations[] = {"billboard", "trace", "axis_x", "axis_y", "axis_z", "horizontal"};

xRender::eLayerId LayerNamed(const char* name)
{
    const xRender::eOperationId operation(name);
    return xRender::eLayerId(
        static_cast<xRender::eLayerDescription*>(const_cast<xRender::eOperationDescription*>(operation.Description())));
}

void TakeSprite(eSpriteBatch& target, xRender::xSprite::eSprite* sprite, const char* layer)
{
    // The target shares the shape's sprite, so it takes a reference of its own.
    if (sprite)
        sprite->AddReference();
    target.sprite = sprite;
    target.layer = LayerNamed(layer);
}
}  // namespace

eSpriteBatch::eSpriteBatch() : xRender::xSprite::eBatch(SpriteBatchKind(), nullptr, xRender::L_NONE) {}

// Only the scene target starts switched on, so a block without "target" draws there alone.
eShapeSprite::eShapeSprite() { orientation = &block_; }

const eOperator::eInfo* eShapeSprite::IR_Info() const { return &xRecords::ShapeSprite(); }

void eShapeSprite::Load(xIo::xSdl::eReader& reader)
{
    // -1 stands for no "blend_mode" key, in which case Finish keeps the mode the material already
    // has.
    int32_t blendMode = -1;
    bool layerGiven = false, centre = false;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("sprite")) {
            xRender::xSprite::eSprite* read = xRender::xSprite::Load(reader, kSpriteLoadFlags);
            // A repeated key replaces the sprite, so the reference to the earlier one is dropped
            // before the pointer is overwritten.
            ReleaseReference(sprite);
            sprite = read;
        } else if (item.IsKey("layer")) {
            layer = LayerNamed(reader.GetIdent(false).c_str());
            layerGiven = true;
        } else if (item.IsKey("target")) {
            // The list replaces the default instead of adding to it: "target glow" turns the scene
            // off, and "scene" must be named to keep it. Unknown words are read and ignored.
            orientation = glow_.orientation = refraction_.orientation = nullptr;
            while (reader.Test(xIo::xSdl::lexIdent)) {
                const string word = reader.GetIdent(true);
                if (word == "scene")
                    orientation = &block_;
                else if (word == "glow")
                    glow_.orientation = &block_;
                else if (word == "refraction")
                    refraction_.orientation = &block_;
            }
        } else if (item.IsKey("orientation")) {
            const string word = reader.GetIdent(true);
            // The index becomes the mode, so kOrientations must keep the order of
            // eOrientation::eMode: "trace" gives 1. An unknown word changes nothing.
            for (int32_t mode = 0; mode < 6; ++mode)
                if (word == kOrientations[mode])
                    block_.mode = mode;
        } else if (item.IsKey("blend_mode")) {
            const string word = reader.GetIdent(false);
            if (const xEnumWithNames::eItem* mode = xEnumWithNames::Find(xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get(), word.c_str()))
                blendMode = mode->value;
        } else if (item.IsKey("center_axis")) {
            centre = reader.GetBool();
        }
    }
    Finish(blendMode, layerGiven, centre);
}

void eShapeSprite::Finish(int32_t blendMode, bool layerGiven, bool centre)
{
    if (!sprite || !sprite->Material())
        xDebug::Error(kNoSprite, format("%1%: No sprite specified") % IR_Id());
    xRender::xMaterial::eMaterial& material = *sprite->Material();
    // The mode is written to the sprite's material, which the glow and refraction targets share,
    // so it holds for them too.
    if (blendMode >= 0)
        material.BlendMode(uint16_t(blendMode));
    const uint16_t mode = material.BlendMode();
    // A "layer" key wins over the blend mode. Otherwise modes up to TEST go to the entity layer
    // and the later ones, such as ADD, to the alpha layer.
    if (!layerGiven)
        layer = mode <= xRender::xMaterial::TEST ? xRender::L_ENTITY : xRender::L_ALPHA;
    if (layer == xRender::L_ALPHA) {
        const xEnumWithNames::eItem* name = xEnumWithNames::Find(xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get(), int(mode));
        // The bitmap group is looked up by the blend mode's name in lower case, so ADD searches
        // for "add".
        string group = name ? name->name : "";
        for (char& c : group)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const eTag tag(group.c_str());
        const xRender::xBitmap::eGrouppedSurfaceDesc* found = nullptr;
        for (const auto& entry : xRender::xBitmap::GroupSurfaces())
            if (entry.tag == tag) {
                found = &entry;
                break;
            }
        // Depth sorting needs the texture to be the group's own surface. If it is not, stripeType
        // is left alone and only a warning is given.
        if (found && found->surface == material.Surface(0)) {
            stripeType = TST_SPRITE[mode & 7];
        } else {
            const xRender::xBitmap::eBitmap* bitmap = material.Bitmap(0);
            xDebug::Warning(0, kNoAlphaSort,
                            format("shape.sprite: Bitmap \"%1%\" not found in bitmap group \"%2%\", unable to do "
                                   "alphasort.") %
                                (bitmap ? bitmap->Name().c_str() : "") % group);
        }
    }
    // Done after the whole block is read, because "target" may come before "sprite" in the file.
    if (glow_.orientation)
        TakeSprite(glow_, sprite, "glow");
    if (refraction_.orientation)
        TakeSprite(refraction_, sprite, "refraction");
    if (centre)
        sprite->CenterAxis();
}

void eShapeSprite::Paint(eParticle& particle)
{
    if (orientation) {
        // A stripe type of 0 or more sends the particle to the depth-sorted stripes with its point
        // in camera space. This choice concerns the scene target only; glow and refraction are
        // batched either way. The queue is given the particle's address, so the particle must stay
        // in place until its quad is written.
        if (stripeType < 0) {
            xRender::xSprite::AddBatching(this, &particle);
        } else {
            Vec3 point;
            xRender::PointInCamera(particle.position, &point);
            xRender::AddSortingStripe(this, &particle, point);
        }
    }
    if (glow_.orientation)
        xRender::xSprite::AddBatching(&glow_, &particle);
    if (refraction_.orientation)
        xRender::xSprite::AddBatching(&refraction_, &particle);
}

}  // namespace xParticleFlow
