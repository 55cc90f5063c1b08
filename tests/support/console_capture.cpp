/*
 * Collects console lines through one observer into a process-wide list, guarded by a mutex, which
 * a capture empties at both ends of its life, so two captures must not overlap.
 */
#include "tests/support/console_capture.h"

#include <mutex>

#include "base/console_observer.h"

namespace xTest {
namespace {

std::mutex guard;
strings captured;

void Observe(const string& line)
{
    std::lock_guard lock(guard);
    captured.push_back(line);
}

} // namespace

eConsoleCapture::eConsoleCapture()
{
    Clear();
    xConsole::xInternal::SetLineObserver(&Observe);
}

eConsoleCapture::~eConsoleCapture()
{
    xConsole::xInternal::SetLineObserver(nullptr);
    Clear();
}

strings eConsoleCapture::Lines() const
{
    std::lock_guard lock(guard);
    // Copied under the lock, so callers can iterate while writers append.
    return captured;
}

string eConsoleCapture::Text() const
{
    string text;
    for (const string& line : Lines())
        text += line;
    return text;
}

void eConsoleCapture::Clear()
{
    std::lock_guard lock(guard);
    captured.clear();
}

} // namespace xTest
