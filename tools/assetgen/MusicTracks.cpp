/*
 * Generates the music player's test tunes. SynthesizeTune renders a short mono melody as 16-bit
 * samples. EncodeOggVorbis compresses such samples with libvorbis and libogg into an in-memory Ogg
 * file. WriteTestTunes pairs the two, using paint::EncodeWav16 for the WAV files, and writes
 * numbered files.
 */
#include "MusicTracks.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

std::vector<int16_t> SynthesizeTune(int rate, int index, float seconds)
{
    // A pentatonic line over a drone, each tune starting on its own step.
    static const float kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const int n = static_cast<int>(rate * seconds);
    // The root note sits index % 5 semitones above 220 Hz, so index 2 gives 220 * 2^(2/12), about
    // 246.9 Hz.
    const float base = 220.0f * std::pow(2.0f, static_cast<float>(index % 5) / 12.0f);
    const float note = 0.25f;
    std::vector<int16_t> out(static_cast<size_t>(n));
    double phase = 0, drone = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / rate;
        // k counts quarter-second notes, and the scale step is picked by (k * 3 + index * 2) % 8.
        // For index 1, note 0 uses kSteps[2] = 4 semitones and note 1 uses kSteps[5] = 12.
        const int k = static_cast<int>(t / note);
        const float step = kSteps[(k * 3 + index * 2) % 8];
        const float f = base * std::pow(2.0f, step / 12.0f);
        const float local = t - k * note;
        // Phase is accumulated rather than computed from t, so the wave stays continuous when the
        // frequency jumps between notes.
        phase += 2 * 3.14159265358979 * f / rate;
        drone += 2 * 3.14159265358979 * (base / 2) / rate;
        // Each note rises over 1/80 s (12.5 ms) and then decays exponentially from its own start.
        const float env = std::min(1.0f, local * 80) * std::exp(-local * 7);
        // A 50 ms ramp at both ends of the tune starts and stops it from silence.
        const float fade = std::min({1.0f, t * 20, (seconds - t) * 20});
        const float v = 0.5f * env * static_cast<float>(std::sin(phase) + 0.25 * std::sin(2 * phase)) +
                        0.15f * static_cast<float>(std::sin(drone));
        // Clamped to [-1, 1] and scaled to 30000, which keeps every sample inside the int16 range.
        out[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(std::clamp(v * fade, -1.0f, 1.0f) * 30000));
    }
    return out;
}

paint::Bytes EncodeOggVorbis(int rate, const std::vector<int16_t>& samples)
{
    paint::Bytes out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Mono variable-bitrate encoding at quality 0.4. If the encoder refuses, the empty result
    // tells WriteTestTunes to fail.
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 20261215);  // a fixed serial: the same bytes every build
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    // The three Vorbis header packets go in first and are flushed onto their own pages before any
    // audio page.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    // Moves all finished analysis blocks through the bitrate manager into packets, and full pages
    // into out.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) append(page);
            }
        }
    };
    const size_t chunk = 4096;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        const size_t count = std::min(chunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(count));
        // Only channel 0 exists, since the stream is mono. Samples are scaled from int16 to [-1,
        // 1).
        for (size_t i = 0; i < count; ++i) buffer[0][i] = samples[at + i] / 32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(count));
        drain();
    }
    // Writing zero samples marks the end of the stream; the final drain and flush then emit the
    // last partial page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<std::string> WriteTestTunes(const std::string& folder, int count, float seconds)
{
    const int rate = 22050;
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        // Odd indices become Ogg, so index 1 is written as Tune2.ogg.
        const bool ogg = i % 2 == 1;
        const std::vector<int16_t> tune = SynthesizeTune(rate, i, seconds);
        const paint::Bytes file = ogg ? EncodeOggVorbis(rate, tune) : paint::EncodeWav16(rate, tune);
        const std::string path = folder + "/Tune" + std::to_string(i + 1) + (ogg ? ".ogg" : ".wav");
        // Any failure returns no paths at all, although files written earlier stay on disk.
        if (file.empty() || !paint::WriteFile(path, file)) return {};
        paths.push_back(path);
    }
    return paths;
}

}  // namespace assetgen
