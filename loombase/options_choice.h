#pragma once
// Options whose values are enumerations, served by name: the options
// screens and the options file see the name, read case-blind.
//
//     const xEnumWithNames::eItem kQualities[] = {{"low", 5}, {"high", 1}, {nullptr, 0}};
//     xOptions::ServeChoice("fx_quality", kQualities, quality,
//                           xRix::MakeSelectInfo(&xOptions::AllNames, kQualities));
#include "base/named_enum.h"
#include "loombase/loombase_api.h"
#include "rix/value_info.h"

namespace xOptions {

// Lists every name of the table that `data` points at.
LOOMBASE_API void AllNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason reason);

// Serves the value under the key as its name, offering the choices the
// description gives. A name read takes its value from the table without
// regard to case; an unknown name keeps the value with a warning, or, with
// `unknown` given, takes that value. True when the value changed; setRequest,
// when given, learns whether the request set the value.
LOOMBASE_API bool ServeChoice(const char* key, const xEnumWithNames::eItem* names, int& value,
                              const xRix::eValueInfo& offered, const int* unknown = nullptr,
                              bool* setRequest = nullptr);

}  // namespace xOptions
