/*
 * Turns numbers, booleans and formatted text into characters and passes them to a target stream,
 * either borrowed from the caller or created here on a file name. Text and numbers alike go
 * through Write, which hands the bytes to the target while it is open and otherwise returns 0.
 * Printf formats into one static buffer before writing, and the numeric operators go through it,
 * so two streams must not format at the same time. Opening again lets go of the earlier target
 * first.
 */
#include "game/stdlib/stdlib_stream_text.h"

#include <cstring>

#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace StdLib {
namespace {

// The one buffer of every text stream's Printf.
char sharedText[4096];

} // namespace

bool TextStreamOut::Open(IStreamOut& target)
{
    Close();
    target_ = &target;
    return IsOpen();
}

bool TextStreamOut::Open(const char* fileName)
{
    Close();
    target_ = new FileStreamOut(fileName);
    ownsTarget_ = true;
    return IsOpen();
}

// Resetting both fields makes a second call do nothing, which matters because each Open and the
// destructor call it.
void TextStreamOut::Close()
{
    if (ownsTarget_)
        delete target_;
    target_ = nullptr;
    ownsTarget_ = false;
}

bool TextStreamOut::IsOpen() const
{
    return target_ && target_->IsOpen();
}

const string& TextStreamOut::GetName() const
{
    // Tests for a target, not for an open one, so a target that is not open is still asked for its
    // name.
    return target_ ? target_->GetName() : StrUtils::EmptyString();
}

int TextStreamOut::GetSize() const
{
    return IsOpen() ? target_->GetSize() : 0;
}

int TextStreamOut::GetPos() const
{
    return IsOpen() ? target_->GetPos() : 0;
}

void TextStreamOut::Seek(int offset, int origin)
{
    if (IsOpen())
        target_->Seek(offset, origin);
}

int TextStreamOut::Write(const void* buffer, int count)
{
    return IsOpen() ? target_->Write(buffer, count) : 0;
}

void TextStreamOut::WriteText(const char* text)
{
    // The null test comes first because strlen needs a string; an empty text causes no call to the
    // target.
    if (text && text[0])
        Write(text, static_cast<int>(std::strlen(text)));
}

void TextStreamOut::WriteText(const string& text)
{
    if (!text.empty())
        Write(text.data(), static_cast<int>(text.size()));
}

void TextStreamOut::WriteChar(char c)
{
    Write(&c, 1);
}

void TextStreamOut::Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = Internal::VFormatC(sharedText, sizeof sharedText, format, args);
    va_end(args);
    // The last byte of the buffer is kept for the closing zero, so a length of 5000 writes 4095
    // characters; a zero or negative length writes nothing.
    if (length > 0)
        Write(sharedText, length < int(sizeof sharedText) ? length : int(sizeof sharedText) - 1);
}

TextStreamOut& TextStreamOut::operator<<(int value)
{
    Printf("%d", value);
    return *this;
}

TextStreamOut& TextStreamOut::operator<<(unsigned int value)
{
    Printf("%u", value);
    return *this;
}

TextStreamOut& TextStreamOut::operator<<(float value)
{
    Printf("%f", static_cast<double>(value));
    return *this;
}

TextStreamOut& TextStreamOut::operator<<(double value)
{
    Printf("%f", value);
    return *this;
}

TextStreamOut& TextStreamOut::operator<<(unsigned char value)
{
    // The cast picks the number over the character: 'A' is written as 65.
    Printf("%u", static_cast<unsigned int>(value));
    return *this;
}

TextStreamOut& TextStreamOut::operator<<(bool value)
{
    WriteText(value ? "true" : "false");
    return *this;
}

} // namespace StdLib
