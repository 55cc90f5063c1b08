// "with": its items run with an object as the top context, so that paths
// without an object name and reflected calls find it first.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "rix/server_ref.h"
#include "rix/type_name.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/context_frame.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords_objects.h"
#include "script/internal/with_items.h"
#include "script/load.h"
#include "script/manipulator.h"
#include "script/stack.h"

namespace xScript {

namespace {

constexpr int kContextCorruptedLine = 221;
constexpr int kInvalidObjectLine = 258;

// The last item of a "with": removes the context it pushed. A plain object
// context forgets its object when the stack is suspended, so an item that
// waited leaves this warning behind.
class eAtomContextPop : public eAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (!stack || stack->ContextCount() == 0 || !stack->ContextPop())
            xDebug::Warning(0, "atom_structure", kContextCorruptedLine, "context stack corrupted");
        return nullptr;
    }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
};

// A "with" left by a break: its context goes without a word, whether or
// not the object outlived a stop.
class eAtomContextLeave : public eAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (stack)
            stack->ContextPop();
        return nullptr;
    }
};

class eAtomWith : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        Append(std::unique_ptr<eAtom>(LoadValue(reader)));
        items_ = std::make_unique<eAtom>();
        items_->ValuesLoad(reader);
        items_->Append(std::make_unique<eAtomContextPop>());
        leave_ = std::make_unique<eAtomContextLeave>();
    }

    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (begin == end || !stack)
            return nullptr;
        const xRix::eValue& object = *begin;
        if (object.Type() && *object.Type() == typeid(xRix::eServer*)) {
            xRix::eServer* server = nullptr;
            xRix::Unpack(&server, object);
            if (!server)
                return nullptr;
            stack->ContextPush(server, string());
            return items_.get();
        }
        if (object.Type() && *object.Type() == typeid(eManipulator*)) {
            eManipulator* made = nullptr;
            xRix::Unpack(&made, object);
            if (!made)
                return nullptr;
            stack->ContextPush(made);
            return items_.get();
        }
        xDebug::Warning(0, "atom_structure", kInvalidObjectLine,
                        format("%1%: invalid object <%2%>") % Name() % xRix::Typename(object.Type()));
        return nullptr;
    }

    // The object operand and the push as one instruction; when it pushed,
    // the items follow as the operands of their list (the first one's
    // value is the value), in a scope of their own, the pop last.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        using namespace xInternal;
        eSlot object = 0;
        if (!compiler.Operands(*this, &object))
            return false;
        const size_t enter = compiler.Emit({opEnter, 0, dst, object, eSlot(Children().size()), 0, 0, this});
        // A stoppable text keeps the items' values as the tree's list does
        // (among operands, as their list's operands).
        if (compiler.KeepsValues() && compiler.AtStatement()) {
            if (!compiler.Items(items_.get(), leave_.get(), dst))
                return false;
            compiler.At(enter).target = int32_t(compiler.Here());
            return true;
        }
        // The items are the operands of their list, in its scope: a "var"
        // among them names the place of its own value, as on the tree.
        compiler.ScopePush();
        compiler.WithOpen(leave_.get());
        eSlot first = 0;
        const bool compiled = compiler.ItemsOperands(*items_, *this, &first);
        compiler.WithClose();
        if (!compiled)
            return false;
        compiler.ScopePop();
        compiler.Emit({opMove, 0, dst, first});
        compiler.At(enter).target = int32_t(compiler.Here());
        return true;
    }

private:
    std::unique_ptr<eAtom> items_;
    std::unique_ptr<eAtom> leave_;
};

}  // namespace

eContextFrame::~eContextFrame() = default;

namespace xInternal {

bool HoldsContext(const eAtom& atom, const void* data)
{
    if (const auto* loop = dynamic_cast<const eContextFrame*>(&atom))
        return loop->HoldsContext(data);
    const std::vector<eAtom*>& items = atom.Children();
    return !items.empty() && dynamic_cast<const eAtomContextPop*>(items.back()) != nullptr;
}

void RegisterWithAtom(eBase& base)
{
    base.AtomRegister("with", []() -> eAtom* { return new eAtomWith; });
}

}  // namespace xInternal

}  // namespace xScript
