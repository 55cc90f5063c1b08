#pragma once
// A text output stream: numbers, booleans and formatted text written as
// characters into another output stream, or into a file it owns.
//
//     StdLib::TextStreamOut text("Report.txt");
//     text.WriteText("units: ");
//     text << count;
//     text.Printf("%s=%.2f\n", name, value);
#include <cstdarg>

#include "game/game_api.h"
#include "game/stdlib/stdlib_stream.h"

namespace StdLib {

class GAME_API TextStreamOut : public IStreamOut {
public:
    TextStreamOut() = default;
    explicit TextStreamOut(IStreamOut& target) { Open(target); }
    explicit TextStreamOut(const char* fileName) { Open(fileName); }
    ~TextStreamOut() override { Close(); }
    TextStreamOut(const TextStreamOut&) = delete;
    TextStreamOut& operator=(const TextStreamOut&) = delete;

    // Forwards to the caller's stream, which it does not own.
    bool Open(IStreamOut& target);
    // Forwards to a file stream of its own on the name.
    bool Open(const char* fileName);

    // Destroys an owned target; a caller's stays open.
    void Close() override;
    bool IsOpen() const override;
    const string& GetName() const override;
    int GetSize() const override;
    int GetPos() const override;
    void Seek(int offset, int origin) override;
    int Write(const void* buffer, int count) override;

    void WriteText(const char* text);
    void WriteText(const string& text);
    void WriteChar(char c);
    // Formatted through one buffer shared by all text streams (main thread
    // only): at most 4095 characters are written.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    TextStreamOut& operator<<(int value);
    TextStreamOut& operator<<(unsigned int value);
    TextStreamOut& operator<<(float value);        // "%f"
    TextStreamOut& operator<<(double value);       // "%f"
    TextStreamOut& operator<<(unsigned char value); // the number, "%u"
    TextStreamOut& operator<<(bool value);         // "true" or "false"

private:
    IStreamOut* target_ = nullptr;
    bool ownsTarget_ = false;
};

} // namespace StdLib
