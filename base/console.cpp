#include "base/console.h"

#include <atomic>

#include "base/console_observer.h"

namespace xConsole {
namespace {

eOutput* display = nullptr;
eOutput* log = nullptr;
std::atomic<xInternal::eLineObserver> observer{nullptr};

} // namespace

eOutput::~eOutput() = default;

void eOutput::Write(const string&) {}

eWriter::eWriter(eMode) {}

eWriter::~eWriter()
{
    if (xInternal::eLineObserver watching = observer.load(); watching && !line_.empty())
        watching(line_);
}

void eWriter::Add(const char* text)
{
    if (text)
        line_ += text;
}

void eWriter::Add(const string& text)
{
    line_ += text;
}

void eWriter::AddCon(const char*) {}

eWriter& endl(eWriter& writer)
{
    writer.Add("\n");
    return writer;
}

void SetOutput(eOutput* newDisplay, eOutput* newLog)
{
    display = newDisplay;
    log = newLog;
}

eOutput* GetDisplay()
{
    return display;
}

eOutput* GetLog()
{
    return log;
}

namespace xInternal {

eLineObserver SetLineObserver(eLineObserver newObserver)
{
    return observer.exchange(newObserver);
}

} // namespace xInternal
} // namespace xConsole
