#pragma once
// Walks the items of a block: each item is "{", its name and its values.
// A loader tests the name with IsKey against the keys it knows and reads
// exactly the item's values; an item that no key matches, or one with
// values left unread, is an error when the iterator advances.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "io/io_api.h"
#include "io/sdl_reader.h"

namespace xIo::xSdl {

class IO_API eReaderIterator {
public:
    enum : uint8_t {
        nameIsString = 4,  // the current item's name was a double-quoted string
        onItem = 8,        // the iterator stands on an item
    };

    eReaderIterator(eReader& reader, int16_t depth) : reader_(&reader), depth_(depth) {}

    // Closes the current item and opens the next one; at the end of the
    // block the depth becomes -1.
    eReaderIterator& operator++();
    // Reads the current item's name.
    eReaderIterator& GetToken();
    // Reads a further identifier of the matched item, lower-cased.
    eReaderIterator& GetIdent();

    // Whether the current item's name is name; marks the item matched.
    bool IsKey(const char* name)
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

    eReader& Reader() const { return *reader_; }
    int16_t Depth() const { return depth_; }
    uint8_t Flags() const { return flags_; }
    bool Matched() const { return matched_ != 0; }

private:
    // Takes the current token as the item's name.
    __attribute__((visibility("hidden"))) void ReadName();

    eReader* reader_;
    int16_t depth_;
    uint8_t flags_ = 0;
    uint8_t matched_ = 0;
};

}  // namespace xIo::xSdl
