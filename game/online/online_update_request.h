#pragma once
// The update check's transport: one GET of the request path (the settings
// "vhUpdateURL", a host, and "vhUpdateRequest", whose first "%s" becomes
// the product's identifier) whose answer is collected a piece a quant, and
// the answer's two fields. Both settings are empty unless configured, and
// then nothing is ever sent.
//
//     VhOnline::eUpdateRequest request;
//     if (request.Start("Varnholt2_1_en", 10.0f)) ...
//     while (request.Poll()) ...                   // once an application quant
//     string version, site;
//     if (VhOnline::eUpdateRequest::ParseAnswer(request.Answer(), version, site)) ...
//
// The answer: the product's title ("Varnholt"), one separator character,
// then fields between "|": "Varnholt |1.0.2|some text|" gives "1.0.2" and
// "sometext".
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"

namespace xPlatform {
class eHttpGet;
}

namespace VhOnline {

class GAME_API eUpdateRequest {
public:
    // The most an answer may hold.
    static constexpr size_t kMaxAnswer = 2048;
    // The product's title every answer begins with.
    static const char* const kTitle;

    eUpdateRequest();
    eUpdateRequest(const eUpdateRequest&) = delete;
    eUpdateRequest& operator=(const eUpdateRequest&) = delete;
    ~eUpdateRequest();

    // Whether the machine is on a network.
    static bool IsConnected();
    // Sends the request with the identifier as its agent, connecting and
    // sending within the timeout; false when a setting is empty or a step
    // fails. A running request is closed first.
    bool Start(const string& identifier, float timeoutSeconds);
    // Takes what has arrived; true while the answer is still coming. The
    // timeout passed, or an answer too long, clears the answer.
    bool Poll();
    const string& Answer() const { return answer_; }
    void Close();
    // The first two fields of an answer; false for one of another product
    // or with fewer than three "|" after the title.
    static bool ParseAnswer(const string& text, string& firstField, string& secondField);

    uint32_t Timeout() const { return timeout_; }

private:
    std::unique_ptr<xPlatform::eHttpGet> request_;
    string answer_;
    uint32_t timeout_ = 10;
    uint32_t startTime_ = 0;
};

}  // namespace VhOnline
