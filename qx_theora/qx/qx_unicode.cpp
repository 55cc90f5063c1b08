#include "qx_theora/qx/qx_unicode.h"

#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// The unit of every byte from 0x80 while no code-page table is installed.
constexpr char16_t noTableUnit = 0xA125;

} // namespace

void convertAnsiUnicode(char16_t* output, const char* text)
{
    if (output == nullptr || text == nullptr) {
        QX_REPORT("qx::convertAnsiUnicode", "FALSE", "Wrong arguments");
        return;
    }
    int written = 0;
    for (; *text != 0; ++text) {
        if (written == unicodeCapacity - 1) {
            QX_REPORT("qx::convertAnsiUnicode", "FALSE", "Output buffer overflow");
            break;
        }
        auto byte = static_cast<unsigned char>(*text);
        output[written++] = byte < 0x80 ? char16_t(byte) : noTableUnit;
    }
    output[written] = 0;
}

} // namespace qx
