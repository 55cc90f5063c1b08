#pragma once
// Writes structured-data text: values separated by single spaces, blocks in
// braces, one tab of indentation per open block at the start of each line,
// strings in double quotes with escapes.
//
// Output is collected in memory and reaches the target in one piece when the
// writer is destroyed, so that a block that turned out empty can be taken
// back (stateof):
//
//     xIo::xSdl::eWriter w(stream);
//     w << begb << ident("unit") << "Guard";
//     w["hp"] << 120;             // {hp 120} and a line end
//     w << endb << endl;
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "io/io_api.h"
#include "io/name.h"

namespace xIo {
class eStream;
}

namespace xIo::xSdl {

// A block tag: "#" and the text; nothing for an empty text.
struct grate {
    explicit grate(const char* t) : text(t) {}
    const char* text;
};

// A bare identifier: the text as it is, without quotes or escapes.
struct ident {
    explicit ident(const char* t) : text(t) {}
    const char* text;
};

class IO_API eWriter {
public:
    // A block opened with its name; closing it (when it goes out of scope)
    // writes "}" and a line end.
    class IO_API eBlock {
    public:
        eBlock(eWriter& writer, const char* name);
        ~eBlock();
        eBlock(const eBlock&) = delete;
        eBlock& operator=(const eBlock&) = delete;

        template <class T>
        eBlock& operator<<(const T& value)
        {
            writer_ << value;
            return *this;
        }

    private:
        eWriter& writer_;
    };

    eWriter();
    explicit eWriter(eStream* stream);
    explicit eWriter(const eName<eResourceNameTag>& name);
    // Writes what was collected to the target, then closes an owned target.
    ~eWriter();
    eWriter(const eWriter&) = delete;
    eWriter& operator=(const eWriter&) = delete;

    // Writes to a stream the writer does not own; true when it is open.
    bool Open(eStream* stream);
    // Opens the resource for writing; true when it opened.
    bool Open(const eName<eResourceNameTag>& name);
    // Opens the disk file for writing; true when it opened.
    bool Open(const eName<eFileNameTag>& file);
    bool Opened() const { return target_ != nullptr; }

    eBlock operator[](const char* name) { return eBlock(*this, name); }

    // Writing, for the operators and manipulators below.
    void WriteString(const char* text);
    void WriteFloat(float value);
    void WriteInt(int32_t value);
    void WriteTag(const char* text);
    void WriteIdent(const char* text);
    void BeginBlock();
    void EndBlock();
    void EndLine();
    void Hex(bool hex);
    void StateOf();

    // Forgets the text written so far and closes an owned target, which
    // receives none of it: the writer is as a default-constructed one, ready
    // for Open.
    void Clear();

private:
    struct eState;
    // Nothing open: no target, no state, not owning. Frees nothing.
    IO_LOCAL void Reset();
    IO_LOCAL eState& State();
    IO_LOCAL __attribute__((noinline)) void Create();
    IO_LOCAL bool Attach(eStream* stream, bool owned, const string& name);
    IO_LOCAL void Flush();
    // The line end and the separator that are pending before any output.
    IO_LOCAL void BeforeOutput();
    IO_LOCAL void Put(const char* text, size_t length);

    eStream* target_ = nullptr;
    bool owned_ = false;
    eState* state_ = nullptr;
    string targetName_;
};

using eWriterManipulator = eWriter& (*)(eWriter&);

IO_API eWriter& begb(eWriter& w);
IO_API eWriter& endb(eWriter& w);
IO_API eWriter& endbl(eWriter& w);
IO_API eWriter& endl(eWriter& w);
IO_API eWriter& dec(eWriter& w);
IO_API eWriter& hex(eWriter& w);
IO_API eWriter& stateof(eWriter& w);

inline eWriter& operator<<(eWriter& w, eWriterManipulator manipulator) { return manipulator(w); }
inline eWriter& operator<<(eWriter& w, const string& text) { w.WriteString(text.c_str()); return w; }
inline eWriter& operator<<(eWriter& w, const char* text) { w.WriteString(text); return w; }
inline eWriter& operator<<(eWriter& w, float value) { w.WriteFloat(value); return w; }
inline eWriter& operator<<(eWriter& w, int value) { w.WriteInt(value); return w; }
// Written as the 32-bit signed value with the same bits.
inline eWriter& operator<<(eWriter& w, unsigned long value) { w.WriteInt(static_cast<int32_t>(value)); return w; }
inline eWriter& operator<<(eWriter& w, unsigned int value) { w.WriteInt(static_cast<int32_t>(value)); return w; }
inline eWriter& operator<<(eWriter& w, short value) { w.WriteInt(value); return w; }
inline eWriter& operator<<(eWriter& w, unsigned short value) { w.WriteInt(value); return w; }
inline eWriter& operator<<(eWriter& w, char value) { w.WriteInt(static_cast<signed char>(value)); return w; }
inline eWriter& operator<<(eWriter& w, unsigned char value) { w.WriteInt(value); return w; }
inline eWriter& operator<<(eWriter& w, bool value) { w.WriteInt(value ? 1 : 0); return w; }
inline eWriter& operator<<(eWriter& w, const grate& tag) { w.WriteTag(tag.text); return w; }
inline eWriter& operator<<(eWriter& w, const ident& name) { w.WriteIdent(name.text); return w; }

}  // namespace xIo::xSdl
