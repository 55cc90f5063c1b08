#pragma once
// The selection of scene entities: picks by a click or a screen frame under
// a filter of flags, single entities (or their group owners) added and taken
// out, the picked entities moved, turned, deleted and marked, and dropped
// once they die or stop fitting the scene's manager. Every change sends
// event 13068 at once, or once at the end of a bulk operation.
//
//     xSceneControl::eSelectionEntity picked;
//     picked.SelectBy(control.SelectionRegion(), xSceneControl::SF_MANAGER_1);
//     picked.SelectBy(groundPoint, xSceneControl::SF_MANAGER_1 | xSceneControl::SF_GROUP_OWNER);
//     picked.Move(target, xSceneControl::SMM_CENTER);
#include <cstdint>
#include <vector>

#include "app/app_api.h"
#include "app/scene_events.h"
#include "app/selection_template.h"
#include "base/event.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xSceneControl {

enum : uint32_t {
    // The entities picked changed; no data.
    EVENT_ENTITY_SELECTION_CHANGED = 13068,
};

// The filter bits of AllowSelect and the picks.
enum eSelectionFlags : int {
    SF_MANAGER_1 = 0x001,          // manager type 1
    SF_MANAGER_2 = 0x002,          // manager type 2
    SF_MANAGER_0_VISIBLE = 0x004,  // manager type 0 the local user sees
    SF_ABLE_ACTORS = 0x008,        // actors carrying "able_select"
    SF_OTHER_ACTORS = 0x010,       // actors without it
    SF_LAND_EXTENDER = 0x080,      // only entities with a land extender (else only without)
    SF_ANY_KIND = 0x200,           // no land, path or "able_select" test
    SF_GROUP_OWNER = 0x400,        // the group owner in the entity's place
};

class APP_API eSelectionEntity : public eSelection<xEntity::eEntity*, eSoftLink<xEntity::eEntity>>,
                                 public eEventable {
public:
    using eEntities = std::vector<xEntity::eEntity*>;

    // Empty; handles the scene's destruction and quant.
    eSelectionEntity();
    // The links (registered anew with their entities) and the flags.
    eSelectionEntity(const eSelectionEntity& other);
    eSelectionEntity& operator=(const eSelectionEntity& other);
    // Clears the selection first.
    ~eSelectionEntity() override;

    // The entity at the index; null once it died.
    xEntity::eEntity* Entity(int index) const;
    // Every link's entity in selection order, null for the dead.
    eEntities Entities() const;
    bool AutoChange() const { return autoChange_; }
    // Sets the flag; the old value.
    bool AutoChange(bool on);
    // Bases for Position(index, p), by index; null for the identity.
    void SetMatrices(const std::vector<Matrix34>* matrices) { matrices_ = matrices; }

    // Selects or deselects the entity; with SF_GROUP_OWNER its group owner
    // stands in and must pass AllowSelect. Whether anything changed.
    bool SelectEntity(xEntity::eEntity* entity, bool select, int flags);
    // Adds every entity GetListBy finds (never removes), then one notice
    // and Update.
    void SelectBy(const xGeometry::eBoxGeneric<Vec3>& screenBox, int flags);
    // Toggles the entity under the screen position of the world point,
    // then Update.
    void SelectBy(const Vec3& point, int flags);
    // Appends, in scene order, the allowed entities with a boundary point
    // (or, failing those, the position) inside the projected box.
    void GetListBy(eEntities& out, const xGeometry::eBoxGeneric<Vec3>& screenBox, int flags) const;

    // Whether the entity may be picked under the flags.
    virtual bool AllowSelect(xEntity::eEntity* entity, int flags) const;
    // Sends 13068.
    virtual void OnChanged();

    void Paint() override;
    void Clear() override;
    void Delete() override;
    void Position(int index, const Vec3& position) override;
    Vec3 Position(int index) const override;
    void Rotate(int index, float angle) override;
    xRix::eServer* Properable(int index) const override;
    void GenericSelect(xRix::eServer* server, bool select) override;
    // Drops the links of dead, hidden or unfitting entities; a notice when
    // any went.
    void Update() override;

    // 13058: Clear; 13064: Update.
    void HandleEvent(eEvent& event) override;

    // Whether something changed since the last Update.
    bool Changed() const { return changed_; }

protected:
    void OnSelect(bool selected) override;
    // The next Paint runs Update first.
    void LetUpdate() { updateRequested_ = true; }

private:
    void Register();
    // The entity, or with SF_GROUP_OWNER its owner when it has one; null
    // when that owner is refused.
    xEntity::eEntity* Target(xEntity::eEntity* entity, int flags) const;

    const std::vector<Matrix34>* matrices_ = nullptr;
    bool changed_ = false;
    bool autoChange_ = true;
    bool updateRequested_ = false;
};

}  // namespace xSceneControl
