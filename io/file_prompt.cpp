#include "io/internal/file_prompt.h"

#include "platform/message_box.h"

namespace xIo {

bool AskRetryFile(const string& name)
{
    // Topmost; the warning icon and system modality have no meaning without
    // a display.
    xPlatform::eMessageBoxParams params;
    params.size = sizeof params;
    params.style = xPlatform::MsgBox_RetryCancel | xPlatform::MsgBox_TopMost;
    params.caption = "Error writing filestream";
    params.text = name.c_str();
    return xPlatform::ShowMessageBox(params) == xPlatform::eMessageBoxAnswer::Retry;
}

}  // namespace xIo
