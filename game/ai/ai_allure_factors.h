#pragma once
// The global weights of the heroes' allure terms, one table per unit
// family, read once from the settings: "/set/ai_hero_allure_factors.set"
// and "/set/ai_hero_monster_allure_factors.set", block "allure_factors".
//
//     const Game::AI::HeroAllureFactors& f = Game::AI::HeroAllureFactors::Instance();
//     const float d = -(f.dist * classDist * distance);
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game::AI {

class GAME_API HeroAllureFactors : public Utility::ISDLSerialized {
public:
    static constexpr const char* kPath = "/set/ai_hero_allure_factors.set";

    // Read from the file on the first call.
    static HeroAllureFactors& Instance();
    // The next Instance reads the file again (tests, fuzzing).
    static void Forget();

    // The items of the file; "allure_factors" with the ten keys in any
    // order, other keys skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // "allure_factors", research before building.
    void Store(xIo::xSdl::eWriter& writer) const override;

    float dist = 1.0f;
    float loot = 1.0f;
    float danger_1 = 1.0f;
    float danger_2 = 1.0f;
    float flag_attack = 1.0f;
    float flag_protect = 1.0f;
    float flag_explore = 1.0f;
    float theft = 1.0f;
    float building = 1.0f;
    float research = 1.0f;
    bool loaded = false;
};

class GAME_API HeroMonsterAllureFactors : public Utility::ISDLSerialized {
public:
    static constexpr const char* kPath = "/set/ai_hero_monster_allure_factors.set";

    static HeroMonsterAllureFactors& Instance();
    static void Forget();

    // "allure_factors" with "dist", "loot", "danger_1", "danger_2".
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    float dist = 1.0f;
    float loot = 1.0f;
    float danger_1 = 1.0f;
    float danger_2 = 1.0f;
    bool loaded = false;
};

}  // namespace Game::AI
