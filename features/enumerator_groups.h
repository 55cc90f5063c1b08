#pragma once
// The scene's number groups: the unnamed default group (1 to 999) first,
// then those of "/set/enumerator.set", each with its free list filled.
//
//     xEntity::eEnumeratorGroups* groups = xEntity::eEnumeratorGroups::Get();  // made on first use
//     xEntity::eEnumeratorGroup* red = groups->Find("red");
#include "features/enumerator_group.h"
#include "features/features_api.h"
#include "rix/vector_templates.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {

class FEATURES_API eEnumeratorGroups : public xScene::eExtender, public xRix::eNamedVector<eEnumeratorGroup> {
public:
    // Appends the default group, loads the set file when it exists, fills every free list.
    eEnumeratorGroups();
    // Deletes the groups.
    ~eEnumeratorGroups() override;

    // The text of the group's name.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // Names the group with the lower-case text; true.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // A group of the defaults, named.
    xRix::eServer* Item_New(const string& name) override;

    // The current scene's groups, created on first use; null outside a scene.
    static eEnumeratorGroups* Get() { return static_cast<eEnumeratorGroups*>(SE_Get(static_info)); }
    // The current scene's groups, or null when none were made.
    static eEnumeratorGroups* SE_Find()
    {
        return static_cast<eEnumeratorGroups*>(xScene::eExtender::SE_Find(static_info.id));
    }
    // The record "enumerators".
    const eStaticInfo& E_StaticInfo() const override { return static_info; }
    static const eStaticInfo& static_info;
};

}  // namespace xEntity
