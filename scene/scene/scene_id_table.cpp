// The scene's id table: pages made on the first id of their run.
#include "scene/scene/scene_id_table.h"

namespace xScene {

void eIdTable::Set(uint16_t id, xEntity::eEntity* entity)
{
    std::unique_ptr<ePage>& page = pages_[id >> kPageBits];
    if (!page)
        page = std::make_unique<ePage>();
    (*page)[id & kPageMask] = entity;
}

bool eIdTable::Erase(uint16_t id, const xEntity::eEntity* entity)
{
    ePage* page = pages_[id >> kPageBits].get();
    if (!page || !entity || (*page)[id & kPageMask] != entity)
        return false;
    (*page)[id & kPageMask] = nullptr;
    return true;
}

}  // namespace xScene
