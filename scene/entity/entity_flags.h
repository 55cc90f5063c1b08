#pragma once
// The 64 named yes/no flags of every entity. Libraries register the names
// they need while they load and get back a flag id; the registry knows for
// each flag whether it is stored, starts set, is taken over from the
// prototype, and what to call when it changes.
//
//     const int able_fly = xEntity::xFlags::Register("fly", xEntity::xFlags::eM_Storeable, nullptr);
//     entity->Flag(able_fly, true);
//     if (entity->Flag(xEntity::xFlags::able_select)) ...
//
// The library's own flags come first, in this order: "open_for_crush",
// "stored", "dont_store_skeleton_state", "no_group_mesh", "deleting_quite",
// "auto_operatable", "temporary_uid", "storeable", "loaded", "select",
// "zclip_visibility", "crew", "ignore_obstacle_height",
// "ignore_pather_bound". Files name flags; ids are never stored.
#include <cstdint>
#include <vector>

#include "base/flexible_flags.h"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
struct FFS_ENTITYFLAGS;
using eEntityFlags = xFlexibleFlags::eFlexibleFlags<FFS_ENTITYFLAGS, xFlexibleFlags::eSolidStorage<uint64_t, int>>;

}  // namespace xEntity

namespace xFlexibleFlags {

// What the registry knows of one entity flag.
struct eEntityFlagInfo {
    using eCallback = void (*)(xEntity::eEntity* entity, bool value);

    string name;
    int mode;  // xEntity::xFlags::eMode bits
    eCallback callback;
};

// The definition of the entity flags: their descriptions by id.
template <>
class SCENE_API eDefinition<xEntity::eEntityFlags> {
public:
    using eId = int;

    // Appends a description (a null name reads as empty) and returns its id;
    // a 65th flag has no bit and is refused with an error.
    eId Register(const char* name, int mode, eEntityFlagInfo::eCallback callback);
    // Flags are only registered while the libraries load: a run-time
    // addition is refused with an error, and -1.
    eId Add(const char* name);
    // The id of the first flag of that name, or -1.
    eId Find(const char* name) const;
    // Adds the bits to the mode of the first flag of that name; false, with
    // nothing changed, when no flag has it.
    bool AddMode(const char* name, int bits);

    // Sets every flag that starts set.
    void Init(xEntity::eEntityFlags& set) const;
    // dst = the defaults, with every inherited flag taken from src.
    void Copy(xEntity::eEntityFlags& dst, const xEntity::eEntityFlags& src) const;
    // False when the flag already has the value (or the id has no bit);
    // otherwise changes it, calls its callback and gives true.
    bool Set(xEntity::eEntity* entity, xEntity::eEntityFlags& set, eId id, bool value) const;

    eId Id(const eEntityFlagInfo& info) const;
    const string& Name(const eEntityFlagInfo& info) const { return info.name; }
    bool Storeable(const eEntityFlagInfo& info) const;

    // The descriptions, by id.
    const std::vector<eEntityFlagInfo>& Infos() const { return infos_; }
    // The ids whose mode lists them.
    const std::vector<eId>& Listed() const { return listed_; }
    size_t Size() const { return infos_.size(); }

private:
    std::vector<eEntityFlagInfo> infos_;
    std::vector<eId> listed_;
};

}  // namespace xFlexibleFlags

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xEntity::eEntityFlags);

namespace xEntity::xFlags {

// Mode bits of a flag.
enum eMode : int {
    // Written to entity files when it differs from the prototype.
    eM_Storeable = 1,
    // Also entered in the definition's list of listed ids.
    eM_Listed = 2,
    // Set in a new flag set.
    eM_Default = 4,
    // An instance takes the prototype's value.
    eM_Inherited = 8,
};

// Registers an entity flag; see eDefinition::Register.
SCENE_API int Register(const char* name, int mode, xFlexibleFlags::eEntityFlagInfo::eCallback callback);

// The library's flags.
SCENE_API extern const int open_for_crush;
SCENE_API extern const int stored;
SCENE_API extern const int dont_store_skeleton_state;
SCENE_API extern const int no_group_mesh;
SCENE_API extern const int deleting_quite;
SCENE_API extern const int auto_operatable;
SCENE_API extern const int temporary_uid;
SCENE_API extern const int storeable;
SCENE_API extern const int loaded;
SCENE_API extern const int able_select;
SCENE_API extern const int zclip_visibility;
SCENE_API extern const int able_crew;
SCENE_API extern const int ignore_obstacle_height;
SCENE_API extern const int ignore_pather_bound;

// The content of a "flags" block: for each storeable flag, in id order,
// whose value differs from the prototype's (without one: that is set), its
// name when set and "-" and its name when clear.
SCENE_API void Store(xIo::xSdl::eWriter& writer, const eEntityFlags& flags, const eEntityFlags* prototype);
// Reads the content of a "flags" block into the set, calling no callbacks:
// a leading identifier ("clear") clears every flag first; then each string
// sets the flag it names, or clears it after a "-". An unknown name is
// reported and skipped.
SCENE_API void Load(xIo::xSdl::eReader& reader, eEntityFlags& flags);

// The group-mesh state a skeleton takes for the "no_group_mesh" value: 0
// while the setting "r_ignoreNoGroupMesh" is on, else 2 for set and 0 for
// clear.
SCENE_API int GroupMeshState(bool noGroupMesh);

}  // namespace xEntity::xFlags
