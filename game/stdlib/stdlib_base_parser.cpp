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
