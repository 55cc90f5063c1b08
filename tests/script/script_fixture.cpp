/*
 * Defines small script atoms, registers them in one base chained to StaticBase() and lets the
 * fixture compile text against that base. Load reads either operands (ValuesLoad) or a body of
 * statements (AtomsLoad). Eval then gets the evaluated operands as begin to end and returns the
 * atom to go on with, or null. Atoms that declare, set, suspend or break do so through the current
 * global stack, so that stack has to be set while they run. What scripts log goes to one static
 * list, which the fixture's constructor empties.
 */
#include "script_fixture.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "script/conversion.h"
#include "script/error_marker.h"

namespace xTest {

namespace {

using namespace xScript;
using xRix::eValue;

// Statements run as a continuation, in a scope of their own.
class eScopeAtom : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        body_ = std::make_unique<eAtom>();
        body_->AtomsLoad(reader);
    }
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override { return body_.get(); }

private:
    // Owned here, while Eval hands out the bare pointer: the tree has to outlive the stacks that
    // run it.
    std::unique_ptr<eAtom> body_;
};

class eLetAtom : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        name_ = reader.GetIdent(false);
        ValuesLoad(reader);
    }
    const eAtom* Eval(eValue* result, const eValue* begin, const eValue* end, void*, void**) const override
    {
        // The operands were evaluated before this push, so an operand naming the same variable
        // reads the earlier one. Without an operand only the empty variable is declared.
        stack->VarPush(name_, eValue(), false);
        if (result && begin != end)
            *result = *begin;
        return nullptr;
    }

private:
    string name_;
};

class eAssignAtom : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        name_ = reader.GetIdent(false);
        ValuesLoad(reader);
    }
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        // Finds variables of the running call and then the instance's globals, but not those of
        // the caller. An unknown name or a missing operand changes nothing and is not reported
        // here.
        eVarAccessor access = stack->VarFind(name_, eScopeFunction);
        if (access.Valid() && begin != end)
            access.Set(*begin);
        return nullptr;
    }

private:
    string name_;
};

class eAddAtom : public eAtom {
public:
    // Eval needs only its operands and its result, neither the current stack nor frame data.
    bool Standalone() const override { return true; }
    const eAtom* Eval(eValue* result, const eValue* begin, const eValue* end, void*, void**) const override
    {
        int sum = 0;
        for (const eValue* v = begin; v != end; ++v) {
            int n = 0;
            // The first operand that does not convert ends the sum, and no number is packed. With
            // {add 1 {add 2 3} 4} the inner atom packs 5 and the outer one 1 + 5 + 4 = 10.
            if (!ArgGet(&n, *v, *this, ""))
                return nullptr;
            sum += n;
        }
        xRix::Pack(sum, result);
        return nullptr;
    }
};

class eLogAtom : public eAtom {
public:
    bool Standalone() const override { return true; }
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        for (const eValue* v = begin; v != end; ++v) {
            int n = 0;
            // The int is tried first, and the error marker is told apart before the text is
            // unpacked, so a failed operand shows as "<error>" in the log.
            if (xConversion::Get(&n, *v))
                Log().push_back(std::to_string(n));
            else if (IsErr(*v))
                Log().push_back("<error>");
            else
                Log().push_back(v->UnpackStr(&typeid(string)));
        }
        return nullptr;
    }
};

class ePauseAtom : public eAtom {
public:
    const eAtom* Eval(eValue* result, const eValue*, const eValue*, void*, void**) const override
    {
        SetErr(result);
        stack->Suspend(eSuspendYield);
        return nullptr;
    }
};

// Its frame data counts the passes left; stored and loaded with the frame.
class eCountdownAtom : public eAtom {
public:
    // -1 means that the operand was not read yet; a waiting frame holds at least 1.
    void* DataCreate() const override { return new int(-1); }
    void DataDestroy(void* data) const override { delete static_cast<int*>(data); }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        writer << *static_cast<const int*>(data);
    }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override { *static_cast<int*>(data) = reader.GetInt(); }
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void* data, void**) const override
    {
        int& left = *static_cast<int*>(data);
        // {countdown 2} reads 2 at the first Eval, drops to 1 and suspends; the next Eval finds 1,
        // skips the operand, drops to 0 and goes on. A count of 1 or 0 does not suspend at all.
        if (left < 0 && begin != end)
            xConversion::Get(&left, *begin);
        if (--left > 0)
            stack->Suspend(eSuspendKeepArgs);
        return nullptr;
    }
};

class eLoopAtom;

// The repeated statements; returns its loop to run again.
class eLoopBody : public eAtom {
public:
    explicit eLoopBody(const eLoopAtom* loop) : loop_(loop) {}
    bool IsCyclic() const override { return true; }
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override;

private:
    const eLoopAtom* loop_;
};

class eLoopAtom : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        // The body keeps a plain pointer back to this atom, which owns it, so neither outlives the
        // other.
        body_ = std::make_unique<eLoopBody>(this);
        body_->AtomsLoad(reader);
    }
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override { return body_.get(); }

private:
    std::unique_ptr<eLoopBody> body_;
};

// Loop and body return each other in turn, so nothing here ends the repetition. It is defined
// after eLoopAtom because turning loop_ into an eAtom pointer needs the complete class.
const eAtom* eLoopBody::Eval(eValue*, const eValue*, const eValue*, void*, void**) const
{
    return loop_;
}

class eStopAtom : public eAtom {
public:
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override
    {
        stack->LoopBreak();
        return nullptr;
    }
};

class eWaitFlagAtom : public eAtom {
public:
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        bool go = false;
        // Only an operand that converts to false suspends; a missing one or one that does not
        // convert lets the thread go on.
        if (begin != end && xConversion::Get(&go, *begin) && !go)
            stack->Suspend(eSuspendPlain);
        return nullptr;
    }
};

template <class T>
eAtom* Make()
{
    return new T;
}

}  // namespace

eBase& TestBase()
{
    // Built once, at the first call, and shared by the collections of all fixtures made
    // afterwards.
    static eBase base = [] {
        eBase b(&StaticBase(), nullptr);
        b.AtomRegister("scope", &Make<eScopeAtom>);
        b.AtomRegister("let", &Make<eLetAtom>);
        b.AtomRegister("assign", &Make<eAssignAtom>);
        b.AtomRegister("add", &Make<eAddAtom>);
        b.AtomRegister("log", &Make<eLogAtom>);
        b.AtomRegister("pause", &Make<ePauseAtom>);
        b.AtomRegister("countdown", &Make<eCountdownAtom>);
        b.AtomRegister("loop", &Make<eLoopAtom>);
        b.AtomRegister("stop", &Make<eStopAtom>);
        b.AtomRegister("wait_flag", &Make<eWaitFlagAtom>);
        return b;
    }();
    return base;
}

strings& Log()
{
    static strings log;
    return log;
}

ScriptFixture::ScriptFixture()
{
    Log().clear();
    // Made after the collection and the executor, whose addresses it takes.
    instance = std::make_unique<eInstance>(&collection, &executor, nullptr);
}

ScriptFixture::~ScriptFixture()
{
    // The trees are declared after the instance and would be destroyed before it; resetting it
    // here ends it while the atoms its stacks point to still exist.
    instance.reset();
}

const eAtom* ScriptFixture::Compile(const string& text)
{
    eChangeCollection scope(&collection, nullptr);
    string error;
    trees.emplace_back(LoadAtom(text, &error));
    // An expectation, not an assertion: a text with an error fails the test, yet the caller still
    // gets what LoadAtom returned.
    EXPECT_EQ(error, "");
    return trees.back().get();
}

// The tests either hand the stack to Execute or end it themselves with Destroy().
eStack* ScriptFixture::StackFor(const eAtom* code)
{
    eStack* s = eStack::Create(instance.get());
    s->SetCode(code);
    return s;
}

}  // namespace xTest
