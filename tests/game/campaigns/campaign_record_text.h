#pragma once
// What the campaign record tests share: a node parsed from XML text, and
// the error log joined while assertions answer Cancel.
#include <memory>
#include <string>
#include <vector>

#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "tests/game/support/log_capture.h"

namespace campaignTest {

inline std::unique_ptr<DXML::Node> Parse(const std::string& text)
{
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(bytes, DXML::LOAD_TEXT));
}

// Assertions are logged and answered Cancel while it lives.
class AssertLog {
public:
    AssertLog() : flags_(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG), errors_(StdLib::LogManager::CHANNEL_ERROR) {}
    std::string Text() const
    {
        std::string all;
        for (const std::string& line : errors_.Lines())
            all += line;
        return all;
    }
    bool Has(const std::string& piece) const { return Text().find(piece) != std::string::npos; }

private:
    OutputFlagsGuard flags_;
    LogCapture errors_;
};

} // namespace campaignTest
