// "switch" with its "case" and "default" parts: the keyword keeps its value
// and tries the cases in turn, each comparing in the common type.
#include <cstdint>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/internal/data_pool.h"
#include "script/internal/inner_atom.h"
#include "script/internal/keywords.h"
#include "script/internal/operands.h"
#include "script/internal/token_position.h"
#include "script/load.h"
#include "script/value_store.h"

namespace xScript {

namespace {

constexpr int kCantCompareLine = 135;
constexpr int kUnexpectedWordLine = 202;

// The frame data: the case being tried (-1 at the start) and the value.
struct eSwitchData {
    int32_t index = -1;
    xRix::eValue value;
};

// The value in the common type, empty when it does not convert.
xRix::eValue InType(const xRix::eValue& value, const std::type_info* type)
{
    if (!type || !value.Type() || *value.Type() == *type)
        return value;
    xRix::eValue converted;
    CurrentBase().AssignWithConversion(&converted, type, value);
    return converted;
}

}  // namespace

// One value and its statements; named "case".
class eAtomCase : public xInternal::eAtomPart {
public:
    explicit eAtomCase(const eAtom* parent) : eAtomPart(parent) {}
    string Name() const override { return "case"; }
    // Equal gives the statements; otherwise the turn goes back to the
    // "switch".
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        SetErr(result);
        if (!data)
            return nullptr;
        *dataOut = data;
        const xRix::eValue& wanted = static_cast<eSwitchData*>(data)->value;
        const xRix::eValue pair[] = {wanted, *begin};
        const std::type_info* common = nullptr;
        if (!xInternal::CommonTypeOf(pair, pair + 2, xInternal::eRanking::plain, &common)) {
            xDebug::Warning(0, "atom_structure", kCantCompareLine,
                            format("%1%: can't compare <%2%> and <%3%>") % Name() % xRix::Typename(wanted.Type()) %
                                xRix::Typename(begin->Type()));
            return keyword_;
        }
        const bool equal = InType(wanted, common) == InType(*begin, common);
        xRix::Pack(equal, result);
        if (!equal)
            return keyword_;
        *dataOut = nullptr;
        return Statements();
    }
};

class eAtomSwitch : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        Append(std::unique_ptr<eAtom>(LoadValue(reader)));
        cases_ = std::make_unique<eAtom>();
        otherwise_ = std::make_unique<eAtom>();
        while (reader.Test(xIo::xSdl::lexBlockStart)) {
            reader.GetToken(xIo::xSdl::lexBlockStart);
            const string word = reader.GetIdent(false);
            const ePosition position = xInternal::TokenPosition(reader);
            if (word == "case") {
                auto entry = std::make_unique<eAtomCase>(this);
                entry->position = position;
                entry->Load(reader);
                cases_->Append(std::move(entry));
            } else if (word == "default") {
                otherwise_->AtomsLoad(reader);
                otherwise_->position = position;
            } else {
                xDebug::Error("atom_structure", kUnexpectedWordLine, xIo::xSdl::eReader::defaultError);
            }
            reader.GetToken(xIo::xSdl::lexBlockEnd);
        }
    }
    // The operand is evaluated at every turn; the value kept at the first
    // is the one compared.
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        if (!data)
            return nullptr;
        eSwitchData& turn = *static_cast<eSwitchData*>(data);
        if (turn.index < 0)
            turn.value = *begin;
        ++turn.index;
        const std::vector<eAtom*>& cases = cases_->Children();
        if (turn.index < 0 || size_t(turn.index) >= cases.size())
            return otherwise_.get();
        *dataOut = data;
        return cases[size_t(turn.index)];
    }
    void* DataCreate() const override { return blocks_.Take(); }
    void DataDestroy(void* data) const override { blocks_.Give(data); }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override
    {
        eSwitchData& turn = *static_cast<eSwitchData*>(data);
        turn.index = reader.GetInt();
        ValueLoad(&turn.value, reader);
    }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        const eSwitchData& turn = *static_cast<const eSwitchData*>(data);
        writer << int(turn.index);
        ValueStore(turn.value, writer);
    }

private:
    std::unique_ptr<eAtom> cases_;
    std::unique_ptr<eAtom> otherwise_;
    mutable xInternal::eDataPool<eSwitchData> blocks_;
};

namespace xInternal {

void RegisterSwitchAtom(eBase& base)
{
    base.AtomRegister("switch", []() -> eAtom* { return new eAtomSwitch; });
}

}  // namespace xInternal
}  // namespace xScript
