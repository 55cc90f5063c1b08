// The reflected-object atoms: properties by path, "safe_param" and
// reflected calls.
#include "script/atom_rix.h"

#include "base/debug.h"
#include "base/format.h"
#include "rix/service.h"
#include "rix/type_name.h"
#include "script/conversion.h"
#include "script/internal/object_path.h"

namespace xScript {

namespace {

using xInternal::FindFunction;
using xInternal::FindProperty;
using xInternal::ValueFor;

constexpr int kParamNotFoundLine = 190;
constexpr int kInvalidTypeLine = 216;
constexpr int kSafeParamNotFoundLine = 246;
constexpr int kSafeParamInvalidTypeLine = 262;
constexpr int kFunctionNotFoundLine = 324;
constexpr int kTooManyArgsLine = 330;
constexpr int kUnknownArgLine = 348;
constexpr int kInvalidArgTypeLine = 354;

// Sets the property that the object and path name, converting the value to
// its declared type; the lines are those of the atom that asks.
void SetProperty(const string& object, const xRix::eName& path, const xRix::eValue& value, int notFoundLine,
                 int invalidTypeLine)
{
    const std::type_info* type = nullptr;
    xRix::eServer* server = FindProperty(object, path, &type);
    if (!server) {
        xDebug::Warning(0, "atom_generic", notFoundLine, format("%1%: param not found") % path.Text());
        return;
    }
    xRix::eValue converted;
    if (!ValueFor(type, value, &converted)) {
        xDebug::Warning(0, "atom_generic", invalidTypeLine,
                        format("%1%: invalid type <%2%> (req <%3%>)") % path.Text() % xRix::Typename(value.Type()) %
                            xRix::Typename(type));
        return;
    }
    xRix::xService::Set(server, path, converted, nullptr);
}

// The parameter a value goes to: by the argument's name, or by position for
// a value without one.
xRix::eProperty* ParameterFor(xRix::eProperties& parameters, const strings& names, size_t i)
{
    if (i >= names.size())
        return &parameters[i];
    for (xRix::eProperty& parameter : parameters)
        if (parameter.name.Text() == names[i])
            return &parameter;
    return nullptr;
}

}  // namespace

eAtomValueFixedRIX::eAtomValueFixedRIX(const string& path)
{
    xInternal::ParseObjectPath(path, &object_, &path_);
}

string eAtomValueFixedRIX::Name() const
{
    return path_.Text();
}

const eAtom* eAtomValueFixedRIX::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                      void**) const
{
    const std::type_info* type = nullptr;
    xRix::eServer* server = FindProperty(object_, path_, &type);
    if (!server) {
        xDebug::Warning(0, "atom_generic", kParamNotFoundLine, format("%1%: param not found") % path_.Text());
        return nullptr;
    }
    xRix::eValue read;
    xRix::xService::Get(server, path_, &read, nullptr);
    if (result)
        *result = read;
    return nullptr;
}

void eAtomValueFixedRIX::SetValue(const xRix::eValue& value) const
{
    SetProperty(object_, path_, value, kParamNotFoundLine, kInvalidTypeLine);
}

const eAtom* eAtomValueDynamicRIX::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                        void*, void**) const
{
    const xRix::eValue none{};
    string text;
    if (!ArgGet(&text, begin != end ? *begin : none, *this, ""))
        return nullptr;
    xInternal::ParseObjectPath(text, &object_, &path_);
    const std::type_info* type = nullptr;
    xRix::eValue read;
    if (xRix::eServer* server = FindProperty(object_, path_, &type))
        xRix::xService::Get(server, path_, &read, nullptr);
    else if (end - begin >= 2)
        read = begin[1];
    else
        xDebug::Warning(0, "atom_generic", kSafeParamNotFoundLine, format("%1%: param not found") % Name());
    if (result)
        *result = read;
    return nullptr;
}

void eAtomValueDynamicRIX::SetValue(const xRix::eValue& value) const
{
    SetProperty(object_, path_, value, kSafeParamNotFoundLine, kSafeParamInvalidTypeLine);
}

eAtomCallRIX::eAtomCallRIX(const string& path, bool report) : report_(report)
{
    xInternal::ParseObjectPath(path, &object_, &path_);
}

string eAtomCallRIX::Name() const
{
    return path_.Text();
}

void eAtomCallRIX::ArgAppend(const string& name, std::unique_ptr<eAtom> value)
{
    // Names stay beside their values: a positional call takes none.
    argNames_.resize(Children().size());
    argNames_.push_back(name);
    Append(std::move(value));
}

const eAtom* eAtomCallRIX::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                                void**) const
{
    const string text = path_.Text();
    xRix::eProperties parameters;
    xRix::eServer* server = FindFunction(object_, path_, &parameters);
    if (!server) {
        if (report_)
            xDebug::Warning(0, "atom_generic", kFunctionNotFoundLine, format("%1%: function not found") % text);
        return nullptr;
    }
    const size_t count = size_t(end - begin);
    if (count > parameters.size()) {
        xDebug::Warning(0, "atom_generic", kTooManyArgsLine,
                        format("%1%: too many args (req %2%)") % text % int(parameters.size()));
        return nullptr;
    }
    for (size_t i = 0; i < count; ++i) {
        xRix::eProperty* parameter = ParameterFor(parameters, argNames_, i);
        if (!parameter) {
            xDebug::Warning(0, "atom_generic", kUnknownArgLine,
                            format("%1%: unknown arg '%2%' for function '%3%'") % text % argNames_[i] % text);
            return nullptr;
        }
        xRix::eValue converted;
        if (!ValueFor(parameter->value.Type(), begin[i], &converted)) {
            xDebug::Warning(0, "atom_generic", kInvalidArgTypeLine,
                            format("%1%: invalid type <%2%> for arg '%3%' (req <%4%>)") % text %
                                xRix::Typename(begin[i].Type()) % parameter->name.Text() %
                                xRix::Typename(parameter->value.Type()));
            return nullptr;
        }
        // The description the listing gave stays with the parameter.
        const xRix::eValueInfo info = parameter->value.info;
        parameter->value = converted;
        parameter->value.info = info;
    }
    xRix::eValue returned;
    xRix::xService::Call(server, path_, &returned, &parameters, nullptr);
    if (result)
        *result = returned;
    return nullptr;
}

}  // namespace xScript
