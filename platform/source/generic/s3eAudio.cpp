// Audio front end: tells a track's format, checks that it is supported,
// keeps volumes and channels, and hands playback to the music back end.
#include "s3eAudio.h"

#include <stdio.h>
#include <string.h>

#include "s3eAudio_internal.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

namespace {

// Bytes needed to tell a format. The furthest signature tested ends at byte 16, and
// s3eAudioPlayFromBuffer refuses buffers shorter than this constant.
constexpr uint32 kHeaderSize = 32;

// Per-channel and module-wide state. requestedVolume is what the application set, limited to 0 ...
// 256, and backendVolume is that figure after volumeScale, as sent to the back end. currentChannel
// mirrors the back end's selection, so selectChannel changes both together.
struct AudioGlobals {
    int32 backendVolume[S3E_AUDIO_MAX_CHANNELS];
    int32 requestedVolume[S3E_AUDIO_MAX_CHANNELS];
    bool playingAtSuspend[S3E_AUDIO_MAX_CHANNELS];
    int32 defaultVolume;
    int32 volumeScale;
    int32 numChannels;
    int32 currentChannel;
    bool suspended;
};

AudioGlobals g_Audio;

// Codec number - 1: extension and the setting that declares it supported.
struct CodecInfo {
    const char* extension;
    const char* setting;
};
// The order must follow the codec numbers from MIDI to OGG, because lookups use codec - 1: number
// 2 reaches the mp3 entry. Extensions must keep exactly three letters, as four bytes, terminator
// included, are copied out.
const CodecInfo kCodecs[] = {
    {"mid", "WinMobAudioSupportMIDI"}, {"mp3", "WinMobAudioSupportMP3"}, {"aac", "WinMobAudioSupportAAC"},
    {"aac", "WinMobAudioSupportAACPLUS"}, {"qcp", "WinMobAudioSupportQCP"}, {"wav", "WinMobAudioSupportPCM"},
    {"spf", "WinMobAudioSupportSPF"}, {"amr", "WinMobAudioSupportAMR"}, {"mp4", "WinMobAudioSupportMP4"},
    {"ogg", "WinMobAudioSupportOGG"},
};

bool isStarted() {
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_AUDIO);
}

void setError(int32 code) {
    s3eErrorSet_internal(S3E_MODULE_AUDIO, code, S3E_ERROR_PRI_NORMAL);
}

// Records "module stopped" when it is; true when the module runs.
bool requireStarted() {
    if (isStarted()) {
        return true;
    }
    setError(S3E_AUDIO_ERR_UNINITIALISED);
    return false;
}

int32 status() {
    return s3eAudioGetInt_platform(S3E_AUDIO_STATUS);
}

// Back-end calls such as stop, pause and status carry no channel and act on the one selected here.
void selectChannel(int32 channel) {
    g_Audio.currentChannel = channel;
    s3eAudioSetChannel_platform(channel);
}

bool allowBackground() {
    return s3eConfigGet("AudioAllowBackground", 0) != 0;
}

// The format of an open file from its next 32 bytes (zeroed beyond its end).
s3eAudioCodec readFormat(s3eFile* file) {
    uint8 header[kHeaderSize];
    // A file shorter than the header leaves zeros at the end, so a 20-byte file starting with OggS
    // is still recognised. The full size is passed on because the detector turns away shorter
    // lengths.
    memset(header, 0, sizeof header);
    s3eFileRead(header, 1, kHeaderSize, file);
    return s3eAudioDetermineFileFormat(header, kHeaderSize);
}

}  // namespace

int32 s3eAudioGetChannelVolume_internal(int32 channel) {
    if (channel < 0 || channel >= S3E_AUDIO_MAX_CHANNELS) {
        return 0;
    }
    return g_Audio.backendVolume[channel];
}

s3eResult s3eAudioInit() {
    s3eInitGlobals(S3E_GLOBALS_AUDIO, &g_Audio, sizeof g_Audio);
    memset(&g_Audio, 0, sizeof g_Audio);
    g_Audio.defaultVolume = s3eConfigGet("AudioVolDefault", 256);
    g_Audio.volumeScale = s3eConfigGet("AudioVolScale", 100);
    // Nothing below raises this, so the channel loops run once and channel 0 is the only one that
    // can be selected.
    g_Audio.numChannels = 1;
    g_Audio.currentChannel = 0;
    s3eResult result = s3eAudioInit_platform();
    IwTrace(AUDIO, ("Number of channels = %d", g_Audio.numChannels));
    for (int32 channel = 0; channel < S3E_AUDIO_MAX_CHANNELS; ++channel) {
        g_Audio.backendVolume[channel] = g_Audio.defaultVolume;
        g_Audio.requestedVolume[channel] = g_Audio.defaultVolume;
    }
    return result;
}

void s3eAudioTerminate() {
    s3eAudioTerminate_platform();
    s3eFreeGlobals(S3E_GLOBALS_AUDIO, &g_Audio, sizeof g_Audio);
}

s3eResult s3eAudioPlay(const char* file, uint32 repeatCount) {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    // The stop comes before the arguments are looked at, so a call that fails later, even for a
    // null name, has already asked the back end to end the current track.
    s3eAudioStop_platform();
    if (!file) {
        setError(S3E_AUDIO_ERR_PARAM);
        return S3E_RESULT_ERROR;
    }
    IwTrace(AUDIO, ("s3eAudioPlay: %s %u", file, repeatCount));
    if (s3eAudioIsHTTPURL(file)) {
        if (s3eAudioGetInt_platform(S3E_AUDIO_PLAYBACK_FROM_HTTP_AVAILABLE)) {
            // No header is read for a URL, so the codec passed here is a fixed value and not a
            // detected format.
            return s3eAudioPlay_platform(file, repeatCount, S3E_AUDIO_CODEC_MIDI);
        }
        setError(S3E_AUDIO_ERR_UNSUPPORTED);
        return S3E_RESULT_ERROR;
    }

    char path[1024];
    // Each return between this call and the matching end call must call s3eInternalCallEnd itself,
    // or the pair becomes unbalanced.
    s3eInternalCallBegin();
    if (s3eFileGetSystemPath(path, file, 9, sizeof path, S3E_MODULE_AUDIO) != S3E_RESULT_SUCCESS) {
        // No host path of its own (a user or memory file system): make sure
        // it exists and let the back end open it by name.
        s3eFile* probe = s3eFileOpen(file, "rb");
        if (!probe) {
            s3eInternalCallEnd();
            return S3E_RESULT_ERROR;
        }
        s3eFileClose(probe);
        snprintf(path, sizeof path, "%s", file);
    }
    // Opened by its original name in both cases; path is what the back end receives. This handle
    // serves to read the header and is closed before playback begins.
    s3eFile* handle = s3eFileOpen(file, "rb");
    if (!handle) {
        s3eInternalCallEnd();
        setError(S3E_AUDIO_ERR_DEVICE);
        return S3E_RESULT_ERROR;
    }
    s3eAudioCodec codec = readFormat(handle);
    if (codec == S3E_AUDIO_CODEC_NONE) {
        // The setting holds a codec number counted from 1, so 2 selects mp3. Values below 1 are
        // ignored, and values past the last codec are refused by the support check below.
        int32 fallback = 0;
        if (s3eConfigGetInt("S3E", "DefaultAudioFormat", &fallback) == S3E_RESULT_SUCCESS && fallback >= 1) {
            codec = s3eAudioCodec(fallback);
        }
    }
    s3eFileClose(handle);
    s3eInternalCallEnd();
    if (codec == S3E_AUDIO_CODEC_NONE || !s3eAudioIsCodecSupported(codec)) {
        setError(S3E_AUDIO_ERR_DATA_FORMAT);
        IwTrace(AUDIO, ("s3eAudioPlay: failed %s %d", path, 1));
        return S3E_RESULT_ERROR;
    }
    s3eResult result = s3eAudioPlay_platform(path, repeatCount, codec);
    IwTrace(AUDIO, ("s3eAudioPlay: done %s %d", path, result));
    return result;
}

s3eResult s3eAudioPlayFromBuffer(void* buffer, uint32 length, uint32 repeatCount) {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    s3eAudioStop_platform();
    IwTrace(AUDIO, ("s3eAudioPlayFromBuffer: %p %u %u", buffer, length, repeatCount));
    if (!buffer || length < kHeaderSize) {
        setError(S3E_AUDIO_ERR_PARAM);
        return S3E_RESULT_ERROR;
    }
    s3eInternalCallBegin();
    s3eFile* file = s3eFileOpenFromMemory(buffer, length);
    if (!file) {
        s3eInternalCallEnd();
        setError(S3E_AUDIO_ERR_DEVICE);
        return S3E_RESULT_ERROR;
    }
    // The memory file exists just to run the shared header check. The back end then gets the
    // caller's own pointer, as no copy is made here, and DefaultAudioFormat is not consulted on
    // this path.
    s3eAudioCodec codec = readFormat(file);
    s3eFileClose(file);
    s3eInternalCallEnd();
    if (codec == S3E_AUDIO_CODEC_NONE || !s3eAudioIsCodecSupported(codec)) {
        setError(S3E_AUDIO_ERR_DATA_FORMAT);
        return S3E_RESULT_ERROR;
    }
    s3eResult result = s3eAudioPlayFromBuffer_platform(buffer, length, repeatCount, codec);
    IwTrace(AUDIO, ("s3eAudioPlayFromBuffer done: %d", result));
    return result;
}

s3eResult s3eAudioStop() {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    IwTrace(AUDIO, ("s3eAudioStop"));
    return s3eAudioStop_platform();
}

s3eResult s3eAudioPause() {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    if (status() != S3E_AUDIO_PLAYING) {
        setError(S3E_AUDIO_ERR_WRONG_STATE);
        return S3E_RESULT_ERROR;
    }
    return s3eAudioPause_platform();
}

s3eResult s3eAudioResume() {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    if (status() != S3E_AUDIO_PAUSED) {
        setError(S3E_AUDIO_ERR_WRONG_STATE);
        return S3E_RESULT_ERROR;
    }
    return s3eAudioResume_platform();
}

bool s3eAudioIsPlaying() {
    if (!requireStarted()) {
        return false;
    }
    return status() == S3E_AUDIO_PLAYING;
}

int32 s3eAudioGetInt(s3eAudioProperty property) {
    // Availability is answered before the start check, so asking for it records no error. Other
    // properties give -1 with an error while the module is stopped.
    if (property == S3E_AUDIO_AVAILABLE) {
        return isStarted() ? 1 : 0;
    }
    if (!requireStarted()) {
        return -1;
    }
    switch (property) {
    case S3E_AUDIO_VOLUME: return g_Audio.requestedVolume[g_Audio.currentChannel];
    case S3E_AUDIO_VOLUME_DEFAULT: return g_Audio.defaultVolume;
    case S3E_AUDIO_CHANNEL: return g_Audio.currentChannel;
    case S3E_AUDIO_NUM_CHANNELS: return g_Audio.numChannels;
    case S3E_AUDIO_MUTES_S3ESOUND: return 0;
    default: return s3eAudioGetInt_platform(property);
    }
}

s3eResult s3eAudioSetInt(s3eAudioProperty property, int32 value) {
    if (!requireStarted()) {
        return S3E_RESULT_ERROR;
    }
    if (property == S3E_AUDIO_CHANNEL) {
        if (value < 0 || value >= g_Audio.numChannels) {
            setError(S3E_AUDIO_ERR_PARAM);
            return S3E_RESULT_ERROR;
        }
        selectChannel(value);
        return S3E_RESULT_SUCCESS;
    }
    if (property == S3E_AUDIO_VOLUME) {
        // Example with AudioVolScale 50: a value of 300 is limited to 256 and stored as the
        // requested volume, and the back end gets 50 * 256 / 100 = 128.
        int32 volume = value < 0 ? 0 : value > 256 ? 256 : value;
        int32 channel = g_Audio.currentChannel;
        g_Audio.requestedVolume[channel] = volume;
        g_Audio.backendVolume[channel] = g_Audio.volumeScale * volume / 100;
        return s3eAudioSetInt_platform(S3E_AUDIO_VOLUME, g_Audio.backendVolume[channel]);
    }
    return s3eAudioSetInt_platform(property, value);
}

bool s3eAudioIsCodecSupported(s3eAudioCodec codec) {
    if (!isStarted()) {
        return false;
    }
    if (codec == S3E_AUDIO_CODEC_NONE) {
        return s3eAudioIsCodecSupported_platform(codec);
    }
    if (codec < S3E_AUDIO_CODEC_MIDI || codec > S3E_AUDIO_CODEC_OGG) {
        setError(S3E_AUDIO_ERR_PARAM);
        return false;
    }
    // The setting outranks the back end in both directions: a declared 0 refuses a codec the back
    // end could play, and any other number accepts the codec without asking it.
    int32 declared = 0;
    if (s3eConfigGetIntS3E(kCodecs[codec - 1].setting, &declared) == S3E_RESULT_SUCCESS) {
        return declared != 0;
    }
    return s3eAudioIsCodecSupported_platform(codec);
}

s3eAudioCodec s3eAudioDetermineFileFormat(const uint8* header, uint32 length) {
    if (!header || length < kHeaderSize) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: File too small"));
        return S3E_AUDIO_CODEC_NONE;
    }
    const char* h = reinterpret_cast<const char*>(header);
    // Text signatures are tested before the frame sync at the end, which rests on a few bits and
    // could match other data more easily.
    if (memcmp(h, "#!AMR\n", 6) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- amr --- "));
        return S3E_AUDIO_CODEC_AMR;
    }
    if (memcmp(h, "ADIF", 4) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- aac (ADIF) --- "));
        return S3E_AUDIO_CODEC_AAC;
    }
    if (memcmp(h, "ID3", 3) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- mp3 --- "));
        return S3E_AUDIO_CODEC_MP3;
    }
    if (memcmp(h, "MThd", 4) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- midi --- "));
        return S3E_AUDIO_CODEC_MIDI;
    }
    if (memcmp(h, "MMMD", 4) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- spf --- "));
        return S3E_AUDIO_CODEC_SPF;
    }
    if (memcmp(h, "OggS", 4) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- ogg --- "));
        return S3E_AUDIO_CODEC_OGG;
    }
    if (memcmp(h, "RIFF", 4) == 0 && memcmp(h + 8, "WAVEfmt ", 8) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- wav --- "));
        return S3E_AUDIO_CODEC_PCM;
    }
    if (memcmp(h, "RIFF", 4) == 0 && memcmp(h + 8, "QLCMfmt ", 8) == 0) {
        IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- qcp --- "));
        return S3E_AUDIO_CODEC_QCP;
    }
    // Streams with no tag start directly with a frame, whose sync is 0xFF plus the top bits of the
    // next byte. The four values below are MPEG layer III frames, with or without a checksum.
    if (header[0] == 0xFF) {
        uint8 second = header[1];
        if (second == 0xF2 || second == 0xF3 || second == 0xFA || second == 0xFB) {
            IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- mp3 --- "));
            return S3E_AUDIO_CODEC_MP3;
        }
        // An ADTS frame has layer bits of 0, which the mask 0xF6 checks while ignoring the version
        // and checksum bits. The third byte must have a profile below 3 and a sampling index other
        // than 0. For FF F1 50: F1 & F6 is F0, 50 is below C0, and 50 & 3C is 10, so it is taken
        // as AAC.
        if ((second & 0xF6) == 0xF0 && header[2] < 0xC0 && (header[2] & 0x3C) != 0) {
            IwTrace(AUDIO_VERBOSE, ("Audio DetermineFileFormat: --- aac (ADTS) --- "));
            return S3E_AUDIO_CODEC_AAC;
        }
    }
    return S3E_AUDIO_CODEC_NONE;
}

// The read starts at the file's current position and moves it by up to 32 bytes. It is not put
// back, so a caller that goes on to use the file must seek.
s3eAudioCodec s3eAudioGetFileFormat(s3eFile* file) {
    if (!file) {
        return S3E_AUDIO_CODEC_NONE;
    }
    return readFormat(file);
}

bool s3eAudioIsHTTPURL(const char* text) {
    return text && (strncmp(text, "http://", 7) == 0 || strncmp(text, "https://", 8) == 0);
}

bool s3eAudioGetFileExtensionForCodec(char* out, s3eAudioCodec codec) {
    if (!out || codec < S3E_AUDIO_CODEC_MIDI || codec > S3E_AUDIO_CODEC_OGG) {
        return false;
    }
    // out needs room for 4 bytes: three letters and the terminator.
    memcpy(out, kCodecs[codec - 1].extension, 4);
    return true;
}

// Visits each channel by selecting it, since the back end stops the selected one, then restores
// the application's choice.
void s3eAudioStopAllChannels() {
    int32 previous = g_Audio.currentChannel;
    for (int32 channel = 0; channel < g_Audio.numChannels; ++channel) {
        selectChannel(channel);
        IwTrace(AUDIO, ("s3eAudioStop"));
        s3eAudioStop_platform();
    }
    selectChannel(previous);
}

void s3eAudioSuspend() {
    if (allowBackground()) {
        return;
    }
    int32 previous = g_Audio.currentChannel;
    for (int32 channel = 0; channel < g_Audio.numChannels; ++channel) {
        selectChannel(channel);
        // Records just the channels that were playing, so a track the application had paused stays
        // paused after the resume.
        g_Audio.playingAtSuspend[channel] = status() == S3E_AUDIO_PLAYING;
        if (g_Audio.playingAtSuspend[channel]) {
            IwTrace(AUDIO, ("pausing channel %d on suspend", channel));
            s3eAudioPause_platform();
        }
    }
    g_Audio.suspended = true;
    selectChannel(previous);
}

void s3eAudioDoResume() {
    if (allowBackground()) {
        return;
    }
    int32 previous = g_Audio.currentChannel;
    bool complete = true;
    for (int32 channel = 0; channel < g_Audio.numChannels; ++channel) {
        if (!g_Audio.playingAtSuspend[channel]) {
            continue;
        }
        selectChannel(channel);
        IwTrace(AUDIO, ("resuming channel %d on resume", channel));
        // On failure the flags of this channel and of later ones stay as they are and suspended
        // stays true, so the next call tries again from here.
        if (s3eAudioResume_platform() != S3E_RESULT_SUCCESS) {
            IwTrace(AUDIO, ("could not resume channel %d on resume", channel));
            complete = false;
            break;
        }
        g_Audio.playingAtSuspend[channel] = false;
    }
    if (complete) {
        g_Audio.suspended = false;
    }
    selectChannel(previous);
}

// Maps 0 to the playback category and 1 to the ambient one of iOS audio sessions; other values are
// ignored without an error.
void s3eAudioRequestPriority(int32 priority) {
    if (priority == 0) {
        s3eAudioRequestCategory_platform("AVAudioSessionCategoryPlayback");
    } else if (priority == 1) {
        s3eAudioRequestCategory_platform("AVAudioSessionCategoryAmbient");
    }
}

void s3eAudioDidStop(int32 channel) {
    IwTrace(AUDIO, ("s3eAudioDidStop"));
    // A local is enough, because s3eCallbacksEnqueue copies the data into its queue record before
    // it returns.
    s3eAudioCallbackData data = {channel};
    s3eCallbacksEnqueue(S3E_MODULE_AUDIO, S3E_AUDIO_STOP, &data, sizeof data, nullptr, S3E_FALSE, nullptr, nullptr);
}

s3eResult s3eAudioRegister(s3eAudioCallback notification, s3eCallback callback, void* userData) {
    return s3eCallbacksRegister(S3E_MODULE_AUDIO, S3E_AUDIO_CALLBACK_MAX, notification, callback, userData, S3E_FALSE);
}

s3eResult s3eAudioUnRegister(s3eAudioCallback notification, s3eCallback callback) {
    return s3eCallbacksUnRegister(S3E_MODULE_AUDIO, S3E_AUDIO_CALLBACK_MAX, notification, callback, nullptr);
}

int32 s3eAudioGetError() {
    return s3eErrorGet(S3E_MODULE_AUDIO);
}

const char* s3eAudioGetErrorString() {
    return s3eErrorGetString(S3E_MODULE_AUDIO);
}
