// Stacks: the first run of a stack started as a thread, a text or a
// function run from native code, in its compiled form; a function's body
// run from native code that may stop, in its form that stops, from the
// stack's root.
#include "script/stack.h"

#include "script/function.h"
#include "script/instance.h"
#include "script/internal/compiled.h"

namespace xScript {

namespace {
const xInternal::eCode* BodyStopping(const eFunction& function, const std::vector<eFunction::eArg>& args);
}  // namespace

bool eStack::RunBegun()
{
    flags_ &= uint8_t(~flagBegun);
    const size_t index = nativeIndex_;
    nativeIndex_ = kNoIndex;
    if (calls_.empty())
        return RunText();
    if (index == kNoIndex)
        return false;
    if (frames_.size() > 1)
        return RunChain(index);
    // The stack as Execute left it: one call, holding the values as its
    // variables and nothing else, its body's root not yet started.
    if (frames_.size() != 1 || frames_.front().flags != 0 || calls_.size() != 1 || calls_.front().frames != 0 ||
        calls_.front().values != 0 || calls_.front().newestVar != 0 || data_.size() != variables_.size() ||
        (flags_ & (flagSingleStep | flagStopped | flagTimed)) || !instance_)
        return false;
    std::vector<eFunction::eArg> args(variables_.size());
    for (size_t i = 0; i < variables_.size(); ++i) {
        if (variables_[i].index != int32_t(i) || variables_[i].depth != depth_)
            return false;
        args[i].name = variables_[i].name;
        args[i].value = data_[i];
    }
    const xInternal::eCode* code = instance_->BegunCode(index, frames_.front().atom, args);
    // A body that may throw runs its form that stops, which leaves the
    // call's record and the frames the tree holds where an error leaves it;
    // where that cannot tell them, the tree runs it.
    if (code && xInternal::ReachesThrow(*code, *instance_)) {
        const xInternal::eCode* stopping = BodyStopping(*instance_->FunctionTable()[index].function, args);
        if (!stopping || xInternal::ThrowsUntold(*stopping, *instance_)) {
            xInternal::TreeFellBack(xInternal::eTreeReason::throwsUntold, frames_.front().atom);
            return false;
        }
        code = nullptr;
    }
    if (!code)
        return RunBody(index);
    // The call goes as its end would; the compiled run declares the
    // values again, counting the same ids.
    const int32_t ids = variables_.empty() ? idCounter_ : variables_.front().id - 1;
    CallPop();
    idCounter_ = ids;
    std::vector<xRix::eValue> values;
    values.reserve(args.size());
    for (eFunction::eArg& arg : args)
        values.push_back(std::move(arg.value));
    xRix::eValue value;
    xInternal::RunCodeAsGiven(*this, *code, values.data(), values.data() + values.size(), &value);
    result_ = std::move(value);
    return true;
}

const eFunction* eStack::RootFunction(size_t* found, strings* names, bool shared) const
{
    size_t index = *found;
    // Execute's call below the body's frame, its values the first
    // variables, each at its own place outside every scope.
    if (frames_.empty() || !RootCalls() || calls_.front().values != 0 || dataBase_ != 0 || !instance_)
        return nullptr;
    const size_t given = size_t(frames_.front().base);
    if (variables_.size() < given || data_.size() < given)
        return nullptr;
    names->clear();
    for (size_t i = 0; i < given; ++i) {
        if (variables_[i].index != int32_t(i) || variables_[i].depth != 0)
            return nullptr;
        names->push_back(variables_[i].name);
    }
    const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
    const eAtom* root = frames_.front().atom;
    if (index == kNoIndex)
        for (size_t k = 0; k < table.size() && index == kNoIndex; ++k)
            if (table[k].function && table[k].function->code.get() == root)
                index = k;
    if (index >= table.size() || !table[index].function || table[index].function->code.get() != root)
        return nullptr;
    // Alone, as Execute stood it: no function below it shares its key
    // (unless those are asked for).
    const eFunction* function = table[index].function;
    if (!shared && index > 0 && !function->exclusive && table[index - 1].key == table[index].key)
        return nullptr;
    *found = index;
    return function;
}

namespace {
// Whether the values' names are the function's parameters, in order.
bool AsParameters(const eFunction& function, const strings& names)
{
    if (names.size() != function.parameters.size())
        return false;
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] != function.parameters[k].name)
            return false;
    return true;
}

// The form that stops of the function's body for a run from native code
// whose values have those names: the parameters', or built for the names.
const xInternal::eCode* StopBodyCodeOf(const eFunction& function, const strings& names)
{
    return AsParameters(function, names) ? xInternal::StopCodeOf(function)
                                         : xInternal::StopCodeGivenOf(function, names);
}

// The form that stops of the function's body for a run from native code
// with those values.
const xInternal::eCode* BodyStopping(const eFunction& function, const std::vector<eFunction::eArg>& args)
{
    strings names;
    names.reserve(args.size());
    for (const eFunction::eArg& arg : args)
        names.push_back(arg.name);
    return StopBodyCodeOf(function, names);
}

// Tells a tally why the body runs on the tree: what keeps its form that
// stops, or its plain form for those names, from running.
void TallyBody(const eInstance& instance, const eFunction& function, const strings& names,
               const xInternal::eCode* stopping)
{
    const bool asParameters = AsParameters(function, names);
    // Names past the sets kept keep the tree, as they do a body that never stops.
    if (!asParameters && !stopping && xInternal::StopCodeOf(function) && !xInternal::CodeGivenOf(function, names))
        return xInternal::TreeFellBack(xInternal::eTreeReason::nativeOtherNames, function.code.get());
    const xInternal::eCode* plain = asParameters ? xInternal::CodeOf(function) : xInternal::CodeGivenOf(function, names);
    xInternal::TallyNative(instance, function, stopping ? stopping : plain, !asParameters);
}
}  // namespace

bool eStack::RunBody(size_t index)
{
    if (frames_.size() > 1)
        return RunChain(index);
    // Nothing ran on the stack but Execute's call and its values.
    if (frames_.size() != 1 || frames_.front().flags != 0 || calls_.size() != 1 ||
        data_.size() != variables_.size() || size_t(frames_.front().base) != data_.size() || depth_ != 0 ||
        (flags_ & (flagSingleStep | flagStopped | flagTimed)) || !instance_ || !xInternal::CompiledCalls())
        return false;
    strings names;
    const eFunction* function = RootFunction(&index, &names);
    const xInternal::eCode* code = function ? StopBodyCodeOf(*function, names) : nullptr;
    if (!code || !xInternal::Closed(*code, *instance_)) {
        if (xInternal::treeTally && function) [[unlikely]]
            TallyBody(*instance_, *function, names, code);
        return false;
    }
    if (xInternal::ThrowsUntold(*code, *instance_)) {
        xInternal::TreeFellBack(xInternal::eTreeReason::throwsUntold, frames_.front().atom);
        return false;
    }
    flags_ &= uint8_t(~(flagSuspended | flagTimed));
    stoppedCode_ = code;
    // The root's frame and the call stay while the body runs, as the
    // tree's do; the values are its first slots.
    xRix::eValue value;
    if (xInternal::RunText(*this, *code, data_.data(), data_.data() + data_.size(), &value))
        RootDone(std::move(value));
    return true;
}

bool eStack::RunChain(size_t index)
{
    // Each call as Execute stood it: its record, its copy of the values
    // under the same names, its body's frame not yet begun.
    const size_t count = frames_.size();
    const size_t given = size_t(frames_.front().base);
    if (calls_.size() != count || data_.size() != count * given || variables_.size() != count * given ||
        depth_ != 0 || dataBase_ != 0 || (flags_ & (flagSingleStep | flagStopped | flagTimed)) || !instance_ ||
        !xInternal::CompiledCalls())
        return false;
    for (size_t j = 0; j < count; ++j) {
        const eCallRecord& record = calls_[j];
        if (size_t(record.frames) != j || size_t(record.values) != j * given ||
            record.contexts != calls_.front().contexts || frames_[j].flags != 0 ||
            size_t(frames_[j].base) != (j + 1) * given)
            return false;
        for (size_t i = 0; i < given; ++i) {
            const eVariable& v = variables_[j * given + i];
            if (size_t(v.index) != j * given + i || v.depth != 0 || v.name != variables_[i].name)
                return false;
        }
    }
    const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
    if (index == kNoIndex)
        for (size_t k = 0; k < table.size() && index == kNoIndex; ++k)
            if (table[k].function && table[k].function->code.get() == frames_.front().atom)
                index = k;
    if (index >= table.size() || index + 1 < count || xInternal::SharedFrom(*instance_, index) + count != index + 1)
        return false;
    strings names;
    for (size_t i = 0; i < given; ++i)
        names.push_back(variables_[i].name);
    // The root's form that stops; below it, each body's plain form where
    // that cannot stop, else its form that stops.
    const xInternal::eCode* root = nullptr;
    std::vector<xInternal::eChainBody> below;
    for (size_t j = 0; j < count; ++j) {
        const eFunction* function = table[index - j].function;
        if (!function || function->code.get() != frames_[j].atom)
            return false;
        const xInternal::eCode* code = j == 0 ? StopBodyCodeOf(*function, names) : ChainBodyCode(*function, names);
        if (!code || !xInternal::Closed(*code, *instance_)) {
            if (xInternal::treeTally) [[unlikely]]
                TallyBody(*instance_, *function, names, code);
            return false;
        }
        if (j == 0)
            root = code;
        else
            below.push_back({code, function});
    }
    // The calls below the root's go: the compiled run declares their values
    // again, counting the same ids.
    const int32_t ids = given == 0 ? idCounter_ : variables_[given].id - 1;
    while (calls_.size() > 1)
        CallPop();
    idCounter_ = ids;
    flags_ &= uint8_t(~(flagSuspended | flagTimed));
    stoppedCode_ = root;
    xRix::eValue value;
    if (xInternal::RunChain(*this, *root, below, data_.data(), data_.data() + data_.size(), &value))
        RootDone(std::move(value));
    return true;
}

const xInternal::eCode* eStack::ChainBodyCode(const eFunction& function, const strings& names) const
{
    const xInternal::eCode* plain =
        AsParameters(function, names) ? xInternal::CodeOf(function) : xInternal::CodeGivenOf(function, names);
    return plain && xInternal::Closed(*plain, *instance_) ? plain : StopBodyCodeOf(function, names);
}

bool eStack::RootFunctionFound() const
{
    strings names;
    size_t index = kNoIndex;
    return RootFunction(&index, &names, true) != nullptr;
}

const xInternal::eCode* eStack::RootBodyCode() const
{
    strings names;
    size_t index = kNoIndex;
    // A run of functions sharing a key that stopped in a body below the
    // root's holds the root's frame not yet begun.
    const eFunction* function = RootFunction(&index, &names, true);
    if (!function || (!(frames_.front().flags & frameChildrenPushed) &&
                      xInternal::SharedFrom(*instance_, index) == index))
        return nullptr;
    const xInternal::eCode* code = StopBodyCodeOf(*function, names);
    if (!code && xInternal::treeTally && xInternal::CompiledCalls()) [[unlikely]]
        TallyBody(*instance_, *function, names, nullptr);
    return code;
}

void eStack::RootBegun()
{
    // Read back before its first run: that run looks at the call again as
    // at the first run of a thread started so (RunBegun).
    strings names;
    size_t index = kNoIndex;
    if (frames_.size() == 1 && frames_.front().flags == 0 && calls_.size() == 1 && RootFunction(&index, &names))
        NativeBegun(index);
    // The calls of functions sharing a key, none begun: RunChain looks at
    // them again at that run.
    if (frames_.size() > 1 && calls_.size() == frames_.size() && frames_.back().flags == 0 && instance_) {
        const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
        for (size_t k = 0; k < table.size(); ++k)
            if (table[k].function && table[k].function->code.get() == frames_.front().atom)
                return NativeBegun(k);
    }
}

void eStack::RootDone(xRix::eValue&& value)
{
    if (!RootCalls())
        return TextDone(std::move(value));
    const eFrame root = frames_.back();
    frames_.pop_back();
    CallPop();
    if (root.data)
        root.atom->DataDestroy(root.data);
    result_ = std::move(value);
}

}  // namespace xScript
