/*
 * Calls a script function from native code when the executer is destroyed. The destructor runs
 * Call, which looks up the best fitting entry in the instance's function table, copies that
 * function's parameters, fills the copy with the converted arguments and has the instance execute
 * it. The instance pointer also tells whether a call is still due, so a move clears it in the
 * source.
 */
#include "script/function_executer.h"

#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/internal/function_table.h"

namespace xScript {

namespace {
constexpr int kCantConvertLine = 43;
constexpr int kAtomNotFoundLine = 52;
}  // namespace

eFunctionExecuter::eFunctionExecuter(eInstance* instance, const string& name) : instance_(instance), name_(name) {}

eFunctionExecuter::eFunctionExecuter(eFunctionExecuter&& other) noexcept
    : args(std::move(other.args)),
      instance_(other.instance_),
      name_(std::move(other.name_)),
      suspended_(other.suspended_),
      mustExist_(other.mustExist_)
{
    other.instance_ = nullptr;
}

eFunctionExecuter::~eFunctionExecuter() noexcept(false)
{
    if (instance_)
        Call();
}

eFunctionExecuter& eFunctionExecuter::Suspened()
{
    suspended_ = true;
    return *this;
}

eFunctionExecuter& eFunctionExecuter::MustExist()
{
    mustExist_ = true;
    return *this;
}

void eFunctionExecuter::Call()
{
    const xRix::eValue* begin = args.data();
    const xRix::eValue* end = args.data() + args.size();
    const xInternal::eFound found = xInternal::FunctionFind(instance_->FunctionTable(), name_, begin, end);
    if (found.fit == eFunction::eDifferent) {
        if (mustExist_)
            xDebug::Warning(0, "instance_call", kAtomNotFoundLine,
                            format("%1%: atom not found") % xInternal::CallText(name_, begin, end));
        return;
    }
    const eFunction& function = *instance_->FunctionTable()[size_t(found.index)].function;
    std::vector<eFunction::eArg> parameters;
    {
        // ArgumentFor converts through the current base, so the instance's collection and base are
        // made current around the loop.
        eChangeCollection current(instance_->Collection(), instance_->Base());
        parameters = function.parameters;
        // There is a parameter for each argument, since Compare finds a function with fewer
        // parameters than values different.
        for (size_t i = 0; i < args.size(); ++i) {
            eFunction::eArg& parameter = parameters[i];
            bool converted = true;
            xRix::eValue value = xInternal::ArgumentFor(parameter, args[i], &converted);
            if (converted) {
                parameter.value = value;
                continue;
            }
            // A failed conversion does not stop the call: the parameter keeps the value it was
            // loaded with.
            xDebug::Warning(0, "instance_call", kCantConvertLine,
                            format("%1%: cant convert argument '%2%' from <%3%> (req <%4%>)") % function.name %
                                parameter.name % xRix::Typename(args[i].Type()) %
                                xRix::Typename(parameter.value.Type()));
        }
    }
    // The whole copy is passed, so with two parameters and one argument the second goes along with
    // its default.
    instance_->Execute(found.index, nullptr, &parameters, suspended_, nullptr);
}

}  // namespace xScript
