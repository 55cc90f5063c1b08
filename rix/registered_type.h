#pragma once
// The table of value types that convert a boxed value to and from text and
// structured text.
//
//     xRix::xRegisteredType::Add(&typeid(eTag), &TagFromText, &TagToText, &StoreTag, &LoadTag,
//                                &TagDefault);
#include <typeinfo>

#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"


namespace xRix {

class eValue;
class eValueInfo;

class RIX_API xRegisteredType {
public:
    using eFromText = void (*)(eValue* value, const char* text);
    using eToText = const char* (*)(const eValue& value);
    using eStore = void (*)(const eValue& value, xIo::xSdl::eWriter& writer, const eValueInfo& info);
    using eLoad = void (*)(eValue* value, xIo::xSdl::eReader& reader, const eValueInfo& info);
    using eDefault = void (*)(eValue* value);

    struct eInfo {
        string name;
        const std::type_info* type;
        eFromText fromText;
        eToText toText;
        eStore store;
        eLoad load;
        eDefault setDefault;
    };

    // Appends a record named Typename(type); a type registered before is
    // reported as an error first.
    static void Add(const std::type_info* type, eFromText fromText, eToText toText, eStore store, eLoad load,
                    eDefault setDefault);
    // The first record of that name, or null.
    static const eInfo* Find(const char* name);
    // The first record of that type, or null.
    static const eInfo* Find(const std::type_info* type);
};

}  // namespace xRix
