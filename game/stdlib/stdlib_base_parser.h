#pragma once
// The cursor of the hand-written text readers: walks a text in memory
// (never copied), keeps line, column and offset, looks ahead for literals
// and builds the position texts of parse errors. It knows no grammar.
//
//     class Reader : public StdLib::BaseParser { ... };
//     reader.SetInputStream(text, length, "units.xml");
//     if (reader.IsNext("<!--")) reader.AdvancePos(4);
//     const StdLib::BaseParser::Position start = reader.GetPosition();
//     ...
//     return reader.SetError("unexpected '<'");   // "file(units.xml)line(3)col(7): unexpected '<'"
//
// Line breaks are passed over together with the character before them: the
// cursor never rests on a CR or LF, except at the very start of a text.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

class GAME_API BaseParser {
public:
    struct GAME_API Position {
        int32_t line = 1;   // 1 is the first line
        int32_t column = 0; // characters since the last line feed, breaks not counted
        int32_t offset = 0; // bytes since the start, breaks included

        // "file(%s)line(%d)col(%d)".
        string ToText(const string& fileName) const;
    };

    BaseParser() = default;
    virtual ~BaseParser();

    // Starts over on a text of length bytes; a negative length means the
    // text ends at its first zero. A null text stops the program with
    // "SetInputStream(<name>) - null data ptr!".
    void SetInputStream(const char* data, int length, const char* name);

    // The byte under the cursor; 0 at the end.
    char PeekChar() const;
    // The byte under the cursor (0 at the end), then one step on.
    char GetChar();
    // Moves over n characters (n > 0), line breaks not counted.
    void AdvancePos(int n);
    // Whether the text at the cursor begins with the literal; no move.
    bool IsNext(const char* literal) const;
    // Moves on while the byte under the cursor has a bit of mask in its
    // entry of classes and the text goes on, as AdvancePos(1) for each
    // such byte would; the offset just past the last byte moved over (the
    // cursor's offset when none was).
    int AdvanceWhile(const uint8_t (&classes)[256], uint8_t mask);
    // Also at the end of an empty text, and of a text without stated length
    // on its zero, so that nothing past a text is ever read.
    bool AtEnd() const { return atEnd || !current || remaining == 0 || (remaining < 0 && *current == 0); }

    const Position& GetPosition() const { return position; }
    string GetPositionText() const { return position.ToText(fileName); }
    // Stores "<position text>: <message>" as the last error; -1.
    int SetError(const char* message);
    const string& GetLastError() const { return lastError; }
    const string& GetFileName() const { return fileName; }
    const char* Current() const { return current; }

protected:
    const char* data = nullptr;
    int32_t dataLength = 0;
    const char* current = nullptr;
    int32_t remaining = 0; // negative while the text has no stated length
    bool atEnd = false;
    string fileName;
    string lastError;
    Position position;
};

} // namespace StdLib
