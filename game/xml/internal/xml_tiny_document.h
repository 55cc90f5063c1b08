#pragma once
// The parse of outside XML text into a TinyXML document, shared by the
// spreadsheet and graph readers: texts keep their blanks, and a text whose
// elements nest deeper than the limit is refused before TinyXML (which
// recurses per level) sees it.
//
//     auto doc = XMLNotes::Internal::ParseTinyDocument(text, 256);   // null when refused or broken
#include <memory>

#include "base/string.h"

class TiXmlDocument;

namespace XMLNotes::Internal {

// Whether no element of the text lies more than maxDepth elements deep
// (comments, declarations and character data not counted).
bool NestingWithin(const string& text, int maxDepth);

// The parsed document, or null when the text nests too deep or does not parse.
std::unique_ptr<TiXmlDocument> ParseTinyDocument(const string& text, int maxDepth);

}  // namespace XMLNotes::Internal
