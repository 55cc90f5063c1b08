// Fuzz target for prerequisite texts and blocks: the input is cut at its
// first byte 0xFF (or in the middle). The first part is a building
// prerequisite's text, and is read as an upgrade level's prerequisite
// block too; the second is a guild prerequisite's block. Any input must
// end read or in an error on the error channel, never in a crash, a hang
// or a leak; every requirement kept names a kind and a level from 1 on,
// sorted by kind then level; the questions of both prerequisites answer
// without a scene's buildings, and the hint array never holds more than
// its sixteen records.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/buildings/buildings_building_prerequisite.h"
#include "game/buildings/buildings_guild_prerequisite.h"
#include "loombase/tag.h"
#include "tests/game/support/fuzz_blocks.h"

using gameFuzz::Check;

namespace {

// Loads the object from the bytes; false when the input was refused.
bool ReadSerialized(Utility::ISDLSerialized& object, const uint8_t* data, size_t size)
{
    return gameFuzz::Reads(data, size, [&](xIo::xSdl::eReader& reader) { object.Load(reader); });
}

void CheckRequirements(const Game::BuildingPrerequsity& prerequisite)
{
    using Requirement = Game::BuildingPrerequsity::Requirement;
    for (const Requirement& requirement : prerequisite.requirements)
        Check(requirement.raw.Valid() && requirement.level >= 1);
    Check(std::is_sorted(prerequisite.requirements.begin(), prerequisite.requirements.end(),
                         [](const Requirement& a, const Requirement& b) {
                             return a.raw < b.raw || (a.raw == b.raw && a.level < b.level);
                         }));
}

void Ask(const Game::Prerequesity& prerequisite)
{
    for (bool flag : {false, true}) {
        prerequisite.IsSatisfied(flag, nullptr);
        prerequisite.IsAchievable(flag);
        Game::PrerequsityDataArray hints;
        prerequisite.CollectData(flag, hints, nullptr);
        Check(hints.count <= Game::PrerequsityDataArray::kCapacity);
    }
    (void)gameFuzz::StoredText(prerequisite);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    gameFuzz::SceneOnce();
    const std::vector<uint8_t> bytes(data, data + size);
    const auto cut = std::find(bytes.begin(), bytes.end(), uint8_t(0xFF));
    const size_t first = cut != bytes.end() ? size_t(cut - bytes.begin()) : bytes.size() / 2;
    const size_t second = cut != bytes.end() ? first + 1 : first;

    Game::BuildingPrerequsity words;
    words.SetText(std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(first)));
    CheckRequirements(words);
    Ask(words);

    Game::UpgradePrerequsities level;
    if (ReadSerialized(level, bytes.data(), first))
        CheckRequirements(level.buildings);
    Ask(level);

    Game::GuildEntitiesPrerequsity guild;
    ReadSerialized(guild, bytes.data() + second, bytes.size() - second);
    Ask(guild);
    eTagCache::The().Optimize();
    return 0;
}

#endif
