// Sounds and their decoders: whole buffer or stream, formats, lengths,
// blocks at the end of the data, refused data, and sound resources.
#include "SoundFixture.h"

#include "BraskOggStream.h"

#include "s3eDebug.h"

#include <ogg/ogg.h>

#include <cstdlib>

using Brask::OggStream;
using Brask::ResSound;
using Brask::Sound;

namespace {

// Sets the checksum of the page that starts at `at`.
void resealPage(std::string& ogg, size_t at) {
    // An Ogg page header has 27 fixed bytes, the last of them the number of segments, followed by
    // one length byte for each segment. The lengths add up to the size of the body. The casts to
    // unsigned matter, since a length of 255 held in a signed char would count as -1.
    int segments = (unsigned char)ogg[at + 26];
    size_t headerLength = 27 + (size_t)segments;
    size_t bodyLength = 0;
    for (int i = 0; i < segments; ++i)
        bodyLength += (unsigned char)ogg[at + 27 + (size_t)i];
    // The page structure only points into the string, so the checksum is written straight into the
    // caller's data. Header and body must both be set, because the sum covers the two together.
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(&ogg[at]);
    page.header_len = (long)headerLength;
    page.body = reinterpret_cast<unsigned char*>(&ogg[at + headerLength]);
    page.body_len = (long)bodyLength;
    ogg_page_checksum_set(&page);
}

// The same Ogg data with the sample rate of its identification header
// changed.
std::string withSampleRate(std::string ogg, uint32_t rate) {
    // The identification packet opens the first page's body. The rate follows its type byte, the
    // six letters of the codec's name, four bytes of version and one of channels: 1 + 6 + 4 + 1 =
    // 12. It is stored lowest byte first.
    size_t headerLength = 27 + (size_t)(unsigned char)ogg[26];
    for (int i = 0; i < 4; ++i)
        ogg[headerLength + 12 + (size_t)i] = (char)((rate >> (8 * i)) & 0xFF);
    // Any edit makes the stored checksum wrong, and the decoder would drop the page for that
    // before looking at the changed value.
    resealPage(ogg, 0);
    return ogg;
}

// The same Ogg data stating `samples` in its last page (the length the
// decoder reports is that page's granule position).
std::string statingSamples(std::string ogg, uint64_t samples) {
    // Every page starts with these four letters, so the last occurrence is taken as the last page.
    // Its granule position is the eight bytes from offset 6, lowest first.
    const size_t last = ogg.rfind("OggS");
    for (int i = 0; i < 8; ++i)
        ogg[last + 6 + (size_t)i] = (char)((samples >> (8 * i)) & 0xFF);
    resealPage(ogg, last);
    return ogg;
}

} // namespace

// The border is 3000 ms: a sound of exactly that length is decoded whole, and one millisecond more
// makes it a stream. The length counts samples per channel, so 44100 samples last 2000 ms in mono
// and in stereo alike. Whole seconds are cut, not rounded.
TEST_F(SoundTest, ShortSoundsAreDecodedWholeAndLongOnesStreamed) {
    struct Case {
        size_t samples;
        int channels;
        bool streamed;
        int format;
        int ms;
        int seconds;
    } cases[] = {
        {soundtest::samplesFor(3000), 1, false, Sound::kFormatMono16, 3000, 3},
        {soundtest::samplesFor(3001), 1, true, Sound::kFormatMono16, 3001, 3},
        {44100, 1, false, Sound::kFormatMono16, 2000, 2},
        {44100, 2, false, Sound::kFormatStereo16, 2000, 2},
        {soundtest::samplesFor(4000), 2, true, Sound::kFormatStereo16, 4000, 4},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Sound> made = sound(soundtest::toneOgg(c.samples, c.channels));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->IsStreamed(), c.streamed) << c.samples;
        // A streamed sound owns no buffer of its own; one decoded whole does.
        EXPECT_EQ(made->GetBuffer() != 0, !c.streamed) << c.samples;
        EXPECT_EQ(made->GetFormat(), c.format) << c.samples;
        EXPECT_EQ(made->GetDurationMs(), c.ms) << c.samples;
        EXPECT_EQ(made->GetDuration(), c.seconds) << c.samples;
    }
}

// The samples are divided by the rate as floats, multiplied by 1000 and cut. 2008 / 8000 is
// exactly 0.251, but the nearest float result falls just under 251 and is cut to 250. The last row
// divides evenly and shows no loss. Working in double would change these lengths.
TEST_F(SoundTest, LengthsInMillisecondsAreTakenInSinglePrecision) {
    // Lengths where exact arithmetic gives one millisecond more.
    struct Case {
        size_t samples;
        long rate;
        int ms;
    } cases[] = {
        {2008, 8000, 250},
        {4016, 16000, 250},
        {12048, 48000, 250},
        {24096, 48000, 501},
        {44100, 22050, 2000},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Sound> made = sound(soundtest::toneOgg(c.samples, 1, c.rate));
        ASSERT_NE(made, nullptr) << c.samples << " at " << c.rate;
        EXPECT_EQ(made->GetDurationMs(), c.ms) << c.samples << " at " << c.rate;
    }
}

TEST_F(SoundTest, AStreamedMemorySoundKeepsItsOwnCopy) {
    std::string ogg = soundtest::toneOgg(soundtest::samplesFor(3500));
    std::unique_ptr<Sound> streamed = sound(ogg);
    std::fill(ogg.begin(), ogg.end(), '\0'); // the caller's bytes are gone
    ASSERT_NE(streamed->GetData(), nullptr);
    OggStream stream;
    ASSERT_TRUE(streamed->InitStream(stream));
    std::vector<char> block(Brask::SoundSystem::BUFF_SIZE);
    // A full block after the caller's bytes were wiped proves that the decoder reads the sound's
    // own copy.
    EXPECT_EQ(stream.DecodeNextBlock(false, block.data(), (int)block.size()), (int)block.size());

    // A sound decoded whole has no more use for the compressed bytes: it keeps none, and asking it
    // for a stream fails.
    std::unique_ptr<Sound> whole = sound(soundtest::toneOgg(1000));
    EXPECT_EQ(whole->GetData(), nullptr);
    EXPECT_FALSE(whole->InitStream(stream));
}

TEST_F(SoundTest, TheBlockMeetingTheEndIsShortAndTheNextIsEmpty) {
    const size_t samples = 6000; // 12000 bytes of mono PCM
    std::string ogg = soundtest::toneOgg(samples);
    struct Case {
        int block;
        std::vector<int> sizes; // what each call returns until the end
    } cases[] = {
        {5000, {5000, 5000, 2000}},   // the third meets the end
        {4000, {4000, 4000, 4000, 0}}, // ends exactly: one more call gives 0
    };
    for (const Case& c : cases) {
        OggStream stream;
        ASSERT_TRUE(stream.Init(ogg.data(), (unsigned)ogg.size()));
        std::vector<char> block((size_t)c.block);
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            // Checked before each call, including the fourth of the second case: after exactly
            // 12000 bytes the end is not yet known, and only the call that gets nothing finds it.
            // A caller must therefore accept an empty last block.
            EXPECT_FALSE(stream.IsEndOfStream()) << c.block << " call " << i;
            EXPECT_EQ(stream.DecodeNextBlock(false, block.data(), c.block), c.sizes[i]) << c.block << " call " << i;
        }
        EXPECT_TRUE(stream.IsEndOfStream()) << c.block;
        // A reset clears the end mark and returns to the first sample, so the same decoder can
        // play again without being opened anew.
        stream.Reset();
        EXPECT_FALSE(stream.IsEndOfStream());
        EXPECT_EQ(stream.DecodeNextBlock(false, block.data(), c.block), c.sizes[0]);
    }
}

TEST_F(SoundTest, ALoopingDecoderHandsOutFullBlocksForEver) {
    std::string ogg = soundtest::toneOgg(3000);
    OggStream stream;
    ASSERT_TRUE(stream.Init(ogg.data(), (unsigned)ogg.size()));
    std::vector<char> block(4096);
    // 3000 samples are 6000 bytes, less than two blocks, so many blocks must be filled partly from
    // the end and partly from the start of the data. 40 * 4096 / 6000 is about 27.
    for (int i = 0; i < 40; ++i) // about 27 passes of the data
        ASSERT_EQ(stream.DecodeNextBlock(true, block.data(), 4096), 4096) << i;
    EXPECT_FALSE(stream.IsEndOfStream());
    // A stream without a single sample ends instead of wrapping for ever.
    std::string empty = soundgen::EncodeOgg(soundgen::Samples(), soundgen::kRate, 0.1f);
    ASSERT_TRUE(stream.Init(empty.data(), (unsigned)empty.size()));
    // With nothing to decode, going back to the start would bring no progress, so the loop has to
    // give up even though looping was asked for.
    EXPECT_EQ(stream.DecodeNextBlock(true, block.data(), 4096), 0);
    EXPECT_TRUE(stream.IsEndOfStream());
    // Data that is not Ogg Vorbis never opens.
    std::string junk(3000, 'j');
    // The same object was opened before. A failed open must leave it at its end and not let it go
    // on with the earlier data.
    EXPECT_FALSE(stream.Init(junk.data(), (unsigned)junk.size()));
    EXPECT_EQ(stream.DecodeNextBlock(true, block.data(), 4096), 0);
    EXPECT_TRUE(stream.IsEndOfStream());
}

TEST_F(SoundTest, SoundsTheOutputCannotPlayMakeNoSound) {
    struct Case {
        const char* what;
        std::string ogg;
    } cases[] = {
        {"three channels", soundtest::toneOgg(2000, 3)},
        {"six channels, long", soundtest::toneOgg(soundtest::samplesFor(3500), 6)},
        {"sample rate 0", withSampleRate(soundtest::toneOgg(2000), 0)},
        {"not Ogg", std::string(400, 'n')},
    };
    // The long six-channel case would be streamed by its length, so the refusal has to cover that
    // path as well as whole decoding. Data from memory and from a file end differently: the first
    // still gives an object, empty and of length 0, the second gives none.
    for (const Case& c : cases) {
        std::unique_ptr<Sound> made = sound(c.ogg);
        ASSERT_NE(made, nullptr) << c.what; // memory data: a silent sound
        EXPECT_EQ(made->GetBuffer(), 0u) << c.what;
        EXPECT_EQ(made->GetData(), nullptr) << c.what;
        EXPECT_EQ(made->GetDurationMs(), 0) << c.what;
        writeHost(std::string("rom/bad.ogg"), c.ogg);
        EXPECT_EQ(system->CreateSound("rom://bad.ogg"), nullptr) << c.what;
    }
}

TEST_F(SoundTest, AStatedLengthBeyondTheDecodedLimitIsRefusedBeforeDecoding) {
    // Long enough for several pages: the first page's position sets the start.
    const std::string tone = soundtest::toneOgg(soundtest::samplesFor(6000));
    // Two bytes for each mono sample, so half the byte limit is the largest number of samples
    // allowed.
    const uint64_t limitSamples = (uint64_t)Sound::kMaxDecodedBytes / 2; // mono, 16 bits
    struct Case {
        const char* what;
        uint64_t samples;
        bool refused;
    } cases[] = {
        {"at the limit", limitSamples, false},
        {"one sample over", limitSamples + 1, true},
        {"past 32 bits (it once wrapped to a short sound)", (1ull << 32) + 100, true},
        {"2^40 samples", 1ull << 40, true},
        {"2^62 samples", 1ull << 62, true},
    };
    // The count must be compared in 64 bits: 2^32 + 100 cut to 32 bits would be 100 samples and
    // pass as a short sound.
    for (const Case& c : cases) {
        const std::string ogg = statingSamples(tone, c.samples);
        std::unique_ptr<Sound> made = sound(ogg);
        ASSERT_NE(made, nullptr) << c.what;
        // Even the accepted length is far above 3000 ms, so it is streamed; what shows acceptance
        // is that the compressed data is kept.
        EXPECT_EQ(made->GetBuffer(), 0u) << c.what << ": never decoded whole";
        EXPECT_EQ(made->GetData() != nullptr, !c.refused) << c.what;
        writeHost(std::string("rom/long.ogg"), ogg);
        std::unique_ptr<Sound> fromFile(system->CreateSound("rom://long.ogg"));
        EXPECT_EQ(fromFile == nullptr, c.refused) << c.what;
        if (!c.refused) {
            EXPECT_TRUE(fromFile->IsStreamed()) << c.what;
            // The length reported is worked out from the stated count, in single precision, not
            // from the six seconds of tone the data really holds.
            EXPECT_EQ(fromFile->GetDurationMs(), (int)((float)c.samples / (float)soundgen::kRate * 1000.0f)) << c.what;
        }
    }
}

TEST_F(SoundTest, RawPcmNeedsItsHeaderAndEverySampleItStates) {
    // 36 bytes of header and 2000 of samples. At two bytes a sample and 1000 samples a second they
    // last 1000 ms.
    std::string pcm(36 + 2000, '\0');
    std::unique_ptr<Sound> whole(system->CreateSoundWAV(pcm.data(), 2000, 1000, pcm.size()));
    ASSERT_NE(whole, nullptr);
    EXPECT_NE(whole->GetBuffer(), 0u);
    EXPECT_EQ(whole->GetDurationMs(), 1000);
    // One byte more than follows the header is refused, so nothing past the block is read.
    EXPECT_EQ(system->CreateSoundWAV(pcm.data(), 2001, 1000, pcm.size()), nullptr);
    // Even with no samples stated, 35 bytes cannot hold the header.
    EXPECT_EQ(system->CreateSoundWAV(pcm.data(), 0, 1000, 35), nullptr);

    // A resource states its block's length: the header is inside it.
    Brask::Ptr<ResSound> resource(ResSound::CreateWAV(pcm.data(), pcm.size(), 1000));
    ASSERT_NE(resource->GetSound(), nullptr);
    EXPECT_EQ(resource->GetSound()->GetDurationMs(), 1000);
    // Shorter than the header: the resource is still made, but it has no sound to give.
    Brask::Ptr<ResSound> tooShort(ResSound::CreateWAV(pcm.data(), 20, 1000));
    EXPECT_EQ(tooShort->GetSound(), nullptr);
}

TEST_F(SoundTest, SoundResourcesByName) {
    std::string click = soundtest::effectOgg("click.ogg");
    writeHost("rom/sounds/click.ogg", click);
    writeHost("rom/sounds/long.ogg", soundtest::toneOgg(soundtest::samplesFor(3200)));

    struct Named {
        const char* name;
        // Tells whether the name is accepted, not whether the file exists: a plain name with no
        // file behind it still gives a resource. Refused are parent steps, absolute paths, another
        // scheme, backslashes, drive letters and the empty name.
        bool made;
    } names[] = {
        {"rom://sounds/click.ogg", true}, {"sounds/click.ogg", true},  {"sounds/missing.ogg", true},
        {"sounds/../click.ogg", false},   {"../click.ogg", false},      {"/etc/click.ogg", false},
        {"raw:///etc/passwd", false},     {"sounds\\click.ogg", false}, {"rom://../x.ogg", false},
        {"c:/x.ogg", false},              {"", false},
    };
    for (const Named& n : names) {
        Brask::Ptr<ResSound> resource(ResSound::Create(n.name, false));
        EXPECT_EQ(resource != nullptr, n.made) << n.name;
    }

    // Read whole into memory: the long one streams from its own copy.
    Brask::Ptr<ResSound> fromMemory(ResSound::Create("sounds/long.ogg", false));
    ASSERT_NE(fromMemory->GetSound(), nullptr);
    // An empty path together with kept data marks a sound that no longer depends on its file.
    EXPECT_TRUE(fromMemory->GetSound()->GetPath().isEmpty());
    EXPECT_NE(fromMemory->GetSound()->GetData(), nullptr);
    Brask::Ptr<ResSound> fromFile(ResSound::Create("sounds/long.ogg", true));
    ASSERT_NE(fromFile->GetSound(), nullptr);
    // With true the sound stays tied to the file and holds no data, so opening the stream is what
    // shows that it can be read.
    EXPECT_EQ(fromFile->GetSound()->GetData(), nullptr);
    OggStream stream;
    EXPECT_TRUE(fromFile->GetSound()->InitStream(stream));

    // A missing file makes no sound, and is tried again on the next call.
    Brask::Ptr<ResSound> later(ResSound::Create("sounds/later.ogg", false));
    EXPECT_EQ(later->GetSound(), nullptr);
    writeHost("rom/sounds/later.ogg", click);
    EXPECT_NE(later->GetSound(), nullptr);
    // Once found, the sound is kept and both calls return the same one; only a failed attempt is
    // repeated.
    EXPECT_EQ(later->GetSound(), later->GetSound());
}

TEST_F(SoundTest, AMissingSoundFileLogsNothing) {
    // A missing file plays nothing and is no error. Console lines are let
    // through for this test; a refused name shows that they would be seen.
    const char* quiet = std::getenv("S3E_QUIET");
    // Copied at once, because the pointer from getenv may no longer be valid after the variable is
    // removed.
    const std::string savedQuiet = quiet ? quiet : "";
    unsetenv("S3E_QUIET");
    IwDebugTraceChannelOverride("RESOURCES", S3E_TRUE);
    testing::internal::CaptureStdout();
    // This refusal is the control: without a line that is known to appear, an empty capture for
    // the absent file would prove nothing.
    Brask::Ptr<ResSound> refused(ResSound::Create("../click.ogg", false));
    const std::string refusedLines = testing::internal::GetCapturedStdout();
    // A second capture keeps the two outputs apart, so the refusal's line cannot be taken for one
    // about the absent file.
    testing::internal::CaptureStdout();
    Brask::Ptr<ResSound> missing(ResSound::Create("sounds/none.ogg", false));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetSound(), nullptr);
    const std::string missingLines = testing::internal::GetCapturedStdout();
    // The channel and the environment belong to the whole process, so both are put back before the
    // checks, for the tests that follow. The old pointer is only compared with null here; the
    // value comes from the copy.
    IwDebugTraceChannelOverrideReset("RESOURCES");
    if (quiet)
        setenv("S3E_QUIET", savedQuiet.c_str(), 1);
    EXPECT_NE(refusedLines.find("sound name refused"), std::string::npos) << refusedLines;
    // The file module's own verbose lines are not the resource's.
    EXPECT_EQ(missingLines.find("RESOURCES"), std::string::npos) << missingLines;
}
