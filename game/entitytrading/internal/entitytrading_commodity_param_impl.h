/*
 * Loads, stores and serves one commodity parameter, leaving the value's own format to Strategy and
 * keeping the changed flag here. Load and a mission edit through Serve that alters the value raise
 * the flag, and none of the three lowers it. Store writes nothing until it is raised, so an
 * untouched parameter leaves no "value" block.
 */
#pragma once
// The commodity parameter's operations over its strategy.
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::Trading {

// Equality of two values of a parameter, for the change marking; keepers
// compare their used kinds and amounts.
inline bool SameParamValue(const TreasureKeeper& a, const TreasureKeeper& b)
{
    // A kind unused in one keeper but used with amount 0 in the other counts as a difference.
    for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind)
        if (a.IsUsed(kind) != b.IsUsed(kind) || a.Get(kind) != b.Get(kind))
            return false;
    return true;
}
template <class T>
bool SameParamValue(const T& a, const T& b)
{
    return a == b;
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        item.MarkHandled();
        if (item.IsKey("value")) {
            Strategy::Load(reader, value);
            changed = true;
        }
        reader.SkipBlock(true);
    }
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Store(xIo::xSdl::eWriter& writer) const
{
    if (!changed)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "value");
    Strategy::Store(writer, value);
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Serve()
{
    // The strategy writes into value itself, so the old one is copied first; setting 5 over 5 then
    // leaves changed alone.
    const T old = value;
    const xRix::eValueInfo info = BrowseInfo(browse);
    const bool written = Strategy::Serve(label.c_str(), value, browse ? &info : nullptr);
    if (written && ServingSetRequest() && IsMission() && !SameParamValue(old, value))
        changed = true;
}

}  // namespace Game::Trading
