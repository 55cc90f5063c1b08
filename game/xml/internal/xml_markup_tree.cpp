// Outside XML text read into a flat tree in one pass, without recursion.
#include "game/xml/internal/xml_markup_tree.h"

#include <utility>

namespace XMLNotes::Internal {
namespace {

// Turns markup text into nodes and attributes held in two vectors of the tree. Parse clears the
// tree and hands it to a MarkupReader, whose loop moves one position forward through the text and
// keeps the open elements on its own stack, so deep nesting costs no call stack. Nodes link to
// each other by index, not by pointer. Names and values without an ampersand are views of the
// caller's text, which must therefore outlive the tree; decoded values are views of the tree's
// decoded_ string. The first failure stops the reading.
constexpr uint32_t kLastCode = 0x10FFFF;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Names open with a letter, '_' or any byte of a multi-byte character.
bool NameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

bool NameChar(char c)
{
    return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

int DigitValue(char c, int base)
{
    // 99 lies above both bases in use, so a character that is no digit fails the same test as a
    // digit too large for the base: 'a' gives 10, which is -1 in base 10 and 10 in base 16.
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : 99;
    return value < base ? value : -1;
}

// The lead byte carries the top bits and each later byte six more. 0xE9 becomes 0xC3 0xA9, and
// 0x20AC becomes 0xE2 0x82 0xAC. The caller keeps the code between 1 and kLastCode, so four bytes
// are enough.
void AppendUtf8(string& out, uint32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Works for a single Read over one text. Each reading method expects at_ on the first character of
// its piece and, on success, leaves it just past that piece. After a false, at_ and the tree stay
// wherever the failure left them.
class MarkupReader {
public:
    MarkupReader(MarkupTree& tree, std::string_view text, int maxDepth)
        : tree_(tree), text_(text), maxDepth_(maxDepth)
    {
    }

    bool Read()
    {
        if (StartsWith("\xEF\xBB\xBF"))
            at_ += 3;
        for (;;) {
            // Outside all elements anything but a mark ends the reading, and one node of any kind
            // is enough for success: "<a/> tail" succeeds with the tail ignored, while an empty
            // text fails.
            if (open_.empty()) {
                SkipBlanks();
                if (AtEnd() || text_[at_] != '<')
                    return tree_.first_ != MarkupNode::kNone;
                if (!ReadMark())
                    return false;
            } else if (AtEnd()) {
                return false;   // an element left open
            } else if (text_[at_] != '<') {
                if (!ReadText())
                    return false;
            } else if (!(StartsWith("</") ? ReadEndTag() : ReadMark())) {
                // An end tag is looked for only while an element is open. At the top level "</a>"
                // goes to ReadMark, which finds no name after the '<' and fails.
                return false;
            }
        }
    }

private:
    struct Open {
        // An index, since nodes_ may move its elements when it grows.
        int32_t node;
        // The end of the child list so far, kNone before the first child; it lets Add append
        // without walking the siblings.
        int32_t lastChild;
    };

    bool AtEnd() const { return at_ >= text_.size(); }
    bool StartsWith(std::string_view mark) const { return text_.substr(at_, mark.size()) == mark; }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[at_]))
            ++at_;
    }
    std::string_view Name()
    {
        const size_t start = at_;
        if (!AtEnd() && NameStart(text_[at_]))
            while (!AtEnd() && NameChar(text_[at_]))
                ++at_;
        // Empty when no name starts here, with at_ unmoved; the callers treat that as a failure.
        return text_.substr(start, at_ - start);
    }

    // A new node after the last one of the open element (or of the text).
    int32_t Add(MarkupNode::Kind kind, std::string_view value)
    {
        const auto index = int32_t(tree_.nodes_.size());
        MarkupNode& node = tree_.nodes_.emplace_back();
        node.kind = kind;
        node.value = value;
        // A reference, so that storing the new index below updates the right list end, be it the
        // top level's or the open element's.
        int32_t& last = open_.empty() ? lastTop_ : open_.back().lastChild;
        if (last != MarkupNode::kNone)
            tree_.nodes_[size_t(last)].nextSibling = index;
        else if (open_.empty())
            tree_.first_ = index;
        else
            tree_.nodes_[size_t(open_.back().node)].firstChild = index;
        last = index;
        return index;
    }

    // A mark from its opening to its closing text, its inside the value.
    bool Enclosed(std::string_view open, std::string_view close, MarkupNode::Kind kind)
    {
        // The search starts behind the opening text, so the two cannot share characters: the
        // dashes of "<!-->" do not also close it.
        const size_t end = text_.find(close, at_ + open.size());
        if (end == std::string_view::npos)
            return false;
        Add(kind, text_.substr(at_ + open.size(), end - at_ - open.size()));
        at_ = end + close.size();
        return true;
    }

    bool ReadMark()
    {
        // The longer openings are tried before the plain "<!", which would otherwise end a comment
        // or a CDATA section at its first '>'. CDATA becomes a text node as it stands, without
        // decoding and even when blank.
        if (StartsWith("<?"))
            return Enclosed("<?", "?>", MarkupNode::kOther);
        if (StartsWith("<!--"))
            return Enclosed("<!--", "-->", MarkupNode::kOther);
        if (StartsWith("<![CDATA["))
            return Enclosed("<![CDATA[", "]]>", MarkupNode::kText);
        if (StartsWith("<!"))
            return Enclosed("<!", ">", MarkupNode::kOther);
        ++at_;
        const std::string_view name = Name();
        return !name.empty() && ReadElement(name);
    }

    bool ReadElement(std::string_view name)
    {
        const int32_t index = Add(MarkupNode::kElement, name);
        // The element's attributes lie side by side from here on, because its tag is read to the
        // end before another element can add any. A start and a count describe them.
        tree_.nodes_[size_t(index)].firstAttribute = int32_t(tree_.attributes_.size());
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                return false;
            if (text_[at_] == '/') {
                if (!StartsWith("/>"))
                    return false;
                at_ += 2;
                return true;
            }
            if (text_[at_] == '>') {
                ++at_;
                open_.push_back({index, MarkupNode::kNone});
                // Only elements that stay open count towards the depth. With a maxDepth of 1,
                // "<a><b/></a>" is read but "<a><b></b></a>" fails at the '>' of b.
                return int(open_.size()) <= maxDepth_;
            }
            // The reference holds during the call because ReadAttribute adds attributes but no
            // nodes.
            if (!ReadAttribute(tree_.nodes_[size_t(index)]))
                return false;
        }
    }

    bool ReadAttribute(MarkupNode& node)
    {
        const std::string_view name = Name();
        SkipBlanks();
        if (name.empty() || AtEnd() || text_[at_] != '=')
            return false;
        ++at_;
        SkipBlanks();
        if (AtEnd())
            return false;
        std::string_view raw;
        const char quote = text_[at_];
        if (quote == '"' || quote == '\'') {
            const size_t end = text_.find(quote, at_ + 1);
            if (end == std::string_view::npos)
                return false;
            raw = text_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
        } else {
            // A value without quotes runs to a blank or the tag's end.
            const size_t start = at_;
            // Stopping at '/' lets "<a b=5/>" give 5 and still close the element. The value may be
            // empty, and a quote inside it fails.
            while (!AtEnd() && !IsBlank(text_[at_]) && text_[at_] != '/' && text_[at_] != '>') {
                if (text_[at_] == '"' || text_[at_] == '\'')
                    return false;
                ++at_;
            }
            raw = text_.substr(start, at_ - start);
        }
        // A name repeated within one element fails the whole reading.
        for (int32_t i = 0; i < node.attributeCount; ++i)
            if (tree_.attributes_[size_t(node.firstAttribute + i)].name == name)
                return false;
        std::string_view value;
        if (!Decoded(raw, value))
            return false;
        tree_.attributes_.push_back({name, value});
        ++node.attributeCount;
        return true;
    }

    bool ReadEndTag()
    {
        at_ += 2;
        const std::string_view name = Name();
        SkipBlanks();
        // The name must equal that of the innermost open element, so crossed tags such as
        // "<a><b></a>" fail.
        if (AtEnd() || text_[at_] != '>' || name != tree_.nodes_[size_t(open_.back().node)].value)
            return false;
        ++at_;
        open_.pop_back();
        return true;
    }

    bool ReadText()
    {
        const size_t end = text_.find('<', at_);
        if (end == std::string_view::npos)
            return false;
        const std::string_view raw = text_.substr(at_, end - at_);
        at_ = end;
        // Blankness is judged on the raw text: a run of plain blanks between tags makes no node,
        // while "&#32;" does. A text that is kept keeps its outer blanks too.
        for (const char c : raw)
            if (!IsBlank(c)) {
                std::string_view value;
                if (!Decoded(raw, value))
                    return false;
                Add(MarkupNode::kText, value);
                return true;
            }
        return true;
    }

    // The raw text with its entities and character references replaced; an
    // ampersand that starts neither stays as it is.
    bool Decoded(std::string_view raw, std::string_view& value)
    {
        // Without an ampersand nothing is copied and the value stays a view of the caller's text.
        if (raw.find('&') == std::string_view::npos) {
            value = raw;
            return true;
        }
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
        string& out = tree_.decoded_;
        const size_t start = out.size();
        for (size_t i = 0; i < raw.size();) {
            if (raw[i] != '&') {
                out += raw[i++];
                continue;
            }
            if (raw.substr(i, 2) == "&#") {
                const bool hex = raw.substr(i, 3) == "&#x";
                const int base = hex ? 16 : 10;
                size_t j = i + (hex ? 3 : 2);
                uint32_t code = 0;
                const size_t digits = j;
                for (int digit; j < raw.size() && (digit = DigitValue(raw[j], base)) >= 0; ++j) {
                    code = code * uint32_t(base) + uint32_t(digit);
                    // Checked after each digit, so the code never exceeds kLastCode before the
                    // next multiplication and 32 bits cannot overflow, however many digits follow.
                    if (code > kLastCode)
                        return false;
                }
                // Fails a reference without digits, without its ';' or with the code zero. Only a
                // small x means hexadecimal; "&#X41;" has no decimal digit after the '#' and fails
                // here.
                if (j == digits || j >= raw.size() || raw[j] != ';' || code == 0)
                    return false;
                AppendUtf8(out, code);
                i = j + 1;
                continue;
            }
            bool named = false;
            for (const auto& [entity, character] : kEntities)
                if (raw.substr(i, entity.size()) == entity) {
                    // The output is not scanned again, so "&amp;lt;" gives the text "&lt;" and not
                    // '<'.
                    out += character;
                    i += entity.size();
                    named = true;
                    break;
                }
            if (!named)
                out += raw[i++];
        }
        value = std::string_view(out).substr(start);
        return true;
    }

    MarkupTree& tree_;
    std::string_view text_;
    size_t at_ = 0;
    int maxDepth_;
    std::vector<Open> open_;
    int32_t lastTop_ = MarkupNode::kNone;
};

bool MarkupTree::Parse(std::string_view text, int maxDepth)
{
    // The text ends at its first zero byte, as a C string would.
    text = text.substr(0, text.find('\0'));
    nodes_.clear();
    attributes_.clear();
    decoded_.clear();
    first_ = MarkupNode::kNone;
    // Decoding never lengthens a text, so the decoded copy never moves and
    // the values pointing into it stay valid.
    decoded_.reserve(text.size());
    // Only a first guess at the size, 104 nodes for 3200 characters; growing past it does no harm,
    // as nodes refer to each other by index.
    nodes_.reserve(text.size() / 32 + 4);
    attributes_.reserve(text.size() / 48 + 4);
    MarkupReader reader(*this, text, maxDepth);
    return reader.Read();
}

const MarkupNode* MarkupTree::NextSibling(const MarkupNode& node, std::string_view name) const
{
    for (const MarkupNode* next = At(node.nextSibling); next; next = At(next->nextSibling))
        if (next->value == name)
            return next;
    return nullptr;
}

// Null when the element lacks the attribute, which differs from a pointer to an empty value. The
// pointer leads into attributes_ and holds until the next Parse.
const std::string_view* MarkupTree::Attribute(const MarkupNode& node, std::string_view name) const
{
    for (int32_t i = 0; i < node.attributeCount; ++i) {
        const MarkupAttribute& attribute = attributes_[size_t(node.firstAttribute + i)];
        if (attribute.name == name)
            return &attribute.value;
    }
    return nullptr;
}

}  // namespace XMLNotes::Internal
