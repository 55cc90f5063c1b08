// "call" and "safe_call": a call with named arguments of a script function
// or, by a single-quoted path, of a reflected function. "safe_call" is
// silent when the function is missing.
#include "base/debug.h"
#include "io/sdl_reader.h"
#include "script/atom_calls.h"
#include "script/atom_rix.h"
#include "script/base.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords.h"
#include "script/internal/token_position.h"
#include "script/load.h"

namespace xScript {

namespace {

constexpr int kUnexpectedTokenLine = 548;

// {<arg> <value>} blocks, each a named argument of the call.
template <class Call>
std::unique_ptr<eAtom> ArgumentsLoad(std::unique_ptr<Call> call, xIo::xSdl::eReader& reader)
{
    while (reader.Test(xIo::xSdl::lexBlockStart)) {
        reader.GetToken(xIo::xSdl::lexBlockStart);
        const string name = reader.GetIdent(false);
        call->ArgAppend(name, std::unique_ptr<eAtom>(LoadValue(reader)));
        reader.GetToken(xIo::xSdl::lexBlockEnd);
    }
    return call;
}

}  // namespace

// Holds the call as its only child, whose value is its own.
template <bool report>
class eAtomCallNamed : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        const xIo::xSdl::eToken& token = reader.GetToken(xIo::xSdl::lexEos);
        const ePosition position = xInternal::TokenPosition(reader);
        const string name = token.text;
        std::unique_ptr<eAtom> call;
        if (token.kind == xIo::xSdl::lexIdent || token.kind == xIo::xSdl::lexString)
            call = ArgumentsLoad(std::make_unique<eAtomCallScript>(name, report), reader);
        else if (token.kind == xIo::xSdl::lexString1)
            call = ArgumentsLoad(std::make_unique<eAtomCallRIX>(name, report), reader);
        else
            xDebug::Error("atom_generic", kUnexpectedTokenLine, xIo::xSdl::eReader::defaultError);
        call->position = position;
        Append(std::move(call));
    }
    // The call it holds, whose value is its own; its frame waits while
    // the call runs.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        return Children().size() == 1 && Children().front() && compiler.OnlyOperand(*this, dst);
    }
};

class eAtomCall : public eAtomCallNamed<true> {};
class eAtomSafeCall : public eAtomCallNamed<false> {};

namespace xInternal {

void RegisterCallAtoms(eBase& base)
{
    base.AtomRegister("call", []() -> eAtom* { return new eAtomCall; });
    base.AtomRegister("safe_call", []() -> eAtom* { return new eAtomSafeCall; });
}

}  // namespace xInternal
}  // namespace xScript
