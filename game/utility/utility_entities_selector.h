#pragma once
// The entity selector that mission-script parameters filter and name entities
// with: a list of checkers that must all accept an entity, and an optional
// name modifier; and the modifier that makes names unique with the entity id.
//
//     Utility::EntitiesSelectorTraits selector;
//     Utility::EntityNameWithIDModifier withId;
//     selector.SetNameModifier(&withId);
//     selector.GetName(name, link);              // "guard-1f"
//     Utility::EntityNameWithIDModifier::ParseId("my-guard-ff");   // 255
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Utility {

// An entity a selector list holds, checks and names.
using SelectedEntity = eSoftLink<xEntity::eEntity>;

// Decides whether an entity belongs to a list.
class GAME_API EntityChecker {
public:
    virtual ~EntityChecker();
    virtual bool Check(const SelectedEntity& entity) const = 0;
};

// Names entities in lists and finds them again by those names.
class GAME_API EntityNameModifier {
public:
    virtual ~EntityNameModifier();
    virtual void GetName(string& out, const SelectedEntity& entity) const = 0;
    virtual void Find(SelectedEntity& out, const string& name) const = 0;
};

// The selector the browse functions receive; it owns neither its checkers
// nor its modifier.
class GAME_API EntitiesSelectorTraits : public EntityNameModifier, public EntityChecker {
public:
    // Every checker accepts, asked in list order up to the first refusal; an
    // empty list accepts every entity.
    bool Check(const SelectedEntity& entity) const override;
    // The modifier's name; without one the entity's name.
    void GetName(string& out, const SelectedEntity& entity) const override;
    // The modifier's entity; without one an empty link.
    void Find(SelectedEntity& out, const string& name) const override;

    // Appended unless it is in the list already.
    void AddChecker(EntityChecker* checker);
    // Its first occurrence goes.
    void RemoveChecker(EntityChecker* checker);
    void SetNameModifier(EntityNameModifier* modifier) { modifier_ = modifier; }

private:
    std::vector<EntityChecker*> checkers_;
    EntityNameModifier* modifier_ = nullptr;
};

// Names an entity by its name, "-" and its entity id in lower-case hex.
class GAME_API EntityNameWithIDModifier : public EntityNameModifier {
public:
    void GetName(string& out, const SelectedEntity& entity) const override;
    // The entity of the parsed id in the current scene; empty for none.
    void Find(SelectedEntity& out, const string& name) const override;
    // The hexadecimal number after the last "-" (the whole text without
    // one); 0 for an empty text.
    static uint16_t ParseId(const string& text);
};

// True without a zone, or when the entity is inside it.
GAME_API bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity);

}  // namespace Utility
