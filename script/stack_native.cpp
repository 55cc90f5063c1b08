// Stacks: the first run of a stack started as a thread, a text or a
// function run from native code, in its compiled form.
#include "script/stack.h"

#include "script/instance.h"
#include "script/internal/compiled.h"

namespace xScript {

bool eStack::RunBegun()
{
    flags_ &= uint8_t(~flagBegun);
    const size_t index = nativeIndex_;
    nativeIndex_ = kNoIndex;
    if (calls_.empty())
        return RunText();
    if (index == kNoIndex)
        return false;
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
    if (!code)
        return false;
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

}  // namespace xScript
