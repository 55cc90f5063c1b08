#pragma once
// The flag painter (scene extender "vhflagviewpainter"): each frame it
// draws the flag views of the registered entities, and the emotion icons
// of units, as screen-space icons of one atlas through one sprite batch,
// nearest last, with the marker of the hovered or selected entity.
//
//     Game::Flags::VhFlagViewPainter::Register(flag->Id());   // drawn from now on
//     painter->Paint();                                       // in the scene's paint pass
//
// The registered ids and the batch belong to the process: they outlive
// scenes. An entity's destruction unregisters it; a scene's end (13059)
// clears them all.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/event.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace Game::Flags {

namespace Internal {
class FlagViewRender;
}

class GAME_API VhFlagViewPainter : public xScene::eExtender {
public:
    static constexpr size_t kMaxIds = 999;
    static constexpr size_t kMaxRecords = 8002;
    static constexpr size_t kEmotions = 7;
    static constexpr uint16_t kNone = 0xFFFF;
    // The atlas: flags (kind x 6 + colour group), markers, emotion icons.
    static constexpr uint8_t kMarkerFrame = 24;
    static constexpr uint8_t kEmotionFrame = 32;
    // The sprite's texture.
    static constexpr const char* kAtlas = "/texture/fx/billboards/ff_atlas";
    // The console line of a frame whose icons found no room.
    static constexpr const char* kBatchFullLine = "[VhFlagViewPainter][paint] can't paint cos of batch is full!!!";

    VhFlagViewPainter();
    // Deletes the sprite batch.
    ~VhFlagViewPainter() override;

    // Follows its events; shows valid flags only in a multiplayer game
    // whose options ask for it.
    void Init() override;
    eQuantInfo QuantInfo() const override { return {}; }
    // Draws the frame's icons (once the batch exists).
    void Paint() override;
    // 13061 makes the batch, 13023 registers units with emotions, 13031
    // unregisters, 13059 clears the ids; the HUD's hover and selection.
    void HandleEvent(eEvent& event) override;

    uint16_t Hovered() const { return hovered_; }
    uint16_t Selected() const { return selected_; }
    bool ShowValidOnly() const { return showValidOnly_; }

    // An id held is not added again; beyond 999 ids nothing is added.
    static void Register(uint16_t id);
    // The first matching id goes, the later ones moving forward.
    static void Unregister(uint16_t id);
    static std::span<const uint16_t> Registered();
    static void ClearRegistered();
    // "attack", "search", "collect", "fear", "quest", "party", "building".
    static const eTag& EmotionTag(size_t index);
    // The batch, or null before 13061.
    static Internal::FlagViewRender* Batch();
    // The colour group (0 to 5) of a colour word (0xAARRGGBB).
    static int ColourGroup(uint32_t color);

    SCENE_EXTENDER_KIND(VhFlagViewPainter);

private:
    uint16_t hovered_ = kNone;
    uint16_t selected_ = kNone;
    bool showValidOnly_ = true;
    // The last frame's record order: a frame of as many records starts
    // its sort from it, mostly finding it sorted already.
    std::array<uint16_t, kMaxRecords> lastOrder_{};
    size_t lastCount_ = 0;
};

}  // namespace Game::Flags
