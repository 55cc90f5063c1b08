#include "platform/message_box.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_assert.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_memory.h"

namespace qx {

bool applicationStart(void* moduleHandle)
{
    Application* application = currentApplication();
    if (application == nullptr)
        return false;
    application->_moduleHandle = moduleHandle;
    application->onStartup(&application->_moduleHandle);
    if (!initMemoryManager()) {
        xPlatform::eMessageBoxParams box;
        box.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
        box.caption = "";
        box.text = "Application initialization failed (initMemoryManager())";
        xPlatform::ShowMessageBox(box);
        return false;
    }
    application->_ownedObjects = new OwnedObjects;
    application->setInitialized(true);
    assertStartup();
    if (!application->_initServices())
        application->fatalError("Application initialization failed (_initServices())");
    if (!FileManager::_init())
        application->fatalError("Application initialization failed (fileSystem())");
    memoryTraceStart();
    return application->onProcessAttach();
}

bool applicationStop()
{
    Application* application = currentApplication();
    if (application == nullptr)
        return true;
    application->onProcessDetach();
    memoryTraceStop();
    if (FileManager::implementation() != nullptr)
        FileManager::_term();
    application->_termServices();
    assertSummary();
    application->setInitialized(false);
    if (OwnedObjects* owned = application->_ownedObjects) {
        for (int32_t i = 0; i < owned->count; ++i)
            memFree(owned->blocks[i]);
        memFree(owned->blocks);
        delete owned;
        application->_ownedObjects = nullptr;
    }
    application->onShutdown(0);
    termMemoryManager();
    if (ApplicationBase* base = baseApplication())
        base->onShutdown(0);
    return true;
}

} // namespace qx
