#pragma once
// Entity materials: what a volume is made of for physics. A material is a
// named set of material properties (scene/entity/entity_material_property.h),
// at most one of each class; all materials are read once from
// "/set/materials.set" into the global module eMaterials, where volumes find
// them by name.
//
//     const xEntity::eMaterial* wood = xEntity::eMaterials::Get().Get(eTag("wood"));   // never null
//     float friction = xEntity::eMP_Physics::Get(wood).friction;                     // 1.0 without "physics"
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"
#include "scene/entity/entity_material_property.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API eMaterial : public eMaterialProperties {
public:
    explicit eMaterial(const eTag& name = eTag()) : name_(name) {}
    ~eMaterial() override;

    // The material's block: each item names a property class exactly; the
    // property the material holds of that class (made when missing) reads
    // it. A name no class has is an error.
    void Load(xIo::xSdl::eReader& reader);

    const eTag& Name() const { return name_; }

private:
    eTag name_;
};

// Materials in file order; they are owned.
class SCENE_API eMaterialTable {
public:
    eMaterialTable();
    // A copy would delete the materials twice.
    eMaterialTable(const eMaterialTable&) = delete;
    eMaterialTable& operator=(const eMaterialTable&) = delete;
    virtual ~eMaterialTable();

    // Appends one material per item of the reader, named by the item; the
    // materials held stay.
    void Load(xIo::xSdl::eReader& reader);
    // Deletes every material.
    void Clear();

    // The first material of that name, or null.
    const eMaterial* Find(const eTag& name) const;
    // The first material of that name, or the dummy material.
    const eMaterial* Get(const eTag& name) const;
    const std::vector<std::unique_ptr<eMaterial>>& Materials() const { return materials_; }

    // One material without a name or properties, shared.
    static const eMaterial* Dummy();

private:
    std::vector<std::unique_ptr<eMaterial>> materials_;
};

// Every material of "/set/materials.set"; a module of the group "scene".
class SCENE_API eMaterials : public eMaterialTable, public eGlobalModule {
public:
    ~eMaterials() override;

    // Reads "/set/materials.set"; without the file there are no materials.
    void GM_Create() override;

    using eMaterialTable::Get;
    // The module, made (and its file read) on first use.
    static eMaterials& Get() { return *static_cast<eMaterials*>(GM_Get(id)); }
    // The module, or null when it was not made.
    static eMaterials* GM_Find() { return static_cast<eMaterials*>(eGlobalModule::GM_Find(id)); }
    int GM_Id() const override { return id; }
    static int id;
};

}  // namespace xEntity
