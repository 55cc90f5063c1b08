// Fuzz target for the kingdoms' explored-map files beside a saved game: the
// input is read as "kingdoms.fogmap.tga" and then as the older
// "kingdoms.fogmap" of a saved game with 1 to 16 kingdoms (one more than
// its last byte modulo 16). Any input must end read or reported, never in
// a crash, a hang or a leak, and every map's block counters must equal its
// explored cells.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/repository_storage.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/fogmap_checks.h"
#include "tests/game/support/fuzz_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    gameFuzz::SceneOnce();
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    kingdoms->RemoveAll();
    const size_t count = 1 + (size ? data[size - 1] % 16 : 0);
    for (size_t k = 0; k < count; ++k)
        kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("k" + std::to_string(k))));
    for (const char* file : {Game::FogOfWar::kFogmapFile, Game::FogOfWar::kOldFogmapFile}) {
        const xIo::eResourceName name(std::string("/save/fuzz/") + file);
        xIo::eBufferStream content(data, size);
        xIo::xRepository::Items()[name] = std::make_unique<xIo::xRepository::MemoryStreamStorage>(name, content);
        {
            xScene::eManager load(0);
            load.MissionFile(xIo::eResourceName("/save/fuzz/game.mi"));
            Game::FogOfWar::LoadLogicalFogmaps(*kingdoms);
        }
        for (size_t k = 0; k < kingdoms->Count(); ++k)
            gameFuzz::CheckCounts(kingdoms->KingdomAt(k)->Fogmap());
        xIo::xRepository::Items().erase(name);
    }
    return 0;
}

#endif
