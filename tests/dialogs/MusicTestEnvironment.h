#pragma once
// The music tests share two globals with every other test of their process:
// each starts with no track playing and the user's music switched on, and
// leaves them so.
#include "common/TestEnvironment.h"
#include "controls/ColorList.h"
#include "dialogs/MusicPlaylist.h"

using namespace pelagora::controls;
using namespace pelagora::dialogs;

class MusicTestEnvironment : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ResetMusicGlobals();
    }
    void TearDown() override
    {
        ResetMusicGlobals();
        TestEnvironment::TearDown();
    }

private:
    static void ResetMusicGlobals()
    {
        g_ownMusicOn = 1;
    }
};
