/*
 * Builds atom trees by recursive descent over the reader's tokens. LoadAtom takes one block and
 * calls the new atom's Load for what lies between the braces; LoadValue turns a single token into
 * an atom and passes a nested block to LoadAtom. Both give null when nothing of theirs comes next,
 * and that null ends the loops of AtomsLoad and ValuesLoad. Names are looked up in CurrentBase
 * while the text is read, so keywords, objects and constants must be registered before a load that
 * uses them.
 */
#include "script/load.h"

#include <memory>

#include "base/debug.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/atom_calls.h"
#include "script/atom_values.h"
#include "script/base.h"
#include "script/internal/token_position.h"

namespace xScript {

namespace {

using namespace xIo::xSdl;

constexpr int kUnexpectedTokenLine = 602;

using xInternal::TokenPosition;

std::unique_ptr<eAtom> Constant(const xRix::eValue& value)
{
    return std::make_unique<eAtomValueConstant>(value);
}

template <class T>
std::unique_ptr<eAtom> Literal(const T& field)
{
    xRix::eValue value;
    xRix::Pack(field, &value);
    return Constant(value);
}

}  // namespace

eAtom* LoadAtom(eReader& reader)
{
    if (!reader.Test(lexBlockStart))
        return nullptr;
    reader.GetToken(lexBlockStart);
    const eToken token = reader.GetToken(lexEos);
    // Taken before Load moves the reader on, so the atom's position belongs to its keyword and not
    // to the block end.
    const ePosition position = TokenPosition(reader);

    // Owned here until the end: an error raised below may unwind as an exception, as it does under
    // LoadCaught, and the half-loaded atom is then freed.
    std::unique_ptr<eAtom> atom;
    switch (token.kind) {
    case lexIdent:
    case lexString:
    case lexOperator:
        atom.reset(CurrentBase().AtomCreate(token.text.c_str()));
        if (!atom)
            atom = std::make_unique<eAtomCallScript>(token.text);
        break;
    case lexString1:
        atom = std::make_unique<eAtomCallRIX>(token.text);
        break;
    default:
        xDebug::Error("atom_generic", kUnexpectedTokenLine, eReader::defaultError);
    }
    atom->Load(reader);
    reader.GetToken(lexBlockEnd);
    atom->position = position;
    return atom.release();
}

eAtom* LoadValue(eReader& reader)
{
    const eToken token = reader.GetToken(lexEos);
    const ePosition position = TokenPosition(reader);
    std::unique_ptr<eAtom> atom;
    switch (token.kind) {
    case lexIdent: {
        const eBase& in = CurrentBase();
        if (in.ObjectFind(token.text.c_str()))
            atom = std::make_unique<eAtomGlobalObject>(token.text);
        else if (const xRix::eValue* constant = in.ConstantFind(token.text.c_str()))
            atom = Constant(*constant);
        else
            atom = std::make_unique<eAtomValueVar>(token.text);
        break;
    }
    case lexString:
        atom = Literal(string(token.text));
        break;
    case lexString1:
        atom = std::make_unique<eAtomValueFixedRIX>(token.text);
        break;
    case lexFloat:
        atom = Literal(token.number);
        break;
    case lexInt:
    case lexHex:
        atom = Literal(int(token.integer));
        break;
    case lexBlockStart:
        // LoadAtom tests for the block start itself, so the token has to be given back first.
        reader.Back();
        return LoadAtom(reader);
    default:
        // The block end that stops ValuesLoad arrives here; put back, it is still there for
        // LoadAtom's own GetToken(lexBlockEnd).
        reader.Back();
        return nullptr;
    }
    atom->position = position;
    return atom.release();
}

void eAtom::AtomsLoad(eReader& reader)
{
    while (eAtom* atom = LoadAtom(reader))
        Append(std::unique_ptr<eAtom>(atom));
}

void eAtom::ValuesLoad(eReader& reader)
{
    while (eAtom* atom = LoadValue(reader))
        Append(std::unique_ptr<eAtom>(atom));
}

}  // namespace xScript
