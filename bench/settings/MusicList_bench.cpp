// The settings file with a long playlist: what a start costs (the defaults
// written, then the music section read back into the playlist) and what
// removing one row costs (the section saved again), for 1,000 and 10,000 rows.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "common/FakeMusicPlayer.h"
#include "dialogs/MusicPlaylist.h"
#include "platform/PrivateProfile.h"
#include "settings/AquariumSettings.h"
#include "support/BenchEnvironment.h"

using namespace pelagora::dialogs;
using namespace pelagora::platform;
using namespace pelagora::settings;

namespace {

// Paths as a music folder holds them, about 70 bytes each.
void WriteListFile(const std::string& ini, int rows)
{
    std::ofstream out(ini, std::ios::binary | std::ios::trunc);
    out << "[Custom Settings]\nRandomMusic=0\nCycMusic=1\nRepeatMusic=0\nOwnMusic=0\nMusicSum=" << rows << "\n";
    for (int i = 0; i < rows; ++i)
        out << "MusicList" << i << "=/home/someone/Music/Some Artist/Some Album/" << i << " - a track title.mp3\n";
}

void BM_StartWithPlaylist(benchmark::State& state)
{
    CBenchEnvironment env;
    const std::string ini = SettingsFilePath();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        WriteListFile(ini, rows);
        ForgetPrivateProfiles();  // a new process knows nothing of the file
        state.ResumeTiming();
        CLiveSettings().WriteDefaults();
        FakeMusicPlayer player;
        CMusicPlaylist list(player, ini);
        list.Init(1000);
        if (list.GetTrackCount() != rows) state.SkipWithError("the list did not come back whole");
    }
}

void BM_RemoveOneRow(benchmark::State& state)
{
    CBenchEnvironment env;
    const std::string ini = SettingsFilePath();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        WriteListFile(ini, rows);
        ForgetPrivateProfiles();
        FakeMusicPlayer player;
        CMusicPlaylist list(player, ini);
        list.Init(1000);
        list.SelectRow(0);
        state.ResumeTiming();
        list.OnRemove();
        state.PauseTiming();
        if (list.GetTrackCount() != rows - 1) state.SkipWithError("the row was not removed");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_StartWithPlaylist)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RemoveOneRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
