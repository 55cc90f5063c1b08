// "switch" with its "case" and "default" parts: the keyword keeps its value
// and tries the cases in turn, each comparing in the common type.
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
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

namespace xInternal {

bool CaseHolds(const eAtom& part, const xRix::eValue& wanted, const xRix::eValue& value)
{
    const xRix::eValue pair[] = {wanted, value};
    const std::type_info* common = nullptr;
    if (!CommonTypeOf(pair, pair + 2, eRanking::plain, &common)) {
        xDebug::Warning(0, "atom_structure", kCantCompareLine,
                        format("%1%: can't compare <%2%> and <%3%>") % part.Name() % xRix::Typename(wanted.Type()) %
                            xRix::Typename(value.Type()));
        return false;
    }
    return InType(wanted, common) == InType(value, common);
}

void* SwitchData(const eAtom& keyword, int32_t index, const xRix::eValue& value, void* data)
{
    eSwitchData& turn = *static_cast<eSwitchData*>(data ? data : keyword.DataCreate());
    turn.index = index;
    turn.value = value;
    return &turn;
}

const xRix::eValue* SwitchKept(const void* data, int32_t index)
{
    const eSwitchData* turn = static_cast<const eSwitchData*>(data);
    return turn && turn->index == index ? &turn->value : nullptr;
}

}  // namespace xInternal

// One value and its statements; named "case".
class eAtomCase : public xInternal::eAtomPart {
public:
    explicit eAtomCase(const eAtom* parent) : eAtomPart(parent) {}
    string Name() const override { return "case"; }
    const eAtom* Body() const { return Statements(); }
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
        const bool equal = xInternal::CaseHolds(*this, wanted, *begin);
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
    // The operand is evaluated again before each case after the first and
    // before the default when no case was equal; the value of the first
    // evaluation is the one each case compares with. A case that is equal
    // runs its statements, and the "switch" ends with their value.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        // The tree reads the cases and the value again in scopes of its own
        // (below).
        return CompileCases(compiler, dst);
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
    bool CompileCases(xInternal::eCompiler& compiler, uint16_t dst) const
    {
        if (Children().size() != 1)
            return false;
        const eAtom* operand = Children().front();
        const xInternal::eSlot kept = compiler.Temp();
        if (!compiler.SwitchRead(*this, operand, kept, -1, kept))
            return false;
        const bool valued = !compiler.Dropped();
        std::vector<size_t> ends;
        const std::vector<eAtom*>& cases = cases_->Children();
        // The tree reads a case's value, and the operand again, each in a
        // scope of its own (a frame of the case, or of the "switch" again).
        const auto fresh = [&](const auto& read) {
            compiler.ScopePush();
            const bool same = compiler.SameScope(true);
            const bool done = read();
            compiler.SameScope(same);
            compiler.ScopePop();
            return done;
        };
        // Read again before the case of that index, or the default.
        const auto again = [&](size_t before) {
            return fresh([&] { return compiler.SwitchRead(*this, operand, compiler.Temp(), int32_t(before) - 1, kept); });
        };
        for (size_t i = 0; i < cases.size(); ++i) {
            const eAtomCase* part = static_cast<const eAtomCase*>(cases[i]);
            if (i > 0 && !again(i))
                return false;
            xInternal::eSlot value = 0;
            if (part->Children().size() != 1 ||
                !fresh([&] { return compiler.Ref(part->Children().front(), &value); }))
                return false;
            const size_t test = compiler.Emit({xInternal::opCase, 0, kept, value, 0, 0, 0, part});
            compiler.ListFrame();
            if (!compiler.Statements(part->Body(), dst, true, valued))
                return false;
            ends.push_back(compiler.Emit({xInternal::opJump}));
            compiler.At(test).target = int32_t(compiler.Here());
        }
        if (!cases.empty() && !again(cases.size()))
            return false;
        compiler.ListFrame();
        if (!compiler.Statements(otherwise_.get(), dst, true, valued))
            return false;
        for (size_t at : ends)
            compiler.At(at).target = int32_t(compiler.Here());
        return true;
    }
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
