#pragma once
// The converters of the types this library registers itself, for the
// registration at load (library.cpp).
#include "rix/registered_type.h"
#include "rix/value_pack.h"

namespace xRix::xInternal {

struct eConverters {
    xRegisteredType::eFromText fromText;
    xRegisteredType::eToText toText;
    xRegisteredType::eStore store;
    xRegisteredType::eLoad load;
    xRegisteredType::eDefault setDefault;
};

RIX_LOCAL const eConverters& BoolConverters();
RIX_LOCAL const eConverters& IntConverters();
RIX_LOCAL const eConverters& FloatConverters();
RIX_LOCAL const eConverters& StringConverters();
RIX_LOCAL const eConverters& ResourceNameConverters();
RIX_LOCAL const eConverters& FileNameConverters();
RIX_LOCAL const eConverters& Point2Converters();
RIX_LOCAL const eConverters& ColorConverters();
RIX_LOCAL const eConverters& StringsConverters();

// The field of a box, read with the type check; T{} on a mismatch.
template <class T>
T Field(const eValue& value)
{
    T field{};
    Unpack(&field, value);
    return field;
}

// Registers the type with its converters.
inline void Register(const std::type_info* type, const eConverters& c)
{
    xRegisteredType::Add(type, c.fromText, c.toText, c.store, c.load, c.setDefault);
}

}  // namespace xRix::xInternal
