#pragma once
// What the frame benchmarks share: a peer that keeps the frames the batch
// writer sends, and the bare BitStream copy their speed is set against.
#include "BraskPacketOutgoingMessages.h"
#include "BraskSerializer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace NetFrameBench {

// Keeps every frame sent since the last Restart; the buffers stay for the
// next run, so a timed loop does not allocate once they have grown.
class FrameRecorder : public Brask::PacketOutgoingMessagesPeer {
public:
    void Send(const unsigned char* bytes, size_t length) override {
        if (sent == frames.size())
            frames.emplace_back();
        frames[sent++].assign(bytes, bytes + length);
    }
    void Restart() { sent = 0; }
    size_t Count() const { return sent; }
    const std::vector<unsigned char>& Frame(size_t index) const { return frames[index]; }
    const std::vector<unsigned char>& Last() const { return frames[sent - 1]; }

private:
    std::vector<std::vector<unsigned char>> frames;
    size_t sent = 0;
};

// The bytes written into a BitStream and read out again into `out`: moving
// them with nothing decoded.
inline void BareBitStreamCopy(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& out) {
    Brask::BitStream stream;
    stream.WriteBits(bytes.data(), (unsigned long)bytes.size() * 8, true);
    out.resize(bytes.size());
    stream.ReadBits(out.data(), (unsigned long)bytes.size() * 8, true);
    benchmark::DoNotOptimize(out.data());
}

} // namespace NetFrameBench
