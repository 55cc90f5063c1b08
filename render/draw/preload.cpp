// The resources collected for preloading.
#include "render/draw/preload.h"

#include <set>

#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

using xInternal::disablePreload;

// Collects device resources in three sets while the flag is on, then preloads and releases them
// together. Calls outside that span do nothing, so callers need not check whether a level is
// loading.
bool active = false;
std::set<IDirect3DVertexBuffer9*> vertexBuffers;
std::set<IDirect3DIndexBuffer9*> indexBuffers;
std::set<IDirect3DTexture9*> textures;

template <class Resource>
void Collect(std::set<Resource*>& collected, Resource* resource)
{
    // The insert succeeds only for a resource not yet in the set, so a duplicate takes no second
    // reference and the one Release in Finish balances the one AddRef here.
    if (active && resource != nullptr && collected.insert(resource).second)
        resource->AddRef();
}

template <class Resource>
void Finish(std::set<Resource*>& collected)
{
    for (Resource* resource : collected) {
        resource->PreLoad();
        resource->Release();
    }
    collected.clear();
}

}  // namespace

void PreloadStart() { active = !disablePreload; }

void PreloadEnd()
{
    // Turned off first, so nothing can join a set while Finish walks it.
    active = false;
    Finish(vertexBuffers);
    Finish(indexBuffers);
    Finish(textures);
}

void Preload(IDirect3DVertexBuffer9* buffer) { Collect(vertexBuffers, buffer); }

void Preload(IDirect3DIndexBuffer9* buffer) { Collect(indexBuffers, buffer); }

void PreloadTexture(const eSurface* surface)
{
    if (surface != nullptr)
        Collect(textures, surface->Texture());
}

}  // namespace xRender
