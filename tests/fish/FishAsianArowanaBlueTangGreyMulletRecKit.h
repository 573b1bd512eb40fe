#pragma once
// What the tests of FishAsianArowanaBlueTangGreyMullet_rectest.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fish/FishAsianArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishGreyMullet.h"
#include "FishRecording.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

using FishAsianArowanaBlueTangGreyMulletRec = FishRecorderTest;
