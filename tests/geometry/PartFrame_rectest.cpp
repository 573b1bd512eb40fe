#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/PartFrame.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"

using namespace pelagora::geometry;

// The frame turns the position, and only the position: normal and texture
// coordinate go out as given, in the order normal, texcoord, vertex.
TEST_F(RecorderTest, PartFrameTurnsThePositionOnly)
{
    CPartFrame frame;
    frame.SetPartFrame(90, 0, 0, 1);
    glBegin(GL_TRIANGLES);
    frame.EmitPartVertex(1, 0, 0, 0, 0, 1, 0.5f, 1.5f);
    glEnd();

    const auto& calls = CGlRecorder::Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].Name(), "glNormal3f");
    EXPECT_EQ(calls[2].Name(), "glTexCoord2f");
    EXPECT_EQ(calls[3].Name(), "glVertex3fv");

    ASSERT_EQ(CGlRecorder::Vertices().size(), 1u);
    const GlVertex& v = CGlRecorder::Vertices()[0];
    EXPECT_NEAR(v.position[0], 0, 1e-6);
    EXPECT_NEAR(v.position[1], 1, 1e-6);
    EXPECT_NEAR(v.position[2], 0, 1e-6);
    EXPECT_EQ(v.normal[0], 0.0f);
    EXPECT_EQ(v.normal[1], 0.0f);
    EXPECT_EQ(v.normal[2], 1.0f);
    EXPECT_EQ(v.texCoord[0], 0.5f);
    EXPECT_EQ(v.texCoord[1], 1.5f);
}

// The axis is normalised: a longer axis gives the same frame, bit for bit.
TEST_F(RecorderTest, PartFrameAxisLengthDoesNotMatter)
{
    CPartFrame unit, doubled;
    unit.SetPartFrame(30, 0, 0, 1);
    doubled.SetPartFrame(30, 0, 0, 2);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(unit.m_partMatrix[i], doubled.m_partMatrix[i]) << "entry " << i;

    glBegin(GL_POINTS);
    unit.EmitPartVertex(1, 2, 3, 0, 1, 0, 0, 0);
    doubled.EmitPartVertex(1, 2, 3, 0, 1, 0, 0, 0);
    glEnd();
    const auto& v = CGlRecorder::Vertices();
    ASSERT_EQ(v.size(), 2u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v[0].position[i], v[1].position[i]);
    EXPECT_NEAR(v[0].position[0], std::cos(M_PI / 6) - 2 * std::sin(M_PI / 6), 1e-6);
    EXPECT_NEAR(v[0].position[1], std::sin(M_PI / 6) + 2 * std::cos(M_PI / 6), 1e-6);
    EXPECT_EQ(v[0].position[2], 3.0f);
}
