// The stored form of an effector's parameters: the values that differ from
// the reference block, and the dps and defence lists of three items always.
#include <cmath>
#include <iterator>

#include "game/magic/magic_effector_params.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kLongList{"Magic/EffectorParams", 1};
constexpr xDebug::eWhere kBadItem{"Magic/EffectorParams", 2};
constexpr float kLeastStoredChange = 1e-6f;

bool Differs(float current, float reference) { return !(std::fabs(current - reference) < kLeastStoredChange); }

struct Scalar {
    const char* key;
    float EffectorValues::*field;
};

// In stored order; "dps" and "defence" come between movement and the
// frequency factor.
constexpr Scalar kLeading[] = {{"strength", &EffectorValues::strength},   {"agility", &EffectorValues::agility},
                               {"intellect", &EffectorValues::intellect}, {"stamina", &EffectorValues::stamina},
                               {"maxhealth", &EffectorValues::maxhealth}, {"maxmana", &EffectorValues::maxmana},
                               {"movement", &EffectorValues::movement}};
constexpr Scalar kTrailing{"frequencyfactor", &EffectorValues::frequencyfactor};

void StoreScalar(xIo::xSdl::eWriter& writer, const Scalar& scalar, const EffectorValues& current,
                 const EffectorValues& reference)
{
    if (Differs(current.*scalar.field, reference.*scalar.field))
        writer[scalar.key] << current.*scalar.field;
}

void StoreList(xIo::xSdl::eWriter& writer, const char* key, const std::array<float, kDamageKinds>& current,
               const std::array<float, kDamageKinds>& reference)
{
    xIo::xSdl::eWriter::eBlock block(writer, key);
    for (size_t i = 0; i < current.size(); ++i) {
        if (Differs(current[i], reference[i]))
            block << current[i];
        else
            block << "";
    }
}

// The items fill the kinds in order; a string leaves its kind as it is.
// Items past the third, and an item that is neither, end the list.
void LoadList(xIo::xSdl::eReader& reader, const char* key, std::array<float, kDamageKinds>& values)
{
    for (size_t i = 0; !reader.End(); ++i) {
        if (i >= values.size()) {
            ReportError(kLongList, string("\"") + key + "\": more than three items, the rest skipped.");
            reader.SkipBlock(true);
            return;
        }
        if (reader.Test(xIo::xSdl::lexString))
            reader.GetString();
        else if (reader.Test(xIo::xSdl::lexFloat))
            values[i] = reader.GetFloat();
        else {
            ReportError(kBadItem, string("\"") + key + "\": an item is neither a number nor a string.");
            reader.SkipBlock(true);
            return;
        }
    }
}

}  // namespace

void EffectorParams::Store(xIo::xSdl::eWriter& writer) const
{
    for (const Scalar& scalar : kLeading)
        StoreScalar(writer, scalar, current_, reference_);
    StoreList(writer, "dps", current_.dps, reference_.dps);
    StoreList(writer, "defence", current_.defence, reference_.defence);
    StoreScalar(writer, kTrailing, current_, reference_);
}

void EffectorParams::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        bool taken = false;
        for (const Scalar& scalar : kLeading)
            if (!taken && item.IsKey(scalar.key)) {
                item >> current_.*scalar.field;
                taken = true;
            }
        if (taken)
            continue;
        if (item.IsKey(kTrailing.key))
            item >> current_.*kTrailing.field;
        else if (item.IsKey("dps"))
            LoadList(reader, "dps", current_.dps);
        else if (item.IsKey("defence"))
            LoadList(reader, "defence", current_.defence);
        else {
            // Keys of other owners share the block.
            item.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace Game
