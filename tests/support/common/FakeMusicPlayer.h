#pragma once
#include <set>
#include <string>

#include "dialogs/MusicPlayer.h"

using namespace pelagora::dialogs;

// A player that plays nothing: it remembers what it was told, cannot play the
// files it is told are bad or refused, and ends its track when the test says so.
class FakeMusicPlayer : public IMusicPlayer {
public:
    void SetFileName(const std::string& path) override { m_name = path; }
    void Open() override
    {
        m_open = m_name;
        m_canPlay = !m_name.empty() && !bad.count(m_name) && !refused.count(m_name);
        ++opens;
    }
    bool CanPlay() const override { return m_canPlay; }
    void Play() override
    {
        if (!m_canPlay) return;
        playing = m_open;
        ++plays;
        m_ended = false;
    }
    void Stop() override
    {
        playing.clear();
        m_ended = false;
    }
    void Close() override
    {
        m_open.clear();
        m_canPlay = false;
    }
    void Seek(long position) override { m_position = position; }
    long GetPosition() override { return m_position; }
    long GetLength() override { return m_canPlay ? 5000 : 0; }
    void SetVolume(int v) override { volume = v; }
    bool TakeTrackEnded() override
    {
        const bool ended = m_ended;
        m_ended = false;
        return ended;
    }
    bool KnownToFail(const std::string& path) const override { return refused.count(path) != 0; }
    // The mixer says the track is over; the position need not equal the length.
    void EndTrack(long position)
    {
        m_position = position;
        m_ended = !playing.empty();
        playing.clear();
    }

    std::set<std::string> bad;
    // Files the crash guard refuses: known not to open before they are tried.
    std::set<std::string> refused;
    std::string playing;
    int plays = 0, opens = 0, volume = -1;

private:
    std::string m_name, m_open;
    bool m_canPlay = false, m_ended = false;
    long m_position = 0;
};
