/*
 * Recognizes network paths by their shape alone, without contacting a server.
 */
#include "qx_theora/qx/qx_drive_network.h"

#include <cstring>

namespace qx {

String<32>& DriveNetwork::getRootName(String<32>& output)
{
    output.clear();
    return output;
}

bool DriveNetwork::_isPathAccepted(const Path& name)
{
    // Only backslashes separate here.
    const char* text = name.getStr();
    if (text[0] != '\\' || text[1] != '\\')
        return false;
    // Points at the backslash after the server; one share character must follow, so the search for
    // the closing backslash can start two further on.
    const char* share = std::strchr(text + 2, '\\');
    if (share == nullptr || share == text + 2 || share[1] == 0 || share[1] == '\\')
        return false;
    return std::strchr(share + 2, '\\') != nullptr;
}

} // namespace qx
