/*
 * Reads typed values, blocks and items from a stack of parsed sources, the top one supplying the
 * tokens. The typed reads go through GetHere, which takes a common token straight from the top
 * parser and leaves the rest to GetOn. GetOn loops with Settled until a token can be delivered,
 * popping ended sources, skipping "#" blocks and running control blocks on the way. Push and Pop
 * keep the top pointer, the repository's current path and the outer block depth in step with the
 * stack. The item iterator walks blocks over the same reads, taking a shortcut in the parser where
 * tags and depth allow it.
 */
#include "io/sdl_reader.h"
#include "io/sdl_nesting.h"

#include <exception>

#include "base/color.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/set.h"
#include "base/text.h"
#include "base/thread_storage.h"
#include "io/internal/sdl_next.h"
#include "io/internal/sdl_reader_source.h"
#include "io/repository.h"
#include "io/file_stream.h"
#include "io/stream.h"

namespace xIo::xSdl {

namespace {

// Where the reader reports from.
constexpr char kFile[] = "sdl_reader";
constexpr xDebug::eWhere kIncludesItself{kFile, 150};
constexpr xDebug::eWhere kIncludeMissing{kFile, 115};
constexpr xDebug::eWhere kNoBlockStart{kFile, 686};
constexpr xDebug::eWhere kNoBlockEnd{kFile, 678};
constexpr xDebug::eWhere kItemNotTaken{kFile, 625};
constexpr xDebug::eWhere kBadItemName{kFile, 581};
constexpr xDebug::eWhere kIdentOfUntakenItem{kFile, 662};
constexpr xDebug::eWhere kNestedTooDeeply{kFile, 165};
constexpr xDebug::eWhere kExpandsTooFar{kFile, 170};

// The deepest nesting of blocks a text may have. Loaders recurse once per
// level; well above what any real file holds, it keeps the deepest of them
// within the smallest stack a thread of the engine runs on: a level of script
// takes under half a kilobyte of stack in an optimised build, so 1000 levels
// fit in a quarter of a 2 MB thread stack.
xSet::eSet<int> maxNesting("g_sdlMaxNesting", 1000);

}  // namespace

const char* const eReader::defaultError = "SDL: unexpected token";

// The count is kept so that a reader built while an exception is already unwinding still checks
// its own end: built at 1 and destroyed at 1 it checks, destroyed at 2 it does not.
eReader::eReader() : exceptions_(std::uncaught_exceptions()) {}

eReader::eReader(eStream* stream) : exceptions_(std::uncaught_exceptions())
{
    // Needs no guard like the named constructor's: a stream's source has an empty include, so it
    // pushes no current path that would have to be given back.
    Open(stream);
}

// A constructor that fails runs no destructor: the sources opened so far,
// and the current paths their files pushed, are given back here.
eReader::eReader(const eName<eResourceNameTag>& name, int flags)
    : exceptions_(std::uncaught_exceptions())
{
    try {
        Open(name, flags);
    } catch (...) {
        PopAll();
        throw;
    }
}

// Goes source by source, because clearing the vector would leave the paths pushed for files on the
// repository's path stack.
void eReader::PopAll()
{
    while (!sources_.empty())
        Pop();
}

eReader::~eReader() noexcept(false)
{
    // A guard object rather than a last statement: endb below may throw, and the sources must be
    // popped on that way out too.
    struct ePopAll {
        eReader& reader;
        ~ePopAll() { reader.PopAll(); }
    } popAll{*this};
    // While an exception unwinds, the closing "}" is not looked for: a
    // second error would end the program.
    if (std::uncaught_exceptions() <= exceptions_ && signature_ && checkEOF_ && Opened())
        endb(*this);
}

eReader::eLoadingMods& eReader::LoadingMods()
{
    static eThreadStorage<eLoadingMods> mods;
    return *mods.Get();
}

void eReader::Fail(int line, const char* message)
{
    xDebug::Error({kFile, line}, message);
}

// Opening

bool eReader::Open(eStream* stream)
{
    // Cleared even for a null stream, so the destructor never asks for a closing "}" unless the
    // check is switched on again.
    checkEOF_ = false;
    if (stream) {
        // Measured before the parser is built, since building it consumes the stream and Left
        // would then no longer give the size.
        const int64_t given = Given(string(), stream->Left());
        Push(std::make_unique<eParser>(string(), *stream, nullptr), string(), string(), given);
    }
    return Opened();
}

bool eReader::Open(const eName<eResourceNameTag>& name, int flags)
{
    if (!(flags & optional) || xRepository::Exist(name))
        Include(name);
    SignatureSkip(flags);
    return Opened();
}

bool eReader::Open(const eName<eFileNameTag>& file, int flags)
{
    {
        // The stream ends with this scope while the parser lives on in the source stack, so the
        // parser must have taken its text by then.
        eFileStream stream;
        if (stream.Open(file, (flags & optional) ? eModeRead : eModeRead | eModeRetry, defaultBufferSize)) {
            const int64_t given = Given(string(), stream.Left());
            Push(std::make_unique<eParser>(file, stream, nullptr), string(), string(), given);
        }
    }
    SignatureSkip(flags);
    return Opened();
}

void eReader::SignatureSkip(int flags)
{
    // A source that was not opened has no signature to read; signature_ then stays false and the
    // destructor expects no "}".
    if (!(flags & skipSignature) || !Opened())
        return;
    Get();
    if (Token().kind != lexBlockStart)
        Fail(125, "SDL: invalid file");
    Get();
    if (Token().kind != lexIdent)
        Fail(125, "SDL: invalid file");
    signature_ = true;
}

void eReader::Include(const eName<eResourceNameTag>& name, const eParameters* parameters)
{
    // Resolved before the comparison, so that two spellings of one resource match. The loop looks
    // at every open source, which also catches a longer circle, such as A including B including A.
    const eName<eResourceNameTag> resolved = xRepository::Name(name);
    for (const eSource& source : sources_)
        if (source.include == resolved)
            xDebug::Error(kIncludesItself, format("SDL: \"%1%\" includes itself") % resolved);
    std::unique_ptr<eParser> parser;
    int64_t given = 0;
    {
        // A source that yields no stream is left out without an error here: nothing is pushed, and
        // reading goes on in the source that was on top.
        std::unique_ptr<eStream> stream(GetStream(resolved, eModeRead, defaultBufferSize));
        if (!stream)
            return;
        given = Given(resolved, stream->Left());
        parser = std::make_unique<eParser>(resolved, *stream, parameters, Room(given));
    }
    Push(std::move(parser), resolved, string(), given);
}

void eReader::Push(std::unique_ptr<eParser> parser, const string& include, const string& define, int64_t given)
{
    // Both limits are tested before any member changes, so a refused source leaves the stack and
    // the counts as they were. Room must also see given_ and produced_ without this source.
    if (sources_.size() >= xReader::maxSources)
        Fail(160, "SDL: sources nested too deeply");
    if (parser->Cut() || parser->Size() > Room(given))
        xDebug::Error(kExpandsTooFar, format("SDL: defines expand to more than the %1% times the text read "
                                             "g_sdlMaxExpansion allows") % xReader::ExpansionFactor());
    given_ += given;
    produced_ += int64_t(parser->Size());
    // The blocks open in the source being covered now count as outer ones: with outerDepth_ 3 and
    // the old top 2 deep, it becomes 5.
    if (top_)
        outerDepth_ += top_->Depth();
    eSource source;
    source.parser = std::move(parser);
    source.define = define;
    source.serial = ++serials_;
    sources_.push_back(std::move(source));
    top_ = sources_.back().parser.get();
    if (!include.empty()) {
        // The file mark is set last, and Pop goes by it: should PushPath throw, the source is
        // popped without taking away a path it never pushed.
        xRepository::PushPath(eName<eResourceNameTag>(GetItem(include, eItemFolder)));
        sources_.back().include = include;
        sources_.back().parser->IsFile(true);
    }
}

void eReader::Pop()
{
    eSource& top = sources_.back();
    if (top.parser->IsFile())
        xRepository::PopPath();
    // The blocks the source left open stay open around what follows.
    const int32_t left = top.parser->Depth();
    sources_.pop_back();
    top_ = sources_.empty() ? nullptr : sources_.back().parser.get();
    // Undoes Push but keeps what was left open. With outerDepth_ 5, one block left open and a new
    // top 2 deep, it becomes 5 + 1 - 2 = 4; the total nesting is 6 before and after.
    outerDepth_ = top_ ? outerDepth_ + left - top_->Depth() : 0;
}

// The name read is lower-cased and then compared exactly, so the signature passed in must be in
// lower case.
void eReader::CheckSign(const char* signature)
{
    Get();
    if (Token().kind != lexBlockStart)
        Fail(113, "SDL: invalid file");
    const string& read = GetIdent(true);
    if (read != signature)
        xDebug::Error(kIncludeMissing,
                      format("SDL: file signature mismatch (read '%1%' instead of '%2%')") % read % signature);
    signature_ = true;
}

// Reading

inline __attribute__((always_inline)) bool eReader::Plain(eParser& parser) const
{
    // May answer true only where Settled would change nothing, because the token is then delivered
    // without going through it.
    switch (parser.Peek().kind) {
    case lexBlockStart:
        // A block without a tag, after blocks without one, changes no tag.
        return parser.Text().size() <= 2 && grate_.tag.empty() && grate_.prevTag.empty() && WithinDepth(parser);
    case lexEos:
    case lexParenClose:
    case lexParenOpen:
        return false;
    case lexString:
    case lexString1:
        return parser.Converted();
    default:
        return true;
    }
}

template <xLex::eLead kLikely, bool kUnlessBlockEnd>
inline __attribute__((always_inline)) bool eReader::GetHere()
{
    // The common token is read and taken here without a call, so that this
    // path keeps its values in the registers a call would not keep.
    eParser::eRead read = eParser::readOther;
    // With no source open, read stays readOther, GetOn does nothing, and the caller sees the empty
    // token.
    if (top_) {
        eParser& parser = *top_;
        read = parser.Read<kLikely, kUnlessBlockEnd>();
        if (read == eParser::readAsIs)
            return false;
        if constexpr (kUnlessBlockEnd) {
            if (read == eParser::readNothing)
                return true;
        }
        // A block without a tag, after blocks without one, changes no tag.
        if (read == eParser::readBlockStart && grate_.tag.empty() && grate_.prevTag.empty() &&
            WithinDepth(parser))
            return false;
    }
    GetOn(read);
    return false;
}

void eReader::Get()
{
    GetHere<xLex::leadOther>();
}

void eReader::GetOn(eParser::eRead read)
{
    if (top_) {
        eParser& parser = *top_;
        if (read == eParser::readTable)
            parser.ReadByTable();
        // A block start arrives here only after GetHere has refused it for a tag or for its depth,
        // so testing Plain again would be wasted.
        if ((read != eParser::readBlockStart && Plain(parser)) || Settled(parser))
            return;
    }
    while (top_) {
        // Taken anew on each round: Settled may have popped a source or run a control block, which
        // changes the top.
        eParser& parser = *top_;
        parser.Next();
        if (Plain(parser) || Settled(parser))
            return;
    }
}

bool eReader::Settled(eParser& parser)
{
    switch (parser.Peek().kind) {
    case lexEos:
        // An inner source's end is invisible to the caller, who reads on in the source below. The
        // last source's end is delivered and the source stays, so further reads still have a
        // parser to ask.
        if (sources_.size() > 1) {
            Pop();
            return false;
        }
        return true;
    case lexString:
    case lexString1:
        Converted(parser);
        return true;
    case lexBlockStart:
        if (!WithinDepth(parser))
            xDebug::Error(kNestedTooDeeply, format("SDL: blocks nested deeper than the %1% levels "
                                                   "g_sdlMaxNesting allows") % maxNesting.Value());
        // The old tag moves to prevTag first, so that StepBack can restore it. A token text of
        // "{##note" gives the tag "#note", whose "#" marks the block for skipping.
        grate_.prevTag.swap(grate_.tag);
        if (parser.Text().size() > 2)
            grate_.tag.assign(parser.Token().text, 2, string::npos);
        else
            grate_.tag.clear();
        if (!grate_.flags.empty() && grate_.flags.back() != 0)
            return true;
        // Inside a skip the level count passes over nested blocks.
        if (rawDepth_ == 0 && grate_.tag.find('#') != string::npos) {
            // Reads through the matching "}", so the false that follows makes the caller go on
            // with the token after the block.
            SkipBlock(false);
            return false;
        }
        return true;
    case lexParenClose:
        // Inside a skip, parentheses are delivered unevaluated so that SkipBlock can count them.
        if (rawDepth_ > 0)
            return true;
        if (context_.empty())
            Fail(220, "SDL: unexpected \")\"");
        if (context_.back() == 1) {  // the end of a mod section
            context_.pop_back();
            return false;
        }
        return true;
    case lexParenOpen:
        return rawDepth_ > 0 || OpenControl(parser);
    default:
        return true;
    }
}

int32_t MaxNesting() { return maxNesting.Value(); }

bool eReader::WithinDepth(const eParser& parser, int32_t opening) const
{
    // Depth counts only block starts already read, so a caller asking about the next one adds 1:
    // 998 outer levels, 1 in this source and 1 opening reach a limit of 1000 and still pass.
    return outerDepth_ + parser.Depth() + opening <= maxNesting.Value();
}

bool eReader::OpenControl(eParser& parser)
{
    // Steps back over the "(" to record the state in front of it, then reads it again, so Control
    // gets both that state and the parser just past the parenthesis.
    parser.Back();
    const eParserState beforeParen = parser.StateCurrent();
    parser.Next();
    return Control(beforeParen);
}

eToken& eReader::Converted(eParser& parser)
{
    eToken& token = parser.Token();
    // Escapes are replaced within the token's own text, so the flag must stop a second pass, which
    // could change a backslash the first pass had produced.
    if (!parser.Converted()) {
        xReader::ConvertEscapes(token.text);
        parser.Converted() = true;
    }
    return token;
}

const eToken& eReader::GetToken(eLexType kind)
{
    GetHere<xLex::leadOther>();
    if (kind != lexEos && Token().kind != kind)
        Fail(581, defaultError);
    return Token();
}

// The reference points into the top parser's current token: copy the name before the next read,
// which may replace it or drop that parser.
const string& eReader::GetIdent(bool lower)
{
    GetHere<xLex::leadName>();
    // The kind alone: a name lower-cased below is copied out only when it
    // holds a capital.
    if (Peek().kind != lexIdent)
        Fail(340, "SDL: ident expected");
    if (lower)
        Parser().LowerText();
    return Parser().Token().text;
}

const string& eReader::GetString()
{
    GetHere<xLex::leadQuote>();
    if (Token().kind != lexString)
        Fail(324, "SDL: string expected");
    return Token().text;
}

const string& eReader::GetString1()
{
    GetHere<xLex::leadOther>();
    if (Token().kind != lexString1)
        Fail(332, "SDL: single-quoted string expected");
    return Token().text;
}

int eReader::GetInt()
{
    GetHere<xLex::leadDigit>();
    // A number with a fraction is refused rather than truncated.
    if (Peek().kind != lexInt)
        Fail(305, "SDL: integer expected");
    return Peek().integer;
}

float eReader::GetFloat()
{
    GetHere<xLex::leadDigit>();
    const eToken& token = Peek();
    if (token.kind != lexFloat && token.kind != lexInt)
        Fail(296, "SDL: number expected");
    // Taken for integers as well, so the tokenizer has to fill in number for a lexInt too.
    return token.number;
}

// Lets a bare name stand for true: "0" gives false, "2" gives true, and a "}" in that place is
// stepped back over and gives true.
bool eReader::GetBool()
{
    GetHere<xLex::leadDigit>();
    if (Peek().kind == lexInt)
        return Peek().integer != 0;
    StepBack();
    return true;
}

bool eReader::Check(eLexType kind)
{
    // The token is consumed even when the answer is false; a caller that wants to try something
    // else must call Back.
    GetHere<xLex::leadOther>();
    const eLexType read = Peek().kind;
    return read == kind || (kind == lexFloat && read == lexInt);
}

bool eReader::Test(eLexType kind)
{
    // Whether a "}" comes is mostly told without reading it and stepping back.
    if (kind == lexBlockEnd && top_) {
        // An end of text here is no answer, as the source below may go on; the full read that
        // follows settles it.
        const eLexType coming = top_->Coming();
        if (coming != lexEos) {
            top_->NoBack();
            return coming == lexBlockEnd;
        }
    }
    GetHere<xLex::leadOther>();
    const eLexType read = Peek().kind;
    StepBack();
    return read == kind || (kind == lexFloat && read == lexInt);
}

void eReader::Back()
{
    StepBack();
}

void eReader::StepBack()
{
    if (!top_)
        return;
    eParser& parser = Parser();
    // Tested before the parser steps back, while the block start is still the current token. Only
    // one earlier tag is kept: tag "b" with prevTag "a" becomes "a" with none, so a second step
    // back over a block start cannot restore its tag.
    if (parser.Peek().kind == lexBlockStart) {
        grate_.tag.swap(grate_.prevTag);
        grate_.prevTag.clear();
    }
    parser.Back();
}

void eReader::SkipBlock(bool keepTerminator)
{
    // While the depth is raised, Settled delivers parentheses and nested "#" blocks instead of
    // acting on them. The destructor lowers it on an error too.
    struct eRaw {
        int32_t& depth;
        explicit eRaw(int32_t& d) : depth(d) { ++depth; }
        ~eRaw() { --depth; }
    } raw(rawDepth_);
    // Counts the blocks opened since the skip began. For "a { b } }" it goes 0, 1, 0, and the last
    // "}" meets level 0 and ends the skip.
    int level = 0;
    for (;;) {
        GetHere<xLex::leadOther>();
        const eLexType kind = Peek().kind;
        if (kind == lexEos || kind == lexError)
            Fail(276, "SDL: block terminator expected");
        if (kind == lexBlockStart || kind == lexParenOpen) {
            ++level;
        } else if (kind == lexBlockEnd || kind == lexParenClose) {
            if (level == 0)
                break;
            --level;
        }
    }
    if (keepTerminator)
        StepBack();
}

eReader& eReader::operator>>(bool& value)
{
    value = GetBool();
    return *this;
}

eReader& eReader::operator>>(char& value)
{
    value = static_cast<char>(GetInt());
    return *this;
}

eReader& eReader::operator>>(unsigned char& value)
{
    // Keeps the low eight bits: 300 is stored as 44.
    value = static_cast<unsigned char>(GetInt());
    return *this;
}

eReader& eReader::operator>>(short& value)
{
    value = static_cast<short>(GetInt());
    return *this;
}

eReader& eReader::operator>>(unsigned short& value)
{
    value = static_cast<unsigned short>(GetInt());
    return *this;
}

eReader& eReader::operator>>(int& value)
{
    value = GetInt();
    return *this;
}

eReader& eReader::operator>>(unsigned int& value)
{
    value = static_cast<unsigned int>(GetInt());
    return *this;
}

eReader& eReader::operator>>(unsigned long& value)
{
    // Goes through 32 bits so that a negative integer is not sign-extended where long has 64: -1
    // becomes 4294967295.
    value = static_cast<uint32_t>(GetInt());
    return *this;
}

eReader& eReader::operator>>(float& value)
{
    value = GetFloat();
    return *this;
}

eReader& eReader::operator>>(string& value)
{
    value = GetString();
    return *this;
}

eReader& operator>>(eReader& r, eRGBAColor& color)
{
    const eToken& token = r.GetToken(lexEos);
    if (token.kind == lexInt) {
        // Unsigned, so the shifts bring in zeros. The top byte is passed last: 0x80FF4020 gives
        // 255, 64, 32 and 128.
        const uint32_t value = static_cast<uint32_t>(token.integer);
        color = eRGBAColor(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24));
    } else {
        _FromString(&color, token.text.c_str());
    }
    return r;
}

eReader& begb(eReader& r)
{
    if (!r.Check(lexBlockStart))
        xDebug::Error(kNoBlockStart, "SDL: block start expected");
    return r;
}

eReader& endb(eReader& r)
{
    if (!r.Check(lexBlockEnd))
        xDebug::Error(kNoBlockEnd, "SDL: block terminator expected");
    return r;
}

// Items

eReaderIterator eReader::begin()
{
    // Depth 0 means no item is open yet, so the first step looks for no closing "}". In an empty
    // block that step sets -1, the depth end() carries.
    eReaderIterator it(*this, 0);
    ++it;
    return it;
}

eReaderIterator eReader::end()
{
    return eReaderIterator(*this, -1);
}

eReaderIterator& eReaderIterator::operator++()
{
    if (depth_ == -1)
        return *this;
    flags_ |= onItem;
    eReader& r = *reader_;
    const bool closes = depth_ > 0;
    // An item nobody took stops the walk with an error, so an unknown name is reported instead of
    // passed over.
    if (closes && !matched_)
        xDebug::Error(kItemNotTaken, eReader::defaultError);
    // Mostly the next item follows at once: the tokens up to its name are
    // read together, where its block start changes no tag and stays within
    // the nesting allowed.
    if (r.top_ && r.grate_.tag.empty() && r.grate_.prevTag.empty() && r.WithinDepth(*r.top_, !closes)) {
        // A closing "}" gives back the level the next block start takes, so only the first step,
        // which closes nothing, had to ask for one more level above.
        switch (closes ? r.top_->ItemStep<true>() : r.top_->ItemStep<false>()) {
        case eParser::stepNext:
            if (depth_ < INT16_MAX)
                ++depth_;
            ReadName();
            matched_ = 0;
            return *this;
        case eParser::stepEnd:
            depth_ = -1;
            return *this;
        // The parser must stand where it stood before ItemStep, because the steps below read the
        // same tokens from the closing "}" on.
        case eParser::stepNone:
            break;
        }
    }
    if (closes) {
        r.GetHere<xLex::leadBlockEnd>();
        if (r.Peek().kind != lexBlockEnd)
            xDebug::Error(kNoBlockEnd, "SDL: block terminator expected");
    }
    // The test for a block start and begb in one read: the "}" that ends
    // the block is left unread, as a read and a step back over it would
    // leave it; any other token that is no block start is stepped back over.
    if (r.GetHere<xLex::leadBlockStart, true>()) {
        depth_ = -1;
        return *this;
    }
    if (r.Peek().kind == lexBlockStart) {
        // The depth counts the items walked; it stays at its largest value
        // rather than wrap into the end marker.
        if (depth_ < INT16_MAX)
            ++depth_;
        r.GetHere<xLex::leadName>();
        ReadName();
        matched_ = 0;
    } else {
        // Besides the token, this restores nothing of the tags, since the token is no block start.
        r.StepBack();
        depth_ = -1;
    }
    return *this;
}

eReaderIterator& eReaderIterator::GetToken()
{
    reader_->GetHere<xLex::leadName>();
    ReadName();
    return *this;
}

void eReaderIterator::ReadName()
{
    eParser& parser = reader_->Parser();
    // Quoted names keep their case, bare ones are lower-cased: Speed without quotes becomes
    // "speed". The flag is cleared again for a bare name because it outlives the item.
    if (parser.Peek().kind == lexString) {
        flags_ |= nameIsString;
    } else {
        if (parser.Peek().kind != lexIdent)
            xDebug::Error(kBadItemName, eReader::defaultError);
        parser.LowerText();
        flags_ &= ~nameIsString;
    }
}

eReaderIterator& eReaderIterator::GetIdent()
{
    // The item must be matched first, as reading its value would replace the current token, which
    // is still its name.
    if (!matched_)
        xDebug::Error(kIdentOfUntakenItem, eReader::defaultError);
    reader_->GetIdent(true);
    return *this;
}

}  // namespace xIo::xSdl
