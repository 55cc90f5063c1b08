#pragma once
// One HTTP/1.0 GET over a TCP connection: connected and sent within a time
// limit, its answer's body then read in pieces as they arrive, without ever
// waiting for them.
//
//     xPlatform::eHttpGet get;
//     if (get.Open("updates.example", "/check?v=1", "Varnholt_1", "text/*", 10000))
//         while (get.Read(body, 4096) == xPlatform::eHttpGet::eArriving) ...   // once a frame
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

class PLATFORM_API eHttpGet {
public:
    enum eRead { eArriving, eEnded, eFailed };

    eHttpGet() = default;
    eHttpGet(const eHttpGet&) = delete;
    eHttpGet& operator=(const eHttpGet&) = delete;
    ~eHttpGet() { Close(); }

    // Connects to the host on HttpPort() and sends the request ("Host",
    // "User-Agent" and "Accept" headers), each within the milliseconds
    // given; false, with nothing left open, when any step fails.
    bool Open(const std::string& host, const std::string& path, const std::string& agent, const std::string& accept,
              uint32_t timeoutMs);
    // Appends at most max bytes of the body that have arrived (the answer's
    // headers are passed over): eArriving while more may come, eEnded once
    // the server closed, eFailed on an error or an answer without a proper
    // header. Never waits.
    eRead Read(std::string& body, size_t max);
    void Close();
    bool IsOpen() const { return socket_ >= 0; }

private:
    int socket_ = -1;
    // The header lines until the empty one; then the body starts.
    std::string header_;
    bool inBody_ = false;
};

// The port requests go to: 80 unless a test set another (0 gives 80 back).
PLATFORM_API uint16_t HttpPort();
PLATFORM_API void SetHttpPort(uint16_t port);
// Whether an interface other than the loopback is up.
PLATFORM_API bool NetworkConnected();

}  // namespace xPlatform
