#pragma once
// The node of compiled script code. A script is a tree of atoms read from
// structured-data text; each atom is one operation whose children are
// evaluated first and whose Eval gets their values:
//
//     class eTwice : public xScript::eAtom {
//         const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
//                           void*, void**) const override
//         {
//             int n = 0;
//             if (result && begin != end && xScript::xConversion::Get(&n, *begin))
//                 xRix::Pack(2 * n, result);
//             return nullptr;
//         }
//     };
//     xScript::StaticBase().AtomRegister("twice", [] () -> xScript::eAtom* { return new eTwice; });
//
// An atom owns its children and cannot be copied. Eval and the per-frame data
// operations are const: one tree runs on many stacks at once, so whatever a
// run needs to keep lives in the frame's data block.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/conversion.h"
#include "script/script_api.h"

namespace xScript {

namespace xInternal {
class eCompiler;
struct eCode;
struct SCRIPT_API eCodeDeleter {
    void operator()(eCode* code) const;
};
}  // namespace xInternal

class eAtom;
namespace xInternal {
// The compact form of a text run from its root atom on a stack holding
// variables of those names (oldest first; a thread's copies), built on
// first use for each set of names, up to kGivenFormsMax sets; null when
// the text has none for them, and for names past those sets.
SCRIPT_LOCAL const eCode* TextCodeOf(const eAtom& root, const std::vector<string>& given);
}

// Where an atom was read: the index in the source-file table and the line;
// both -1 when unknown.
struct ePosition {
    int16_t file = -1;
    int16_t line = -1;
    bool Known() const { return file >= 0; }
};

class SCRIPT_API eAtom {
public:
    // Numbered in the current collection when it keeps an atom table.
    eAtom();
    // Destroys the children.
    virtual ~eAtom();
    eAtom(const eAtom&) = delete;
    eAtom& operator=(const eAtom&) = delete;

    // Reads the atom's operands after its keyword, inside its block; by
    // default every value up to the block's end becomes a child.
    virtual void Load(xIo::xSdl::eReader& reader);
    // Writes and reads the atom's own state; by default that of each child.
    virtual void SerializeAtom(xIo::xSdl::eWriter& writer);
    virtual void DeserializeAtom(xIo::xSdl::eReader& reader);
    // The registered name, "" when none.
    virtual string Name() const;
    // Assignment to the atom; by default warned "%1%: cant modify value".
    virtual void SetValue(const xRix::eValue& value) const;
    // Computes the atom from its children's values; returns the atom to run
    // in its place, or null when done. By default the value of the first
    // child.
    virtual const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                              void* data, void** dataOut) const;
    // Whether the atom is a loop that "break" leaves.
    virtual bool IsCyclic() const;
    // Whether Eval only reads its operands and reads or assigns variables:
    // it keeps no frame data, returns no atom to run, never suspends and
    // declares nothing, so a tree of such atoms runs in one pass without
    // frames of its own. False by default; a class that overrides Eval
    // decides again.
    virtual bool Pure() const;
    // Whether every child is a tree of pure atoms, not too deep to run in
    // one pass (worked out once, on first use).
    bool OperandsPure() const { return operandsPure_ >= 0 ? operandsPure_ != 0 : OperandsPureFind(); }
    // Whether Eval leaves the data stack, the frames and the variables
    // alone (it may read its operands), so that the evaluation loop can
    // hand it a single operand where it lies instead of taking it off the
    // data stack first, and have an atom without operands make its value
    // on top of the data stack. False by default; a class that overrides
    // Eval decides again.
    virtual bool OperandInPlace() const;
    // The same, asked once.
    bool OperandInPlaceKept() const { return inPlace_ >= 0 ? inPlace_ != 0 : OperandInPlaceFind(); }
    // Whether Eval reads only its operands and what lies outside the stack
    // (objects, contexts, the instance's globals): it touches no frames,
    // variables or data stack, never suspends and returns no atom to run,
    // so that compiled code runs it as one instruction. False by default;
    // a class that overrides Eval decides again.
    virtual bool Standalone() const;
    // Emits the atom's compact form (internal/compiled.h) with its value
    // into the slot dst; false when it has none, which keeps the function
    // it is in with the tree evaluator. By default a standalone atom's
    // Eval over its operands, else none.
    virtual bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const;
    // The per-frame data block, null when the atom keeps none.
    virtual void* DataCreate() const;
    virtual void* DataGet() const;
    // Releases a block made by DataCreate; by default one allocated with
    // ::operator new (atoms that allocate otherwise override it).
    virtual void DataDestroy(void* data) const;
    virtual void DataLoad(void* data, xIo::xSdl::eReader& reader) const;
    virtual void DataStore(const void* data, xIo::xSdl::eWriter& writer) const;

    // An operand as bool, int, float or string: ArgGet with this atom, which
    // warns with its name and the operand's number ("1", "2"; "" for the
    // only operand) and leaves out untouched when the type does not fit.
    //     float speed = 0;
    //     if (!ConvertArg<float>(&speed, begin[0], "1")) return nullptr;
    template <class T>
    bool ConvertArg(T* out, const xRix::eValue& value, const char* number) const
    {
        return ArgGet(out, value, *this, number);
    }

    // Appends atoms read with LoadAtom until none follows.
    void AtomsLoad(xIo::xSdl::eReader& reader);
    // Appends values read with LoadValue until none follows.
    void ValuesLoad(xIo::xSdl::eReader& reader);

    // Takes ownership; a null child stands for the error atom at run time.
    void Append(std::unique_ptr<eAtom> child);
    const std::vector<eAtom*>& Children() const { return children_; }

    // The registered key the atom was made under (kept by its base).
    void SetName(const char* name) { name_ = name; }
    const char* RegisteredName() const { return name_; }

    ePosition position;
    // The index in the current collection's atom table, -1 when not numbered.
    int32_t Id() const { return id_; }
    void SetId(int32_t id) { id_ = id; }

private:
    // The height of the pure tree the atom heads, 0 when it is none, -1
    // while not yet worked out.
    SCRIPT_LOCAL int PureHeight() const;
    SCRIPT_LOCAL bool OperandsPureFind() const;
    SCRIPT_LOCAL bool OperandInPlaceFind() const;

    friend const xInternal::eCode* xInternal::TextCodeOf(const eAtom&, const std::vector<string>&);

    const char* name_ = nullptr;
    std::vector<eAtom*> children_;
    // The compact forms of the text this atom is the root of, one for each
    // set of variables it was begun over, each holding the next
    // (TextCodeOf); the state counts the sets, -1 before the first.
    mutable std::unique_ptr<xInternal::eCode, xInternal::eCodeDeleter> text_;
    int32_t id_ = -1;
    mutable int8_t pureHeight_ = -1;
    mutable int8_t operandsPure_ = -1;
    mutable int8_t inPlace_ = -1;
    mutable int8_t textState_ = -1;
};

// An atom that is Standalone: its Eval reads only its operands and what
// lies outside the stack and never suspends, so that compiled code runs
// it as one instruction.
class SCRIPT_API eStandaloneAtom : public eAtom {
public:
    bool Standalone() const override { return true; }
};

// Atom factory, as bases register them.
using eAtomFactory = eAtom* (*)();

}  // namespace xScript
