/*
 * Gives tests and benchmarks direct access to an aquarium view's private members. Most getters
 * return references, so a test can both read and overwrite input, tool and screen state before
 * driving a frame. The const getters read what a frame left behind: texture names, sizes, the font
 * list base and the sound flag.
 */
#pragma once
#include <cstdint>
#include <string>

#include "common/LiveSettingsTestAccess.h"
#include "view/AquariumView.h"

using namespace pelagora::view;

// What tests and benchmarks read and set of a view: its game, its live
// settings, its input and tool state, its dialogs and the state its frames
// leave behind.
struct ViewTestAccess {
    static CAquariumGame& Game(CAquariumView& view) { return view.m_game; }
    // The settings record is reached through LiveSettingsTestAccess, not held by the view
    // directly, so writes through the returned reference change the live settings the view reads.
    static AquariumSettings& Settings(CAquariumView& view) { return LiveSettingsTestAccess::Record(view.m_settings); }
    // Dereferences m_layout, which has to be set when this is called.
    static CSceneLayout& Layout(CAquariumView& view) { return *view.m_layout; }
    static CBubbleEmitter& Bubbles(CAquariumView& view) { return view.m_bubbles; }
    static CToolPopupDlg& ToolPopup(CAquariumView& view) { return view.m_toolPopup; }
    // The status strip is returned by value, so a test can read it but not replace it. The music
    // and background dialog pointers below are returned by reference, so a test can set or clear
    // them.
    static CStatusStripDlg* StatusStrip(CAquariumView& view) { return view.m_pStatusStrip; }
    static CMusicDlg*& MusicDlg(CAquariumView& view) { return view.m_pMusicDlg; }
    static CBackgroundDlg*& BackgroundDlg(CAquariumView& view) { return view.m_pBackgroundDlg; }

    // Writing through these references changes the view's state with no event being sent, so the
    // next call into the view sees the new value as if input had set it.
    static int& ToolMode(CAquariumView& view) { return view.m_nToolMode; }
    static float& Zoom(CAquariumView& view) { return view.m_fZoom; }
    static int& MouseX(CAquariumView& view) { return view.m_nMouseX; }
    static int& MouseY(CAquariumView& view) { return view.m_nMouseY; }
    static BYTE& MouseMoved(CAquariumView& view) { return view.m_bMouseMoved; }
    static BYTE& LButtonDown(CAquariumView& view) { return view.m_bLButtonDown; }
    static BYTE& FeedClick(CAquariumView& view) { return view.m_bFeedClick; }
    static BYTE& Click1046(CAquariumView& view) { return view.m_bClick1046; }
    static BYTE& PlayerClick(CAquariumView& view) { return view.m_bPlayerClick; }
    static BYTE& PlayerFacesLeft(CAquariumView& view) { return view.m_bPlayerFacesLeft; }
    static BYTE& WebToggle(CAquariumView& view) { return view.m_bWebToggle; }
    static int& EnterCount(CAquariumView& view) { return view.m_nEnterCount; }
    static int& ScreenWidth(CAquariumView& view) { return view.m_nScreenWidth; }
    static int& ScreenHeight(CAquariumView& view) { return view.m_nScreenHeight; }
    static const std::string& GLVersion(const CAquariumView& view) { return view.m_strGLVersion; }
    static GLuint TexHakuMokuren(const CAquariumView& view) { return view.m_texHakuMokuren; }
    // kind indexes m_texFish as it stands, so it must lie within that array.
    static GLuint TexFish(const CAquariumView& view, int kind) { return view.m_texFish[kind]; }
    static GLuint TexHakuMokuren3(const CAquariumView& view) { return view.m_texHakuMokuren3; }

    static const int* WindowSize(const CAquariumView& view) { return view.m_windowSize; }
    static const int* ShadowTexSize(const CAquariumView& view) { return view.m_shadowTexSize; }
    // Calls the view's own CurrentSceneFrame, so the result is built from the view's present state
    // on each call.
    static SceneFrame CurrentSceneFrame(const CAquariumView& view) { return view.CurrentSceneFrame(); }
    static int MaxTextureSize(const CAquariumView& view) { return view.m_maxTextureSize; }
    static GLuint FontListBase(const CAquariumView& view) { return view.m_font.ListBase(); }
    static uint8_t EffectSoundStopped(const CAquariumView& view) { return view.m_effectSoundStopped; }
};
