#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "loombase/internal/tag_cache_table.h"
#include "loombase/tag.h"

namespace {

// Only the thread check of debug builds reports.
[[maybe_unused]] constexpr const char* kSource = "tag_cache";
[[maybe_unused]] constexpr int kOtherThreadLine = 31;

}  // namespace

// The table of the entries (loombase/internal/tag_cache_table.h).
struct eTagCache::eTable : xLoom::xInternal::eTagSlots {};

eTagCache::eTagCache() : table_(std::make_unique<eTable>()), owner_(std::this_thread::get_id())
{
    // The table's own count keeps the empty entry above zero for good.
    empty_ = Intern(std::string_view());
    ++empty_->second;
}

eTagCache::~eTagCache() = default;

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
    return int(table_->used);
}

void eTagCache::Optimize()
{
    std::vector<uint64_t> kept;
    kept.reserve(table_->used);
    for (uint64_t& slot : table_->slots) {
        if (!slot)
            continue;
        eTag::eEntry* entry = table_->Entry(slot);
        if (entry->second <= 0 && entry != empty_)
            delete entry;
        else
            kept.push_back(slot);
        slot = 0;
    }
    table_->Rebuild(kept, kept.size());
}

eTag::eEntry* eTagCache::Intern(std::string_view lowered)
{
    // The names are lower-case already; the hash ignores case only because
    // it is the text toolkit's one fast hash of names.
    const uint64_t hash = HashNoCase(lowered);
    if (eTag::eEntry* found = table_->Find(lowered, hash))
        return found;
    return table_->Insert(lowered, hash);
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
