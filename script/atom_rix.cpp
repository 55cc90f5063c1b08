// The reflected-object atoms: properties by path, "safe_param" and
// reflected calls.
#include "script/atom_rix.h"

#include "base/debug.h"
#include "base/format.h"
#include "rix/service.h"
#include "rix/type_name.h"
#include "script/conversion.h"
#include "script/internal/compiled.h"
#include "script/internal/object_path.h"

namespace xScript {

namespace {

using xInternal::CallFunction;
using xInternal::ReadProperty;
using xInternal::WriteProperty;
using xInternal::ValueFor;

constexpr int kParamNotFoundLine = 190;
constexpr int kInvalidTypeLine = 216;
constexpr int kSafeParamNotFoundLine = 246;
constexpr int kSafeParamInvalidTypeLine = 262;
constexpr int kFunctionNotFoundLine = 324;
constexpr int kTooManyArgsLine = 330;
constexpr int kUnknownArgLine = 348;
constexpr int kInvalidArgTypeLine = 354;

// The value a set hands the property: the script's value converted to the
// declared type.
class eConvertedValue final : public xRix::xService::eValueMaker {
public:
    explicit eConvertedValue(const xRix::eValue& value) : value_(value) {}
    bool Make(const std::type_info* type, xRix::eValue* out) override { return ValueFor(type, value_, out); }

private:
    const xRix::eValue& value_;
};

// Sets the property that the object and path name, converting the value to
// its declared type, in one look-up of the first object that answers; the
// lines are those of the atom that asks.
void SetProperty(const string& object, const xRix::eName& path, const xRix::eValue& value, int notFoundLine,
                 int invalidTypeLine)
{
    eConvertedValue converted(value);
    const std::type_info* type = nullptr;
    const xRix::xService::eSetResult set = WriteProperty(object, path, converted, &type);
    if (set == xRix::xService::eSetResult::eNotFound) {
        xDebug::Warning(0, "atom_generic", notFoundLine, format("%1%: param not found") % path.Text());
    } else if (set == xRix::xService::eSetResult::eRefused) {
        xDebug::Warning(0, "atom_generic", invalidTypeLine,
                        format("%1%: invalid type <%2%> (req <%3%>)") % path.Text() % xRix::Typename(value.Type()) %
                            xRix::Typename(type));
    }
}

// Gives a call's values to the function's arguments, by position or, for a
// call made by name, by the names beside the values; each value converted
// to its argument's type. Refuses with the call's warning when there are
// more values than arguments, a name that no argument bears or a value that
// does not convert.
class eValueBinder final : public xRix::eArgBinder {
public:
    eValueBinder(const xRix::eName& path, const strings& names, const xRix::eValue* begin, const xRix::eValue* end)
        : path_(path), names_(names), begin_(begin), count_(size_t(end - begin))
    {
    }

    bool Bind(xRix::eBoundArg* args, size_t count) override
    {
        if (count_ > count) {
            xDebug::Warning(0, "atom_generic", kTooManyArgsLine,
                            format("%1%: too many args (req %2%)") % path_.Text() % int(count));
            return false;
        }
        for (size_t i = 0; i < count_; ++i) {
            xRix::eBoundArg* arg = ArgFor(args, count, i);
            if (!arg) {
                const string text = path_.Text();
                xDebug::Warning(0, "atom_generic", kUnknownArgLine,
                                format("%1%: unknown arg '%2%' for function '%3%'") % text % names_[i] % text);
                return false;
            }
            // The description the listing gave stays with the argument.
            const std::type_info* type = arg->value.Type();
            const xRix::eValueInfo info = arg->value.info;
            xRix::eValue converted;
            if (!ValueFor(type, begin_[i], &converted)) {
                xDebug::Warning(0, "atom_generic", kInvalidArgTypeLine,
                                format("%1%: invalid type <%2%> for arg '%3%' (req <%4%>)") % path_.Text() %
                                    xRix::Typename(begin_[i].Type()) % arg->name % xRix::Typename(type));
                return false;
            }
            arg->value = std::move(converted);
            arg->value.info = info;
            arg->given = true;
        }
        return true;
    }

private:
    // The argument the i-th value goes to: by its name, or by position for a
    // value without one.
    xRix::eBoundArg* ArgFor(xRix::eBoundArg* args, size_t count, size_t i) const
    {
        if (i >= names_.size())
            return &args[i];
        for (size_t a = 0; a < count; ++a)
            if (names_[i] == args[a].name)
                return &args[a];
        return nullptr;
    }

    const xRix::eName& path_;
    const strings& names_;
    const xRix::eValue* begin_;
    size_t count_;
};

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
    // The get is the look-up: the first object that answers it gives the
    // value.
    xRix::eValue read;
    if (!ReadProperty(object_, path_, &read)) {
        xDebug::Warning(0, "atom_generic", kParamNotFoundLine, format("%1%: param not found") % path_.Text());
        return nullptr;
    }
    if (result)
        *result = std::move(read);
    return nullptr;
}

void eAtomValueFixedRIX::SetValue(const xRix::eValue& value) const
{
    SetProperty(object_, path_, value, kParamNotFoundLine, kInvalidTypeLine);
}

// These atoms reach objects and contexts, never the frames or variables:
// compiled code runs their own Eval (a class made from one may not).
bool eAtomValueFixedRIX::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return typeid(*this) == typeid(eAtomValueFixedRIX) && compiler.Generic(*this, dst);
}

bool eAtomValueDynamicRIX::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return typeid(*this) == typeid(eAtomValueDynamicRIX) && compiler.Generic(*this, dst);
}

bool eAtomCallRIX::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return typeid(*this) == typeid(eAtomCallRIX) && compiler.Generic(*this, dst);
}

const eAtom* eAtomValueDynamicRIX::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                        void*, void**) const
{
    const xRix::eValue none{};
    string text;
    if (!ArgGet(&text, begin != end ? *begin : none, *this, ""))
        return nullptr;
    xInternal::ParseObjectPath(text, &object_, &path_);
    xRix::eValue read;
    if (!ReadProperty(object_, path_, &read)) {
        if (end - begin >= 2)
            read = begin[1];
        else
            xDebug::Warning(0, "atom_generic", kSafeParamNotFoundLine, format("%1%: param not found") % Name());
    }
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
    // The call is the look-up: the first object that has the function runs
    // it, once its values are bound.
    eValueBinder binder(path_, argNames_, begin, end);
    xRix::eValue returned;
    const xRix::eCallResult called = CallFunction(object_, path_, &returned, binder);
    if (called == xRix::eCallResult::eNotFound) {
        if (report_)
            xDebug::Warning(0, "atom_generic", kFunctionNotFoundLine,
                            format("%1%: function not found") % path_.Text());
        return nullptr;
    }
    if (called == xRix::eCallResult::eCalled && result)
        *result = std::move(returned);
    return nullptr;
}

}  // namespace xScript
