// The infrequent-quant manager's two console counts.
#include "base/console.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game {
namespace {

// Provides two console commands that print the manager's subscriber and section counts. Both are
// the same atom, differing only in the counting function it holds.
constexpr xConsole::eMode kPlain = 0;

class CountAtom : public xScript::eStandaloneAtom {
public:
    explicit CountAtom(size_t (*count)(const InfrequentQuantManager&)) : count_(count) {}

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // The count goes to the console only; a caller that wants a value gets 0.
        if (result)
            xRix::Pack(int32_t(0), result);
        xConsole::eWriter(kPlain) << uint32_t(count_(GetInfrequentQuantManager())) << xConsole::endl;
        return nullptr;
    }

private:
    size_t (*count_)(const InfrequentQuantManager&);
};

}  // namespace

xScript::eAtom* InfrequentQuantManager::MakeSubscribersCommand()
{
    // A lambda without captures converts to the plain function pointer the atom stores. The caller
    // receives a newly allocated atom.
    return new CountAtom([](const InfrequentQuantManager& manager) { return manager.SubscriberCount(); });
}

xScript::eAtom* InfrequentQuantManager::MakeSectionsCommand()
{
    return new CountAtom([](const InfrequentQuantManager& manager) { return manager.SectionCount(); });
}

}  // namespace Game
