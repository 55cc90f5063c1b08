#pragma once
// Tables of names for enumeration values: arrays of items ended by an item
// with a null name.
#include "base/base_api.h"

namespace xEnumWithNames {

struct eItem {
    const char* name;
    int value;
};

// The first item with that value, or null.
BASE_API const eItem* Find(const eItem* table, int value);
// The first item whose name equals the given one without regard to case
// (ASCII letters only), or null.
BASE_API const eItem* Find(const eItem* table, const char* name);

// The name table of an enumeration: the library that owns the enumeration
// declares and defines the specialisation of Get.
template <class T>
struct eDef {
    static const eItem* Get();
};

}  // namespace xEnumWithNames
