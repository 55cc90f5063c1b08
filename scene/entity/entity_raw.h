#pragma once
// Prototypes by raw id. Every ".def" and ".mdl" file under "/entity/" (any
// depth) describes one prototype, named by the file's base name; the
// registry of these descriptions is built on first use, and each prototype
// is read from its description when it is first asked for, then cached
// until Purge.
//
//     for (const auto& [id, desc] : xEntity::xRaw::Descs()) ...   // by id
//     xEntity::eEntity* raw = xEntity::xRaw::eId("peasant").Entity();
//     xEntity::SetSkeleton(unit, xEntity::xRaw::eId("peasant_winter"), true);
//     xEntity::xRaw::Purge();                 // when the scene is closed
//
// A ".mdl" holds entity keys only; a ".def" holds an "entity" block and one
// block per extender, laid over the ".mdl" of the same base name in its own
// folder when there is one; a ".parameters" file in the folder of a
// ".mdl"-based prototype adds entity keys last.
#include <map>
#include <optional>

#include "base/global_module.h"
#include "io/name.h"
#include "io/sdl_fwd.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

namespace xRaw {

// One registered prototype description.
struct SCENE_API eDesc {
    // The ".def" or ".mdl" resource it is read from.
    xIo::eResourceName file;
    // Owned by the registry; null until first loaded.
    eEntity* prototype = nullptr;
    // Its last load failed: it is not read again until Destroy or Purge.
    bool failed = false;
    // The names of the prototype's extenders in the order it was read
    // with, kept when a re-skin first changes them (xEntity::RecreateFrom):
    // a load of an instance's stored form starts from that order.
    std::optional<strings> readOrder;

    // Whether the description is a ".def" (else a ".mdl").
    bool IsDef() const;
};

using eDescs = std::map<eId, eDesc>;

// The registry, a global module of the group "mod": built from the
// repository when it is made, it purges every prototype when destroyed.
class SCENE_API eDescriptors : public eGlobalModule {
public:
    // Only the collector makes it (library.cpp registers the factory).
    eDescriptors() = default;
    ~eDescriptors() override;
    // Registers every ".def", then every ".mdl" whose base name no ".def"
    // took.
    void GM_Create() override;
    int GM_Id() const override { return static_id; }

    // The module, made on first use.
    static eDescriptors* Get();
    // The module, or null while none was made.
    static eDescriptors* Find();

    eDescs& Map() { return descs_; }

    static int static_id;

private:
    eDescs descs_;
};

// The registry by id.
SCENE_API const eDescs& Descs();
// Adds the description's descriptor under its base name; an id that is
// registered already keeps its descriptor and "Entity redefinition: <id>"
// is warned.
SCENE_API void Register(const xIo::eResourceName& file);
// Destroys every cached prototype; the descriptors stay.
SCENE_API void Purge();
// Reads a prototype description into a new prototype, stored in *out, whose
// raw id is id: the model a ".def" refines first, then the "entity" block
// and the extender blocks, then the extenders created automatically. A read
// that fails destroys the prototype and leaves *out null.
SCENE_API void Load(xIo::xSdl::eReader& reader, eEntity** out, const eId& id);

}  // namespace xRaw

// Gives the entity a copy of the skeleton of the prototype of id; with
// keepPose the bones keep the pose of the entity's current skeleton. A raw
// id without a prototype is warned and changes nothing.
SCENE_API void SetSkeleton(eEntity* entity, const xRaw::eId& id, bool keepPose);

}  // namespace xEntity
