#pragma once
// An application object whose protected steps a test may call.
#include "app/application.h"

namespace xTest {

class eTestApplication : public xApp::eApplication {
public:
    using eApplication::Done;
    using eApplication::Init;
    using eApplication::InitRegistry;
    using eApplication::OnErrorMsgBefore;
    using eApplication::ProcessMessages;
    using eApplication::Quant;
    using eApplication::SetupMessageBox;
    using eApplication::SetupSkipExts;
    using eApplication::SetupSkipFolders;
    using eApplication::Working;
};

}  // namespace xTest
