#pragma once
// The entity's debug text ("entitydebuginfo"): a developer aid that draws
// above its entity, every frame, the facts its flags select (a building's
// mood and money, kingdom, health, current task, money, level and
// experience, guards, motive) and outlines the entity's build area. The
// console's "vhShowEntityDebugInfo" gives one to every entity of the
// scene, "vhHideEntityDebugInfo" takes them away.
//
//     auto* info = Game::Extender<Game::EntityDebugInfo>(unit);
//     info->Compose();                        // what the next paint draws
//     const string& shown = info->Text();
#include <array>

#include "base/string.h"
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API EntityDebugInfo : public xEntity::eExtender {
public:
    // The stored flags, in their order.
    enum Flag : int {
        kFatherland,
        kHealth,
        kCurrentTask,
        kTreasures,
        kLevelUpInfo,
        kOrderFlags,
        kGuardPoints,
        kSafetyEmittionArea,
        kMotivation,
        kBuildArea,
        kFlags
    };

    EntityDebugInfo();
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entitydebuginfo"; }
    uint32_t Options() const override { return 0; }
    void OnNotify(xEntity::eNotify& notify) override;
    // "ShowBuildingInfo" (for buildings) and the ten "Show..." flags.
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new EntityDebugInfo; }

    // Builds the text of the owner's facts; empty without an owner.
    void Compose();
    const string& Text() const { return text_; }
    bool Shows(Flag flag) const { return flags_[size_t(flag)]; }
    void Show(Flag flag, bool on) { flags_[size_t(flag)] = on; }
    bool ShowsBuildingInfo() const { return buildingInfo_; }

    // The console commands, for the extenders' table.
    static xScript::eAtom* MakeShowCommand();
    static xScript::eAtom* MakeHideCommand();

private:
    // The text and the build area, drawn this frame.
    void Paint();
    void PaintBuildArea() const;

    bool buildingInfo_ = false;
    std::array<bool, kFlags> flags_;
    string text_;
};

}  // namespace Game
