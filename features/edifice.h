#pragma once
// An edifice: the scene entities that together make one building. While a
// unit of the user stands in one of their "interior" zones the edifice is
// open: the bones named "interior..." are shown and those named
// "exterior..." hidden; when nobody of the user is inside, the reverse.
//
//     xHelper::eEdifice* hall = ...;          // an item of "helper/edifices"
//     hall->AddItem(wall);
//     hall->AddItem(roof);
//     hall->Update();                         // the inside test, twice a second
#include <vector>

#include "features/features_api.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/bone/bone_periodic_timer.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {

class FEATURES_API eEdifice : public xRix::eServer {
public:
    // A link to one entity, empty once the entity is gone.
    using eItem = eSoftLink<xEntity::eEntity>;
    using eEntities = std::vector<xEntity::eEntity*>;

    eEdifice() = default;
    eEdifice(const eEdifice&) = default;
    eEdifice& operator=(const eEdifice&) = default;
    ~eEdifice() override;

    // "entities": the ids of the items' entities in hexadecimal; a load
    // replaces the items, an id of no entity warned about and dropped.
    void RIX_Handle() override;
    // Shows the interior bones and hides the exterior ones while open, and
    // the reverse while closed.
    virtual void OnOpen();

    const eTag& Name() const { return name; }
    void Name(const eTag& text) { name = text; }
    bool Open() const { return open_; }
    // A change calls OnOpen.
    void Open(bool open);
    std::vector<eItem>& Items() { return items_; }
    const std::vector<eItem>& Items() const { return items_; }

    // Appends the entity unless it is null or already an item.
    void AddItem(xEntity::eEntity* entity);
    // Removes the item at index, which is below the number of items.
    void DeleteItem(int index);
    // The entities the edifice is made of, in item order: a structure's
    // pieces in place order, any other item's entity itself.
    eEntities GetEntities() const;
    // The inside test on its own rhythm: at once the first time, then every
    // 0.5 s from a random phase.
    void Update();
    // The inside test now: the test's answer becomes Open.
    void Test();
    // Whether a unit of the user (any operatable entity outside game mode)
    // stands in an interior zone of one of the entities; false while
    // "v_interior" is off.
    bool UserInside() const;
    static bool UserInsideEntity(const xEntity::eEntity* entity);

    // When the inside test is due next; 0 before the first.
    xScene::ePeriodicTimer checkTime;
    // The edifice's key among the scene's edifices.
    eTag name;

private:
    bool open_ = false;
    std::vector<eItem> items_;
};

}  // namespace xHelper
