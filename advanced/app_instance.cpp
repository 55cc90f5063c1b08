/*
 * Forwards every call to a named lock that exists just when the constructor got a non-null name,
 * so each method tests the pointer before using it.
 */
#include "advanced/app_instance.h"

eAppInstance::eAppInstance(const char* name)
{
    if (name)
        lock_ = std::make_unique<xPlatform::eInstanceLock>(name);
}

eAppInstance::~eAppInstance() = default;

bool eAppInstance::AlreadyExists() const
{
    return lock_ && lock_->AlreadyExists();
}

void eAppInstance::SetWindowHandle(xPlatform::eWindowId window)
{
    if (lock_ && !lock_->AlreadyExists())
        lock_->SetWindow(window);
}

void eAppInstance::Activate()
{
    if (lock_)
        xPlatform::ActivateWindow(lock_->Window());
}
