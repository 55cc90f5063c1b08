#pragma once
// Levels of detail: a class is a list of distances from the camera, each
// starting a coarser level; the scene asks GetInfo for the level of an
// entity before painting it, skips it when the level is off, and publishes
// the level in xView::currentLOD for its views.
//
//     const xView::xLod::eInfo* info = xView::xLod::GetInfo(entity);
//     if (info && (info->flags & xView::xLod::LF_OFF)) return;   // not drawn
//     xView::currentLOD = info;
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "base/string.h"
#include "loombase/options.h"
#include "scene/entity/entity_property.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xView::xLod {

enum eLevelFlags : uint32_t {
    LF_LEVEL = 0xFF,           // the level number, 1 for a class's first level
    LF_OFF = 0x100,            // the entity is not drawn
    LF_NOFOG = 0x200,
    LF_NOGETSHADOW = 0x400,    // receives no shadow
    LF_NOCASTSHADOW = 0x800,   // casts no shadow
};

// One level: its flags and the distance at which it starts.
struct eInfo {
    uint32_t flags = 0;
    float distance = 0;
};

// A class's levels, by strictly increasing distance.
using eControl = std::vector<eInfo>;

// Full detail, before a class's first level.
SCENE_API extern const eInfo level0;

// A named class of levels.
struct eClass {
    string name;
    eControl levels;
};

// Every class of "/set/lod_classes.set", in file order, read when the
// module is first made (group "app"). A distance not beyond the one before
// it and a class without levels are reported and kept.
class SCENE_API eClasses : public eGlobalModule {
public:
    ~eClasses() override;
    void GM_Create() override;
    int GM_Id() const override { return static_id; }

    static eClasses& Get();
    // Reads the classes of the reader's top-level blocks.
    void Load(xIo::xSdl::eReader& reader);
    const std::vector<eClass>& Classes() const { return classes_; }
    // The first class of exactly that name, or null.
    const eClass* Find(const string& name) const;
    // The class whose levels these are, or null.
    const eClass* Owner(const eControl* levels) const;

    static int static_id;

private:
    std::vector<eClass> classes_;
};

// The entity property "lod_class": the entity's class, by name in files.
class SCENE_API eLodClass : public xEntity::eProperty {
public:
    // The class name; a name no class has gives none.
    void Load(xIo::xSdl::eReader& reader) override;
    // The class's name, when it differs from base's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    bool Stores(const eResource* base) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eIR_Info& E_StaticInfo() const override { return ir_info; }

    static const eIR_Info ir_info;
    const eControl* control = nullptr;
};

// "model_quality" of the options group "video": "high" 0, "low" 1 (every
// entity one level coarser).
class SCENE_API OpModelQuality : public eOptions::eParameter {
public:
    OpModelQuality() : eParameter("video") {}
    void RIX_Handle() override;
};
SCENE_API extern int modelQuality;

// The level of a class at a distance from the camera, one level coarser
// for the model quality "low" (1): the level 0 record before the first
// level, the last level at most.
SCENE_API const eInfo* Select(const eControl& control, float distance, int quality);

// The entity's level class; null for an entity without one.
SCENE_API const eControl* Get(const xEntity::eEntity* entity);
// Gives the entity the class (null: none), making its property when needed.
SCENE_API void Set(xEntity::eEntity* entity, const eControl* control);
// The entity's level now, or null when it has no class: an entity without
// a class is drawn at full detail, never hidden.
SCENE_API const eInfo* GetInfo(const xEntity::eEntity* entity);

}  // namespace xView::xLod
