#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../input/PlatformKernelFixture.h"
#include "OggWriter.h"
#include "s3eAudio.h"
#include "s3eError.h"
#include "s3eFile.h"
#include "s3eAudio_internal.h"

namespace {

// Channel numbers of the stop notifications, in order of arrival. It stands outside the fixture
// because onStop is registered with a null user pointer and so can't reach the running test. SetUp
// empties it, or stops of an earlier test would count in the next.
std::vector<int32> g_Stops;

// Runs inside a yield. For a stop notification the untyped data is an s3eAudioCallbackData.
int32 onStop(void* data, void*) {
    g_Stops.push_back(static_cast<s3eAudioCallbackData*>(data)->m_ChannelID);
    return 0;
}

// Starts the file module but not audio. Both modules are brought up by direct calls, so the
// fixture also has to set and clear their initialised marks itself.
class AudioTest : public test::PlatformKernelFixture {
protected:
    void SetUp() override {
        PlatformKernelFixture::SetUp();
        g_Stops.clear();
        // mkdtemp writes the folder's name over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/s3eaudio-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        root_ = pattern;
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileInit());
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        // With both drives on one folder, a name without a drive such as "music.ogg" is found
        // whichever of the two is searched.
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileSetDrivePrefix("ram://", root_.c_str()));
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eFileSetDrivePrefix("rom://", root_.c_str()));
        ogg_ = test::encodeSineOgg(0.25);
        // The encoder returns an empty string when it fails; this stops the test here instead of
        // at a puzzling play error later.
        ASSERT_GT(ogg_.size(), 100u);
        write("music.ogg", ogg_);
    }
    void TearDown() override {
        // Some tests never call start(), and then there is no audio to end. Shutting down runs in
        // the reverse order of starting: audio, files, device.
        if (s3eDeviceIsInitialised(S3E_DEVICE_INIT_AUDIO)) {
            s3eAudioTerminate();
            s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, false);
        }
        s3eFileTerminate();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, false);
        // With an error code passed in, remove_all reports a failure there instead of throwing out
        // of the clean-up.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        PlatformKernelFixture::TearDown();
    }
    void start() {
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioInit()) << "OpenAL Soft needs ALSOFT_DRIVERS=null without a sound card";
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_AUDIO, true);
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioRegister(S3E_AUDIO_STOP, onStop, nullptr));
    }
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the caller tries to play it.
    void write(const std::string& name, const std::string& content) {
        std::ofstream(root_ + "/" + name, std::ios::binary) << content;
    }
    // Yields frames until a stop notification arrives or `ms` pass.
    static bool waitForStop(uint32 ms) {
        // The sum is taken in 64 bits. In 32 bits a timer at 4294967000 plus 5000 would wrap to
        // 4704, a deadline already passed, and the wait would end at once.
        uint64 until = uint64(s3eTimerGetMs_internal()) + ms;
        // The list is not emptied first, so a stop recorded before the call ends the wait
        // immediately.
        while (g_Stops.empty() && uint64(s3eTimerGetMs_internal()) < until) {
            s3eDeviceYield(20);
        }
        return !g_Stops.empty();
    }
    // Records errors so that the codes can be checked.
    struct ErrorsOn {
        ErrorsOn() { s3eErrorEnable(); }
        ~ErrorsOn() { s3eErrorDisable(); }
    };

    std::string root_;
    std::string ogg_;
};

// Takes one track through playing, paused, playing and stopped. The two moves that don't fit the
// state, pausing a paused track and resuming a stopped one, must fail with the wrong-state error.
TEST_F(AudioTest, PlayPauseResumeStopWithTheStopNotification) {
    start();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPlay("music.ogg", 0));
    EXPECT_TRUE(s3eAudioIsPlaying());
    // 0.25 seconds are 250 ms; the margin of 5 allows for rounding in the encoder and the back
    // end.
    EXPECT_NEAR(250, s3eAudioGetInt(S3E_AUDIO_DURATION), 5);
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPause());
    EXPECT_EQ(S3E_AUDIO_PAUSED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    EXPECT_NEAR(250, s3eAudioGetInt(S3E_AUDIO_DURATION), 5) << "a paused track is still loaded";
    {
        ErrorsOn errors;
        EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPause());
        EXPECT_EQ(S3E_AUDIO_ERR_WRONG_STATE, s3eAudioGetError());
    }
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioResume());
    EXPECT_EQ(S3E_AUDIO_PLAYING, s3eAudioGetInt(S3E_AUDIO_STATUS));
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioStop());
    EXPECT_EQ(S3E_AUDIO_STOPPED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    EXPECT_EQ(0, s3eAudioGetInt(S3E_AUDIO_DURATION)) << "nothing loaded";
    EXPECT_TRUE(g_Stops.empty()) << "callbacks arrive only inside the yield";
    pump();
    // Comparing the whole list also shows that the pause and the resume sent no stop of their own.
    EXPECT_EQ(std::vector<int32>{0}, g_Stops);
    {
        ErrorsOn errors;
        EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioResume());
        EXPECT_EQ(S3E_AUDIO_ERR_WRONG_STATE, s3eAudioGetError());
    }
}

TEST_F(AudioTest, TrackEndsByItselfAfterItsRepeats) {
    start();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPlay("music.ogg", 2));
    // Two passes take about 500 ms; the limit of ten times that is for slow machines and does not
    // delay a passing test.
    ASSERT_TRUE(waitForStop(5000)) << "two passes of a quarter second";
    EXPECT_EQ(S3E_AUDIO_STOPPED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    // The stop is reported once for the whole play, not once per pass.
    EXPECT_EQ(1u, g_Stops.size());
}

// A track in memory needs a memory file, which the file module never makes.
TEST_F(AudioTest, PlayingFromMemoryNeedsAMemoryFile) {
    start();
    ErrorsOn errors;
    // Twenty zero bytes and a complete track are both refused, but with different codes: the first
    // as a bad parameter, the second as a device error.
    char small[20] = {};
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlayFromBuffer(small, sizeof small, 1));
    EXPECT_EQ(S3E_AUDIO_ERR_PARAM, s3eAudioGetError());
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlayFromBuffer(ogg_.data(), uint32(ogg_.size()), 1));
    EXPECT_EQ(S3E_AUDIO_ERR_DEVICE, s3eAudioGetError());
    EXPECT_FALSE(s3eAudioIsPlaying());
}

TEST_F(AudioTest, RefusesWhatItCannotPlay) {
    start();
    ErrorsOn errors;
    // The three letters are enough to be recognised as MP3, a codec this back end does not
    // support. The zeros fill the file up to 64 bytes.
    write("song.mp3", "ID3" + std::string(61, '\0'));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay("song.mp3", 1));
    EXPECT_EQ(S3E_AUDIO_ERR_DATA_FORMAT, s3eAudioGetError());
    // Names under ".invalid" are reserved and never resolve, so the test can't reach a real
    // server.
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay("http://example.invalid/a.ogg", 1));
    EXPECT_EQ(S3E_AUDIO_ERR_UNSUPPORTED, s3eAudioGetError());
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay(nullptr, 1));
    EXPECT_EQ(S3E_AUDIO_ERR_PARAM, s3eAudioGetError());
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay("missing.ogg", 1));
    // A damaged track: an Ogg header and then noise. Refused as a format
    // this back end cannot play, the channel left stopped; no crash.
    std::string damaged = "OggS" + std::string(400, '\x5a');
    write("damaged.ogg", damaged);
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay("damaged.ogg", 1));
    EXPECT_EQ(S3E_AUDIO_ERR_DATA_FORMAT, s3eAudioGetError());
    EXPECT_EQ(S3E_AUDIO_STOPPED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    std::string truncated = ogg_.substr(0, ogg_.size() / 2);
    write("truncated.ogg", truncated);
    // Half a track may be refused or played, and both are accepted. What must not happen is a
    // track that starts and never reports its stop.
    if (s3eAudioPlay("truncated.ogg", 1) == S3E_RESULT_SUCCESS) {
        EXPECT_TRUE(waitForStop(5000)) << "a cut-off track ends";
    }
}

TEST_F(AudioTest, VolumeIsClampedAndScaled) {
    EXPECT_EQ(0, s3eAudioGetInt(S3E_AUDIO_AVAILABLE)) << "before the start, without an error";
    setting("AudioVolScale", "50");
    start();
    EXPECT_EQ(1, s3eAudioGetInt(S3E_AUDIO_AVAILABLE));
    EXPECT_EQ(256, s3eAudioGetInt(S3E_AUDIO_VOLUME_DEFAULT));
    // 300 is clamped to 256, and that is what the property reads back. The scale of 50 per cent
    // touches only the volume given to the channel: 256 * 50 / 100 = 128.
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_VOLUME, 300));
    EXPECT_EQ(256, s3eAudioGetInt(S3E_AUDIO_VOLUME));
    EXPECT_EQ(128, s3eAudioGetChannelVolume_internal(0));
    EXPECT_EQ(1, s3eAudioGetInt(S3E_AUDIO_NUM_CHANNELS));
    // With one channel, 0 is the only valid number.
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioSetInt(S3E_AUDIO_CHANNEL, 1));
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_CHANNEL, 0));
}

TEST_F(AudioTest, SuspendPausesWhatPlaysAndResumeRestartsIt) {
    start();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPlay("music.ogg", 0));
    s3eAudioSuspend();
    // The suspension notes which channel it paused, and the resume restarts just those. That is
    // how it tells its own pause from one made by the application.
    EXPECT_EQ(S3E_AUDIO_PAUSED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    s3eAudioDoResume();
    EXPECT_EQ(S3E_AUDIO_PLAYING, s3eAudioGetInt(S3E_AUDIO_STATUS));
    s3eAudioDoResume();  // nothing recorded any more: stays as it is
    EXPECT_EQ(S3E_AUDIO_PLAYING, s3eAudioGetInt(S3E_AUDIO_STATUS));

    // A track paused by the application stays paused across a suspension.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPause());
    s3eAudioSuspend();
    s3eAudioDoResume();
    EXPECT_EQ(S3E_AUDIO_PAUSED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    // The track has to play again, or the background check below would have nothing to keep going.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioResume());

    // Set while audio is running: the setting is honoured at the next suspension without a
    // restart.
    setting("AudioAllowBackground", "1");
    s3eAudioSuspend();
    EXPECT_EQ(S3E_AUDIO_PLAYING, s3eAudioGetInt(S3E_AUDIO_STATUS)) << "music may go on in the background";
    s3eAudioStopAllChannels();
    EXPECT_EQ(S3E_AUDIO_STOPPED, s3eAudioGetInt(S3E_AUDIO_STATUS));
    EXPECT_EQ(0, s3eAudioGetInt(S3E_AUDIO_CHANNEL)) << "the current channel is selected again";
}

TEST_F(AudioTest, PositionMovesWithinTheTrack) {
    start();
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPlay("music.ogg", 0));
    // Paused, the position stands still; while playing it would move on between setting and
    // reading it.
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioPause());
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_POSITION, 200));
    EXPECT_NEAR(200, s3eAudioGetInt(S3E_AUDIO_POSITION), 2);
    EXPECT_EQ(S3E_AUDIO_PAUSED, s3eAudioGetInt(S3E_AUDIO_STATUS)) << "a move keeps a paused track paused";
    // Outside the quarter-second track the position is clamped to it; the
    // end reads as 0, the start of the next pass.
    const struct {
        int32 from, to, reads;
    } moves[] = {{200, -100, 0}, {200, -1, 0}, {100, 1000000, 0}};
    for (const auto& move : moves) {
        // Starting each time from a place well inside the track shows that the 0 read afterwards
        // comes from the move and was not there before.
        ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_POSITION, move.from));
        EXPECT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_POSITION, move.to)) << move.to;
        EXPECT_NEAR(move.reads, s3eAudioGetInt(S3E_AUDIO_POSITION), 2) << move.to;
    }
    ASSERT_EQ(S3E_RESULT_SUCCESS, s3eAudioStop());
    EXPECT_EQ(S3E_RESULT_SUCCESS, s3eAudioSetInt(S3E_AUDIO_POSITION, 100)) << "nothing loaded: nothing moves";
    EXPECT_EQ(0, s3eAudioGetInt(S3E_AUDIO_POSITION));
    EXPECT_EQ(S3E_AUDIO_STOPPED, s3eAudioGetInt(S3E_AUDIO_STATUS));
}

// A current channel outside the back end's sixteen: the questions answer as
// for a failed channel with error 1001, a stop does nothing at all.
TEST_F(AudioTest, AChannelOutOfRangeAnswersAsFailed) {
    start();
    ErrorsOn errors;
    // Goes straight to the back end, since s3eAudioSetInt refuses a channel out of range. Channels
    // count from 0, so the maximum itself is the first invalid number.
    s3eAudioSetChannel_platform(S3E_AUDIO_MAX_CHANNELS);
    const int32 before = s3eAudioGetError();
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioStop_platform());
    EXPECT_EQ(before, s3eAudioGetError()) << "a stop records nothing";
    const struct {
        int32 property, answer;
    } cases[] = {{S3E_AUDIO_STATUS, S3E_AUDIO_FAILED}, {S3E_AUDIO_POSITION, 0}, {S3E_AUDIO_DURATION, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer, s3eAudioGetInt_platform(c.property)) << c.property;
        EXPECT_EQ(S3E_AUDIO_ERR_WRONG_STATE, s3eAudioGetError()) << c.property;
    }
    // Puts a valid channel back before TearDown ends the module.
    s3eAudioSetChannel_platform(0);
}

// There is no start() here: durations are read from the track data without the audio module
// running.
TEST_F(AudioTest, DurationsOfTracksInFilesAndInMemory) {
    write("damaged.ogg", "OggS" + std::string(400, '\x5a'));
    const std::string folder = root_;
    // The durations are measured while this table is built, so the damaged file has to be written
    // above it. The 40 bytes of the memory case end inside the first Ogg page, before the Vorbis
    // headers are complete.
    const struct {
        const char* what;
        int32 duration;
        int32 expected;
    } cases[] = {
        {"file", s3eAudioFileGetDuration((folder + "/music.ogg").c_str()), 250},
        {"memory", s3eAudioBufferGetDuration(ogg_.data(), uint32(ogg_.size())), 250},
        {"damaged file", s3eAudioFileGetDuration((folder + "/damaged.ogg").c_str()), -1},
        {"missing file", s3eAudioFileGetDuration((folder + "/missing.ogg").c_str()), -1},
        {"half a track in memory", s3eAudioBufferGetDuration(ogg_.data(), 40), -1},
        {"no path", s3eAudioFileGetDuration(nullptr), -1},
        {"no data", s3eAudioBufferGetDuration(nullptr, 10), -1},
    };
    for (const auto& c : cases) {
        // A failure must be exactly -1. With the margin of 5 a wrong answer of 0 or 3 would pass
        // as well.
        EXPECT_NEAR(c.expected, c.duration, c.expected < 0 ? 0 : 5) << c.what;
    }
}

TEST_F(AudioTest, SupportSettingDecidesForItsCodec) {
    // The other tests play this same track, so the refusal below can come only from the setting.
    setting("WinMobAudioSupportOGG", "0");
    start();
    ErrorsOn errors;
    EXPECT_FALSE(s3eAudioIsCodecSupported(S3E_AUDIO_CODEC_OGG));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAudioPlay("music.ogg", 1));
    EXPECT_EQ(S3E_AUDIO_ERR_DATA_FORMAT, s3eAudioGetError());
    EXPECT_FALSE(s3eAudioIsCodecSupported(S3E_AUDIO_CODEC_MP3)) << "the back end decides without a setting";
    // A number that is no known codec answers false like an unsupported one, but also records a
    // parameter error.
    EXPECT_FALSE(s3eAudioIsCodecSupported(s3eAudioCodec(11)));
    EXPECT_EQ(S3E_AUDIO_ERR_PARAM, s3eAudioGetError());
}

TEST(AudioFormats, FirstBytesTellTheCodec) {
    // The RIFF entries give their length of 16 because the zeros inside would otherwise end the
    // string early. The two entries that begin with FF F1 differ in the third byte alone, and that
    // decides between AAC and none.
    struct Case {
        std::string start;
        s3eAudioCodec codec;
    } cases[] = {
        {"#!AMR\n", S3E_AUDIO_CODEC_AMR},
        {"ADIF", S3E_AUDIO_CODEC_AAC},
        {"ID3", S3E_AUDIO_CODEC_MP3},
        {"MThd", S3E_AUDIO_CODEC_MIDI},
        {"MMMD", S3E_AUDIO_CODEC_SPF},
        {"OggS", S3E_AUDIO_CODEC_OGG},
        {std::string("RIFF\0\0\0\0WAVEfmt ", 16), S3E_AUDIO_CODEC_PCM},
        {std::string("RIFF\0\0\0\0QLCMfmt ", 16), S3E_AUDIO_CODEC_QCP},
        {"\xFF\xFB", S3E_AUDIO_CODEC_MP3},
        {"\xFF\xF1\x50", S3E_AUDIO_CODEC_AAC},
        {"\xFF\xF1\xC0", S3E_AUDIO_CODEC_NONE},
        {"RIFX", S3E_AUDIO_CODEC_NONE},
    };
    for (const Case& c : cases) {
        // The zeros make sure that 32 bytes can be read even behind a start of two.
        std::string header = c.start + std::string(32, '\0');
        EXPECT_EQ(c.codec, s3eAudioDetermineFileFormat(reinterpret_cast<const uint8*>(header.data()), 32))
            << c.start;
    }
    // The same four letters were recognised above with 32 bytes; four bytes alone are too few to
    // judge.
    EXPECT_EQ(S3E_AUDIO_CODEC_NONE, s3eAudioDetermineFileFormat(reinterpret_cast<const uint8*>("OggS"), 4));
    // Room for three letters and the closing zero.
    char extension[4];
    EXPECT_TRUE(s3eAudioGetFileExtensionForCodec(extension, S3E_AUDIO_CODEC_OGG));
    EXPECT_STREQ("ogg", extension);
    EXPECT_FALSE(s3eAudioGetFileExtensionForCodec(extension, S3E_AUDIO_CODEC_NONE));
    EXPECT_TRUE(s3eAudioIsHTTPURL("https://x"));
    EXPECT_FALSE(s3eAudioIsHTTPURL("ram://x"));
}

}  // namespace
