// The update check's request against a server on the loopback interface:
// what it sends, an answer arriving in pieces, answers too long or too
// late, settings left empty; and the reading of the answer's fields.
#include "game/online/online_update_request.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/set.h"
#include "base/string.h"
#include "platform/clock.h"
#include "platform/http_get.h"

namespace {

using VhOnline::eUpdateRequest;

// A server of one connection on a free loopback port: it reads the
// request, then sends its pieces with a pause between them and closes, or
// (stalling) sends them and keeps the connection open until it is told.
class eLoopbackServer {
public:
    // Binding and listening happen here, before the thread starts, so the port is known and a
    // client can connect as soon as the constructor returns. The port is left at 0 for the system
    // to choose a free one, and getsockname reads back which it was.
    eLoopbackServer(std::vector<std::string> pieces, bool stall) : pieces_(std::move(pieces)), stall_(stall)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, in the body, when all members are constructed; thread_ is declared ahead
        // of the request and the flags that Serve uses.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: done_ ends a stalling loop, and the shutdown wakes an accept that no
    // client ever answered. Only then can the join return, and the listener is closed after it,
    // when the thread no longer uses it.
    ~eLoopbackServer()
    {
        done_ = true;
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    uint16_t Port() const { return port_; }
    // The request as it came, once the server has read it.
    std::string Request()
    {
        // request_ is a plain string written by the server's thread; read_ is set after the last
        // write, so waiting for it makes the read here sound. Call this only once a client has
        // connected or is about to, as the wait has no time limit.
        while (!read_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request_;
    }
    bool Connected() const { return connected_; }

private:
    void Serve()
    {
        // Fails when the destructor shuts the listener down, which is how a server that was never
        // contacted ends its thread.
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        connected_ = true;
        char buffer[1024];
        // A request may come in several reads, so they are joined until the blank line that ends
        // an HTTP header. If the client closes early the loop ends too, and read_ is still set so
        // that Request does not wait forever.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request_.append(buffer, size_t(n));
        }
        read_ = true;
        for (const std::string& piece : pieces_) {
            // The client may have closed already, as it does with an answer over the limit.
            // Without MSG_NOSIGNAL such a send would raise SIGPIPE and end the whole test program.
            send(client, piece.data(), piece.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        while (stall_ && !done_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        close(client);
    }

    std::vector<std::string> pieces_;
    bool stall_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::string request_;
    std::atomic<bool> read_{false}, connected_{false}, done_{false};
};

// Names no content length, so the answer's body ends where the server closes the connection. A
// stalling server therefore leaves the answer open.
constexpr const char* kHeader = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";

// The search is by name and type, which is what makes the cast to a set of strings valid. An
// unknown name gives null and fails the test with the name in the message.
void SetText(const char* name, const string& value)
{
    auto* set = static_cast<xSet::eSet<string>*>(xSet::Search(name, &typeid(string)));
    ASSERT_NE(set, nullptr) << name;
    *set = value;
}

class UpdateRequest : public ::testing::Test {
protected:
    // The settings and the port belong to the whole process; emptied here, they cannot send a
    // later test's request to a server that is gone.
    ~UpdateRequest() override
    {
        SetText("vhUpdateURL", "");
        SetText("vhUpdateRequest", "");
        xPlatform::SetHttpPort(0);
    }
    void Use(const eLoopbackServer& server, const std::string& path)
    {
        xPlatform::SetHttpPort(server.Port());
        SetText("vhUpdateURL", "127.0.0.1");
        SetText("vhUpdateRequest", path);
    }
    // Polls until the request ends, within ten seconds.
    static void PollToTheEnd(eUpdateRequest& request)
    {
        // Uses the real steady clock, so the limit holds even while a test has replaced the clock
        // the request reads.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (request.Poll() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

TEST_F(UpdateRequest, EmptySettingsSendNothing)
{
    eLoopbackServer server({}, false);
    eUpdateRequest request;
    // The port already points at the server, so a request sent by mistake would reach it and show
    // in Connected. Each of the two settings is then tried empty while the other is filled, as
    // well as both at once.
    xPlatform::SetHttpPort(server.Port());
    EXPECT_FALSE(request.Start("id", 1.0f));
    SetText("vhUpdateURL", "127.0.0.1");
    EXPECT_FALSE(request.Start("id", 1.0f));
    SetText("vhUpdateURL", "");
    SetText("vhUpdateRequest", "/check");
    EXPECT_FALSE(request.Start("id", 1.0f));
    EXPECT_FALSE(request.Poll());
    // Gives a wrongly sent request time to arrive before the flag is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(server.Connected());
}

TEST_F(UpdateRequest, TheIdentifierTakesThePathsFirstPlaceholderAndIsTheAgent)
{
    struct eCase {
        const char* path;
        const char* line;
    };
    // A path without a placeholder goes out unchanged. With two, the first takes the identifier
    // and the second stays in the line as the literal "%s".
    for (const eCase c : {eCase{"/check", "GET /check HTTP/1.0\r\n"},
                          eCase{"/v?p=%s&q=%s", "GET /v?p=Varnholt2_1_en&q=%s HTTP/1.0\r\n"}}) {
        eLoopbackServer server({std::string(kHeader) + "x"}, false);
        Use(server, c.path);
        eUpdateRequest request;
        ASSERT_TRUE(request.Start("Varnholt2_1_en", 5.0f)) << c.path;
        EXPECT_EQ(request.Timeout(), 5000u);
        // No Poll has run yet, so the request has to go out without one.
        const std::string sent = server.Request();
        EXPECT_EQ(sent.substr(0, sent.find("\r\n") + 2), c.line);
        EXPECT_NE(sent.find("\r\nUser-Agent: Varnholt2_1_en\r\n"), std::string::npos) << sent;
        EXPECT_NE(sent.find("\r\nAccept: text/*\r\n"), std::string::npos) << sent;
        PollToTheEnd(request);
        EXPECT_EQ(request.Answer(), "x");
    }
}

TEST_F(UpdateRequest, AnAnswerInPiecesIsJoinedInOrderAndParsed)
{
    // The cuts fall inside the fields, "some" and " text|" being one field, so parsing works only
    // on the joined answer.
    eLoopbackServer server({std::string(kHeader) + "Varnholt ", "|1.0.2|some", " text|"}, false);
    Use(server, "/check");
    eUpdateRequest request;
    ASSERT_TRUE(request.Start("id", 10.0f));
    PollToTheEnd(request);
    EXPECT_EQ(request.Answer(), "Varnholt |1.0.2|some text|");
    string version, site;
    ASSERT_TRUE(eUpdateRequest::ParseAnswer(request.Answer(), version, site));
    EXPECT_EQ(version, "1.0.2");
    // The parser drops the blank inside the field: "some text" becomes "sometext".
    EXPECT_EQ(site, "sometext");
}

TEST_F(UpdateRequest, AnAnswerOverItsLimitIsClearedAndTheRequestClosed)
{
    // The limit is inclusive: an answer of exactly kMaxAnswer characters is kept whole, and one
    // more empties it rather than cutting it short. The header does not count towards the length.
    for (const size_t length : {eUpdateRequest::kMaxAnswer, eUpdateRequest::kMaxAnswer + 1}) {
        eLoopbackServer server({kHeader, std::string(length, 'x')}, false);
        Use(server, "/check");
        eUpdateRequest request;
        ASSERT_TRUE(request.Start("id", 10.0f));
        PollToTheEnd(request);
        EXPECT_EQ(request.Answer().size(), length <= eUpdateRequest::kMaxAnswer ? length : 0u) << length;
        EXPECT_FALSE(request.Poll());
    }
}

// The clock the request reads, moved by the test.
std::atomic<uint64_t> fakeNanoseconds{1'000'000'000'000ull};
uint64_t FakeNow() { return fakeNanoseconds; }
// Moves the clock on instead of waiting. The factor is applied in 64 bits, since 5000 ms are
// already 5,000,000,000 ns, more than 32 bits hold.
void FakeSleep(uint32_t milliseconds) { fakeNanoseconds += uint64_t(milliseconds) * 1'000'000u; }
const xPlatform::eClockSource fakeClock{FakeNow, FakeSleep};

TEST_F(UpdateRequest, AStalledAnswerIsClearedByTheFirstPollAfterTheTimeout)
{
    eLoopbackServer server({std::string(kHeader) + "Varnholt |1."}, true);
    Use(server, "/check");
    // Set before Start, so that the beginning and the later polls are measured on the same clock.
    // It stands still while the loop below waits in real time for the piece to arrive.
    xPlatform::SetClockSource(&fakeClock);
    eUpdateRequest request;
    ASSERT_TRUE(request.Start("id", 1.0f));
    // Pieces keep their place while the time lasts.
    for (int i = 0; i < 20 && request.Answer().empty(); ++i) {
        EXPECT_TRUE(request.Poll());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(request.Answer(), "Varnholt |1.");
    // One second of timeout is 1000 ms. At exactly 1000 the request still waits; at 1001 the poll
    // ends it and also clears the part that had arrived.
    fakeNanoseconds += 1000 * 1'000'000ull;
    EXPECT_TRUE(request.Poll());  // exactly the timeout: still waiting
    fakeNanoseconds += 1'000'000ull;
    EXPECT_FALSE(request.Poll());
    EXPECT_EQ(request.Answer(), "");
    EXPECT_FALSE(request.Poll());
    // The clock source is shared by the whole process, so the fake one is taken off before the
    // next test.
    xPlatform::SetClockSource(nullptr);
}

TEST_F(UpdateRequest, AServerThatIsNoHttpServerEndsTheRequest)
{
    // The server stalls after its line, so the request cannot end because the connection was
    // closed.
    eLoopbackServer server({"SSH-2.0-something\r\n"}, true);
    Use(server, "/check");
    eUpdateRequest request;
    ASSERT_TRUE(request.Start("id", 10.0f));
    PollToTheEnd(request);
    EXPECT_EQ(request.Answer(), "");
    EXPECT_FALSE(request.Poll());
}

TEST(UpdateAnswer, FieldsAreReadAfterTheTitleAndItsSeparator)
{
    struct eCase {
        const char* text;
        bool parsed;
        const char* first;
        const char* second;
    };
    // A field counts only when a "|" closes it, so an answer cut off before the second closing bar
    // is refused. Blanks inside a field are dropped, text after the second field is ignored, and
    // the title must match in case.
    const eCase cases[] = {
        {"Varnholt |1.0.2|some text|", true, "1.0.2", "sometext"},
        {"Varnholt-|1 .0|x|y|", true, "1.0", "x"},
        // The separator is any one character, and a "|" right after the
        // title is that character.
        {"Varnholt||2|3|", true, "2", "3"},
        {"Varnholt |1.0.2|some text", false, "", ""},
        {"Varnholt |1.0.2", false, "", ""},
        {"Varnholt ", false, "", ""},
        {"Varnholt", false, "", ""},
        {"", false, "", ""},
        {"Other |1.0.2|site|", false, "", ""},
        {"varnholt |1.0.2|site|", false, "", ""},
    };
    for (const eCase& c : cases) {
        string first = "unchanged", second = "unchanged";
        EXPECT_EQ(eUpdateRequest::ParseAnswer(c.text, first, second), c.parsed) << c.text;
        // The outputs are compared for parsed answers alone; the empty strings in the refused rows
        // are placeholders and promise nothing about what a refusal leaves behind.
        if (c.parsed) {
            EXPECT_EQ(first, c.first) << c.text;
            EXPECT_EQ(second, c.second) << c.text;
        }
    }
}

}  // namespace
