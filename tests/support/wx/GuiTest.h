#pragma once
#include <gtest/gtest.h>

#include "wx/GuiDriver.h"

// Window tests start and end with no top-level window open.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override { CGuiDriver::CloseAllTopLevels(); }
    void TearDown() override { CGuiDriver::CloseAllTopLevels(); }
};
