#pragma once
#include <gtest/gtest.h>

#include "glrec/GlRecorder.h"

// A fresh recording context for each test; afterwards the draw must have left
// no GL error, no problem, no open glBegin and no list being compiled.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { CGlRecorder::Reset(); }
    void TearDown() override
    {
        for (const GlError& e : CGlRecorder::Errors())
            ADD_FAILURE() << "GL error 0x" << std::hex << e.code << " from " << CGlRecorder::NameOf(e.op);
        for (const std::string& p : CGlRecorder::Problems())
            ADD_FAILURE() << p;
        EXPECT_FALSE(CGlRecorder::InBeginEnd()) << "glBegin without glEnd";
        EXPECT_EQ(CGlRecorder::CompilingList(), 0u) << "glNewList without glEndList";
        CGlRecorder::Reset();
    }
};
