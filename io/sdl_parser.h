#pragma once
// The tokenizer of structured-data text: cuts one source (a file, an
// included file or the body of a define), held whole in memory, into tokens.
//
// While it exists a parser stands on the thread's check-point stack, so that
// an error raised during reading names the source, the line and the text
// around the position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/check_point.h"
#include "base/string.h"
#include "io/io_api.h"
#include "io/sdl_token.h"

namespace xIo {
class eStream;
}

namespace xIo::xSdl {

class eReaderIterator;

namespace xLex {
// How a token starts (io/internal/sdl_lex_table.h).
enum eLead : uint8_t;
}

class IO_API eParser : public xDebug::xCheckPoint::eInformer {
public:
    // The text is everything left in the stream, read at once; name is the
    // name shown in error reports. The parameters are substituted into it.
    //
    // A window on a caller's block (an eBufferStream, not a memory stream)
    // is read in place, without a copy of the text: the block must then stay
    // as it is while the parser lives.
    //
    // The substitution makes the text at most most characters long: a
    // parameter that would make it longer, and those after it, are left
    // unsubstituted and the text is Cut.
    eParser(const string& name, eStream& stream, const eParameters* parameters, size_t most = SIZE_MAX);
    // The text is the define's body; the name shown is "define '<name>'".
    eParser(const eDefine& define, const eParameters* parameters, size_t most = SIZE_MAX);
    ~eParser() override;
    eParser(const eParser&) = delete;
    eParser& operator=(const eParser&) = delete;

    string DebugStack_GetTitle() override;
    string DebugStack_GetBrief() override;
    string DebugStack_GetContext() override;

    // Reads the next token; false at the end of the source (kind lexEos).
    bool Get();
    // Returns to the previous token; only one step back is possible.
    void Back();

    eToken& Token() { return Filled(); }
    const eToken& Token() const { return Filled(); }
    const eParserState& StateCurrent() const
    {
        Filled();
        Line();
        return at_->state;
    }
    // Makes state the one the next Back returns to.
    void StatePrev(const eParserState& state);

    int32_t Line() const
    {
        const eParserState& state = at_->state;
        return state.line != 0 ? state.line : CountLine();
    }
    // The blocks of this source open at the current token.
    int32_t Depth() const { return at_->state.depth; }
    const char* Cptr() const { return at_->state.cptr; }
    const string& DbgName() const { return name_; }
    // The characters of the text, after the substitution.
    size_t Size() const { return size_; }
    // The substitution stopped short of the size it was allowed.
    bool Cut() const { return cut_; }
    // The reader pushed a current path for this source.
    bool IsFile() const { return isFile_; }
    void IsFile(bool isFile) { isFile_ = isFile; }

protected:
    // The number values of the current token.
    void AnalyseToken();
    // Replaces every "%name%" by its value, then rewinds.
    void ProcessParams(const eParameters* parameters);

private:
    friend class eReader;
    friend class eReaderIterator;
    // The text of a state's token, until it is asked for: a stretch of the
    // source, so that a token read only for its kind or its number is never
    // copied out.
    struct ePending {
        const char* first = nullptr;
        size_t length = 0;
        // The text may hold a capital (false: it is known to hold none).
        bool upper = true;
        explicit operator bool() const { return first != nullptr; }
    };

    // A state with its token's pending text and marks.
    struct eSlot {
        eParserState state;
        ePending pending;
        // The reader converted the token's escapes.
        bool converted = false;
        // The token's text was lower-cased: a Back returns before it, and
        // the token is read again as written.
        bool lowered = false;
    };

    void Start(const eParameters* parameters);
    // Whether replacing every needle in text (the first at found) by value
    // leaves it within the size allowed.
    IO_LOCAL bool Fits(const string& text, const string& needle, const string& value, size_t found) const;
    // Sets the blocks open at the current token (after a define's body was
    // read past without being delivered).
    void Depth(int32_t depth) { at_->state.depth = depth; }
    // Makes the text size characters long and zero-terminated, its
    // characters not yet set.
    void Resize(size_t size);
    void Assign(const string& text);
    // Reads the length bytes left in a window on a caller's block where
    // they are; false when the stream is no such window.
    IO_LOCAL bool ReadInPlace(eStream& stream, int length);
    // The text between two positions of this source.
    IO_LOCAL string Between(const char* first, const char* last) const;
    // A position given as the same place in the text as read (in place, a
    // position in the copied tail is moved back into the block).
    IO_LOCAL const char* InText(const char* position) const;
    // Get, called directly inside the library (io/internal/sdl_next.h).
    IO_LOCAL bool Next();
    // What Read tells the reader of the token it read.
    enum eRead : uint8_t {
        readAsIs,        // a name, a number, a "}" or a string without escapes
        readBlockStart,  // a "{" without a tag
        readOther,       // anything else: the token's kind tells
        readTable,       // a token left to the table, which reads it from the position on
        readNothing,     // nothing: a "}" follows, left unread (kUnlessBlockEnd)
    };
    // Next, telling what was read; the reader's loop calls it for every token.
    // It makes no call: a token it leaves to the table is read by ReadByTable.
    // A token that starts as kLikely says is tested for first (leadOther:
    // none is; leadDigit: a sign as well). With kUnlessBlockEnd a "}" that
    // follows is left unread, as Coming and NoBack would leave it.
    template <xLex::eLead kLikely, bool kUnlessBlockEnd = false>
    IO_LOCAL eRead Read();
    // Read's direct reading of a token that starts with a byte of the lead
    // at p, the blanks before it passed; what Read answers.
    template <xLex::eLead kLead>
    IO_LOCAL eRead ReadLead(eSlot& slot, const unsigned char* p);
    // The first character from p on that is no blank. A text read in place
    // goes on in its copied tail, where the text ends with a zero.
    IO_LOCAL const unsigned char* PastBlanks(const unsigned char* p) const;
    // A position in the place of the copied tail, moved to the same place in
    // the copy; any other position as it is.
    IO_LOCAL const unsigned char* InTail(const unsigned char* p) const;
    // Leaves the token that starts there to the table.
    IO_LOCAL eRead ToTable(eParserState& to, const unsigned char* start);
    IO_LOCAL void ReadByTable();
    // What ItemStep read.
    enum eItemStep : uint8_t {
        stepNone,  // nothing: the tokens are read one by one
        stepEnd,   // the "}" that ends the block follows, left unread (NoBack)
        stepNext,  // a "{" without a tag and a name: the current token is the name
    };
    // The tokens up to the next item's name read at once, when they follow
    // as plainly as that (a "}" that closes the item before when kCloses,
    // then "{" without a tag and a name, or a "}" that ends the block),
    // leaving the states as reading them one by one would; the blocks' tags
    // and nesting are the reader's to check before.
    template <bool kCloses>
    IO_LOCAL eItemStep ItemStep();
    // The kind of the token that follows, told from its first character
    // without reading it: lexIdent, lexBlockEnd, or lexEos when it cannot be
    // told so. Telling it leaves Back as a read and a step back over the
    // token would, with NoBack.
    IO_LOCAL eLexType Coming() const;
    void NoBack() { canBack_ = false; }
    // The rest of Next: the token that starts at p, read by the table.
    IO_LOCAL __attribute__((noinline)) bool ByTable(eParserState& to, const unsigned char* p);
    // Sets the current state's line from its position: the line feeds before
    // it, counted on from the line counted last.
    int32_t CountLine() const;
    // Ends a token read without the table (inline, in io/internal/sdl_next.h):
    // its text runs from first to last, the position moves to end.
    IO_LOCAL void Take(eSlot& to, eLexType kind, const unsigned char* first,
                                                    const unsigned char* last, const unsigned char* end);
    // Whether the reader converted the escapes of the current token.
    bool& Converted() { return at_->converted; }
    // The current token as read: its text may not be filled in yet, so only
    // its kind and number values are to be looked at.
    const eToken& Peek() const { return at_->state.token; }
    // The current token's text, filled in or not.
    std::string_view Text() const
    {
        const ePending& pending = at_->pending;
        return pending ? std::string_view(pending.first, pending.length) : std::string_view(Peek().text);
    }
    // Lower-cases the current token's text; a text still in the source is
    // filled in only when it holds a capital.
    void LowerText()
    {
        const ePending& pending = at_->pending;
        if (pending && !pending.upper)
            at_->lowered = true;
        else
            LowerFilled();
    }
    IO_LOCAL void LowerFilled();
    // The current token with its text filled in from the source.
    eToken& Filled() const
    {
        if (at_->pending)
            Fill();
        return at_->state.token;
    }
    void Fill() const;

    // The slot that is not the current one.
    eSlot& Other() const
    {
        return *reinterpret_cast<eSlot*>(reinterpret_cast<uintptr_t>(at_) ^ flip_);
    }

    // The current and the previous state; Get and Back only move the
    // pointer to the current one, so that no token text is copied to keep it.
    mutable eSlot slots_[2];
    eSlot* at_ = slots_;
    // The current state's position, where the next token is looked for,
    // kept beside it as well, so that a read starts without finding the
    // current slot first.
    const char* next_ = nullptr;
    // The two slots' addresses told apart: the one is the other's address
    // with these bits flipped (the parser is never moved).
    const uintptr_t flip_ = reinterpret_cast<uintptr_t>(&slots_[0]) ^ reinterpret_cast<uintptr_t>(&slots_[1]);
    bool canBack_ = false;
    // After a Back, the other state is the token that follows.
    bool ahead_ = false;
    // The previous state is the one the current token was read from (not
    // one set by StatePrev).
    bool linked_ = false;
    bool isFile_ = false;
    bool cut_ = false;
    size_t most_ = SIZE_MAX;
    // The source text, size_ characters from begin_. Copied, it is text_,
    // zero-terminated and padded. Read in place, begin_ is the caller's
    // block, which ends without a zero: text_ then holds a copy of its last
    // lines, the tail, zero-terminated and padded, and the tokenizer moves
    // over to it at the first token that starts in the tail's place.
    std::unique_ptr<char[]> text_;
    const char* begin_ = nullptr;
    size_t size_ = 0;
    // The tail's place in the block (its address) and its length; 0 when
    // the text is copied.
    uintptr_t tailAt_ = 0;
    size_t tailLength_ = 0;
    // The position in the text whose line was counted last, and that line.
    mutable const char* countedAt_ = nullptr;
    mutable int32_t countedLine_ = 1;
    string name_;
};

}  // namespace xIo::xSdl
