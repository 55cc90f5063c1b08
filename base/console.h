#pragma once
// Console lines. A writer lives for one statement: it is made with a mode,
// text is streamed into it, the line-end manipulator ends the line:
//
//     xConsole::eWriter(1) << "Cannot load " << name << xConsole::endl;
//     xConsole::eWriter line(3);
//     line.Add(resourceName);
//
// The writer assembles its line and hands it to no output; the display and
// log slots are kept for the application's outputs.
#include <cstdint>

#include "base/base_api.h"
#include "base/convert.h"
#include "base/string.h"

struct eRGBAColor;

namespace xConsole {

// The mode of a line: 0 ordinary, 1 to 3 failures, 4 diagnostic listings.
using eMode = int;

// An output of console text.
class BASE_API eOutput {
public:
    virtual ~eOutput();
    virtual void Write(const string& text);
};

class BASE_API eWriter {
public:
    explicit eWriter(eMode mode);
    eWriter(const eWriter&) = default;
    eWriter& operator=(const eWriter&) = default;
    // Discards the line: nothing is written.
    ~eWriter();

    eWriter& operator<<(eWriter& (*manipulator)(eWriter&)) { return manipulator(*this); }
    eWriter& operator<<(const char* text)
    {
        Add(text);
        return *this;
    }
    eWriter& operator<<(const string& text)
    {
        Add(text);
        return *this;
    }
    eWriter& operator<<(int value) { return *this << ToString(value); }
    eWriter& operator<<(unsigned value) { return *this << ToString(value); }
    eWriter& operator<<(int64_t value) { return *this << ToString(value); }
    eWriter& operator<<(uint64_t value) { return *this << ToString(value); }
    eWriter& operator<<(float value) { return *this << ToString(value); }
    eWriter& operator<<(double value) { return *this << ToString(value); }
    // Accepted and ignored: console lines carry no colour.
    eWriter& operator<<(const eRGBAColor&) { return *this; }

    // Append a text to the line; a null text appends nothing.
    void Add(const char* text);
    void Add(const string& text);

protected:
    void AddCon(const char* text);

private:
    friend BASE_API eWriter& endl(eWriter& writer);

    string prefix_;
    string line_;
};

// Ends the line (a line feed).
BASE_API eWriter& endl(eWriter& writer);

// Stores the display and log outputs.
BASE_API void SetOutput(eOutput* display, eOutput* log);
BASE_API eOutput* GetDisplay();
BASE_API eOutput* GetLog();

} // namespace xConsole
