#pragma once
// The scene's entities by a 16-bit id (entity ids, actor ids): a page of
// 256 slots for each run of 256 ids in use, made when an id of it is first
// set, so that a look-up reads two words and entities of nearby ids share
// their lines.
//
//     xScene::eIdTable byId;
//     byId.Set(7, entity);
//     byId.Find(7);              // entity; null for an id not set
//     byId.Erase(7, entity);     // true: it was there
#include <array>
#include <cstdint>
#include <memory>

#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

class SCENE_API eIdTable {
public:
    // The entity set for the id, or null.
    xEntity::eEntity* Find(uint16_t id) const
    {
        const ePage* page = pages_[id >> kPageBits].get();
        return page ? (*page)[id & kPageMask] : nullptr;
    }
    // The id stands for the entity (not null) from now on.
    void Set(uint16_t id, xEntity::eEntity* entity);
    // Clears the id when it stands for entity; whether it did.
    bool Erase(uint16_t id, const xEntity::eEntity* entity);

private:
    static constexpr unsigned kPageBits = 8;
    static constexpr unsigned kPageMask = (1u << kPageBits) - 1;
    using ePage = std::array<xEntity::eEntity*, size_t(1) << kPageBits>;

    std::array<std::unique_ptr<ePage>, size_t(1) << (16 - kPageBits)> pages_;
};

}  // namespace xScene
