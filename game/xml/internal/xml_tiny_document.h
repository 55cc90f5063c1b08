#pragma once
// The parse of outside XML text into a TinyXML document, shared by the
// spreadsheet and graph readers: texts keep their blanks, and a text whose
// elements nest deeper than the limit is refused before TinyXML (which
// recurses per level) sees it.
//
//     auto doc = XMLNotes::Internal::ParseTinyDocument(text, 256);   // null when refused or broken
//
//     XMLNotes::Internal::TinyText text(stream);                      // read once, zeros after it
//     auto doc = XMLNotes::Internal::ParseTinyText(text, 256, XMLNotes::Internal::kNoLocations);
#include <cstddef>
#include <memory>
#include <string_view>

#include "base/string.h"

class TiXmlDocument;

namespace StdLib {
class IStreamIn;
}

namespace XMLNotes::Internal {

// A text as TinyXML reads it: its bytes followed by zeros for the longest
// UTF-8 character's length. TinyXML steps over a character's whole length
// even where the text ends inside it, past the terminating zero; with the
// zeros such a step still lands on the end.
class TinyText {
public:
    static constexpr size_t kEndZeros = 4;

    // The whole stream's bytes (as many as it gives).
    explicit TinyText(StdLib::IStreamIn& in);
    // A copy of the text.
    explicit TinyText(std::string_view text);

    std::string_view View() const { return std::string_view(bytes_.data(), bytes_.size() - kEndZeros); }
    const char* CString() const { return bytes_.c_str(); }

private:
    string bytes_;   // the text, then kEndZeros zeros
};

// Whether each node keeps its row and column in the text. Tracking them is
// a walk over every byte again; a reader that drops the document after
// copying its values out has no use for them.
enum Locations : bool { kNoLocations = false, kWithLocations = true };

// Whether no element of the text lies more than maxDepth elements deep
// (comments, declarations and character data not counted).
bool NestingWithin(std::string_view text, int maxDepth);

// The parsed document, or null when the text nests too deep or does not parse.
std::unique_ptr<TiXmlDocument> ParseTinyText(const TinyText& text, int maxDepth, Locations locations);
// The same for a text not yet padded (copied once), with locations.
std::unique_ptr<TiXmlDocument> ParseTinyDocument(const string& text, int maxDepth);

}  // namespace XMLNotes::Internal
