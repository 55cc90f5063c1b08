#pragma once
// The audible property ("audible"): whether the game's sound may let an
// entity be heard. Entities without one read a shared default that is
// audible and never changes. A unit with the property falls silent inside
// a building and is heard again outside.
//
//     {"audible" {val}}                   // an inaudible entity
//     Game::SetAudible(unit, false);      // nothing without an own property
//     if (Game::IsAudible(unit)) ...
#include "game/game_api.h"
#include "scene/entity/entity_property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API AudibleProperty : public xEntity::eProperty {
public:
    AudibleProperty();
    ~AudibleProperty() override;

    // "val": the opposite of the default, inaudible; other items skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "val" alone when the flag differs from the default, else nothing.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new AudibleProperty; }
    const eIR_Info& E_StaticInfo() const override;

    // The entity's own property, or null.
    static AudibleProperty* Own(const xEntity::eEntity* entity);
    // The shared default: audible.
    static const AudibleProperty& Default();
    // Its record, made on the first call (the extenders' table asks first).
    static const eIR_Info& Info();

    bool audible = true;
};

// Sets the flag of the entity's own property; nothing without one.
GAME_API void SetAudible(xEntity::eEntity* entity, bool audible);
// The flag of the entity's own property, else the default's (true).
GAME_API bool IsAudible(const xEntity::eEntity* entity);

}  // namespace Game
