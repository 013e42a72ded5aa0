// The configuration reader's entry points below the file layer.
#ifndef S3E_CONFIG_INTERNAL_H
#define S3E_CONFIG_INTERNAL_H

#include "s3eDevice_internal.h"

// The device identity that condition lines of ".icf" files test.
struct s3eConfigDeviceIdentity {
    const char* m_OSName;        // device string 0, e.g. "LINUX"
    const char* m_DeviceClass;   // device string 1
    int32 m_DeviceId;            // device property 2
    const char* m_Runtime;       // device string 38
    const char* m_ArchFamily;    // family of device property 8
    const char* m_Model;         // device string 2 (ID lines with texts)
    int32 m_OSVersion;           // device property 13: major << 16 | minor
};

// Reads ".icf" text held in memory into the store, as s3eConfigReadFile
// does with a file.
s3eResult s3eConfigReadText(const char* text, size_t length, const s3eConfigDeviceIdentity& identity,
                            const char* icfName);

// Stores `value` under a precomputed hash (first setting of the hash wins
// the lookup; `overwrite` replaces its value).
void s3eConfigStoreHash(uint32 hash, const char* value, bool overwrite);
bool s3eConfigStoreExists();

// The device identity of the running device.
s3eConfigDeviceIdentity s3eConfigCurrentIdentity();

#endif
