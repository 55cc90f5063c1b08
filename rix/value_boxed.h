#pragma once
// A field boxed as a value in one expression, for comparing boxes and for
// handing values to the service calls.
//
//     if (xRix::Boxed(value) != recorded) ...
//     xRix::xService::Set(&server, "hp", xRix::Boxed(120), &typeid(int));
#include "rix/value.h"
#include "rix/value_pack.h"

namespace xRix {

// The field packed into a new value (Pack of the field's type, found also
// among the overloads that later headers add).
template <class T>
eValue Boxed(const T& field)
{
    eValue box;
    Pack(field, &box);
    return box;
}

}  // namespace xRix
