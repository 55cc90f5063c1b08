#pragma once
// The splash-hit property ("splash_hit"): the effect ("name") and the bone
// ("place") used when the entity is hit. Entities without one read a shared
// default, "blood_splash" at "chest_fx_point". Never stored.
//
//     const Game::SplashHitProperty& splash = Game::SplashHitProperty::Of(target);
//     SpawnAttachedEntity(target, splash.place, splash.name.str(), true, false);
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_property.h"

namespace Game {

class GAME_API SplashHitProperty : public xEntity::eProperty {
public:
    SplashHitProperty();
    ~SplashHitProperty() override;

    // "name" and "place" with strings; other items are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Nothing: the property is not stored.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    bool Stores(const eResource*) const override { return false; }
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new SplashHitProperty; }
    const eIR_Info& E_StaticInfo() const override;

    // The entity's property, or the shared default.
    static const SplashHitProperty& Of(const xEntity::eEntity* entity);
    // Its record, made on the first call (the extenders' table asks first).
    static const eIR_Info& Info();

    eTag name;
    eTag place;
};

}  // namespace Game
