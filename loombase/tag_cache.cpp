#include "base/debug.h"
#include "base/format.h"
#include "loombase/tag.h"

namespace {

constexpr const char* kSource = "tag_cache";
constexpr int kOtherThreadLine = 31;

}  // namespace

eTagCache::eTagCache() : owner_(std::this_thread::get_id())
{
    // The table's own count keeps the empty entry above zero for good.
    empty_ = &*entries_.emplace(string(), 0).first;
    ++empty_->second;
}

eTagCache& eTagCache::The()
{
    // Built on the first use, on the thread that makes the first tag (the
    // main thread, while the libraries load); destroyed at exit after every
    // static tag made later.
    static eTagCache cache;
    return cache;
}

int eTagCache::Size() const
{
    return int(entries_.size());
}

void eTagCache::Optimize()
{
    std::erase_if(entries_, [this](const eTag::eEntry& entry) { return entry.second <= 0 && &entry != empty_; });
}

eTag::eEntry* eTagCache::Intern(std::string_view lowered)
{
    auto found = entries_.find(lowered);
    if (found == entries_.end())
        found = entries_.emplace(string(lowered), 0).first;
    return &*found;
}

void eTagCache::CheckThread(std::string_view name) const
{
#ifndef NDEBUG
    if (std::this_thread::get_id() != owner_)
        xDebug::Error(kSource, kOtherThreadLine,
                      format("Tag \"%1%\" made outside the main thread: the tag table has no lock") %
                          string(name));
#else
    (void)name;
#endif
}
