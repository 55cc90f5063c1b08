// The static sprites' data: the fx list of "/set/fxmanager.set" with each
// fx's descriptors, and the "entity" blocks of saved states.
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "render/context/operation_id.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene_static_sprites.h"
#include "scene/view/view_sprite.h"
#include "scene/view/view_texmod.h"

namespace xScene {
namespace {

// Fills the set from two kinds of block and writes one of them back. A "group" block makes a group
// and registers each fx in it, which builds a run of descriptors: the default first, then one per
// texture variant. An "entity" block becomes a pending record, added later by the init event.
// Store writes the same "entity" items that LoadEntity reads, so a change to one needs the
// matching change in the other.
constexpr char kFile[] = "static_sprites";
constexpr xDebug::eWhere kNoEntity{kFile, 212};
constexpr xDebug::eWhere kNoSpriteView{kFile, 219};
constexpr xDebug::eWhere kBadOwner{kFile, 263};
// Below this an angle is not written.
constexpr float kAngleEpsilon = 1e-5f;

// The first sprite view of the tree, bone by bone, depth first.
eSpriteView* FirstSpriteView(xBone::eBone* bone)
{
    // Ends the recursion and also covers a prototype without a skeleton.
    if (!bone)
        return nullptr;
    for (eView* view : bone->Views())
        if (view->Type() == eSpriteView::static_type)
            return eSpriteView::Cast(view);
    // A bone's own views are tried before its children, so the view nearest the root along the
    // first branch wins.
    for (xBone::eBone* child : bone->Childs())
        if (eSpriteView* found = FirstSpriteView(child))
            return found;
    return nullptr;
}

// A new instance of the view's sprite with its textures loaded.
xRender::xSprite::eSprite* SpriteOf(const eSpriteView& view)
{
    auto* sprite = static_cast<xRender::xSprite::eSprite*>(view.Sprite()->GetInstance_(1));
    if (sprite)
        sprite->LoadTextures();
    return sprite;
}

}  // namespace

void eStaticSprites::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Serves both the settings file and the saved state; items with other keys are passed over.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("group"))
        LoadGroup(item.Reader());
    else if (item.IsKey("entity"))
        LoadEntity(item);
}

void eStaticSprites::LoadGroup(xIo::xSdl::eReader& reader)
{
    // Starts without limits, so a block that gives none leaves its sprites unlimited. The limits
    // are stored by group, not by fx, and may therefore stand before or after the fx items.
    const int group = AddGroup(0, 0);
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("fx")) {
            string name;
            it >> name;
            RegisterFx(name, group);
        } else if (it.IsKey("timelimit")) {
            it >> groups_[size_t(group)].timeLimit;
        } else if (it.IsKey("countlimit")) {
            int32_t limit = 0;
            it >> limit;
            groups_[size_t(group)].countLimit = limit;
        }
    }
}

void eStaticSprites::LoadEntity(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    ePending record;
    reader >> record.fx;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("owner")) {
            int32_t owner = 0;
            it >> owner;
            // 0 is none; 65535 no id.
            if (owner < 0 || owner >= 0xFFFF)
                xDebug::Warning(0, kBadOwner, format("%1%: invalid entity id") % owner);
            else
                record.owner = uint16_t(owner);
        } else if (it.IsKey("position")) {
            it >> record.position;
        } else if (it.IsKey("angle")) {
            it >> record.angle;
        } else if (it.IsKey("fogable")) {
            record.fogable = true;
        } else if (it.IsKey("invisible")) {
            record.visible = false;
        }
    }
    // Kept rather than added, since adding needs the land, the fog and the owner's entity. An fx
    // name that is not listed is noticed only then, by Add.
    pending_.push_back(std::move(record));
}

void eStaticSprites::RegisterFx(const string& name, int group)
{
    xEntity::eEntity* prototype = xEntity::xRaw::eId(name).Entity();
    if (!prototype)
        xDebug::Error(kNoEntity, format("Can't load entity '%1%'") % name);
    RegisterFx(name, group, *prototype);
}

void eStaticSprites::RegisterFx(const string& name, int group, xEntity::eEntity& prototype)
{
    // Add indexes groups_ with the stored group unchecked, so a bad index must be stopped here.
    if (group < 0 || group >= int(groups_.size()))
        return;
    // The scene hands such prototypes to this set instead of spawning them.
    if (spawner_)
        prototype.Manager(Type());
    const eSpriteView* view = FirstSpriteView(prototype.Skeleton());
    if (!view || !view->Sprite())
        xDebug::Error(kNoSpriteView, format("Entity '%1%' has no sprite view") % name);
    // The family has to lie in one unbroken run, because DescriptorAt stops at the first
    // descriptor with another baseIndex. With two descriptors already present, the default goes to
    // 2 and two variants to 3 and 4, all three with baseIndex 2.
    const int32_t first = int32_t(descriptors_.size());
    const bool grounded = view->Flag(eSpriteView::F_GROUND);
    xRender::eLayerId layer = view->Layer();
    // A view that names no layer gets one by whether it lies on the ground.
    if (layer == xRender::L_NONE)
        layer = grounded ? xRender::L_ONGROUNDSTATIC : xRender::L_ENTITY;
    auto made = std::make_unique<eSpriteDesc>(SpriteOf(*view), layer);
    made->baseIndex = first;
    made->grounded = grounded;
    descriptors_.push_back(std::move(made));
    // One descriptor per texture variant, carrying the textures it gives.
    xEntity::eTexModder* mods = xEntity::Extender<xEntity::eTexModder>(&prototype);
    mods->Multi({});
    for (const xView::xTexMod::eIds* texture : mods->Textures())
        for (const eTag& variant : texture->variants) {
            if (variant.empty())
                continue;
            // The variant is selected before SpriteOf, which makes the instance and loads its
            // textures at once. Each descriptor needs an instance of its own for its own textures.
            mods->Single(variant);
            auto variantDesc = std::make_unique<eSpriteDesc>(SpriteOf(*view), layer);
            // Read back through the list, as made was moved from and is now null.
            variantDesc->depth = descriptors_[size_t(first)]->depth;
            variantDesc->baseIndex = first;
            variantDesc->grounded = grounded;
            variantDesc->landType = variant;
            descriptors_.push_back(std::move(variantDesc));
        }
    // Entered last, when the whole family is in place. Listing a name again points it at the newer
    // family and group.
    fx_[name] = eFx{group, first};
}

void eStaticSprites::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    using namespace xIo::xSdl;
    // The fx of each family by its first descriptor.
    std::map<int32_t, const string*> names;
    // The pointers refer to the map's own keys, which stay put while this runs.
    for (const auto& [name, fx] : fx_)
        names[fx.first] = &name;
    for (const eInstance& sprite : instances_) {
        if (sprite.group < 0)
            continue;
        // The sprite may use a variant's descriptor, so its baseIndex leads to the fx name:
        // descriptor 4 of a family starting at 2 is looked up as 2. The variant itself is not
        // written; Add picks it again from the land.
        const auto named = names.find(descriptors_[size_t(sprite.descriptor)]->baseIndex);
        if (named == names.end())
            continue;
        writer << begb << ident("entity") << *named->second << endl;
        // Items equal to a pending record's defaults are left out: no owner, an angle near 0, not
        // fogable, visible. Time, seed and opacity are not written either, as Add sets them
        // afresh.
        if (sprite.owner)
            writer["owner"] << static_cast<int32_t>(sprite.owner);
        writer["position"] << sprite.position.x << sprite.position.y << sprite.position.z;
        if (std::fabs(sprite.angle) >= kAngleEpsilon)
            writer["angle"] << sprite.angle;
        // Items without value: present means set.
        if (sprite.flags & F_Fogable)
            writer << begb << ident("fogable") << endbl;
        if (!(sprite.flags & F_Visible))
            writer << begb << ident("invisible") << endbl;
        writer << endbl;
    }
}

}  // namespace xScene
