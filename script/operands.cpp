// Type ranks and the common type of operator operands.
#include "script/internal/operands.h"

#include <cstring>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "script/atom.h"
#include "script/load.h"

namespace xScript::xInternal {

namespace {

constexpr int kInvalidTypesLine = 58;
constexpr int kTooFewLine = 113;

// Identity first: the plain types are one object each, so the name
// comparison only runs for types of other objects.
bool Is(const std::type_info* type, const std::type_info& wanted)
{
    return type == &wanted || *type == wanted;
}

bool Numeric(const std::type_info* type)
{
    return type && RankOf(type, eRanking::numeric) != rankNone;
}

// The common type, or false with the type reached in common and the type
// of the operand that does not fit in failed.
bool Common(const xRix::eValue* begin, const xRix::eValue* end, eRanking ranking, const std::type_info** common,
            const std::type_info** failed)
{
    const std::type_info* reached = begin != end ? begin->Type() : nullptr;
    for (const xRix::eValue* v = begin + (begin != end ? 1 : 0); v < end; ++v) {
        const std::type_info* type = v->Type();
        if (!type)
            continue;
        if (!reached) {
            reached = type;
            continue;
        }
        const eRank a = RankOf(reached, ranking);
        const eRank b = RankOf(type, ranking);
        if (a == rankNone || b == rankNone) {
            if (!(*reached == *type)) {
                *common = reached;
                *failed = type;
                return false;
            }
        } else if (b > a) {
            reached = type;
        }
    }
    *common = reached;
    // The numbers' operators have nothing to compute on other types, even
    // when every operand agrees on one.
    if (ranking == eRanking::numeric && reached && !Numeric(reached)) {
        *failed = end[-1].Type();
        return false;
    }
    return true;
}

}  // namespace

eRank RankOf(const std::type_info* type, eRanking ranking)
{
    if (!type)
        return rankNone;
    // The plain types by identity before any name is compared.
    if (type == &typeid(int))
        return rankInt;
    if (type == &typeid(float))
        return rankFloat;
    if (type == &typeid(bool))
        return rankBool;
    if (Is(type, typeid(int)))
        return rankInt;
    if (Is(type, typeid(float)))
        return rankFloat;
    if (Is(type, typeid(bool)))
        return rankBool;
    if (ranking == eRanking::plain && Is(type, typeid(string)))
        return rankString;
    return rankNone;
}

bool CommonType(const eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end, eRanking ranking,
                const std::type_info** common)
{
    const std::type_info* failed = nullptr;
    if (Common(begin, end, ranking, common, &failed))
        return true;
    xDebug::Warning(0, "atom_expr", kInvalidTypesLine,
                    format("invalid types {%1% <%2%> <%3%>}") % atom.Name() % xRix::Typename(*common) %
                        xRix::Typename(failed));
    return false;
}

bool CommonTypeOf(const xRix::eValue* begin, const xRix::eValue* end, eRanking ranking,
                  const std::type_info** common)
{
    const std::type_info* failed = nullptr;
    return Common(begin, end, ranking, common, &failed);
}

void OperandsLoad(eAtom& atom, xIo::xSdl::eReader& reader, int count)
{
    for (int i = 0; i < count; ++i)
        atom.Append(std::unique_ptr<eAtom>(LoadValue(reader)));
}

bool TooFewOperands(const eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end)
{
    if (end - begin >= 2)
        return false;
    xDebug::Warning(0, "atom_expr", kTooFewLine, format("%1%: at least 2 parameters required") % atom.Name());
    return true;
}

bool NumberPair(const xRix::eValue* begin, const xRix::eValue* end, eNumberPair* out)
{
    if (end - begin != 2)
        return false;
    bool isFloat[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        const xRix::eValue& v = begin[k];
        if (v.Size() < 4)
            return false;
        if (v.Type() == &typeid(int))
            std::memcpy(&out->i[k], v.Data(), sizeof(int32_t));
        else if (v.Type() == &typeid(float))
            std::memcpy(&out->f[k], v.Data(), sizeof(float)), isFloat[k] = true;
        else
            return false;
    }
    out->floats = isFloat[0] || isFloat[1];
    if (out->floats)
        for (int k = 0; k < 2; ++k)
            if (!isFloat[k])
                out->f[k] = static_cast<float>(out->i[k]);
    return true;
}

string ValueText(const xRix::eValue& value)
{
    const std::type_info* type = value.Type();
    if (!type)
        return string();
    if (Is(type, typeid(int)) || Is(type, typeid(bool))) {
        int n = 0;
        if (Is(type, typeid(bool)))
            n = value.Size() >= 1 && value.Data()[0] != 0;
        else
            value.Unpack(&n, &typeid(int), int(sizeof n));
        return ToString(n);
    }
    if (Is(type, typeid(float))) {
        float f = 0;
        value.Unpack(&f, &typeid(float), int(sizeof f));
        return ToString(f);
    }
    if (Is(type, typeid(string)))
        return value.UnpackStr(&typeid(string));
    return string();
}

}  // namespace xScript::xInternal
