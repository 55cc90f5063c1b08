// Control blocks: "(" followed by a define invocation, an arithmetic
// operator, or one of the words include, define and mod.
#include <algorithm>
#include <climits>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/internal/sdl_number.h"
#include "io/sdl_reader.h"
#include "io/internal/sdl_next.h"
#include "io/internal/sdl_reader_source.h"

namespace xIo::xSdl {

namespace {

constexpr xDebug::eWhere kDefineInvokesItself{"sdl_reader", 410};

// Pushes a value on the reader's context stack for a scope.
struct eContextScope {
    // The destructor pops whatever is on top, so anything pushed inside the scope must be gone
    // again before it ends.
    std::vector<int32_t>& stack;
    eContextScope(std::vector<int32_t>& s, int32_t value) : stack(s) { stack.push_back(value); }
    ~eContextScope() { stack.pop_back(); }
};

// The destructor lowers the count on every way out of the scope, an early return or an exception
// included.
struct eCounter {
    int32_t& count;
    explicit eCounter(int32_t& c) : count(c) { ++count; }
    ~eCounter() { --count; }
};

// A string parameter value goes back into double quotes with its escapes,
// so that it reads as the same string where it is substituted.
string Quoted(const string& text)
{
    // For example, the text a"b goes back into the source as "a\"b".
    string escaped(text);
    ConvertEscSequence(&escaped, true);
    return "\"" + escaped + "\"";
}

}  // namespace

// Reads straight from the current source's parser instead of through Get(), so a "(" comes back as
// a plain token and is not evaluated as a nested block. The reference is to the parser's own
// token, which the next read overwrites: copy what must outlast it.
const eToken& eReader::RawToken()
{
    eParser& parser = Parser();
    parser.Next();
    return parser.Token();
}

// Returns true only for arithmetic, which leaves its result as the current token. After false
// there is no value to use, and the caller has to read on.
bool eReader::Control(const eParserState& beforeParen)
{
    // Tested before the counter is raised, so at most maxControlDepth calls are in progress at
    // once.
    if (controlDepth_ >= xReader::maxControlDepth)
        Fail(500, "SDL: control blocks nested too deeply");
    eCounter depth(controlDepth_);
    const eToken& head = RawToken();
    switch (head.kind) {
    case lexString: {
        // Copied, because reading the parameters replaces the token that held the name.
        const string name = Converted(Parser()).text;
        InvokeDefine(name);
        return false;
    }
    // A lone "%" is an operator character as well.
    case lexOperator:
    case lexPercent:
        return Arithmetic(beforeParen, head.text.empty() ? '\0' : head.text[0]);
    case lexIdent: {
        // Folding a copy lets "Include" and "INCLUDE" match while the token keeps its spelling.
        string word = head.text;
        AsciiLower(&word);
        if (word == "include")
            IncludeControl();
        else if (word == "define")
            CaptureDefine();
        else if (word == "mod")
            ModSection();
        else
            Fail(492, "SDL: unknown control block");
        return false;
    }
    default:
        Fail(494, "SDL: invalid control block");
    }
}

// Examines the current token without reading on. A float leaves integer untouched, so callers must
// test isInt before using it.
bool eReader::Operand(bool& isInt, int32_t& integer, float& number) const
{
    const eToken& token = Token();
    if (token.kind == lexInt) {
        isInt = true;
        integer = token.integer;
        number = token.number;
        return true;
    }
    if (token.kind == lexFloat) {
        isInt = false;
        number = token.number;
        return true;
    }
    return false;
}

// Folds the operands from left to right: (- 10 3 2) gives 7, then 5, and a single operand is
// returned as it is. The result stays an integer until the first float appears, so (/ 7 2 2.0)
// computes 3 and then 1.5, while (/ 7.0 2 2) gives 1.75.
bool eReader::Arithmetic(const eParserState& beforeParen, char operation)
{
    // Operands may come from sources pushed above this one, such as an invoked define. The result
    // is written into the current parser's token, so the block must close in the source that
    // opened it.
    const uint64_t opened = sources_.back().serial;
    bool isInt = true;
    int32_t integer = 0;
    float number = 0;
    {
        // Each operand is read once, so nested blocks are evaluated once.
        eContextScope operands(context_, 2);
        Get();
        if (!Operand(isInt, integer, number))
            Fail(296, "SDL: number expected");
        for (;;) {
            Get();
            if (Token().kind == lexParenClose)
                break;
            bool rightIsInt = true;
            int32_t rightInteger = 0;
            float right = 0;
            if (!Operand(rightIsInt, rightInteger, right))
                Fail(296, "SDL: number expected");
            if (operation != '+' && operation != '-' && operation != '*' && operation != '/')
                Fail(434, "SDL: Unsupported operation");
            if (isInt && rightIsInt) {
                // Integers wrap at 32 bits; a division that has no result is
                // an error rather than a fault.
                const uint32_t a = static_cast<uint32_t>(integer);
                const uint32_t b = static_cast<uint32_t>(rightInteger);
                switch (operation) {
                // Unsigned arithmetic makes the wrap well defined, where signed overflow would not
                // be: 2147483647 + 1 becomes -2147483648.
                case '+': integer = static_cast<int32_t>(a + b); break;
                case '-': integer = static_cast<int32_t>(a - b); break;
                case '*': integer = static_cast<int32_t>(a * b); break;
                // Only "/" gets here, as other operators were rejected above. The quotient drops
                // its fraction toward zero, so -7 / 2 is -3.
                default:
                    if (rightInteger == 0)
                        Fail(440, "SDL: division by zero");
                    // The quotient would be 2147483648, one more than an int32_t holds.
                    if (integer == INT_MIN && rightInteger == -1)
                        Fail(441, "SDL: integer division overflow");
                    integer /= rightInteger;
                    break;
                }
                number = static_cast<float>(integer);
            } else {
                // A float holds integers exactly only up to 2^24, so 16777217 becomes 16777216
                // once a float joins in.
                const float left = isInt ? static_cast<float>(integer) : number;
                if (rightIsInt)
                    right = static_cast<float>(rightInteger);
                switch (operation) {
                case '+': number = left + right; break;
                case '-': number = left - right; break;
                case '*': number = left * right; break;
                default:
                    // Negative zero compares equal to 0 and is refused too.
                    if (right == 0)
                        Fail(440, "SDL: division by zero");
                    number = left / right;
                    break;
                }
                isInt = false;
            }
        }
    }
    // The result stands in the source where the block began, with the
    // state before its "(" as the one to step back to.
    if (sources_.back().serial != opened)
        Fail(445, "SDL: control block ends outside its source");
    eParser& parser = Parser();
    // This is the block's ")" token, overwritten in place. Kind, text and both numeric fields are
    // all set, so it can be read like a number written in the source.
    eToken& token = parser.Token();
    if (isInt) {
        token.kind = lexInt;
        token.text = ToString(static_cast<int>(integer), false);
        token.integer = integer;
        token.number = static_cast<float>(integer);
    } else {
        token.kind = lexFloat;
        token.text = ToString(number);
        token.number = number;
        token.integer = xNumber::Truncated(number);
    }
    parser.StatePrev(beforeParen);
    return true;
}

// Reads up to and including the block's ")". After a define's name, 10 "a b" gives "0" = 10 and
// "1" = "a b" with its quotes, while (w 10) (h 20) gives w and h. The first token alone selects
// the form, so a positional list cannot begin with a nested block.
eParameters eReader::ReadParameters()
{
    eParameters parameters;
    const eToken& first = RawToken();
    if (first.kind == lexParenClose)
        return parameters;
    if (first.kind != lexParenOpen) {
        // Positional: each token is the parameter named by its index.
        Parser().Back();
        eContextScope list(context_, 2);
        for (int index = 0;; ++index) {
            Get();
            const eToken& token = Token();
            // The end of the source and a bad token also stop the loop; the check at the end of
            // the method then reports them.
            if (token.kind == lexParenClose || token.kind == lexEos || token.kind == lexError)
                break;
            parameters[ToString(index)] = token.kind == lexString ? Quoted(token.text) : token.text;
        }
    } else {
        // Named: (name values...) lists.
        do {
            const eToken& nameToken = RawToken();
            if (nameToken.kind != lexIdent && nameToken.kind != lexInt && nameToken.kind != lexString)
                Fail(534, "SDL: invalid parameters syntax (<name> <value)>");
            // Noted now, because reading the values overwrites the token that nameToken refers to.
            const bool nameIsString = nameToken.kind == lexString;
            const string name = nameIsString ? Converted(Parser()).text : nameToken.text;
            string value;
            {
                eContextScope values(context_, 2);
                for (;;) {
                    Get();
                    const eToken& token = Token();
                    if (token.kind == lexParenClose || token.kind == lexEos || token.kind == lexError)
                        break;
                    // Several values become one text, so (size 10 20) sets size to "10 20".
                    if (!value.empty())
                        value += ' ';
                    // The name's form decides the quotes: (title "a b") keeps them around the
                    // value, ("title" "a b") substitutes the bare characters.
                    value += token.kind == lexString && !nameIsString ? Quoted(token.text) : token.text;
                }
            }
            // A repeated name keeps its last value.
            parameters[name] = value;
        } while (Token().kind == lexParenClose && RawToken().kind == lexParenOpen);
    }
    // Either a list was cut short or something other than "(" or ")" followed one.
    if (Token().kind != lexParenClose)
        Fail(562, "SDL: invalid parameters syntax, missed \")\"");
    return parameters;
}

void eReader::InvokeDefine(const string& name)
{
    if (defines_.find(name) == defines_.end())
        Fail(407, "SDL: define not found");
    // Every open source is checked, not just the innermost, so a define that comes back to itself
    // through another is caught before it can expand without end.
    for (const eSource& source : sources_)
        if (source.define == name)
            xDebug::Error(kDefineInvokesItself, format("SDL: define '%1%' invokes itself") % name);
    // Must come before Push, since the parameters stand in the invoking source.
    const eParameters parameters = ReadParameters();
    const eDefine& define = defines_[name];
    // Room(0) counts no new given text, so the expansion draws on what is left of the reader's
    // budget.
    Push(std::make_unique<eParser>(define, &parameters, Room(0)), string(), name, 0);
}

void eReader::CaptureDefine()
{
    eParser& parser = Parser();
    if (parser.Next(), parser.Token().kind != lexString)
        Fail(324, "SDL: string expected");
    const string name = Converted(parser).text;
    const int32_t line = parser.Line();
    const char* const begin = parser.Cptr();
    // Stays equal to begin when ")" follows the name at once, which gives an empty body.
    const char* end = begin;
    // The body's blocks open where it is invoked, not here.
    const int32_t depth = parser.Depth();
    {
        eCounter raw(rawDepth_);
        // The body is read from this source alone, as written.
        for (int level = 0;;) {
            parser.Next();
            const eLexType kind = parser.Token().kind;
            if (kind == lexEos || kind == lexError)
                Fail(466, "SDL: block terminator expected");
            if (kind == lexParenOpen) {
                // Counts parentheses inside the body: in (define "sum" (+ 1 2)) the first ")" only
                // brings level back to 0, and the second ends the block.
                ++level;
            } else if (kind == lexParenClose) {
                if (level == 0)
                    break;
                --level;
            }
            // Moved only past tokens that belong to the body, so the closing ")" and the space
            // before it stay out.
            end = parser.Cptr();
        }
    }
    parser.Depth(depth);
    // Defining a name again replaces its line and body.
    eDefine& define = defines_[name];
    define.name = name;
    define.line = line;
    define.body = parser.Between(begin, end);
}

void eReader::IncludeControl()
{
    const eToken& nameToken = RawToken();
    if (nameToken.kind != lexString)
        Fail(324, "SDL: string expected");
    const eName<eResourceNameTag> name(Converted(Parser()).text);
    // Taken before Include, so that this block is fully consumed when the included source is
    // opened.
    const eParameters parameters = ReadParameters();
    Include(name, &parameters);
}

// Reads the contents of (mod "x" ...) only when x is among the loading mods, and of (mod not "x"
// ...) only when it is not.
void eReader::ModSection()
{
    const eToken* token = &RawToken();
    bool negate = false;
    if (token->kind == lexIdent) {
        string word = token->text;
        AsciiLower(&word);
        if (word != "not")
            Fail(478, defaultError);
        negate = true;
        token = &RawToken();
    }
    if (token->kind != lexString)
        Fail(324, "SDL: string expected");
    const string name = Converted(Parser()).text;
    const eLoadingMods& mods = LoadingMods();
    const bool loading = std::find(mods.begin(), mods.end(), name) != mods.end();
    if (loading != negate) {
        // A plain push rather than an eContextScope, because the entry must outlive this call: the
        // contents are read by later ones.
        context_.push_back(1);  // its ")" is swallowed when it is met
        return;
    }
    // No context entry was pushed on this path, so the ")" has to be consumed here.
    SkipBlock(true);
    if (RawToken().kind != lexParenClose)
        Fail(489, "SDL: expected \")\"");
}

}  // namespace xIo::xSdl
