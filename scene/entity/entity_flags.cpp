// The definition of the entity flags.
#include "scene/entity/entity_flags.h"

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/internal/entity_settings.h"

namespace xFlexibleFlags {
namespace {

// Keeps one description per entity flag in a vector whose index is the flag's id and also its bit
// in a flag set. Registration appends and nothing here removes an entry, so an id stays valid once
// given out. The set operations walk the descriptions and test mode bits to choose which bits to
// write. Only Set calls the registered callbacks; Init and Copy just write bits.
constexpr char kFile[] = "entity_flags";
constexpr xDebug::eWhere kUserFlag{kFile, 53};
constexpr xDebug::eWhere kMaxIds{kFile, 23};

}  // namespace

using xEntity::eEntityFlags;

int eDefinition<eEntityFlags>::Register(const char* name, int mode, eEntityFlagInfo::eCallback callback)
{
    // Refused before anything changes: an id of 64 or more would have no bit.
    if (infos_.size() >= static_cast<size_t>(eEntityFlags::Capacity))
        xDebug::Error(kMaxIds, format("Max id count (%1%) was reached for %2%") % eEntityFlags::Capacity %
                                   xDebug::TypeName(typeid(eEntityFlags)));
    // The id is the size before the append: the first flag gets 0 and the 64th gets 63.
    const int id = static_cast<int>(infos_.size());
    infos_.push_back({name ? name : "", mode, callback});
    if (mode & xEntity::xFlags::eM_Listed)
        listed_.push_back(id);
    return id;
}

int eDefinition<eEntityFlags>::Add(const char*)
{
    xDebug::Error(kUserFlag, "Unable to add user-defined flag to eEntityFlags");
}

int eDefinition<eEntityFlags>::Find(const char* name) const
{
    const string wanted = name ? name : "";
    // Scans from id 0, so when a name was registered twice the lower id answers.
    for (size_t id = 0; id < infos_.size(); ++id)
        if (infos_[id].name == wanted)
            return static_cast<int>(id);
    return -1;
}

bool eDefinition<eEntityFlags>::AddMode(const char* name, int bits)
{
    const int id = Find(name);
    if (id < 0)
        return false;
    infos_[size_t(id)].mode |= bits;
    return true;
}

void eDefinition<eEntityFlags>::Init(eEntityFlags& set) const
{
    for (size_t id = 0; id < infos_.size(); ++id)
        if (infos_[id].mode & xEntity::xFlags::eM_Default)
            set.Flag(static_cast<int>(id), true);
}

void eDefinition<eEntityFlags>::Copy(eEntityFlags& dst, const eEntityFlags& src) const
{
    const eEntityFlags from = src;  // src may be dst
    dst.Bits(0);
    // Defaults go in first so that inheritance has the last word: a flag of mode 12 (default and
    // inherited) that is clear in src ends clear, while one of mode 4 ends set whatever src holds.
    Init(dst);
    for (size_t id = 0; id < infos_.size(); ++id)
        if (infos_[id].mode & xEntity::xFlags::eM_Inherited)
            dst.Flag(static_cast<int>(id), from.Flag(static_cast<int>(id)));
}

bool eDefinition<eEntityFlags>::Set(xEntity::eEntity* entity, eEntityFlags& set, int id, bool value) const
{
    if (!eEntityFlags::HasBit(id) || set.Flag(id) == value)
        return false;
    // The bit is written before the callback runs, so a callback that reads this set finds the new
    // value.
    set.Flag(id, value);
    if (static_cast<size_t>(id) < infos_.size() && infos_[id].callback)
        infos_[id].callback(entity, value);
    return true;
}

int eDefinition<eEntityFlags>::Id(const eEntityFlagInfo& info) const
{
    // Compares addresses: info must be the element held in infos_, as a copy gives -1. A later
    // Register may move the elements, which ends older references.
    if (infos_.empty() || &info < infos_.data() || &info >= infos_.data() + infos_.size())
        return -1;
    return static_cast<int>(&info - infos_.data());
}

bool eDefinition<eEntityFlags>::Storeable(const eEntityFlagInfo& info) const
{
    return (info.mode & xEntity::xFlags::eM_Storeable) != 0;
}

}  // namespace xFlexibleFlags

FLEXIBLE_FLAGS(SCENE_API, xEntity::eEntityFlags);

namespace xEntity::xFlags {

int Register(const char* name, int mode, xFlexibleFlags::eEntityFlagInfo::eCallback callback)
{
    return eEntityFlags::Definition().Register(name, mode, callback);
}

}  // namespace xEntity::xFlags

namespace xEntity::xFlags {

int GroupMeshState(bool noGroupMesh) { return !xInternal::ignoreNoGroupMesh.Value() && noGroupMesh ? 2 : 0; }

}  // namespace xEntity::xFlags
