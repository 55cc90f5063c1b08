#pragma once
// Visors: the filters of a unit's sensor. On every sensor update each visor
// appends what it sees to one of the sensor's four lists: units and
// buildings of kingdoms in its relation to the unit's kingdom (allies,
// enemies, neutrals), or the units of the unit's own kingdom (fellows).
// A visor looks as far as its own view distance when above 0, else as far
// as the sensor's view radius.
//
//     std::unique_ptr<Visor> enemies(factory.Create("EnemyVisor"));
//     enemies->Look(sensor);          // sensor.Seen(Sensor::kEnemies) grows
#include <memory>

#include "base/string.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game::AI::Vision {

class Sensor;

class GAME_API Visor : public Utility::ISDLSerialized {
public:
    ~Visor() override = default;
    // A new visor of the same class with the default view distance.
    virtual Visor* Clone() const = 0;
    // Appends what the visor sees to its list of the sensor.
    virtual void Look(Sensor& sensor) const = 0;
    // The class name under which the factory makes it.
    virtual string GetName() const = 0;

    // One number, the view distance, when the block is not empty.
    void Load(xIo::xSdl::eReader& reader) override;
    // Nothing: a visor is made again from its definition.
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The own view distance when above 0, else the sensor's radius.
    float ViewDistance(const Sensor& sensor) const;
    float viewDistance = 0.0f;
};

// Units and buildings of the kingdoms that stand in one relation to the
// unit's kingdom; the subclasses only choose the relation and the list.
class GAME_API EntityVisor : public Visor {
public:
    void Look(Sensor& sensor) const final;
    string GetName() const final { return name_; }

protected:
    EntityVisor(Diplomacy::WarRelation relation, const char* name, int list)
        : relation_(relation), name_(name), list_(list)
    {
    }

private:
    Diplomacy::WarRelation relation_;
    string name_;
    int list_;
};

class GAME_API AllyVisor : public EntityVisor {
public:
    AllyVisor();
    Visor* Clone() const override { return new AllyVisor; }
};

class GAME_API EnemyVisor : public EntityVisor {
public:
    EnemyVisor();
    Visor* Clone() const override { return new EnemyVisor; }
};

class GAME_API NeutralVisor : public EntityVisor {
public:
    NeutralVisor();
    Visor* Clone() const override { return new NeutralVisor; }
};

// The units of the unit's own kingdom (buildings are not looked at).
class GAME_API FellowVisor : public Visor {
public:
    Visor* Clone() const override { return new FellowVisor; }
    void Look(Sensor& sensor) const override;
    string GetName() const override { return "FellowVisor"; }
};

}  // namespace Game::AI::Vision
