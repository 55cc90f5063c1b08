#pragma once
// A small list of named text parameters read from and written to one line.
//
//     eParameters params;
//     _FromString(&params, "a=1; b ; c = x y");   // a: "1", b: "", c: "x y"
//     ToString(params);                           // "a=1; b; c=x y"
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"

// One entry: a name and its value (which may be empty).
struct eParameter {
    string name;
    string value;
};

// The entries in insertion order.
struct LOOMBASE_API eParameters {
    // The entry of that name, compared without regard to case, or null.
    eParameter* Find(const char* name);
    const eParameter* Find(const char* name) const;

    std::vector<eParameter> entries;
};

// The entries joined by "; ", each its name with '=' and the value when the
// value is not empty.
LOOMBASE_API string ToString(const eParameters& parameters);
// Empties the list and reads name[=value] entries separated by ';'; a name
// given again keeps one entry, taking the later value when it has one. A
// name that is not letters, digits and '_' is an error, and the entries read
// before it stay.
LOOMBASE_API void _FromString(eParameters* parameters, const char* text);
