/*
 * Reads a loosely typed script value as a bool, int, float or string. A numeric request to ArgGet
 * first tries an exact read of the wanted type, then falls back to the general conversion, which
 * sorts the value into one of three plain kinds and casts from there. A string request converts
 * nothing. When no route fits, ArgGet warns with the atom's name and returns false with the output
 * untouched, so a caller must test the result before using it.
 */
#include "script/conversion.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "script/atom.h"

namespace xScript {

namespace {

constexpr int kWrongTypeLine = 59;

// The kind none also covers a value with no type and one whose data is too short for its type, so
// both fail a conversion like a foreign type does.
enum class eKind { none, boolean, integer, real };

// The plain type the value holds, and its content read without a type check.
eKind KindOf(const xRix::eValue& value, bool* b, int32_t* i, float* f)
{
    const std::type_info* type = value.Type();
    if (!type)
        return eKind::none;
    // Identity first: the plain types are one object each, and comparing
    // type names is the slow way to learn that an int is no bool.
    if (type == &typeid(int) && value.Size() >= int(sizeof(int32_t))) {
        std::memcpy(i, value.Data(), sizeof(int32_t));
        return eKind::integer;
    }
    if (type == &typeid(float) && value.Size() >= int(sizeof(float))) {
        std::memcpy(f, value.Data(), sizeof(float));
        return eKind::real;
    }
    // Equality of type_info can hold between two separate objects for one type, as across shared
    // libraries, so int and float get a second, slower test below.
    if (*type == typeid(bool) && value.Size() >= 1) {
        *b = value.Data()[0] != 0;
        return eKind::boolean;
    }
    if (*type == typeid(int) && value.Size() >= int(sizeof(int32_t))) {
        value.Unpack(i, &typeid(int), int(sizeof(int32_t)));
        return eKind::integer;
    }
    if (*type == typeid(float) && value.Size() >= int(sizeof(float))) {
        value.Unpack(f, &typeid(float), int(sizeof(float)));
        return eKind::real;
    }
    return eKind::none;
}

// Float to int toward zero; outside the int range the nearest end, and NaN
// as 0, rather than undefined behaviour.
int Truncate(float f)
{
    // NaN compares false with both bounds below, so without this test it would reach the cast.
    if (std::isnan(f))
        return 0;
    // The bound is 2 to the 31st, which a float holds exactly, while the largest int does not fit
    // one. The next float down, 2147483520, still casts safely.
    if (f >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

void WarnWrongType(const xRix::eValue& value, const eAtom& atom, const char* number, const char* required)
{
    xDebug::Warning(0, "atom", kWrongTypeLine,
                    format("%1%: type of expr%2% is wrong <%3%> (req <%4%>)") % atom.Name() % string(number) %
                        xRix::Typename(value.Type()) % required);
}

// The value held as exactly T, the common case, read without the general
// conversion.
template <class T>
bool Held(T* out, const xRix::eValue& value)
{
    // Only identity is tested here; a type that is merely equal is left to Get.
    if (value.Type() != &typeid(T) || value.Size() < int(sizeof(T)))
        return false;
    if constexpr (std::is_same_v<T, bool>)
        *out = value.Data()[0] != 0;  // any byte but 0 is true, as KindOf reads it
    else
        std::memcpy(out, value.Data(), sizeof(T));
    return true;
}

template <class T>
bool Checked(T* out, const xRix::eValue& value, const eAtom& atom, const char* number, const char* required)
{
    if (Held(out, value) || xConversion::Get(out, value))
        return true;
    WarnWrongType(value, atom, number, required);
    return false;
}

}  // namespace

namespace xConversion {

bool Get(bool* out, const xRix::eValue& value)
{
    // KindOf writes only the variable that matches the kind it returns; the other two keep their
    // zeros and go unread.
    bool b = false;
    int32_t i = 0;
    float f = 0;
    switch (KindOf(value, &b, &i, &f)) {
    case eKind::boolean: *out = b; return true;
    case eKind::integer: *out = i != 0; return true;
    // Nothing is truncated first, so 0.5 is true here though it gives 0 as an int, and NaN is true
    // as well.
    case eKind::real: *out = f != 0.0f; return true;
    case eKind::none: break;
    }
    return false;
}

bool Get(int* out, const xRix::eValue& value)
{
    bool b = false;
    int32_t i = 0;
    float f = 0;
    switch (KindOf(value, &b, &i, &f)) {
    case eKind::boolean: *out = b ? 1 : 0; return true;
    case eKind::integer: *out = i; return true;
    case eKind::real: *out = Truncate(f); return true;
    case eKind::none: break;
    }
    return false;
}

bool Get(float* out, const xRix::eValue& value)
{
    bool b = false;
    int32_t i = 0;
    float f = 0;
    switch (KindOf(value, &b, &i, &f)) {
    case eKind::boolean: *out = b ? 1.0f : 0.0f; return true;
    // Beyond 16777216 not every int has a float of its own: 16777217 becomes 16777216.
    case eKind::integer: *out = static_cast<float>(i); return true;
    case eKind::real: *out = f; return true;
    case eKind::none: break;
    }
    return false;
}

}  // namespace xConversion

bool ArgGet(bool* out, const xRix::eValue& value, const eAtom& atom, const char* number)
{
    return Checked(out, value, atom, number, "bool");
}

bool ArgGet(int* out, const xRix::eValue& value, const eAtom& atom, const char* number)
{
    return Checked(out, value, atom, number, "int");
}

bool ArgGet(float* out, const xRix::eValue& value, const eAtom& atom, const char* number)
{
    return Checked(out, value, atom, number, "float");
}

bool ArgGet(string* out, const xRix::eValue& value, const eAtom& atom, const char* number)
{
    // The null test must come first, since a value may have no type to dereference. Numbers are
    // refused, not formatted as text.
    if (value.Type() && *value.Type() == typeid(string)) {
        *out = value.UnpackStr(&typeid(string));
        return true;
    }
    WarnWrongType(value, atom, number, "string");
    return false;
}

}  // namespace xScript
