#pragma once
// A motivation modifier: an object made by class name that interrupts a
// unit's motive-driven work. The reflexes put the unit's behaviour into its
// safety mode; the behaviour leaves it once every modifier is satisfied.
// Each modifier hears the events it needs from its construction on.
//
//     using Factory = Game::AI::MotivationModifierFactory;
//     std::unique_ptr<Game::AI::MotivationModifier> reflex(Factory::instance->Create("HealthReflex"));
//     reflex->SetOwner(unit);
//     if (!reflex->IsSatisfied()) ...
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_cloneable.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API MotivationModifier : public Utility::ICloneable<MotivationModifier>,
                                    public Utility::ISDLSerialized,
                                    public xScene::eEventable {
public:
    MotivationModifier() = default;
    // A copy keeps the owner; it hears the events its constructor asks for.
    MotivationModifier(const MotivationModifier&) = default;
    MotivationModifier& operator=(const MotivationModifier&) = delete;
    ~MotivationModifier() override;

    // Whether the unit may go back to its motives.
    virtual bool IsSatisfied() = 0;
    // Each quant of a living unit in game mode.
    virtual void Update() = 0;
    // The registered class name.
    virtual const char* GetName() const = 0;

    // Nothing is read or written by default.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Owner() const { return owner_; }
    void SetOwner(xEntity::eEntity* owner) { owner_ = owner; }

private:
    // Not owned; null until the holding extender is attached.
    xEntity::eEntity* owner_ = nullptr;
};

using MotivationModifierFactory = Utility::ObjectFactory<MotivationModifier, string>;

// A new modifier of the registered name (the caller owns it); null when
// the name is not registered.
GAME_API MotivationModifier* CreateMotivationModifier(const string& name);
// Registers the four modifiers under their names (once); they leave the
// factory at exit.
GAME_API void RegisterMotivationModifiers();

// Behaviour's safety mode for an owner that needs it: not yet in safety
// mode, alive, not inside a building and in no party. A missing behaviour
// or unit extender is reported and nothing happens.
GAME_API void ReactToDanger(xEntity::eEntity* owner);

}  // namespace Game::AI

// The modifier factory's one instance pointer (ai_motivation_modifier.cpp).
template <>
GAME_API Game::AI::MotivationModifierFactory* Game::AI::MotivationModifierFactory::instance;
