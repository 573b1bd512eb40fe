/*
 * Stands in for the game's fish emitter with no GL: each call appends one text line to m_log, in
 * call order, so a test can compare the whole drawing as strings. Fish models are never drawn;
 * only their mode, or the mouse position, is logged.
 */
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "game/FishEmitter.h"

using namespace pelagora::game;

// The game's drawing as a list of lines, with no GL: fish models are named,
// not drawn, so they stay where they are.
class CRecordingFishEmitter : public IFishEmitter {
public:
    void PushMatrix() override { m_log.push_back("push"); }
    void PopMatrix() override { m_log.push_back("pop"); }
    void Translate(float x, float y, float z) override { Add("translate %g %g %g", x, y, z); }
    void Scale(float x, float y, float z) override { Add("scale %g %g %g", x, y, z); }
    void BindFishTexture(int kind) override { Add("texture %d", kind); }
    void SetTexturing(bool on) override { m_log.push_back(on ? "texturing on" : "texturing off"); }
    void DrawFish(CFishBase&, int mode) override { Add("fish %d", mode); }
    void DrawFishAtMouse(CFishTelescopeGoldfish&, int mouseX, int mouseY) override { Add("fish at mouse %d %d", mouseX, mouseY); }
    // The caller's format string goes straight to snprintf with the one int, so the logged line is
    // the score text as the game would print it.
    void PrintScore(const char* format, int points) override { Add(format, points); }

    std::vector<std::string> m_log;

private:
    template <class... A>
    void Add(const char* format, A... args)
    {
        // snprintf cuts any longer line to 95 characters plus the terminator, so a log line never
        // exceeds that.
        char line[96];
        std::snprintf(line, sizeof line, format, args...);
        m_log.push_back(line);
    }
};
