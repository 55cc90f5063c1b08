// The visit's stored form: the block "base" and the phase names.
#include <array>

#include "game/ai/tasks/tasks_use_building_movement.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// In the order of the phases' values.
constexpr std::array<const char*, 4> kPhaseNames = {"goto", "goout", "inside", "evacuation"};

}  // namespace

// Saves a visit as a block "base" followed by the keys of the derived movement, and reads it back
// the same way. Phases are stored by name; kPhaseNames is indexed by the phase's value in one
// direction and its index cast to a phase in the other, so the table and the enum must change
// together.
const char* UseBuildingMovement::PhaseName(Phase phase)
{
    return phase >= kGoTo && phase < kNone ? kPhaseNames[size_t(phase)] : "";
}

UseBuildingMovement::Phase UseBuildingMovement::PhaseByName(const string& name)
{
    for (size_t i = 0; i < kPhaseNames.size(); ++i)
        if (name == kPhaseNames[i])
            return Phase(i);
    // An unknown name reads as no visit instead of failing the load.
    return kNone;
}

void UseBuildingMovement::Load(xIo::xSdl::eReader& reader)
{
    // The base is asked first, so a derived movement never sees the key "base"; what neither takes
    // is skipped.
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (!LoadBase(it, reader) && !LoadKey(it, reader))
            SkipItem(it);
}

void UseBuildingMovement::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBase(writer);
    StoreKeys(writer);
}

bool UseBuildingMovement::LoadBase(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader)
{
    if (!item.IsKey("base"))
        return false;
    // A block without a phase was stored between visits.
    phase_ = kNone;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("visibility")) {
            it >> visibility_;
            // Makes the next UpdateVisibility write the opacity even if the value does not move.
            dirty_ = true;
        } else if (it.IsKey("changevisible")) {
            it >> changeVisible_;
        } else if (it.IsKey("currentphase")) {
            string name;
            it >> name;
            phase_ = PhaseByName(name);
        } else {
            SkipItem(it);
        }
    }
    return true;
}

void UseBuildingMovement::StoreBase(xIo::xSdl::eWriter& writer) const
{
    // Must stay alive until the last key is written, since it holds the block open around them.
    const auto block = writer["base"];
    writer["visibility"] << visibility_;
    writer["changevisible"] << changeVisible_;
    // Left out between visits; LoadBase resets the phase first, so a missing key reads back as no
    // visit.
    if (IsActive())
        writer["currentphase"] << string(PhaseName(phase_));
}

}  // namespace Game::AI
