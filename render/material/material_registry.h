#pragma once
// Material classes by name: one record per class, registered at load in
// the order the classes are listed; a class's id is the number of records
// registered before it. Materials are made by class name.
//
//     static xRender::xMaterial::eStaticInfo sky("sky", [] () -> eMaterial* { return new eSky; });
//     eMaterial* m = xRender::xMaterial::Create("sky");
#include <cstdint>
#include <map>
#include <vector>

#include "base/intrusive_registrator.h"
#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {

// A vertex and pixel shader drawn together; each holds one reference.
struct RENDER_API eShader {
    IDirect3DVertexShader9* vs = nullptr;
    IDirect3DPixelShader9* ps = nullptr;
    // The shader module's start (xShaderCache::Starts) in which both were
    // last asked for, 0 for never: a shader that did not build then stays
    // null until the module starts again.
    uint32_t tried = 0;
    // Releases both and clears them; the next request builds anew.
    void Destroy();
};

}  // namespace xRender

namespace xRender::xMaterial {

class eMaterial;
class eStaticInfo;

}  // namespace xRender::xMaterial

INTRUSIVE_REGISTRY_DECLARE(RENDER_API, xRender::xMaterial::eStaticInfo, xRender::xMaterial::eStaticInfo);

namespace xRender::xMaterial {

class RENDER_API eStaticInfo : public eIntrusiveRegistrator<eStaticInfo> {
public:
    using eFactory = eMaterial* (*)();

    // Appends the record; at most 128 classes fit the id bits.
    eStaticInfo(const char* name, eFactory factory);
    eStaticInfo(const eStaticInfo&) = delete;
    eStaticInfo& operator=(const eStaticInfo&) = delete;

    // The record of the name (exact comparison), or null.
    static const eStaticInfo* Find(const char* name);
    // The record of the base class, "simple".
    static const eStaticInfo& Simple();

    // The shader pairs of every class: release (final also empties the
    // tables, which the materials' cached entries then no longer trust).
    static void ReleaseShaders(bool final);

    const char* name;
    int classId;
    eFactory factory;
    // By the render flags of a primitive, one pair per value of the pass
    // flags.
    std::map<uint32_t, std::vector<eShader>> shaders;
    uint32_t generation = 0;
};

// A new empty material of the class; "Unknown material \"name\"" for a
// name no class has.
RENDER_API eMaterial* Create(const char* name);
// The material named by the file-name part of name in the library of its
// folder (the folder's ".material"; entry names compared lower-cased); a
// new "vertex_color" with the warning "<library>: material library not
// found" when there is none. Never null.
RENDER_API eMaterial* LoadFromLibrary(const char* name);

}  // namespace xRender::xMaterial

namespace xRender {

// The class id of "water".
RENDER_API extern int MTL_WATER;

}  // namespace xRender
