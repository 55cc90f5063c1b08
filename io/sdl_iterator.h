#pragma once
// Walks the items of a block: each item is "{", its name and its values.
// A loader tests the name with IsKey against the keys it knows and reads
// exactly the item's values; an item that no key matches, or one with
// values left unread, is an error when the iterator advances. A loader that
// takes an item another way (by its Token, or to skip it) marks it with
// MarkHandled.
//
// A load pass over a block hands its loaders the Opening mark first, then
// each item, then the Closing mark:
//
//     loader.LoadIt(xIo::xSdl::eReaderIterator::Opening(r));
//     for (auto it = r.begin(); it != r.end(); ++it)
//         loader.LoadIt(it);
//     loader.LoadIt(xIo::xSdl::eReaderIterator::Closing());
#include <cstdint>
#include <cstring>
#include <string_view>

#include "io/io_api.h"
#include "io/sdl_reader.h"

namespace xIo::xSdl {

class IO_API eReaderIterator {
public:
    enum : uint8_t {
        opening = 1,       // the mark before a block's first item; on no item
        closing = 2,       // the mark after a block's last item; it has no reader
        nameIsString = 4,  // the current item's name was a double-quoted string
        onItem = 8,        // the iterator stands on an item
    };

    eReaderIterator(eReader& reader, int16_t depth) : reader_(&reader), depth_(depth) {}

    // The marks of a load pass, both at position 0.
    static eReaderIterator Opening(eReader& reader) { return eReaderIterator(&reader, opening); }
    static eReaderIterator Closing() { return eReaderIterator(nullptr, closing); }

    // Closes the current item and opens the next one; at the end of the
    // block the depth becomes -1.
    eReaderIterator& operator++();
    // Reads the current item's name.
    eReaderIterator& GetToken();
    // Reads a further identifier of the matched item, lower-cased.
    eReaderIterator& GetIdent();

    // Whether the current item's name is name; marks the item matched.
    // Always inline, so that the length of a written key is known where it
    // is compared.
    __attribute__((always_inline)) bool IsKey(const char* name)
    {
        // The test of strcmp, the text ending at its first zero; keys mostly
        // differ in their first character, which is compared inline.
        if (!(flags_ & onItem))
            return false;
        const std::string_view text = reader_->TokenText();
        const size_t length = std::strlen(name);
        if (text.size() < length || (length > 0 && text[0] != name[0]) ||
            std::memcmp(text.data(), name, length) != 0 || (text.size() > length && text[length] != '\0'))
            return false;
        matched_ = 1;
        return true;
    }

    bool operator==(const eReaderIterator& other) const { return depth_ == other.depth_; }
    bool operator!=(const eReaderIterator& other) const { return depth_ != other.depth_; }

    template <class T>
    eReaderIterator& operator>>(T& value)
    {
        *reader_ >> value;
        return *this;
    }

    // The current item's name (on an item) or the reader's current token.
    const eToken& Token() const { return reader_->Token(); }

    // Not on the Closing mark, which has no reader.
    eReader& Reader() const { return *reader_; }
    int16_t Depth() const { return depth_; }
    uint8_t Flags() const { return flags_; }
    bool Matched() const { return matched_ != 0; }
    // Marks the current item as taken, so that moving on is no error.
    void MarkHandled() { matched_ = 1; }

private:
    eReaderIterator(eReader* reader, uint8_t mark) : reader_(reader), depth_(0), flags_(mark) {}

    // Takes the current token as the item's name.
    IO_LOCAL void ReadName();

    eReader* reader_;
    int16_t depth_;
    uint8_t flags_ = 0;
    uint8_t matched_ = 0;
};

}  // namespace xIo::xSdl
