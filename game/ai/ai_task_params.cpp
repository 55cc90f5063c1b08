// The stored forms of the task parameters.
#include "game/ai/ai_task_params.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// Both radii set and the outer not inside the inner.
bool RadiiValid(float internalRadius, float externalRadius)
{
    // Radii 10 and 20 pass, 20 and 10 fail, and equal radii pass, even 0 and 0. The default -1
    // fails, and so does NaN, since its comparisons are false.
    return internalRadius >= 0.0f && externalRadius >= 0.0f && externalRadius >= internalRadius;
}

// Reads the item's value when its key is the one asked.
template <class T>
bool Read(xIo::xSdl::eReaderIterator& item, const char* key, T& value)
{
    // The value is read only on a match; false lets the caller try its next key, or skip the item.
    if (!item.IsKey(key))
        return false;
    item >> value;
    return true;
}

}  // namespace

void AttackEntityInZoneStaticParams::Load(xIo::xSdl::eReader& reader)
{
    // Nothing is reset first, so a key missing from the block leaves its field as it was.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("center"))
            it >> center.x >> center.y;
        else if (!Read(it, "is_aggressive", isAggressive) && !Read(it, "internal_radius", internalRadius) &&
                 !Read(it, "external_radius", externalRadius))
            SkipItem(it);
    }
}

void AttackEntityInZoneStaticParams::Store(xIo::xSdl::eWriter& writer) const
{
    // Two numbers under one key, x before y; Load takes them in the same order, without Read,
    // which takes one value.
    writer["center"] << center.x << center.y;
    writer["is_aggressive"] << isAggressive;
    writer["internal_radius"] << internalRadius;
    writer["external_radius"] << externalRadius;
}

// Assigning a fresh object takes the defaults from the class declaration, so a field added there
// is reset too.
void AttackEntityInZoneStaticParams::Reset() { *this = AttackEntityInZoneStaticParams(); }

bool AttackEntityInZoneStaticParams::IsValid() const { return RadiiValid(internalRadius, externalRadius); }

void AttackEntityStaticParams::Load(xIo::xSdl::eReader& reader)
{
    // The chain stops at the first Read that matches. For "mode" the first two answer false and
    // the third reads it; SkipItem runs only when all three answer false.
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (!Read(it, "is_crazy", isCrazy) && !Read(it, "is_infinity", isInfinity) && !Read(it, "mode", mode))
            SkipItem(it);
}

void AttackEntityStaticParams::Store(xIo::xSdl::eWriter& writer) const
{
    writer["is_crazy"] << isCrazy;
    writer["is_infinity"] << isInfinity;
    writer["mode"] << mode;
}

void AttackEntityStaticParams::Reset()
{
    isCrazy = false;
    isInfinity = false;
}

void BuffEntityStaticParams::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (!Read(it, "is_infinity", isInfinity))
            SkipItem(it);
}

void BuffEntityStaticParams::Store(xIo::xSdl::eWriter& writer) const { writer["is_infinity"] << isInfinity; }

void ProtectEntityStaticParams::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (!Read(it, "time", time) && !Read(it, "internal_radius", internalRadius) &&
            !Read(it, "external_radius", externalRadius))
            SkipItem(it);
}

void ProtectEntityStaticParams::Store(xIo::xSdl::eWriter& writer) const
{
    // All three are written even at -1, so loading the block replaces whatever the object held
    // before.
    writer["time"] << time;
    writer["internal_radius"] << internalRadius;
    writer["external_radius"] << externalRadius;
}

// Negative radii make IsValid false until both are set again.
void ProtectEntityStaticParams::Reset() { time = internalRadius = externalRadius = -1.0f; }

bool ProtectEntityStaticParams::IsValid() const { return RadiiValid(internalRadius, externalRadius); }

void WaitingStaticParams::Load(xIo::xSdl::eReader& reader)
{
    // A negative time is accepted here as it stands; only IsValid turns it down.
    for (auto it = reader.begin(); it != reader.end(); ++it)
        if (!Read(it, "stand_time", standTime))
            SkipItem(it);
}

void WaitingStaticParams::Store(xIo::xSdl::eWriter& writer) const { writer["stand_time"] << standTime; }

}  // namespace Game::AI
