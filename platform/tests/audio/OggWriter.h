// Encodes a sine tone as an Ogg Vorbis track with libvorbisenc, so the
// audio tests need no shipped sound file.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace test {

// Returns the whole track as bytes, or an empty string when the encoder refuses the settings.
// Samples go in by chunks, libvorbis turns them into packets, libogg gathers the packets into
// pages, and the pages are appended to the result.
inline std::string encodeSineOgg(double seconds, long rate = 22050) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.2f) != 0) {
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number tells streams in one file apart; with a single stream any number does.
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    auto writePage = [&out](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing ends the page behind the headers, as Vorbis requires the audio to begin on a fresh
    // page.
    while (ogg_stream_flush(&stream, &page)) {
        writePage(page);
    }

    // 0.25 * 22050 is 5512.5, cut to 5512 samples: five chunks of 1024 and one of 392.
    long total = long(seconds * double(rate));
    long done = 0;
    bool eos = false;
    while (!eos) {
        long chunk = total - done < 1024 ? total - done : 1024;
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(chunk));
            for (long i = 0; i < chunk; ++i) {
                // Counting from done keeps the wave unbroken from one chunk to the next.
                buffer[0][i] = float(0.3 * std::sin(2.0 * M_PI * 440.0 * double(done + i) / double(rate)));
            }
            vorbis_analysis_wrote(&dsp, int(chunk));
            done += chunk;
        } else {
            // Zero samples tell the encoder that the input is over; it then marks its last packet
            // as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (!eos && ogg_stream_pageout(&stream, &page)) {
                    writePage(page);
                    eos = ogg_page_eos(&page) != 0;
                }
            }
        }
        // Pages come out above only when full, so the rest is forced out here. Setting eos ends
        // the loop in every case.
        if (chunk <= 0 && !eos) {
            while (ogg_stream_flush(&stream, &page)) {
                writePage(page);
                eos = eos || ogg_page_eos(&page) != 0;
            }
            eos = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace test
