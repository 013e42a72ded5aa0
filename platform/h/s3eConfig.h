// Settings: flat string values addressed by a group and a key, read from
// ".icf" text files at start-up and overridden by the command line.
// Group and key names are case-insensitive (ASCII). Every string
// destination holds S3E_CONFIG_STRING_MAX bytes.
#ifndef S3E_CONFIG_H
#define S3E_CONFIG_H

#include "s3eTypes.h"

#define S3E_CONFIG_STRING_MAX 1024

struct s3eFile;

s3eResult s3eConfigGetString(const char* group, const char* key, char* value);
s3eResult s3eConfigGetInt(const char* group, const char* key, int32* value);
// The same for group "s3e".
s3eResult s3eConfigGetStringS3E(const char* key, char* value);
s3eResult s3eConfigGetIntS3E(const char* key, int32* value);
// The number of group "s3e", or `defaultValue`.
int32 s3eConfigGet(const char* key, int32 defaultValue);
// As s3eConfigGet, keeping the low byte only.
s3eBool s3eConfigGetBool(const char* key, s3eBool defaultValue);

uint32 s3eConfigHash(const char* group, const char* key);
s3eResult s3eConfigGetStringHash(uint32 hash, char* value);
s3eResult s3eConfigGetIntHash(uint32 hash, int32* value);

// Alternative names, each list ended by a null entry; a value found under
// any pair but the first is reported as deprecated.
s3eResult s3eConfigGetStringMany(const char* const* groups, const char* const* keys, char* value);
s3eResult s3eConfigGetIntMany(const char* const* groups, const char* const* keys, int32* value);
s3eResult s3eConfigGetString2(const char* group, const char* altGroup, const char* key, char* value);
s3eResult s3eConfigGetInt2(const char* group, const char* altGroup, const char* key, int32* value);

// Stores a value; an existing one is replaced only with `overwrite`.
s3eResult s3eConfigSetString(const char* group, const char* key, const char* value, s3eBool overwrite);

// Reads a number the way settings are read: "true"/"on" 1, "false"/"off" 0,
// otherwise like C's %i. Answers 1 when the text holds no number.
s3eResult s3eConfigGetIntFromString(const char* text, int32* value);

int32 s3eConfigGetError();
const char* s3eConfigGetErrorString();

// Reads one open ".icf" file into the store.
s3eResult s3eConfigReadFile(s3eFile* file, const char* osName, const char* deviceClass,
                            int32 deviceId, const char* runtime, const char* archFamily,
                            const char* icfName);
// Reads and closes `file`, taking the device identity from the device module.
s3eResult s3eExecReadConfigFile(s3eFile* file, const char* icfName);
// The start-up reading: app.icf (or game.icf), s3e.icf, further files named
// in group "commandline", then the command line. 0, 1 when the first file
// can't be opened, 2 when a quit was requested.
int32 s3eReadConfigFiles();

// Stores the settings of a command line (--group:key=value, --key=value,
// -key:value, the rest as "argv[n]" of group "commandline").
void ParseCommandLineData(const char* text, s3eBool overwrite);
void InsertCommandLineIntoConfig();

s3eResult s3eConfigInit();
void s3eConfigTerminate();

#endif
