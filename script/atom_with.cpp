// "with": its items run with an object as the top context, so that paths
// without an object name and reflected calls find it first.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "rix/server_ref.h"
#include "rix/type_name.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/internal/keywords_objects.h"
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
};

class eAtomWith : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        Append(std::unique_ptr<eAtom>(LoadValue(reader)));
        items_ = std::make_unique<eAtom>();
        items_->ValuesLoad(reader);
        items_->Append(std::make_unique<eAtomContextPop>());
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

private:
    std::unique_ptr<eAtom> items_;
};

}  // namespace

namespace xInternal {

void RegisterWithAtom(eBase& base)
{
    base.AtomRegister("with", []() -> eAtom* { return new eAtomWith; });
}

}  // namespace xInternal

}  // namespace xScript
