// Ogg Vorbis encoding of synthesised samples with libvorbisenc.
#include "SoundSynth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {

namespace {
// A fixed stream serial number keeps the files byte-for-byte reproducible.
constexpr int kSerial = 0x56524e31;
// Upper limit of frames handed to the encoder at a time: 2500 frames go in as 1024, 1024 and 452,
// followed by a count of 0 that ends the stream.
constexpr int kChunk = 1024;

// The page points into memory that libogg reuses, so both parts are copied out before the next
// call on the stream.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), (size_t)page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), (size_t)page.body_len);
}
} // namespace

// Returns the whole file as bytes, or an empty string when there are no channels, their lengths
// differ or the encoder refuses the settings.
std::string EncodeOgg(const std::vector<Samples>& channels, long rate, float quality) {
    if (channels.empty())
        return std::string();
    size_t frames = channels[0].size();
    for (const Samples& channel : channels)
        if (channel.size() != frames)
            return std::string();

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, (long)channels.size(), rate, quality) != 0) {
        vorbis_info_clear(&info);
        return std::string();
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Vorbis wants audio to begin on a fresh page, so the three header packets are flushed out
    // before any samples are encoded.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    bool ended = false;
    size_t position = 0;
    while (!ended) {
        size_t count = std::min((size_t)kChunk, frames - position);
        if (count == 0) {
            // Writing zero frames tells the encoder that the input is over; it then releases the
            // blocks it held back and marks the last packet as the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, (int)count);
            for (size_t c = 0; c < channels.size(); ++c)
                std::copy(channels[c].begin() + (long)position, channels[c].begin() + (long)(position + count),
                          buffer[c]);
            vorbis_analysis_wrote(&dsp, (int)count);
            position += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
        // The block loop above has drained everything after the end mark, so the loop stops here
        // even if no end page was seen.
        if (count == 0)
            ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    // Teardown runs in reverse order of setup, since the block refers to the dsp state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string EncodeOgg(const Samples& mono, long rate, float quality) {
    return EncodeOgg(std::vector<Samples>{mono}, rate, quality);
}

} // namespace soundgen
