/*
 * Keeps the repository's process-wide state: the item map, the filters and mergers it owns, and
 * stacks of handlers and callbacks it does not own. The newest entry of a stack is the one in
 * force until it is popped. No function here takes a lock.
 */
#include "io/repository.h"

#include <algorithm>

#include "base/set.h"
#include "io/internal/repository_items.h"

namespace xIo {
namespace {

bool lazyMount = false;

xSet::eSet<int> mmaContextSize("g_repositoryMmaContextSize", 0x200000);

}  // namespace

void LazyMount(bool lazy)
{
    lazyMount = lazy;
}

bool LazyMount()
{
    return lazyMount;
}

}  // namespace xIo

namespace xIo::xRepository {
namespace {

template <class T>
void Pop(std::vector<T>& stack)
{
    // A pop without a matching push does nothing.
    if (!stack.empty())
        stack.pop_back();
}

// An empty stack yields T(), a null pointer for the handlers and callbacks kept here, so the
// result needs a null test before use.
template <class T>
T Top(const std::vector<T>& stack)
{
    return stack.empty() ? T() : stack.back();
}

// The repository's process-wide state. The items go first when it is
// destroyed, before the mergers and filters.
struct eRepository {
    std::vector<std::unique_ptr<IMountFilter>> filters;
    std::vector<std::unique_ptr<IFileMerger>> mergers;
    std::vector<eMountHandler*> mountHandlers;
    std::vector<eFileNameExtractor> extractors;
    std::vector<eGetStreamCallback> getStreamCallbacks;
    // Must stay the last member, since members are destroyed in reverse order of declaration.
    eItems items;
};

eRepository& Repository()
{
    // Built on first use, so registrations made during the static initialization of other source
    // files find it ready.
    static eRepository repository;
    return repository;
}

}  // namespace

eSkipItems skip_exts;
eSkipItems skip_folders;
const string pak_ext = ".pak";

eItems& Items()
{
    return Repository().items;
}

// Keeps the destructor's order, items first. The handler stacks and the skip lists are left as
// they are.
void Clear()
{
    eRepository& repository = Repository();
    repository.items.clear();
    repository.mergers.clear();
    repository.filters.clear();
}

// One refusal is enough to reject a name; with no filters registered, every name is accepted.
bool Accepted(const eName<eResourceNameTag>& name, FolderType type)
{
    const auto& filters = Repository().filters;
    return std::all_of(filters.begin(), filters.end(), [&](const auto& filter) { return filter->Accept(name, type); });
}

// This is the live list: registering a merger or calling Clear during a walk over it invalidates
// the iterators.
const std::vector<std::unique_ptr<IFileMerger>>& FileMergers()
{
    return Repository().mergers;
}

bool Holds(const eSkipItems& items, const string& text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}

// The pointer must come from new and be registered only once, because the list deletes it.
void RegisterMountFilter(IMountFilter* filter)
{
    Repository().filters.emplace_back(filter);
}

void RegisterFileMerger(IFileMerger* merger)
{
    Repository().mergers.emplace_back(merger);
}

// The handler must stay alive until it is popped.
void PushMountHandler(eMountHandler* handler)
{
    Repository().mountHandlers.push_back(handler);
}

// Pushes and pops must nest: after pushing A and then B, a pop that names A removes B.
void PopMountHandler(eMountHandler*)
{
    Pop(Repository().mountHandlers);
}

eMountHandler* MountHandler()
{
    return Top(Repository().mountHandlers);
}

void PushFileNameExtractor(eFileNameExtractor extractor)
{
    Repository().extractors.push_back(extractor);
}

void PopFileNameExtractor(eFileNameExtractor)
{
    Pop(Repository().extractors);
}

eFileNameExtractor FileNameExtractor()
{
    return Top(Repository().extractors);
}

void PushGetStreamCallback(eGetStreamCallback callback)
{
    Repository().getStreamCallbacks.push_back(callback);
}

void PopGetStreamCallback(eGetStreamCallback)
{
    Pop(Repository().getStreamCallbacks);
}

eGetStreamCallback GetStreamCallback()
{
    return Top(Repository().getStreamCallbacks);
}

IMountFilter::~IMountFilter() = default;
IFileMerger::~IFileMerger() = default;
void IFileMerger::OnFileNames(const char*, const char*) {}
eMountHandler::~eMountHandler() = default;
void eMountHandler::OnMount(const eName<eResourceNameTag>&) {}

}  // namespace xIo::xRepository
