/*
 * Registers the process's application object and carries its failure paths: allocation and memory
 * errors, debugger lines and the fatal exit. Construction sets the base pointer first, then the
 * current pointer and the start time; destruction clears them in reverse. The pointers and the
 * clock's start are atomics, so other threads can read them without a lock. Log records go through
 * the log functions, and the fatal exit flushes the tracers itself.
 */
#include "qx_theora/qx/qx_application.h"

#include <unistd.h>

#include <atomic>

#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/message_box.h"
#include "qx_theora/qx/qx_log.h"

namespace qx {

namespace {

std::atomic<ApplicationBase*> base{nullptr};
std::atomic<Application*> current{nullptr};
// The start time in milliseconds of the monotonic clock.
std::atomic<uint64_t> startTime{0};
std::atomic<bool> started{false};

uint64_t nowMilliseconds()
{
    // The counter is divided from nanoseconds to milliseconds: 5999999 gives 5.
    return xPlatform::TimeStampCounter() / 1000000u;
}

} // namespace

ApplicationBase::ApplicationBase()
{
    base = this;
}

ApplicationBase::~ApplicationBase()
{
    ApplicationBase* self = this;
    // Cleared only if it still points here, so destroying an older object leaves a newer
    // registration alone. The exchange needs a local copy, as it overwrites self on failure.
    base.compare_exchange_strong(self, nullptr);
}

void ApplicationBase::onAllocFailed(const char* file, int32_t line, const char* function, size_t size)
{
    // Without a position the record carries the library's own and its tag.
    const char* tag = file == nullptr ? "Qx" : nullptr;
    // Checked before a buffer is taken, so a disabled channel costs no formatting.
    if (tag != nullptr && !logChannelEnabled(tag, logError))
        return;
    MessageBuffer* text = takeMessageBuffer();
    // Without a buffer the record is dropped; from here on the buffer must reach
    // releaseMessageBuffer.
    if (text == nullptr)
        return;
    text->assign("Allocation failed. Function: ");
    text->append(function != nullptr ? function : "<Unknown>");
    text->append("; size: ");
    // The size in unsigned decimal, all 64 bits of it.
    char digits[24];
    uint64_t value = size;
    int count = 0;
    // Digits come out lowest first, 64 as '4', '6', and are appended backwards. The loop runs once
    // even for 0, and 24 places hold the 20 digits of the largest value.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        text->append(digits[--count]);
    if (file == nullptr)
        log(logError, __FILE_NAME__, __LINE__, "qx::ApplicationBase::onAllocFailed", text, tag);
    else
        log(logError, file, line, function, text, nullptr);
    releaseMessageBuffer(text);
}

Application::Application()
{
    current = this;
    startTime = nowMilliseconds();
    // Set after startTime, so a thread that sees started also finds a start time.
    started = true;
}

Application::~Application()
{
    Application* self = this;
    current.compare_exchange_strong(self, nullptr);
}

Application* currentApplication()
{
    return current.load();
}

void Application::debugOutput(const char* file, int32_t line, const char* function, const char* text)
{
    String<1024> output(file != nullptr ? file : "");
    output.append("(");
    output.appendInt(line);
    output.append("): ");
    output.append(function != nullptr ? function : "");
    output.append(": ");
    output.append(text != nullptr ? text : "");
    output.append('\n');
    xPlatform::DebugOutput(output.getStr());
}

bool Application::onMemoryError(int32_t code, const void* address)
{
    // Before start-up has begun the error is passed over without a log line, still answering true.
    if (!initialized())
        return true;
    String<1024> text("Memory error(");
    text.appendInt(code);
    text.append(") at address: 0x");
    text.appendHex(static_cast<uint64_t>(reinterpret_cast<intptr_t>(address)));
    logText(logError, __FILE_NAME__, __LINE__, "qx::Application::onMemoryError", "Qx", text.getStr());
    return true;
}

void Application::fatalError(const char* message)
{
    if (message != nullptr) {
        String<512> text(message);
        text.append("\nCheck log for details");
        xPlatform::eMessageBoxParams box;
        box.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
        box.caption = "Error";
        box.text = text.getStr();
        xPlatform::ShowMessageBox(box);
    }
    // The logs are flushed before the process goes.
    for (ListEnumerator<ILogTracer> e(logTracers()); e.valid(); e.next())
        e.get()->flush();
    // _exit runs no static destructors or exit handlers, which is why the flush above is done by
    // hand.
    _exit(255);
}

ApplicationBase* baseApplication()
{
    return base.load();
}

uint32_t applicationMilliseconds()
{
    if (!started.load()) {
        uint64_t expected = 0;
        // Only the first caller replaces the 0, so threads racing here share one start time.
        startTime.compare_exchange_strong(expected, nowMilliseconds());
        started = true;
    }
    // The 32-bit result wraps to 0 after 4294967296 ms, about 49.7 days; differences between two
    // readings should be taken unsigned.
    return static_cast<uint32_t>(nowMilliseconds() - startTime.load());
}

} // namespace qx
