// The store flags' definition.
#include "scene/scene/scene_manager_flags.h"

#include "scene/scene/scene_state.h"

namespace xFlexibleFlags {

using xScene::eStoreFlags;

// Ids follow the order of registration, so changing that order changes the bits. A name registered
// twice gets two ids, and Find answers with the first. A null name counts as "".
int eDefinition<eStoreFlags>::Register(const char* name, uint32_t modes)
{
    flags_.emplace_back(name ? name : "", modes);
    return static_cast<int>(flags_.size() - 1);
}

int eDefinition<eStoreFlags>::Find(const char* name) const
{
    const string wanted = name ? name : "";
    for (size_t id = 0; id < flags_.size(); ++id)
        if (flags_[id].first == wanted)
            return static_cast<int>(id);
    return -1;
}

// A flag with an empty mask is never chosen here. With the flags listed in the header, modes 8
// gives ids 0 ("position") and 3 ("game").
eStoreFlags eDefinition<eStoreFlags>::GetFlags(uint32_t modes) const
{
    eStoreFlags set;
    for (size_t id = 0; id < flags_.size(); ++id)
        if (flags_[id].second & modes)
            set.Flag(static_cast<int>(id), true);
    return set;
}

}  // namespace xFlexibleFlags

namespace xScene {

eEntityStoreFlag::eEntityStoreFlag(const char* name, uint32_t modes)
    : id_(eStoreFlags::Definition().Register(name, modes))
{
}

bool Storing(int flag) { return eStoreFlags(state.storeFlags).Flag(flag); }

}  // namespace xScene
