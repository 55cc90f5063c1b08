/*
 * Filters log messages by channel and delivers them to the listed tracers. logText checks the
 * channel, borrows one of a fixed set of buffers for the text and passes it to log, which numbers
 * the record and calls the tracers one thread at a time. Channel settings are atomics, so the
 * check takes no lock.
 */
#include "qx_theora/qx/qx_log.h"

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "qx_theora/qx/internal/qx_crc32.h"
#include "qx_theora/qx/qx_application.h"

namespace qx {

namespace {

constexpr int bufferCount = 16;

struct Buffers {
    std::mutex lock;
    std::array<MessageBuffer, bufferCount> texts;
    std::array<bool, bufferCount> busy{};
};

Buffers& buffers()
{
    // Made on first use, so messages logged while other static objects are being built already
    // find the pool.
    static Buffers pool;
    return pool;
}

// Written by hosts at start-up, read by every logging site.
std::array<std::atomic<bool>, 256> configured{};
std::array<std::atomic<int32_t>, 256> thresholds{};

std::atomic<int32_t> sequence{0};
std::recursive_mutex delivery;
// Counted per thread, so only a tracer's own logging counts as nested, not a message from another
// thread.
thread_local int deliveryDepth = 0;

uint8_t channelIndex(const char* tag, int32_t length)
{
    // The low 8 bits pick one of 256 entries; tags that fall on the same entry share its setting.
    return static_cast<uint8_t>(internal::crc32(tag, length) & 0xFF);
}

// The entry of tag, or of its part before ":" when tag's own is not configured.
uint8_t channelOf(const char* tag)
{
    int32_t length = static_cast<int32_t>(std::strlen(tag));
    uint8_t index = channelIndex(tag, length);
    const char* colon = std::strchr(tag, ':');
    // For "net:read" its own entry is tried first, then that of "net". The cut is at the first
    // colon, so "a:b:c" falls back to "a".
    if (!configured[index].load(std::memory_order_relaxed) && colon != nullptr)
        index = channelIndex(tag, static_cast<int32_t>(colon - tag));
    return index;
}

} // namespace

List<ILogTracer>& logTracers()
{
    static List<ILogTracer> tracers;
    return tracers;
}

// Answers null when all buffers are out. A buffer stays taken until releaseMessageBuffer gets it
// back.
MessageBuffer* takeMessageBuffer()
{
    Buffers& pool = buffers();
    std::lock_guard<std::mutex> guard(pool.lock);
    for (int i = 0; i < bufferCount; ++i)
        if (!pool.busy[i]) {
            pool.busy[i] = true;
            return &pool.texts[i];
        }
    return nullptr;
}

void releaseMessageBuffer(MessageBuffer* buffer)
{
    Buffers& pool = buffers();
    std::lock_guard<std::mutex> guard(pool.lock);
    for (int i = 0; i < bufferCount; ++i)
        if (&pool.texts[i] == buffer) {
            pool.texts[i].clear();
            pool.busy[i] = false;
        }
}

bool logChannelEnabled(const char* tag, int32_t level)
{
    uint8_t index = channelOf(tag == nullptr ? "" : tag);
    // A channel that was never configured lets every level through. With a threshold of 2, level 2
    // passes and level 3 is dropped.
    return !configured[index].load(std::memory_order_relaxed) ||
           thresholds[index].load(std::memory_order_relaxed) >= level;
}

void configureLogChannel(const char* tag, int32_t threshold)
{
    uint8_t index = channelIndex(tag, static_cast<int32_t>(std::strlen(tag)));
    thresholds[index].store(threshold, std::memory_order_relaxed);
    configured[index].store(true, std::memory_order_relaxed);
}

void clearLogChannels()
{
    for (auto& entry : configured)
        entry.store(false, std::memory_order_relaxed);
}

void log(int32_t level, const char* file, int32_t line, const char* function, const MessageBuffer* buffer,
         const char* tag)
{
    // The number is drawn before the lock is taken, so with several threads tracers may see
    // records out of numeric order.
    LogRecord record{sequence.fetch_add(1) + 1, buffer, applicationMilliseconds(), file, line, function, level, tag};
    std::lock_guard<std::recursive_mutex> guard(delivery);
    // A tracer that logs gets back in here because the mutex is recursive. Its message goes to
    // traceNested; anything logged from there has depth 2 and is dropped, which ends the
    // recursion.
    int depth = deliveryDepth++;
    if (depth == 0) {
        for (ListEnumerator<ILogTracer> e(logTracers()); e.valid(); e.next()) {
            e.get()->trace(record);
            if (level == logError)
                e.get()->flush();
        }
    } else if (depth == 1) {
        for (ListEnumerator<ILogTracer> e(logTracers()); e.valid(); e.next())
            e.get()->traceNested(record);
    }
    --deliveryDepth;
}

void logText(int32_t level, const char* file, int32_t line, const char* function, const char* tag, const char* text)
{
    // A null tag skips the channel check.
    if (tag != nullptr && !logChannelEnabled(tag, level))
        return;
    MessageBuffer* buffer = takeMessageBuffer();
    // With no free buffer the message is dropped instead of waiting.
    if (buffer == nullptr)
        return;
    buffer->assign(text);
    log(level, file, line, function, buffer, tag);
    // The buffer is cleared and reused from here on, so a tracer must copy any text it wants to
    // keep.
    releaseMessageBuffer(buffer);
}

} // namespace qx
