// The material classes by name; the render library's own are registered
// in library.cpp, in their order.
#include "render/material/material_registry.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "render/material/material.h"

// Keeps the list of material class records and makes materials from it by name. Each record joins
// the list on construction and takes the number of records before it as its class id; Find walks
// the list in order, and Create runs the factory of the record found. The records also own the
// shader pairs, which ReleaseShaders frees for all classes at once.
INTRUSIVE_REGISTRY(RENDER_API, xRender::xMaterial::eStaticInfo, xRender::xMaterial::eStaticInfo);

namespace xRender {

void eShader::Destroy()
{
    if (vs != nullptr)
        vs->Release();
    if (ps != nullptr)
        ps->Release();
    // Null pointers make a second Destroy harmless, and tried at 0 lets the pair be requested
    // again.
    vs = nullptr;
    ps = nullptr;
    tried = 0;
}

}  // namespace xRender

namespace xRender::xMaterial {

namespace {

constexpr xDebug::eWhere kUnknownMaterial{"material", 41};
constexpr xDebug::eWhere kTooManyClasses{"material", 27};
constexpr xDebug::eWhere kTwice{"material", 33};
constexpr int kMaxClasses = 128;

}  // namespace

eStaticInfo::eStaticInfo(const char* name, eFactory factory) : name(name), factory(factory)
{
    int count = 0;
    bool twice = false;
    for (const eStaticInfo& record : Instances()) {
        twice = twice || (&record != this && xIntrusive::SameKey(record.name, name));
        ++count;
    }
    // Look-ups find the first record of a name.
    if (twice)
        xDebug::Warning(0, kTwice, format("%1%: material class registered twice") % name);
    // The base class has already listed this record, so it is counted too: the third one counts 3
    // and gets id 2.
    classId = count - 1;
    if (classId >= kMaxClasses)
        xDebug::Error(kTooManyClasses, format("%1%: too many material classes") % name);
}

void eStaticInfo::ReleaseShaders(bool final)
{
    for (eStaticInfo& record : Instances()) {
        for (auto& [flags, pairs] : record.shaders)
            for (eShader& pair : pairs)
                pair.Destroy();
        // Without final the emptied pairs stay in the map, so their addresses remain valid;
        // clearing destroys them, and the raised generation marks older cached entries as stale.
        if (final) {
            record.shaders.clear();
            ++record.generation;
        }
    }
}

const eStaticInfo* eStaticInfo::Find(const char* name)
{
    for (const eStaticInfo& record : Instances())
        if (xIntrusive::SameKey(record.name, name))
            return &record;
    return nullptr;
}

eMaterial* Create(const char* name)
{
    const eStaticInfo* info = eStaticInfo::Find(name);
    if (info == nullptr)
        xDebug::Error(kUnknownMaterial, format("Unknown material \"%1%\"") % (name ? name : ""));
    return info->factory();
}

}  // namespace xRender::xMaterial
