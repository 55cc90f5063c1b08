#pragma once
// A character buffer that grows in whole steps and formats into itself; its
// size, not its capacity, is the usable length.
//
//     StdLib::GrowCharBuffer<char> buffer(512);
//     int n = buffer.Printf("%d items", count);   // buffer.Data() holds the text
#include <cstdarg>
#include <vector>

#include "game/game_api.h"

namespace StdLib {

template <class Char>
class GrowCharBuffer {
public:
    explicit GrowCharBuffer(int step = 512) : step_(step > 0 ? step : 512) {}

    Char* Data() { return characters_.data(); }
    const Char* Data() const { return characters_.data(); }
    int Size() const { return static_cast<int>(characters_.size()); }
    int Step() const { return step_; }

    // Grows by whole steps until it holds at least size characters; the
    // last character is set to zero.
    void GrowTo(int size);
    // Formats into the buffer, growing it until the text and its zero fit;
    // the number of characters printed. An empty or null format gives the
    // empty text and 0.
    int VPrintf(const Char* format, va_list args);
    int Printf(const Char* format, ...);
    // Frees the storage.
    void Free() { std::vector<Char>().swap(characters_); }

private:
    std::vector<Char> characters_;
    int step_;
};

extern template class GrowCharBuffer<char>;
extern template class GrowCharBuffer<wchar_t>;

} // namespace StdLib
