#pragma once
// Spawn-program prerequisites: what must hold before a spawner may spawn by
// its program. Three kinds, registered by id: the city value of the
// spawner's kingdom (0 "city_value"), its number of dead heroes
// (1 "dead_heroes") and the spawner building's level (2 "building_level").
// A collection enables the kinds its list text names ("Prerequsities_list",
// names separated by spaces) and checks them all.
//
//     Game::SpawnProgramPrerequsityCollection gate;
//     gate.SetList("city_value building_level");
//     if (gate.CheckAll(barracks)) ...
#include <array>
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "rix/server.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API SpawnProgramPrerequsityBase : public Utility::ISDLSerialized {
public:
    using Creator = SpawnProgramPrerequsityBase* (*)();
    static constexpr int kKinds = 3;

    ~SpawnProgramPrerequsityBase() override;
    virtual bool Check(const xEntity::eEntity* owner) const = 0;
    // The kind's own properties.
    virtual void HandleProperties() = 0;

    // The kind of the id, made anew; null for an id without registration.
    static std::unique_ptr<SpawnProgramPrerequsityBase> Create(int id);
    // The enumeration's name of the id; null outside it.
    static const char* KindName(int id);
    // The id of the name; -1 for none.
    static int KindId(const string& name);
};

// A range [min, max) of a kingdom's number; after the two properties are
// handled min is the smaller and max the larger.
class GAME_API RangeSpawnProgramPrerequsity : public SpawnProgramPrerequsityBase {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    bool InRange(int32_t value) const { return min <= value && value < max; }

    int32_t min = 0;
    int32_t max = 999;

protected:
    void HandleRange(const char* minName, const char* maxName);
};

class GAME_API CityValueSpawnProgramPrerequsity : public RangeSpawnProgramPrerequsity {
public:
    // The city value of the owner's kingdom in the range.
    bool Check(const xEntity::eEntity* owner) const override;
    // "Min_city_summ", "Max_city_summ".
    void HandleProperties() override;
};

class GAME_API DeadHeroesPrerequsity : public RangeSpawnProgramPrerequsity {
public:
    // The dead heroes of the owner's kingdom in the range; an owner without
    // a nationality or a fatherland is reported and fails.
    bool Check(const xEntity::eEntity* owner) const override;
    // "Min_dead_heroes", "Max_dead_heroes".
    void HandleProperties() override;
};

class GAME_API BuildingLevelSpawnProgramPrerequsity : public SpawnProgramPrerequsityBase {
public:
    // The operation between the owner's level (its current upgrade + 1)
    // and the level; false without an owner or upgrades.
    bool Check(const xEntity::eEntity* owner) const override;
    // "Operation" and "Level" (at least 1).
    void HandleProperties() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t level = 1;
    string operation = "==";
};

class GAME_API SpawnProgramPrerequsityCollection : public xRix::eServer {
public:
    SpawnProgramPrerequsityCollection();
    ~SpawnProgramPrerequsityCollection() override;

    const char* RIX_Name() const override { return "SpawnProgramPrerequsityCollection"; }
    // HandleProperties.
    void RIX_Handle() override;
    // "Prerequsities_list", its flags made again when it changed or while
    // loading; then the level "Prerequsities" with a level per enabled
    // kind.
    void HandleProperties();

    // Every enabled kind holds, in id order; true when none is enabled.
    bool CheckAll(const xEntity::eEntity* owner) const;
    // The list text and the flags made from it.
    void SetList(const string& text);
    const string& List() const { return list_; }
    bool Enabled(int id) const { return id >= 0 && id < kKinds && enabled_[size_t(id)]; }
    SpawnProgramPrerequsityBase* Prerequsity(int id) const
    {
        return id >= 0 && id < kKinds ? prerequisites_[size_t(id)].get() : nullptr;
    }

private:
    static constexpr int kKinds = SpawnProgramPrerequsityBase::kKinds;

    string list_;
    std::array<std::unique_ptr<SpawnProgramPrerequsityBase>, kKinds> prerequisites_;
    std::array<bool, kKinds> enabled_{};
};

// "==" a = b, "!=" a != b, ">" a > b, "<<" a < b, ">=" a >= b, "<<=" a <= b;
// any other text false. The texts compare exactly; the first that matches
// in this order decides.
GAME_API bool CompareValues(const string& operation, int32_t a, int32_t b);
// The same over floating-point values.
GAME_API bool CompareFloatValues(const string& operation, float a, float b);

}  // namespace Game
