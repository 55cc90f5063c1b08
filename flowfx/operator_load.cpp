// Reading operator lists from a flow's blocks.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "flowfx/loading.h"
#include "io/sdl_iterator.h"

namespace xParticleFlow {

// Builds operator lists for one pass at a time: each item is created by its name, loaded, and kept
// only if it acts in the pass being read and has something to do. The shared loading state holds
// that pass and a stack of pass bits. An eDualOperator opens a slot when constructed, the
// operators nested in it add their bits during Load, and LoadEnd closes the slot and picks the
// source from it, so these three steps must stay in this order.
eLoading loading;

namespace {
constexpr xDebug::eWhere kUnknownOperator{"operators", 49};

// Leaves the pass stack as deep as it was, also when an operator's load
// ends in an error the handler throws.
class ePassDepth {
public:
    ePassDepth() : depth_(loading.passStack.size()) {}
    ~ePassDepth() { loading.passStack.resize(depth_); }
    ePassDepth(const ePassDepth&) = delete;
    ePassDepth& operator=(const ePassDepth&) = delete;

private:
    size_t depth_;
};
}  // namespace

void LoadOperatorList(xIo::xSdl::eReader& reader, eOperators& list)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        LoadOperatorItem(item, list);
}

void LoadOperatorItem(xIo::xSdl::eReaderIterator& item, eOperators& list)
{
    item.MarkHandled();
    // Taken before the operator is created, because an eDualOperator's constructor already pushes
    // its slot and a later depth would count it.
    const ePassDepth depth;
    const string name = item.Token().text;
    std::unique_ptr<eOperator> op(eOperator::IR_Create(name.c_str()));
    if (!op)
        xDebug::Error(kUnknownOperator, format("%1%: Unknown particle flow operator") % name);
    op->Load(item.Reader());
    op->LoadEnd();
    const uint32_t passes = op->Passes();
    // An operator left out of this pass still reports its bits to the enclosing slot. A split with
    // one branch for pass bit 1 and one for bit 2 therefore ends with 3 in both passes, and so
    // with the same source number.
    if (!(passes & loading.pass)) {
        if (!loading.passStack.empty())
            loading.passStack.back() |= passes;
        return;
    }
    if (op->Empty())
        return;
    if (const auto* nested = dynamic_cast<const eOperators*>(op.get()); nested && nested->Items().empty())
        return;
    if (!loading.passStack.empty())
        loading.passStack.back() |= passes;
    // Names are recorded only for operators that are kept, and before the move below leaves op
    // empty.
    if (loading.names)
        loading.names->push_back(op->IR_Id());
    list.Items().push_back(std::move(op));
}

eDualOperator::eDualOperator() { loading.passStack.push_back(0); }

void eDualOperator::LoadEnd()
{
    if (!loading.passStack.empty()) {
        passes_ = loading.passStack.back();
        loading.passStack.pop_back();
    }
    // Bits 1 or 2 alone select the source of that number, and both together select 3; anything
    // else, such as no nested operators at all, gives 0.
    source_ = passes_ == 1 ? 1 : passes_ == 2 ? 2 : passes_ == 3 ? 3 : 0;
}

}  // namespace xParticleFlow
