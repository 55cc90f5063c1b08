#pragma once
// The base of the entity properties that hold one time in seconds ("time",
// 1.0 at creation), read from their block and never stored: the black-out
// and the sleep in a guild.
//
//     class BlackOut : public Game::TimeProperty { ... };
//     pause->time = 3.0f;
#include "game/game_api.h"
#include "scene/entity/entity_property.h"

namespace Game {

class GAME_API TimeProperty : public xEntity::eProperty {
public:
    TimeProperty();
    ~TimeProperty() override;

    // "time"; other items are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    bool Stores(const eResource*) const override { return false; }
    // The source's time when it holds one.
    void MakeInstance(const eResource* source, unsigned long key) override;

    float time = 1.0f;
};

}  // namespace Game
