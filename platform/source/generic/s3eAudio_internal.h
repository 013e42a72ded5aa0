// Music back end (source/linux: OpenAL Soft with Ogg Vorbis).
#ifndef S3E_AUDIO_INTERNAL_H
#define S3E_AUDIO_INTERNAL_H

#include "s3eAudio.h"

#define S3E_AUDIO_MAX_CHANNELS 16

s3eResult s3eAudioInit_platform();
void s3eAudioTerminate_platform();
s3eResult s3eAudioPlay_platform(const char* path, uint32 repeatCount, s3eAudioCodec codec);
s3eResult s3eAudioPlayFromBuffer_platform(void* buffer, uint32 length, uint32 repeatCount, s3eAudioCodec codec);
s3eResult s3eAudioStop_platform();
s3eResult s3eAudioPause_platform();
s3eResult s3eAudioResume_platform();
int32 s3eAudioGetInt_platform(int32 property);
s3eResult s3eAudioSetInt_platform(int32 property, int32 value);
bool s3eAudioIsCodecSupported_platform(s3eAudioCodec codec);
// The current channel, as the front end selects it.
void s3eAudioSetChannel_platform(int32 channel);
// The back-end volume of the current channel (0 ... 256 after scaling).
int32 s3eAudioGetChannelVolume_internal(int32 channel);
void s3eAudioRequestCategory_platform(const char* category);

#endif
