#pragma once
#include <cstdint>

#include "view/AquariumView.h"

// What tests read of the state a view's frames leave behind.
struct ViewTestAccess {
    static const int* WindowSize(const CAquariumView& view) { return view.m_windowSize; }
    static const int* ShadowTexSize(const CAquariumView& view) { return view.m_shadowTexSize; }
    static int MaxTextureSize(const CAquariumView& view) { return view.m_maxTextureSize; }
    static uint8_t EffectSoundStopped(const CAquariumView& view) { return view.m_effectSoundStopped; }
};
