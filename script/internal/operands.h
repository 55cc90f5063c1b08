#pragma once
// What the operator atoms share: the rank of an operand's type, the common
// type of a run of operands, and the text of a value for the string
// operators.
#include <cstdint>
#include <typeinfo>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/script_api.h"

namespace xScript {
class eAtom;
}

namespace xScript::xInternal {

// Which types take part: all four plain types (bool, int, float, string),
// or the numbers only (bool, int, float).
enum class eRanking { plain, numeric };

// The plain types by rank; none for every other type.
enum eRank : int { rankNone = -1, rankBool = 0, rankInt = 1, rankFloat = 2, rankString = 3 };

SCRIPT_LOCAL eRank RankOf(const std::type_info* type, eRanking ranking);

// The common type of the operands: a missing type leaves the other, two
// ranked types give the higher, an unranked type only meets itself. With
// the numeric ranking the result must be a number. Null when no operand has
// a type. On failure warns "invalid types {%1% <%2%> <%3%>}" (the atom, the
// type reached, the operand's type) and gives false.
SCRIPT_LOCAL bool CommonType(const eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end,
                             eRanking ranking, const std::type_info** common);
// The same without the warning.
SCRIPT_LOCAL bool CommonTypeOf(const xRix::eValue* begin, const xRix::eValue* end, eRanking ranking,
                               const std::type_info** common);

// Reads up to count operand values; missing ones become null children,
// which run as the error atom.
SCRIPT_LOCAL void OperandsLoad(eAtom& atom, xIo::xSdl::eReader& reader, int count);

// With fewer than two operands warns "%1%: at least 2 parameters required"
// with the atom's name and gives true.
SCRIPT_LOCAL bool TooFewOperands(const eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end);

// Exactly two operands, each an int or a float: the operators' common case,
// read without the general walk. With floats both are in f (an int turned
// float), otherwise both in i.
struct eNumberPair {
    bool floats = false;
    int32_t i[2] = {0, 0};
    float f[2] = {0, 0};
};
SCRIPT_LOCAL bool NumberPair(const xRix::eValue* begin, const xRix::eValue* end, eNumberPair* out);

// Int and bool as decimal text, float as the general number text, a string
// as it is, anything else as the empty text.
SCRIPT_LOCAL string ValueText(const xRix::eValue& value);

}  // namespace xScript::xInternal
