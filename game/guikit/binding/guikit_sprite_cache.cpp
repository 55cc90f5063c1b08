// The GUI's sprite cache: two engine sprites per image name, read once for
// the whole run.
#include <map>
#include <utility>

#include "game/guikit/binding/guikit_loom_texture.h"
#include "game/guikit/binding/internal/guikit_sprite_cache.h"
#include "io/name.h"
#include "render/sprite/sprite.h"

namespace Game {
namespace {

using xRender::xSprite::eSprite;

// Releases the pair's references.
void Release(std::pair<eSprite*, eSprite*>& pair)
{
    ReleaseReference(pair.first);
    ReleaseReference(pair.second);
}

// The cache holds the sprites' references; the map is emptied before the
// program ends (ClearGUISprites), and at exit whatever is left goes too.
class SpriteCache {
public:
    ~SpriteCache() { Clear(); }
    void Clear()
    {
        for (auto& [name, pair] : pairs)
            Release(pair);
        pairs.clear();
    }
    std::map<string, std::pair<eSprite*, eSprite*>> pairs;
};

SpriteCache& Cache()
{
    static SpriteCache cache;
    return cache;
}

// A sprite of the image with filtering off or on.
eSprite* MakeSprite(const string& name, bool filtering)
{
    auto* sprite = new eSprite;
    sprite->Create(xIo::eResourceName(name), xRender::xSprite::eFormat{{1, 0x141}, 0x32});
    sprite->Filtering(filtering);
    return sprite;
}

}  // namespace

void GetOrLoadSprites(const string& name, eSprite*& sprite, eSprite*& filteredSprite)
{
    auto& pairs = Cache().pairs;
    auto found = pairs.find(name);
    if (found == pairs.end())
        found = pairs.emplace(name, std::make_pair(MakeSprite(name, false), MakeSprite(name, true))).first;
    sprite = found->second.first;
    filteredSprite = found->second.second;
}

void ClearGUISprites() { Cache().Clear(); }

size_t GUISpriteCount() { return Cache().pairs.size(); }

void Internal::SetGUISprites(const string& name, eSprite* sprite)
{
    auto& pairs = Cache().pairs;
    auto found = pairs.find(name);
    if (found == pairs.end()) {
        pairs.emplace(name, std::make_pair(sprite, nullptr));
        return;
    }
    // The cache owns every sprite it holds: the displaced pair would
    // otherwise live on unreachable.
    if (found->second.first != sprite)
        Release(found->second);
    found->second = {sprite, nullptr};
}

}  // namespace Game
