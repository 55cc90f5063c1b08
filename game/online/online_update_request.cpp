// The update check's request and the reading of its answer.
#include "game/online/online_update_request.h"

#include "base/set.h"
#include "platform/clock.h"
#include "platform/http_get.h"

namespace VhOnline {

namespace {

// Sends one update request and gathers its answer over repeated polls. Start fills in the path,
// opens the request and notes the clock. Each Poll checks the time limit, then reads. Once Poll
// returns false the request is gone, and whatever text was kept waits in Answer for ParseAnswer.
xSet::eSet<string> updateHost("vhUpdateURL", string());
xSet::eSet<string> updateRequest("vhUpdateRequest", string());

// The millisecond clock.
uint32_t Now() { return uint32_t(xPlatform::TimeStampCounter() / 1000000u); }

// The text with every blank and "|" taken out.
string Bare(const string& text)
{
    string bare;
    for (const char c : text)
        if (c != ' ' && c != '|')
            bare += c;
    return bare;
}

}  // namespace

const char* const eUpdateRequest::kTitle = "Varnholt";

// Constructor and destructor are defined here because the header only declares eHttpGet, and
// unique_ptr needs the complete type to delete it.
eUpdateRequest::eUpdateRequest() = default;

eUpdateRequest::~eUpdateRequest() { Close(); }

bool eUpdateRequest::IsConnected() { return xPlatform::NetworkConnected(); }

bool eUpdateRequest::Start(const string& identifier, float timeoutSeconds)
{
    const string& host = updateHost;
    // A copy, so filling in the identifier leaves the setting itself unchanged.
    string path = updateRequest;
    if (host.empty() || path.empty())
        return false;
    Close();
    if (const size_t at = path.find("%s"); at != string::npos)
        path.replace(at, 2, identifier);
    // Seconds become milliseconds: 10.0f gives 10000. Zero, negative and NaN values give 0.
    const uint32_t timeout = timeoutSeconds > 0 ? uint32_t(timeoutSeconds * 1000.0f) : 0;
    request_ = std::make_unique<xPlatform::eHttpGet>();
    if (!request_->Open(host, path, identifier, "text/*", timeout)) {
        request_.reset();
        return false;
    }
    answer_.clear();
    timeout_ = timeout;
    startTime_ = Now();
    return true;
}

bool eUpdateRequest::Poll()
{
    if (!request_)
        return false;
    // The unsigned difference stays right when the clock wraps: a start at 4294967290 and a
    // reading of 4 give 10 ms.
    if (Now() - startTime_ > timeout_) {
        answer_.clear();
        Close();
        return false;
    }
    switch (request_->Read(answer_, 4096)) {
    case xPlatform::eHttpGet::eArriving:
        if (answer_.size() <= kMaxAnswer)
            return true;
        answer_.clear();
        Close();
        return false;
    case xPlatform::eHttpGet::eEnded:
        // Close leaves answer_ alone, so the finished text can still be read.
        Close();
        return false;
    case xPlatform::eHttpGet::eFailed:
        break;
    }
    // A failed read ends the request; the answer keeps what had come.
    Close();
    return false;
}

void eUpdateRequest::Close()
{
    request_.reset();
    startTime_ = 0;
}

bool eUpdateRequest::ParseAnswer(const string& text, string& firstField, string& secondField)
{
    const string title = kTitle;
    if (text.empty() || text.compare(0, title.size(), title) != 0 || text.size() <= title.size() + 1)
        return false;
    // For "Varnholt |1.0.2|some text|" the title takes 8 characters and index 8 is the separator,
    // so the search starts at 9. The bars lie at 9, 15 and 25.
    const size_t first = text.find('|', title.size() + 1);
    if (first == string::npos)
        return false;
    const size_t second = text.find('|', first + 1);
    if (second == string::npos)
        return false;
    const size_t third = text.find('|', second + 1);
    if (third == string::npos)
        return false;
    // Each piece still starts with its bar, "|1.0.2" here, which Bare removes. The outputs are
    // written only after all three bars are found.
    firstField = Bare(text.substr(first, second - first));
    secondField = Bare(text.substr(second, third - second));
    return true;
}

}  // namespace VhOnline
