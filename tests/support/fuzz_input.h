#pragma once
// What the fuzz targets (tests/<library>/fuzz/) share: a fatal error as an
// exception, so that bad input ends the run of one input, not the process,
// and the test for inputs that would reach the disk.
//
//     xFuzz::InstallHandler();                // first thing in every run
//     if (xFuzz::NamesFiles(data, size)) return -1;
//     try { ... } catch (const xFuzz::eFuzzError&) {}
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "base/debug.h"

namespace xFuzz {

struct eFuzzError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct eThrowingHandler : xDebug::eErrorHandler {
    bool UnderDebugger() override { return false; }
    void Error(const string& text) override { throw eFuzzError(text); }
};

// Installs the throwing handler the first time it is called; a target is
// one program, so the handler it keeps is the target's own.
inline void InstallHandler()
{
    static eThrowingHandler handler;
    static const bool installed = [] {
        xDebug::InitHandler(&handler);
        return true;
    }();
    (void)installed;
}

// Include names reach the disk: true for inputs that hold the word
// "include" in any case.
inline bool NamesFiles(const uint8_t* data, size_t size)
{
    constexpr char word[] = "include";
    for (size_t i = 0; i + 7 <= size; ++i) {
        size_t k = 0;
        while (k < 7 && (data[i + k] | 0x20) == word[k])
            ++k;
        if (k == 7)
            return true;
    }
    return false;
}

}  // namespace xFuzz
