#pragma once
#include <string>
#include "dialogs/Namespace.h"

namespace pelagora::dialogs {

// What the music dialog asks of its player: one file at a time, positions
// and lengths in milliseconds, the volume on a scale where 1000 is the
// normal level. CMciPlayerWnd plays for real; tests give a scripted one.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    // The file that the next Open opens.
    virtual void SetFileName(const std::string& path) = 0;
    // Opens the file last named; CanPlay tells whether it can be played.
    virtual void Open() = 0;
    virtual bool CanPlay() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Lets go of the file; a later Play does nothing until the next Open.
    virtual void Close() = 0;
    virtual void Seek(long position) = 0;
    virtual long GetPosition() = 0;
    virtual long GetLength() = 0;
    virtual void SetVolume(int volume) = 0;
    // True once after the track started by Play has played to its end; a
    // Stop or Close in between clears it.
    virtual bool TakeTrackEnded() = 0;
    // Whether the file is already known not to open (it took the program
    // down once), told without opening it.
    virtual bool KnownToFail(const std::string&) const { return false; }
};

}  // namespace pelagora::dialogs
