// A movement profile's definition read from structured data.
#include <utility>
#include <vector>

#include "base/debug.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/land/land_types.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"

namespace xPather {
namespace {

// Builds a profile from one definition: its name, an optional "from" base, then keyed settings
// laid over what the base gave. Load reads the head and the short values itself and hands the
// longer ones to LoadObstacles, LoadTerrains and LoadSlope, which go on with the same reader.
// Names are looked up in the eProfiles table, so a base has to be in it before a profile that
// builds on it is read.
constexpr const char* kFile = "pp_profile";
constexpr xDebug::eWhere kDefined{kFile, 64};
constexpr xDebug::eWhere kNotFrom{kFile, 72};
constexpr xDebug::eWhere kNotDefined{kFile, 78};
constexpr xDebug::eWhere kUnknownObstacle{kFile, 122};

// A negative cost is stored as impassable.
float Cost(float cost) { return cost < 0 ? eProfile::Impassable : cost; }

}  // namespace

void eProfile::Load(xIo::xSdl::eReader& reader)
{
    const string name = reader.GetString();
    // The table may already hold this profile (its creation appends first);
    // it does not count as defined before.
    for (const auto& held : eProfiles::Get().Profiles())
        if (held.get() != this && held->Name() == name)
            xDebug::Error(kDefined, "Pather profile already defined");
    if (reader.Test(xIo::xSdl::lexIdent)) {
        if (reader.GetIdent(true) != "from")
            xDebug::Error(kNotFrom, xIo::xSdl::eReader::defaultError);
        const eProfile* base = eProfiles::Get().Get(reader.GetString());
        if (!base)
            xDebug::Error(kNotDefined, "Pather profile not defined");
        if (base != this)
            *this = *base;
    }
    // Set after the copy, since *this = *base brings the base's name along.
    name_ = name;
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("network")) {
            // No key turns this off again, so a profile built on a network user stays one. Without
            // a string after the key, networkName keeps what it held.
            usesNetwork = true;
            if (reader.Test(xIo::xSdl::lexString))
                networkName = reader.GetString();
        } else if (it.IsKey("linearpath")) {
            it >> linearPath;
        } else if (it.IsKey("ignoreworldbound")) {
            it >> ignoreWorldBound;
        } else if (it.IsKey("priority")) {
            priority = reader.GetInt();
        } else if (it.IsKey("radius")) {
            radius = reader.GetFloat();
        } else if (it.IsKey("blockers")) {
            LoadObstacleFlags(reader, blockers);
        } else if (it.IsKey("obstacles")) {
            LoadObstacles(reader);
        } else if (it.IsKey("terrains")) {
            LoadTerrains(reader);
        } else if (it.IsKey("slope")) {
            LoadSlope(reader);
        } else {
            it.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

// One entry a class, at most as many as a class id tells apart.
void eProfile::LoadObstacles(xIo::xSdl::eReader& reader)
{
    const size_t classes = std::min<size_t>(eObstacleDescriptors::Get().Descriptors().size(), eObstacleId::None);
    // Starts afresh, so costs copied from a base are dropped: a class not named below is
    // impassable unless a leading number sets another default. With 2.0 "a" -1.0, class a becomes
    // Impassable and the others cost 2.
    obstacles_.assign(classes, Impassable);
    if (reader.Test(xIo::xSdl::lexFloat))
        obstacles_.assign(classes, Cost(reader.GetFloat()));
    while (reader.Test(xIo::xSdl::lexString)) {
        const eObstacleId id = ObstacleId(reader.GetString());
        const float cost = reader.GetFloat();
        // A valid id can still lie beyond the table, which is no longer than the descriptor list.
        if (!id.IsValid() || id.Get() >= obstacles_.size())
            xDebug::Error(kUnknownObstacle, "Unknown obstacle");
        else
            obstacles_[id.Get()] = Cost(cost);
    }
}

void eProfile::LoadTerrains(xIo::xSdl::eReader& reader)
{
    // Unlike the obstacles, this table is not reset: without a leading number, classes not named
    // keep their values, such as those of the base.
    if (reader.Test(xIo::xSdl::lexFloat))
        terrain_.fill(reader.GetFloat());
    while (reader.Test(xIo::xSdl::lexString)) {
        const eTag type(reader.GetString());
        const float cost = reader.GetFloat();
        const int pp = int(xScene::xLand::EnumPP(type));
        // The land keeps four bits of a class.
        terrain_[size_t(pp) & (ClassCount - 1)] = cost;
    }
}

// Pairs of numbers, each pair bare or in a block of its own.
void eProfile::LoadSlope(xIo::xSdl::eReader& reader)
{
    std::vector<std::pair<float, float>> pairs;
    for (;;) {
        if (reader.Test(xIo::xSdl::lexFloat)) {
            // Read into a local first: the evaluation order of call arguments is not fixed, so two
            // reads in one call could swap the pair.
            const float angle = reader.GetFloat();
            pairs.emplace_back(angle, reader.GetFloat());
        } else if (reader.Test(xIo::xSdl::lexBlockStart)) {
            reader >> xIo::xSdl::begb;
            const float angle = reader.GetFloat();
            pairs.emplace_back(angle, reader.GetFloat());
            reader >> xIo::xSdl::endb;
        } else {
            break;
        }
    }
    // Replaces the slope as a whole, even when no pair followed the key.
    slope_ = SampleSlope(std::move(pairs));
}

}  // namespace xPather
