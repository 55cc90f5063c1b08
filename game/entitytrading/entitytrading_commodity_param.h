#pragma once
// One configurable value of a commodity (a cost, a production time, a count
// limit, an enabled flag, a name): its label for the editors, the value, an
// optional browse of the allowed values, and whether a file or a mission's
// trading editor changed it. Only a changed value is stored, so a mission's
// trading file holds exactly what the mission changed.
//
//     Game::Trading::CommodityParam<float> time("Production time", 0.0f);
//     time.Load(reader);    // {value 12}: 12, changed
//     time.Store(writer);   // {value 12}; nothing while unchanged
//     time.Serve();         // declared to the current reflection request
#include <cstdint>

#include "base/string.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace Game::Trading {

// How a parameter's value of each type is read (the value standing next in
// the reader), written, and declared to reflection under a name (true when
// the request wrote it).
#define GAME_COMMODITY_PARAM_VALUE(T)                                                             \
    GAME_API void LoadParamValue(xIo::xSdl::eReader& reader, T& value);                           \
    GAME_API void StoreParamValue(xIo::xSdl::eWriter& writer, const T& value);                    \
    GAME_API bool ServeParamValue(const char* name, T& value, const xRix::eValueInfo* info);
GAME_COMMODITY_PARAM_VALUE(string)
GAME_COMMODITY_PARAM_VALUE(int32_t)
GAME_COMMODITY_PARAM_VALUE(float)
GAME_COMMODITY_PARAM_VALUE(bool)
GAME_COMMODITY_PARAM_VALUE(eTag)
GAME_COMMODITY_PARAM_VALUE(TreasureKeeper)
#undef GAME_COMMODITY_PARAM_VALUE

// The value types' own forms, above.
template <class T>
struct DefaultCommodityParamRIXStrategy {
    static void Load(xIo::xSdl::eReader& reader, T& value) { LoadParamValue(reader, value); }
    static void Store(xIo::xSdl::eWriter& writer, const T& value) { StoreParamValue(writer, value); }
    static bool Serve(const char* name, T& value, const xRix::eValueInfo* info)
    {
        return ServeParamValue(name, value, info);
    }
};

template <class T, class Strategy = DefaultCommodityParamRIXStrategy<T>>
class CommodityParam : public Utility::ISDLSerialized {
public:
    // A choice list for the editor: the allowed values' texts.
    using Browse = xRix::eChoiceCallback;

    explicit CommodityParam(string label, T value = T(), Browse browse = nullptr)
        : label(std::move(label)), value(std::move(value)), browse(browse)
    {
    }

    // Reads the block's "value" entry into the value and marks it changed;
    // other entries are skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // A block "value" with the value, only when changed.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Declares the value under the label (with the browse as its choices);
    // a set request while the shops edit the mission settings marks a value
    // that differs from the old one.
    void Serve();

    string label;
    T value;
    Browse browse = nullptr;
    bool changed = false;
};

// Whether the request being answered is an editor's set (not a file load or store).
GAME_API bool ServingSetRequest();
// Whether the request being answered is a file load or store.
GAME_API bool ServingFileRequest();
// The choice description of a browse function.
GAME_API xRix::eValueInfo BrowseInfo(xRix::eChoiceCallback browse);
// Whether the shops edit the mission's trading settings; the global ones at start.
GAME_API bool IsMission();
// Switches the shops between the global (false) and the mission (true) settings.
GAME_API void SetMission(bool mission);

}  // namespace Game::Trading

#include "game/entitytrading/internal/entitytrading_commodity_param_impl.h"
