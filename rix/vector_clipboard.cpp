// Copy and paste requests with the clipboard text as a string.
#include "rix/vector_clipboard.h"

#include <memory>

#include "io/buffer_stream.h"
#include "rix/server.h"
#include "rix/vector_request.h"

namespace xRix::xService {

string CopyItem(eServer* server, const eName& item)
{
    xRequest::eVectorCopyPaste request(item, nullptr);
    server->RIX_Handle();
    if (!request.Done() || !request.stream)
        return string();
    xIo::eStream& stream = *request.stream;
    stream.Reset();
    string text(size_t(stream.Size()), '\0');
    stream.Read(text.data(), stream.Size());
    return text;
}

bool PasteItem(eServer* server, const eName& target, const string& text)
{
    auto stream = std::make_unique<xIo::eMemoryStream>(int(text.size()) + 1);
    stream->Write(text.data(), int(text.size()));
    stream->Reset();
    xRequest::eVectorCopyPaste request(target, std::move(stream));
    server->RIX_Handle();
    return request.Done();
}

}  // namespace xRix::xService
