// The HTTP GET over POSIX sockets: a non-blocking connect bounded by poll,
// the request sent within what is left of the limit, then reads that take
// only what is there.
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

#include "platform/http_get.h"

namespace xPlatform {

namespace {

// The most a header may hold before the answer is taken for no HTTP answer.
constexpr size_t kMaxHeader = 16384;

// Zero stands for "not set", which HttpPort turns into 80.
std::atomic<uint16_t> port{0};

using eClock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as waiting without end.
int Remaining(eClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - eClock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for the events until the deadline; false on a timeout or an error.
bool WaitFor(int socket, short events, eClock::time_point deadline)
{
    // A signal restarts the wait with the time left worked out afresh, so interruptions never
    // extend the deadline.
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, Remaining(deadline));
        // A hang-up counts as ready, leaving the caller's next socket call to find out what
        // happened; an error flag fails at once.
        if (ready > 0)
            return (entry.revents & (events | POLLHUP)) != 0 && (entry.revents & POLLERR) == 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// A connected non-blocking socket to one of the host's addresses, or -1.
int Connect(const std::string& host, eClock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(HttpPort()).c_str(), &hints, &found) != 0)
        return -1;
    int connected = -1;
    // The addresses are tried in the resolver's order and share one deadline, so a slow first one
    // leaves less time for the rest. The loop ends at the first success.
    for (addrinfo* at = found; at && connected < 0 && Remaining(deadline) > 0; at = at->ai_next) {
        const int s = socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        if (s < 0)
            continue;
        bool ok = connect(s, at->ai_addr, at->ai_addrlen) == 0;
        // Writable only means that the connection attempt has finished. SO_ERROR tells whether it
        // succeeded, so it must be asked before the socket is used.
        if (!ok && errno == EINPROGRESS && WaitFor(s, POLLOUT, deadline)) {
            int error = 0;
            socklen_t length = sizeof error;
            ok = getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        if (ok)
            connected = s;
        else
            close(s);
    }
    freeaddrinfo(found);
    return connected;
}

bool SendAll(int socket, const std::string& bytes, eClock::time_point deadline)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a send to a closed peer into an error return; otherwise SIGPIPE would
        // by default end the process. A send may also take just part of the bytes, hence the
        // running offset.
        const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(socket, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

}  // namespace

uint16_t HttpPort()
{
    // Loaded once, so the test and the result use the same value even if another thread sets the
    // port in between.
    const uint16_t set = port.load();
    return set ? set : 80;
}

void SetHttpPort(uint16_t value) { port.store(value); }

bool NetworkConnected()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    // An entry may carry no address, so that is tested first. One running interface besides
    // loopback is enough; this does not show that any host can be reached.
    for (const ifaddrs* at = list; at && !up; at = at->ifa_next)
        up = at->ifa_addr && (at->ifa_flags & IFF_UP) && (at->ifa_flags & IFF_RUNNING) &&
             !(at->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

bool eHttpGet::Open(const std::string& host, const std::string& path, const std::string& agent,
                    const std::string& accept, uint32_t timeoutMs)
{
    // Dropping the previous exchange first lets one object be opened again, with no old header
    // text or body flag carried over.
    Close();
    // Line breaks in what goes into the request would start lines of their own.
    for (const std::string* text : {&host, &path, &agent, &accept})
        if (text->find_first_of("\r\n") != std::string::npos)
            return false;
    if (host.empty())
        return false;
    // One limit covers both connecting and sending; Read does not consult it, so the caller must
    // bound the wait for the answer.
    const eClock::time_point deadline = eClock::now() + std::chrono::milliseconds(timeoutMs);
    socket_ = Connect(host, deadline);
    if (socket_ < 0)
        return false;
    // HTTP/1.0 without keep-alive has the server close the connection after its answer, and Read
    // depends on that close to know the body is complete.
    const std::string request = "GET " + (path.empty() ? std::string("/") : path) + " HTTP/1.0\r\nHost: " + host +
                                "\r\nUser-Agent: " + agent + "\r\nAccept: " + accept + "\r\n\r\n";
    if (!SendAll(socket_, request, deadline)) {
        Close();
        return false;
    }
    return true;
}

// Meant to be called repeatedly: eArriving means carry on, whether or not bytes were added to
// body. The status code and header fields are not interpreted, so an error page is delivered as a
// body too.
eHttpGet::eRead eHttpGet::Read(std::string& body, size_t max)
{
    if (socket_ < 0)
        return eFailed;
    char piece[4096];
    // At most 4096 bytes are taken per call. Max must be above zero, since a read of no bytes
    // returns 0, which is taken below for the peer's close.
    const size_t want = max < sizeof piece ? max : sizeof piece;
    const ssize_t n = recv(socket_, piece, want, MSG_DONTWAIT);
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? eArriving : eFailed;
    if (n == 0)
        return inBody_ ? eEnded : eFailed;
    if (inBody_) {
        body.append(piece, size_t(n));
        return eArriving;
    }
    header_.append(piece, size_t(n));
    // An answer that does not begin as HTTP's does is none.
    static const std::string kStatus = "HTTP/";
    // Compares only as much as has come: "HT" passes and waits for more, while "HX" fails at once.
    const size_t known = header_.size() < kStatus.size() ? header_.size() : kStatus.size();
    if (header_.compare(0, known, kStatus, 0, known) != 0)
        return eFailed;
    // The whole collected header is searched, so a blank line split between two reads is still
    // found.
    const size_t end = header_.find("\r\n\r\n");
    if (end == std::string::npos)
        return header_.size() > kMaxHeader ? eFailed : eArriving;
    inBody_ = true;
    // The last piece may already hold body bytes; those after the four-byte separator are handed
    // over before the header is dropped.
    body.append(header_, end + 4, std::string::npos);
    header_.clear();
    return eArriving;
}

void eHttpGet::Close()
{
    if (socket_ >= 0)
        close(socket_);
    socket_ = -1;
    header_.clear();
    inBody_ = false;
}

}  // namespace xPlatform
