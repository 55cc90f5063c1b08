/*
 * Adapts an engine stream to the library's input stream interface, in a borrowing form and in one
 * that opens resources itself. Both share one stream pointer, and every query, seek and read first
 * asks whether it is set and open, so a closed object answers with zeros instead of failing. They
 * differ in closing: the borrower drops the pointer, the owner deletes the stream.
 */
#include "game/utility/utility_engine_file_stream.h"

#include <algorithm>

#include "io/name.h"
#include "io/repository.h"
#include "io/stream.h"

namespace Utility {

EngineFileStreamInWrap::EngineFileStreamInWrap(xIo::eStream* stream, const char* name)
    : name_(name), stream_(stream)
{
}

EngineFileStreamInWrap::~EngineFileStreamInWrap() = default;

void EngineFileStreamInWrap::Close()
{
    stream_ = nullptr;
}

bool EngineFileStreamInWrap::IsOpen() const
{
    return stream_ != nullptr && stream_->IsOpen();
}

int EngineFileStreamInWrap::GetSize() const
{
    return IsOpen() ? stream_->Size() : 0;
}

int EngineFileStreamInWrap::GetPos() const
{
    return IsOpen() ? stream_->Position() : 0;
}

void EngineFileStreamInWrap::Seek(int offset, int origin)
{
    if (!IsOpen())
        return;
    // An origin outside 1 and 2 falls through to the start.
    const xIo::eSeekDir dir = origin == 1 ? xIo::eSeekCurrent : origin == 2 ? xIo::eSeekEnd : xIo::eSeekBegin;
    stream_->Seek(offset, dir);
}

int EngineFileStreamInWrap::Read(void* buffer, int count)
{
    if (!IsOpen() || count <= 0)
        return 0;
    // The count returned is measured from the position, not taken from the request. With 10 bytes
    // left, a request for 64 asks the engine for 10 and returns how far it really moved.
    const int before = stream_->Position();
    // Never past the end: the engine stream would count that as a fault.
    const int wanted = std::min(count, std::max(stream_->Left(), 0));
    if (wanted > 0)
        stream_->Read(buffer, wanted);
    return stream_->Position() - before;
}

EngineFileStreamIn::EngineFileStreamIn(const char* resourceName) : EngineFileStreamInWrap(nullptr, nullptr)
{
    Open(resourceName);
}

EngineFileStreamIn::~EngineFileStreamIn()
{
    // The base destructor leaves the stream alone, so the owner has to delete it here.
    delete stream_;
}

bool EngineFileStreamIn::Open(const char* resourceName)
{
    Close();
    // The name is kept even when the open fails, so GetName still tells what was asked for.
    name_ = resourceName;
    const xIo::eName<xIo::eResourceNameTag> name(resourceName ? resourceName : "");
    // Probe first: reading a name that is not mounted is an error.
    if (!name.empty() && xIo::xRepository::Exist(name))
        stream_ = xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize);
    return IsOpen();
}

void EngineFileStreamIn::Close()
{
    delete stream_;
    // Cleared so that a second Close, or the destructor after it, deletes null, which does
    // nothing.
    stream_ = nullptr;
}

} // namespace Utility
