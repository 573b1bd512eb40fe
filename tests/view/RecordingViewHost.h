#pragma once
#include "common/ViewHostBase.h"

// A host with no window and no context, recording what the view asks of it.
class CRecordingViewHost : public CViewHostBase {
public:
    CRecordingViewHost() : CViewHostBase(1920, 1080) {}
    bool CreateContext() override { return false; }
};
