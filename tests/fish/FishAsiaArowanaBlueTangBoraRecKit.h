#pragma once
// What the tests of FishAsiaArowanaBlueTangBora_rectest.cpp share with the tests of each of its species.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fish/FishAsiaArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishBora.h"
#include "FishRecording.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using FishArowanaTangBoraRec = FishRecorderTest;
