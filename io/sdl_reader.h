#pragma once
// Reads structured-data text: nested blocks of named items with values, read
// by typed calls or walked item by item.
//
// On top of the tokens the reader evaluates control blocks in parentheses:
// includes with parameters, defines and their invocation, sections that
// depend on the mods being loaded, and integer and number arithmetic. Blocks
// whose tag holds a "#" are skipped as comments. A token of the wrong kind
// is an error on the error channel.
//
//     xIo::xSdl::eReader r("/set/units.set", 0);
//     r.CheckSign("units");
//     for (auto it = r.begin(); it != r.end(); ++it) {
//         if (it.IsKey("speed")) it >> speed;
//         else if (it.IsKey("name")) it >> name;
//     }
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "base/string.h"
#include "io/io_api.h"
#include "io/name.h"
#include "io/sdl_parser.h"
#include "io/sdl_token.h"

struct eRGBAColor;

namespace xIo {
class eStream;
}

namespace xIo::xSdl {

class eReaderIterator;

class IO_API eReader {
public:
    // The names of the mods being loaded on a thread.
    using eLoadingMods = strings;

    // The tag state of block starts.
    struct eGrate {
        // A non-zero top makes blocks with a skipping tag be delivered.
        std::vector<int32_t> flags;
        // The tag of the latest block start (after "{#"), and the one before.
        string tag;
        string prevTag;
    };

    // Flags of Open.
    enum : int {
        skipSignature = 1,  // read the outer block start and its signature, whatever it is
        optional = 2,       // a missing source is not opened and raises nothing
    };

    // "SDL: unexpected token".
    static const char* const defaultError;

    eReader();
    explicit eReader(eStream* stream);
    eReader(const eName<eResourceNameTag>& name, int flags);
    // Reads the closing "}" of the signature block, unless an exception is
    // being unwound; then pops every source.
    ~eReader() noexcept(false);
    eReader(const eReader&) = delete;
    eReader& operator=(const eReader&) = delete;

    // Everything left in the stream; no signature is expected at the end.
    // A window on a caller's block is read in place: the block must stay
    // as it is while the reader reads it (eParser).
    bool Open(eStream* stream);
    bool Open(const eName<eResourceNameTag>& name, int flags);
    bool Open(const eName<eFileNameTag>& file, int flags);
    // Reads the resource next, with the parameters substituted into it;
    // relative names met in it resolve against its folder.
    void Include(const eName<eResourceNameTag>& name, const eParameters* parameters = nullptr);
    bool Opened() const { return !sources_.empty(); }
    // The outer block start and the signature identifier.
    void CheckSign(const char* signature);

    const eToken& Token() const { return top_ ? top_->Token() : empty_; }
    // The next token; unless kind is lexEos it must be of that kind.
    const eToken& GetToken(eLexType kind);
    const string& GetIdent(bool lower);
    const string& GetString();
    const string& GetString1();
    int GetInt();
    // A number or an integer.
    float GetFloat();
    // The next integer, not 0; true without reading when no integer follows.
    bool GetBool();
    // Reads the next token and tells whether it is of kind (lexFloat also
    // accepts lexInt).
    bool Check(eLexType kind);
    // Check, then Back: nothing is consumed.
    bool Test(eLexType kind);
    bool Start() { return Test(lexBlockStart); }
    bool End() { return Test(lexBlockEnd); }
    void Back();
    // Skips to the "}" or ")" that closes the current level; with
    // keepTerminator it is read again next.
    void SkipBlock(bool keepTerminator);

    eReaderIterator begin();
    eReaderIterator end();

    eReader& operator>>(bool& value);
    eReader& operator>>(char& value);
    eReader& operator>>(unsigned char& value);
    eReader& operator>>(short& value);
    eReader& operator>>(unsigned short& value);
    eReader& operator>>(int& value);
    eReader& operator>>(unsigned int& value);
    eReader& operator>>(unsigned long& value);
    eReader& operator>>(float& value);
    eReader& operator>>(string& value);
    eReader& operator>>(eReader& (*manipulator)(eReader&)) { return manipulator(*this); }

    // The top source.
    eParser& Parser() { return *top_; }
    eGrate& Grate() { return grate_; }
    bool CheckEOF() const { return checkEOF_; }
    void CheckEOF(bool check) { checkEOF_ = check; }

    // This thread's list of mods being loaded.
    static eLoadingMods& LoadingMods();

private:
    friend class eReaderIterator;
    struct eSource;

    IO_LOCAL void Get();
    // Get, inline in the reader's own typed reads (sdl_reader.cpp alone),
    // so that each read has its own copy of the token's dispatch, which
    // then mostly goes the way that read's tokens go.
    // kLikely is the lead of the token that read mostly meets (leadOther:
    // none).
    // With kUnlessBlockEnd a "}" that follows is left unread: true then.
    template <xLex::eLead kLikely, bool kUnlessBlockEnd = false>
    IO_LOCAL inline bool GetHere();
    // The rest of Get for the token Read just read as read (or for none when
    // no source is open): finishes it, and reads on until a token is
    // delivered.
    IO_LOCAL __attribute__((noinline)) void GetOn(eParser::eRead read);
    // Whether the token just read needs nothing more of Get.
    IO_LOCAL bool Plain(eParser& parser) const;
    // The rest of Get for the token just read: true when it is the one
    // delivered, false when the next token is to be read (a source ended, a
    // block was skipped, a control block left no value).
    IO_LOCAL __attribute__((noinline)) bool Settled(eParser& parser);
    // Whether the block start just read (or, with opening 1, the one that
    // follows) lies within the nesting the "g_sdlMaxNesting" setting allows.
    IO_LOCAL bool WithinDepth(const eParser& parser, int32_t opening = 0) const;
    IO_LOCAL void StepBack();
    // The top source's next token, read directly, and the current token
    // with its escapes converted (once).
    IO_LOCAL const eToken& RawToken();
    // The current token for its kind and number values only (its text may
    // not be filled in).
    const eToken& Peek() const { return top_ ? top_->Peek() : empty_; }
    // The current token's text, filled in or not.
    std::string_view TokenText() const { return top_ ? top_->Text() : std::string_view(empty_.text); }
    IO_LOCAL eToken& Converted(eParser& parser);
    [[noreturn]] void Fail(int line, const char* message);
    void SignatureSkip(int flags);
    // Pushes the source; given is what its text adds to the text the reader
    // was given (0 for a define's body and a file read before).
    void Push(std::unique_ptr<eParser> parser, const string& path, const string& define, int64_t given);
    // The characters a new source's text may have, when it adds given to
    // the text the reader was given.
    IO_LOCAL size_t Room(int64_t given) const;
    // What given counts for a source of this text: its size when it is no
    // file, or a file not read before; else 0.
    IO_LOCAL int64_t Given(const string& include, int64_t size);
    void Pop();
    void PopAll();

    // Control blocks, after their "(" was read; true when the block left a
    // value as the current token.
    bool Control(const eParserState& beforeParen);
    // Control, for the "(" just read: kept out of Get, which is left with
    // little to set up for the common tokens.
    IO_LOCAL __attribute__((noinline)) bool OpenControl(eParser& parser);
    bool Arithmetic(const eParserState& beforeParen, char operation);
    // The current token as an operand: false when it is not a number.
    bool Operand(bool& isInt, int32_t& integer, float& number) const;
    void InvokeDefine(const string& name);
    void CaptureDefine();
    void IncludeControl();
    void ModSection();
    eParameters ReadParameters();

    std::map<string, eDefine> defines_;
    // The characters of every source pushed, and of the texts the reader
    // was given (each file counted once): the first may be at most
    // "g_sdlMaxExpansion" times the second, so that defines that invoke
    // each other cannot multiply a text without end.
    int64_t produced_ = 0;
    int64_t given_ = 0;
    std::set<string> givenFiles_;
    int32_t rawDepth_ = 0;
    std::vector<eSource> sources_;
    eParser* top_ = nullptr;
    // The blocks open in the sources below the top one: with the top's own,
    // the nesting of the current token.
    int32_t outerDepth_ = 0;
    bool signature_ = false;
    bool checkEOF_ = true;
    std::vector<int32_t> context_;
    eGrate grate_;
    int32_t controlDepth_ = 0;
    uint64_t serials_ = 0;
    int exceptions_ = 0;
    eToken empty_;
};

IO_API eReader& begb(eReader& r);
IO_API eReader& endb(eReader& r);
IO_API eReader& operator>>(eReader& r, eRGBAColor& color);

}  // namespace xIo::xSdl

#include "io/sdl_iterator.h"
