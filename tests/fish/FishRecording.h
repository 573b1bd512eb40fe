#pragma once
// What the fish recorder tests read back from a recorded Draw: strip sizes,
// positions of chosen strips, and a frame that keeps the fish off the walls.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "fish/FishBase.h"
#include "fish/FishBlueTang.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

// A recording context per test that also leaves the random sequence fresh.
class FishRecorderTest : public RecorderTest {
protected:
    void TearDown() override
    {
        CRuntimeRand::Reset();
        RecorderTest::TearDown();
    }
};

// A fish facing -x from its construction on (the scripted draws lead its
// constructor's: an odd heading draw), its swim range set: its segment angles
// stay 0, so recorded positions are the parts' own.
template <class T>
std::unique_ptr<T> MakeFacingLeft(std::vector<int> leading = {1})
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script(std::move(leading));
    auto fish = std::make_unique<T>();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    return fish;
}

// One Draw, the fish put back to x = 0 so that it never meets a wall.
inline void Frame(CFishBase& fish)
{
    fish.Draw(0);
    fish.m_fPosX = 0.0f;
}

// The vertex counts of the recorded primitives, each of them a quad strip.
inline std::vector<uint32_t> PrimitiveSizes()
{
    std::vector<uint32_t> sizes;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        EXPECT_EQ(p.mode, static_cast<GLenum>(GL_QUAD_STRIP));
        sizes.push_back(p.vertexCount);
    }
    return sizes;
}

// Runs of equal strip sizes written out: {{2, 10}} is {10, 10}.
inline std::vector<uint32_t> Repeat(std::initializer_list<std::pair<int, uint32_t>> runs)
{
    std::vector<uint32_t> out;
    for (const auto& [n, size] : runs)
        for (int i = 0; i < n; ++i) out.push_back(size);
    return out;
}

// The positions of the vertices of primitives [first, first + count).
inline std::vector<std::array<float, 3>> Positions(size_t first, size_t count)
{
    std::vector<std::array<float, 3>> out;
    const auto& prims = CGlRecorder::Primitives();
    for (size_t i = first; i < first + count && i < prims.size(); ++i)
        for (const GlVertex& v : CGlRecorder::VerticesOf(prims[i]))
            out.push_back({v.position[0], v.position[1], v.position[2]});
    return out;
}

// A blue tang settled facing -x over three frames (the third takes a second
// follower draw), then one recorded frame whose draws after the follower's
// are the eye twitches' own. Every scripted draw is taken.
inline std::unique_ptr<CFishBlueTang> BlueTangFrameWithEyeDraws(const std::vector<int>& eyeDraws)
{
    auto fish = MakeFacingLeft<CFishBlueTang>();
    CRuntimeRand::Reset();
    CRuntimeRand::Script({5, 1, 1, 5, 1, 1, 5, 5, 1, 1});
    for (int i = 0; i < 3; ++i) Frame(*fish);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    std::vector<int> draws = {5};
    draws.insert(draws.end(), eyeDraws.begin(), eyeDraws.end());
    CRuntimeRand::Script(draws);
    CGlRecorder::ClearRecording();
    Frame(*fish);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    return fish;
}
