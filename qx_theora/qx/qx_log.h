#pragma once
// The tagged log: numbered, timed records handed to the registered tracers.
//
//     if (qx::logChannelEnabled("Qx", qx::logError)) {
//         if (qx::MessageBuffer* text = qx::takeMessageBuffer()) {
//             text->assign("Can't terminate thread");
//             qx::log(qx::logError, __FILE_NAME__, __LINE__, "qx::Thread::~Thread", text, "Qx");
//             qx::releaseMessageBuffer(text);
//         }
//     }
//
// Messages live in 16 pooled buffers; with all of them taken nothing is
// logged. Channels are filtered by the low byte of their tag's CRC-32; the
// module configures none, so every channel is open.
#include <cstdint>

#include "qx_theora/qx/qx_list.h"
#include "qx_theora/qx/qx_string.h"

namespace qx {

using MessageBuffer = String<1024>;

// Levels: 0 error, 1 warning, 2 information.
inline constexpr int32_t logError = 0;
inline constexpr int32_t logWarning = 1;
inline constexpr int32_t logInformation = 2;

struct LogRecord {
    int32_t sequence;         // process-wide, one per log call
    const MessageBuffer* message;
    uint32_t time;            // milliseconds since the application's start
    const char* file;
    int32_t line;
    const char* function;
    int32_t level;
    const char* tag;          // or null
};

// A sink of log records, in the process-wide tracer list.
class ILogTracer : public ListNode<ILogTracer> {
public:
    // A record logged outside any tracer.
    virtual void trace(const LogRecord& record) = 0;
    // A record a tracer logged while it handled one.
    virtual void traceNested(const LogRecord& record) = 0;
    // After each level-0 record.
    virtual void flush() = 0;
};

// The tracers every record goes to, in list order.
List<ILogTracer>& logTracers();

// The first free message buffer, or null when all 16 are taken.
MessageBuffer* takeMessageBuffer();
// Empties buffer and gives it back.
void releaseMessageBuffer(MessageBuffer* buffer);

// Whether a record of level on tag's channel is written.
bool logChannelEnabled(const char* tag, int32_t level);
// Configures tag's channel to pass levels up to threshold.
void configureLogChannel(const char* tag, int32_t threshold);
// Clears every channel's configuration.
void clearLogChannels();

// Hands one record to every tracer; the caller releases buffer afterwards.
void log(int32_t level, const char* file, int32_t line, const char* function, const MessageBuffer* buffer,
         const char* tag);

// The whole sequence for a text: channel test, buffer, log, release.
void logText(int32_t level, const char* file, int32_t line, const char* function, const char* tag,
             const char* text);

} // namespace qx
