#pragma once
// The level extender ("level"): a unit's level and the experience towards
// the next one. Crossing a threshold raises the level (notification 53 and
// event 7000350 once, for the final level of a gain), which hangs the
// equipment of the unit type's new levels on the unit, shows the level-up
// effect and plays its voice reply.
//
//     if (Game::Level* level = Game::Level::FromEntity(hero))
//         level->AddExperience(reward);
#include <array>

#include "base/debug.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Level : public xEntity::eExtender {
public:
    static constexpr int kMaxLevel = 100;
    static constexpr const char* kMissing = "Cannot find 'Level' extender. Check '.def' file for errors";
    static constexpr xDebug::eWhere kMissingWhere{"Game/EntityExtenders/Level", 109};

    Level();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "level"; }
    uint32_t Options() const override { return 0; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new Level; }

    // Unless locked or at the top: the experience grows and the level
    // rises past every threshold it crosses.
    void AddExperience(float amount);
    // Unless locked, for 1 < level < max level: that level, no experience,
    // its rewards, notification 53 without effects.
    void SetLevel(int level);
    static void SetLevelOf(Level* level, int value);
    // Unless locked, for 1 to 100: the top level; the thresholds rebuilt.
    void SetMaxLevel(int max);
    static float PointsForLevel(int level);
    // The progress towards the next level in percent; 0 at the top.
    double ProgressPercent() const;

    static Level* FromEntity(const xEntity::eEntity* entity);
    // The entity's level, -1 without a level extender.
    static int LevelOf(const xEntity::eEntity* entity);

    int MaxLevel() const { return maxLevel_; }
    int CurrentLevel() const { return currentLevel_; }
    int LastRewardedLevel() const { return lastRewarded_; }
    float Experience() const { return experience_; }
    // The experience that takes level - 1 to level; 0 past the top.
    float Points(int level) const;
    bool Locked() const { return locked_; }
    void Lock(bool on) { locked_ = on; }

private:
    void LevelUp();
    void Reached();
    void ApplyRewards();

    int maxLevel_ = 1;
    int currentLevel_ = 1;
    int lastRewarded_ = 0;
    float experience_ = 0.0f;
    std::array<float, kMaxLevel + 2> points_{};
    int pointsCount_ = 2;
    bool locked_ = false;
};

}  // namespace Game
