#pragma once
// What the tests of FishAmagoAngelfishSockeyeSalmon_rectest.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "fish/FishAmago.h"
#include "fish/FishAngelfish.h"
#include "fish/FishSockeyeSalmon.h"
#include "FishRecording.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

using FishAmagoAngelfishSockeyeSalmonRec = FishRecorderTest;

// The angelfish's constructor takes one draw before its heading's.
template <class T>
inline std::unique_ptr<T> FacingLeft()
{
    return MakeFacingLeft<T>(std::is_same_v<T, CFishAngelfish> ? std::vector<int>{0, 1} : std::vector<int>{1});
}

inline uint32_t Sum(const std::vector<uint32_t>& v)
{
    uint32_t s = 0;
    for (uint32_t x : v) s += x;
    return s;
}

} // namespace
