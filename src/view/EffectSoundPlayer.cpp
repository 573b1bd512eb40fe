#include "view/EffectSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/AudioDevice.h"
#include "platform/FolderFile.h"
#include "platform/SoundFile.h"
#include "settings/WaveOutVolume.h"
#include "view/Namespace.h"

namespace pelagora::view {

namespace {

constexpr int kEffectChannel = CAudioDevice::kEffectChannel;

Mix_Chunk* g_chunk = nullptr;
// Far more than the program's own sound; a larger file is not ours.
constexpr size_t kMostSoundBytes = 16 << 20;
CEffectSoundPlayer::Seam g_seam;
bool g_haveSeam = false;
std::function<void(uint32_t)> g_volumeSeam;
// The effect channel follows the program's wave-out level for the whole run.
const int g_followsWaveOutVolume = CWaveOutVolume::AddListener(&CEffectSoundPlayer::SetVolume);

// The sound file lives in the per-user folder: read like the other files
// there (never through a link, never blocking on a FIFO) and checked before
// the mixer parses it.
Mix_Chunk* LoadSound(const std::string& path)
{
    std::string data, why;
    if (ReadFolderFile(path, data, kMostSoundBytes) != FolderFileRead::Ok) return nullptr;
    if (!CheckWaveStructure(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &why)) {
        std::fprintf(stderr, "effect sound %s: %s\n", path.c_str(), why.c_str());
        return nullptr;
    }
    // The mixer decodes the whole sound into the chunk, so the bytes may go afterwards.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
}

}  // namespace

int CEffectSoundPlayer::MixerVolume(uint32_t level)
{
    if (level > 0xFFFF) level = 0xFFFF;
    return static_cast<int>((level * MIX_MAX_VOLUME + 0x7FFF) / 0xFFFF);
}

void CEffectSoundPlayer::Play(const std::string& path, uint32_t level)
{
    if (g_haveSeam) {
        if (g_seam.play) g_seam.play(path, level);
        return;
    }
    if (!CAudioDevice::Open()) return;
    Mix_HaltChannel(kEffectChannel);
    if (g_chunk) {
        Mix_FreeChunk(g_chunk);
        g_chunk = nullptr;
    }
    g_chunk = LoadSound(path);
    if (!g_chunk) return;
    Mix_Volume(kEffectChannel, MixerVolume(level));
    Mix_PlayChannel(kEffectChannel, g_chunk, 0);
}

void CEffectSoundPlayer::Stop()
{
    if (g_haveSeam) {
        if (g_seam.stop) g_seam.stop();
        return;
    }
    if (CAudioDevice::IsOpen()) Mix_HaltChannel(kEffectChannel);
}

void CEffectSoundPlayer::SetVolume(uint32_t level)
{
    if (g_volumeSeam) {
        g_volumeSeam(level);
        return;
    }
    if (CAudioDevice::IsOpen()) Mix_Volume(kEffectChannel, MixerVolume(level));
}

void CEffectSoundPlayer::Shutdown()
{
    if (!CAudioDevice::IsOpen()) return;
    Mix_HaltChannel(-1);
    if (g_chunk) Mix_FreeChunk(g_chunk);
    g_chunk = nullptr;
    CAudioDevice::Close();
}

void CEffectSoundPlayer::SetSeam(Seam seam)
{
    g_seam = std::move(seam);
    g_haveSeam = true;
}

void CEffectSoundPlayer::SetVolumeSeam(std::function<void(uint32_t level)> volume) { g_volumeSeam = std::move(volume); }

void CEffectSoundPlayer::ClearSeam()
{
    g_seam = {};
    g_haveSeam = false;
}

}  // namespace pelagora::view
