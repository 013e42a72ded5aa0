// Music player: plays one compressed track (a file or a memory buffer) at a
// time on a channel, with pause, resume, stop, volume and position, and
// reports the end of playback (S3E_AUDIO_STOP) inside the frame yield.
// The format is told by a track's first 32 bytes; music is shipped as Ogg.
#ifndef S3E_AUDIO_H
#define S3E_AUDIO_H

#include "s3eTypes.h"

struct s3eFile;

typedef enum s3eAudioCodec {
    S3E_AUDIO_CODEC_NONE = 0,
    S3E_AUDIO_CODEC_MIDI = 1,
    S3E_AUDIO_CODEC_MP3 = 2,
    S3E_AUDIO_CODEC_AAC = 3,
    S3E_AUDIO_CODEC_AACPLUS = 4,
    S3E_AUDIO_CODEC_QCP = 5,
    S3E_AUDIO_CODEC_PCM = 6,
    S3E_AUDIO_CODEC_SPF = 7,
    S3E_AUDIO_CODEC_AMR = 8,
    S3E_AUDIO_CODEC_MP4 = 9,
    S3E_AUDIO_CODEC_OGG = 10
} s3eAudioCodec;

typedef enum s3eAudioStatus {
    S3E_AUDIO_STOPPED = 0,
    S3E_AUDIO_PLAYING = 1,
    S3E_AUDIO_PAUSED = 2,
    S3E_AUDIO_FAILED = 3
} s3eAudioStatus;

typedef enum s3eAudioProperty {
    S3E_AUDIO_VOLUME = 0,           // 0 ... 256, current channel
    S3E_AUDIO_STATUS = 1,           // s3eAudioStatus
    S3E_AUDIO_POSITION = 2,         // milliseconds; settable
    S3E_AUDIO_VOLUME_DEFAULT = 3,
    S3E_AUDIO_CHANNEL = 4,          // current channel; settable
    S3E_AUDIO_NUM_CHANNELS = 5,
    S3E_AUDIO_AVAILABLE = 6,
    S3E_AUDIO_MUTES_S3ESOUND = 7,
    S3E_AUDIO_DURATION = 8,         // milliseconds
    S3E_AUDIO_PLAYBACK_FROM_HTTP_AVAILABLE = 9
} s3eAudioProperty;

typedef enum s3eAudioCallback {
    S3E_AUDIO_STOP = 2,             // data: s3eAudioCallbackData
    S3E_AUDIO_CALLBACK_MAX = 3
} s3eAudioCallback;

struct s3eAudioCallbackData {
    int32 m_ChannelID;
};

typedef enum s3eAudioError {
    S3E_AUDIO_ERR_NONE = 0,
    S3E_AUDIO_ERR_PARAM = 1,
    S3E_AUDIO_ERR_UNINITIALISED = 5,
    S3E_AUDIO_ERR_DEVICE = 6,       // file or buffer cannot be opened
    S3E_AUDIO_ERR_UNSUPPORTED = 7,  // web address not supported
    S3E_AUDIO_ERR_DATA_FORMAT = 1000,
    S3E_AUDIO_ERR_WRONG_STATE = 1001
} s3eAudioError;

s3eResult s3eAudioInit();
void s3eAudioTerminate();

// Plays `file` (a path on the drives, or a web address when the back end
// can stream). repeatCount 0 repeats forever, n plays n times.
s3eResult s3eAudioPlay(const char* file, uint32 repeatCount);
// Plays a track in memory; the buffer must stay valid while it plays.
s3eResult s3eAudioPlayFromBuffer(void* buffer, uint32 length, uint32 repeatCount);
s3eResult s3eAudioStop();
s3eResult s3eAudioPause();
s3eResult s3eAudioResume();
bool s3eAudioIsPlaying();
int32 s3eAudioGetInt(s3eAudioProperty property);
s3eResult s3eAudioSetInt(s3eAudioProperty property, int32 value);

bool s3eAudioIsCodecSupported(s3eAudioCodec codec);
s3eAudioCodec s3eAudioDetermineFileFormat(const uint8* header, uint32 length);
// Reads 32 bytes from the file's current position and tells the format.
s3eAudioCodec s3eAudioGetFileFormat(s3eFile* file);
// One pass of an Ogg Vorbis track in whole milliseconds, from a host path or
// from memory; -1 when it cannot be read or is no such track. Any thread.
int32 s3eAudioFileGetDuration(const char* path);
int32 s3eAudioBufferGetDuration(const void* data, uint32 length);
bool s3eAudioIsHTTPURL(const char* text);
// Writes the codec's three-letter extension and a zero byte.
bool s3eAudioGetFileExtensionForCodec(char* out, s3eAudioCodec codec);

void s3eAudioStopAllChannels();
void s3eAudioSuspend();
void s3eAudioDoResume();
void s3eAudioRequestPriority(int32 priority);

// Opens the default OpenAL output device and returns it (an ALCdevice*;
// the caller closes it), or null when the machine has none: then standard
// error gets one line per process saying that sound is off, in place of the
// sound libraries' own error lines. Any thread.
void* s3eAudioOpenOutputDevice();

// From the back end (any thread): a track ended or was stopped.
void s3eAudioDidStop(int32 channel);

s3eResult s3eAudioRegister(s3eAudioCallback notification, s3eCallback callback, void* userData);
s3eResult s3eAudioUnRegister(s3eAudioCallback notification, s3eCallback callback);

int32 s3eAudioGetError();
const char* s3eAudioGetErrorString();

#endif
