// The sprite collections: per key, the sprites in their order with their
// anchors; painted on the dialog layer.
#include "render/sprite/sprite_collections.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "geometry/matrix34.h"
#include "render/context/camera.h"
#include "render/sprite/sprite.h"

namespace xRender::xSprite {

namespace {

struct eEntry {
    eSprite* sprite;
    Vec3 position;
};

// The library's collections, by key as an unsigned address; they hold a
// reference to each sprite until it is removed or the library unloads.
struct eCollections {
    ~eCollections()
    {
        for (auto& [key, entries] : byKey)
            for (eEntry& entry : entries)
                ReleaseReference(entry.sprite);
    }
    std::vector<eEntry>* Find(const void* key)
    {
        const auto found = byKey.find(reinterpret_cast<uintptr_t>(key));
        return found == byKey.end() ? nullptr : &found->second;
    }
    std::map<uintptr_t, std::vector<eEntry>> byKey;
};

eCollections collections;

std::vector<eEntry>::iterator EntryOf(std::vector<eEntry>& entries, const eSprite* sprite)
{
    return std::find_if(entries.begin(), entries.end(), [sprite](const eEntry& e) { return e.sprite == sprite; });
}

}  // namespace

void CollectionInsert(const void* key, eSprite* sprite, const Vec3& position)
{
    if (!sprite)
        return;
    std::vector<eEntry>& entries = collections.byKey[reinterpret_cast<uintptr_t>(key)];
    const auto found = EntryOf(entries, sprite);
    if (found != entries.end()) {
        found->position = position;
        return;
    }
    sprite->AddReference();
    entries.push_back({sprite, position});
}

void CollectionRemove(const void* key, eSprite* sprite)
{
    std::vector<eEntry>* entries = collections.Find(key);
    if (!entries)
        return;
    const auto found = EntryOf(*entries, sprite);
    if (found == entries->end())
        return;
    eSprite* held = found->sprite;
    entries->erase(found);
    ReleaseReference(held);
}

void CollectionsPaint()
{
    for (const auto& [key, entries] : collections.byKey) {
        for (const eEntry& entry : entries) {
            // The projection divides by w, kept 0.00001 away from 0.
            Vec3 point = entry.position;
            point.Xform(cameraPerspective->XFormMatrix());
            point.Xform(cameraParallel->UnxformMatrix());
            Matrix34 placement = Matrix34::ID;
            placement.Position() = point;
            entry.sprite->Draw(L_DIALOG, placement, nullptr, 0);
        }
    }
}

}  // namespace xRender::xSprite
