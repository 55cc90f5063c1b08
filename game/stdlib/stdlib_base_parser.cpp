#include "game/stdlib/stdlib_base_parser.h"

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StdLib {

string BaseParser::Position::ToText(const string& name) const
{
    return StrUtils::Format("file(%s)line(%d)col(%d)", name.c_str(), line, column);
}

BaseParser::~BaseParser() = default;

void BaseParser::SetInputStream(const char* text, int length, const char* name)
{
    position = Position();
    fileName = name ? name : "";
    data = text;
    current = text;
    dataLength = length;
    remaining = length;
    atEnd = false;
    if (!text)
        Debug::FatalError("SetInputStream(%s) - null data ptr!", fileName.c_str());
}

char BaseParser::PeekChar() const
{
    const char* curPtr = current;
    Assert(curPtr != NULL);
    // Past the end of a text of stated length there is no byte to read.
    return AtEnd() ? 0 : *curPtr;
}

char BaseParser::GetChar()
{
    const char* curPtr = current;
    Assert(curPtr != NULL);
    if (AtEnd())
        return 0;
    const char c = *current;
    AdvancePos(1);
    return c;
}

void BaseParser::AdvancePos(int num_chars)
{
    Assert(num_chars > 0);
    // Within a stated length, a move over no line break onto a character
    // that is none either adds the count to the offset and the column, as
    // the steps below would one at a time.
    if (!atEnd && remaining > num_chars && current) {
        bool plain = true;
        for (int i = 1; i <= num_chars && plain; ++i)
            plain = current[i] != '\r' && current[i] != '\n';
        if (plain) {
            current += num_chars;
            position.offset += num_chars;
            position.column += num_chars;
            remaining -= num_chars;
            return;
        }
    }
    if (AtEnd())
        return;
    while (num_chars > 0 || *current == '\r') {
        ++current;
        ++position.offset;
        if (remaining > 0)
            --remaining;
        if (remaining == 0 || (remaining < 0 && *current == 0)) {
            atEnd = true;
            return;
        }
        const char c = *current;
        if (c == '\n') {
            ++position.line;
            position.column = 0;
        } else if (c != '\r') {
            --num_chars;
            ++position.column;
        }
    }
}

int BaseParser::AdvanceWhile(const uint8_t (&classes)[256], uint8_t mask)
{
    const auto accepted = [&](char c) { return (classes[static_cast<unsigned char>(c)] & mask) != 0; };
    int end = position.offset;
    while (!AtEnd() && accepted(*current)) {
        // Within a stated length, the accepted bytes up to the last one
        // before a line break or the end are passed in one move: each
        // would add one to the offset and the column.
        if (remaining > 1) {
            const char* const limit = current + (remaining - 1);
            const char* p = current;
            while (p < limit && accepted(*p) && p[1] != '\r' && p[1] != '\n')
                ++p;
            const int32_t moved = static_cast<int32_t>(p - current);
            current = p;
            position.offset += moved;
            position.column += moved;
            remaining -= moved;
            end = position.offset;
            if (moved > 0)
                continue;
        }
        end = position.offset + 1;
        AdvancePos(1);
    }
    return end;
}

bool BaseParser::IsNext(const char* literal) const
{
    if (!literal || AtEnd())
        return false;
    const char* at = current;
    int32_t left = remaining;
    for (; *literal; ++literal, ++at) {
        if (left == 0 || (left < 0 && *at == 0) || *at != *literal)
            return false;
        if (left > 0)
            --left;
    }
    return true;
}

int BaseParser::SetError(const char* message)
{
    lastError = StrUtils::Format("%s: %s", GetPositionText().c_str(), message ? message : "");
    return -1;
}

} // namespace StdLib
