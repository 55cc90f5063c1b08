#pragma once
// Tags: names interned in one process-wide table, lower-cased, so that two
// tags compare by one pointer comparison and copy by one increment.
//
//     const eTag squad("Guards");
//     squad == eTag("guards");         // true: the same entry
//     squad.str();                      // "guards"
//     eTag().empty();                   // true: the empty tag, never null
//
// Every tag holds one count on its entry; an entry whose count falls to zero
// stays in the table until eTagCache::Optimize. Tags are made, copied and
// released on the main thread only: the table has no lock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

#include "base/string.h"
#include "loombase/loombase_api.h"

class LOOMBASE_API eTag {
public:
    // An entry of the table: the lower-case name and its use count.
    using eEntry = std::pair<const string, int32_t>;

    // The empty tag.
    eTag() { SetEmpty(); }
    eTag(const eTag& other) : entry_(other.entry_) { Capture(); }
    // Null gives the empty tag; any other text is interned.
    eTag(const char* text);
    // The empty text gives the empty tag; any other text is interned.
    eTag(const string& text);
    ~eTag() { Release(); }

    eTag& operator=(const eTag& other)
    {
        if (entry_ != other.entry_) {
            Release();
            entry_ = other.entry_;
            Capture();
        }
        return *this;
    }

    // Refers to the empty entry again.
    void clear();

    const string& str() const { return entry_->first; }
    operator const string&() const { return entry_->first; }
    const char* c_str() const { return entry_->first.c_str(); }
    // The empty entry is the only one with an empty name.
    bool empty() const { return entry_->first.empty(); }
    size_t size() const { return entry_->first.size(); }
    size_t length() const { return entry_->first.size(); }

    // Identity of the entries.
    bool operator==(const eTag& other) const { return entry_ == other.entry_; }
    bool operator!=(const eTag& other) const { return entry_ != other.entry_; }
    // Byte-wise order of the names.
    bool operator<(const eTag& other) const { return entry_->first < other.entry_->first; }
    bool operator>(const eTag& other) const { return entry_->first > other.entry_->first; }

    // The empty tag, as a constant.
    static const eTag ZERO;

protected:
    void Capture() { ++entry_->second; }
    void Release() { --entry_->second; }
    // Take a count on the empty entry, on another tag's entry, or on the
    // entry interned for a text; the entry held before is not released.
    void SetEmpty();
    void SetTag(const eTag& other);
    void SetKey(const string& text);

private:
    eEntry* entry_;
};

// The table of tags; built on first use, destroyed at process exit.
class LOOMBASE_API eTagCache {
public:
    static eTagCache& The();

    // The number of entries, the empty one included.
    int Size() const;
    // Erases every entry that no tag holds; the empty entry stays.
    void Optimize();

    eTagCache(const eTagCache&) = delete;
    eTagCache& operator=(const eTagCache&) = delete;

private:
    friend class eTag;

    // The open-addressing table of the entries, in tag_cache.cpp.
    struct eTable;

    eTagCache();
    ~eTagCache();
    // The entry of a lower-case name, inserted with count 0 when new.
    LOOMBASE_LOCAL eTag::eEntry* Intern(std::string_view lowered);
    // In debug builds, an error unless called on the thread that built the
    // table.
    LOOMBASE_LOCAL void CheckThread(std::string_view name) const;

    // Owns every entry; an entry keeps its address while it exists.
    std::unique_ptr<eTable> table_;
    eTag::eEntry* empty_;
    std::thread::id owner_;
};
