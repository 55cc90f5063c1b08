// The tracery randomiser.
#include "game/units/units_vh_tex_mod_manager.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/view/view_texmod.h"

namespace Game {

// Gives an entity a random look once it spawns: the spawn notification leads to Randomize, which
// collects one variant for each fitting texture and hands them together to the entity's texture
// modifier. The randomize flag gates only the notification, not a direct call; it is copied from
// the prototype, and a loaded block can clear it.
VhTexModManager::~VhTexModManager() = default;

int VhTexModManager::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void VhTexModManager::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    if (const auto* source = dynamic_cast<const VhTexModManager*>(prototype))
        randomize = source->randomize;
}

void VhTexModManager::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Spawn>() && randomize)
        Randomize();
}

void VhTexModManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("nrandomizetracery")) {
        // The key's presence is enough: its value is skipped unread, so no value turns the flag
        // back on.
        randomize = false;
        SkipItem(item);
        return;
    }
    eExtender::LoadIt(item);
}

void VhTexModManager::Randomize()
{
    xEntity::eEntity* owner = Owner();
    auto* modder = owner ? owner->ExtenderFind(xEntity::eTexModder::FastId()) : nullptr;
    if (!modder)
        return;
    auto* mods = static_cast<xEntity::eTexModder*>(modder);
    xView::xTexMod::eValues chosen;
    for (const xView::xTexMod::eIds* texture : mods->Textures()) {
        // A part without variants has nothing to choose from.
        if (!texture || texture->variants.empty() || texture->base.find("tracery_") == string::npos)
            continue;
        // The look is each machine's own: the free generator, never the
        // game's synced one.
        const uint32_t index = xRnd::std.Next() % uint32_t(texture->variants.size());
        // The remainder stays below the variant count: a draw of 10 with 4 variants gives index 2.
        // The test for empty variants above also keeps the division from being by zero.
        chosen.push_back({true, texture->variants[index], texture});
    }
    if (!chosen.empty())
        mods->Multi(chosen);
}

}  // namespace Game
