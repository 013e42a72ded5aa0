// The settings store and its getters. Settings are kept as (hash of group
// and key, offset of the value in a pool of NUL-terminated texts).
#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <vector>

#include "s3eConfig_internal.h"

namespace {

// Only the hash of a group and key is kept, not their names, so settings can be looked up but not
// listed by name, and pairs with equal hashes count as one setting.
struct Setting {
    uint32 m_Hash;
    // An offset and not a pointer, because the pool may move in memory when a new text is
    // appended.
    int32 m_Offset;
};

struct ConfigStore {
    bool m_Exists = false;
    std::vector<Setting> m_Settings;
    std::vector<char> m_Values;
};

ConfigStore s_Store;

// The getters need both the device's config stage and the store. s3eConfigSetString asks for the
// store alone, so it can work before the device reports that stage.
bool Started()
{
    return s3eDeviceIsInitialised(S3E_DEVICE_INIT_CONFIG) && s_Store.m_Exists;
}

// Multiplies by 33 and adds the next byte, wrapping at 32 bits, with A-Z folded so that "Level"
// and "level" are one key. From 5381 both "A" and "a" give 5381 * 33 + 97 = 177670. The hash of a
// group is the starting value for its key.
uint32 HashText(uint32 hash, const char* text)
{
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        const uint32 c = (*p >= 'A' && *p <= 'Z') ? (uint32)(*p - 'A' + 'a') : (uint32)*p;
        hash = hash * 33u + c;
    }
    return hash;
}

// Walks the pool text by text and appends only what it does not find. With "on" and "12" in the
// pool, adding "12" gives offset 3 and adding "off" gives 6. A replaced value keeps its text here,
// since another setting may share it.
int32 AddValue(const char* value)
{
    std::vector<char>& pool = s_Store.m_Values;
    const size_t len = strlen(value);
    // Identical texts share one place in the pool.
    size_t start = 0;
    while (start < pool.size()) {
        const size_t here = strlen(&pool[start]);
        if (here == len && memcmp(&pool[start], value, len) == 0)
            return (int32)start;
        start += here + 1;
    }
    const int32 offset = (int32)pool.size();
    // The extra byte is the terminator, which the walk above needs to find the next text.
    pool.insert(pool.end(), value, value + len + 1);
    return offset;
}

// The pointer leads into the pool and holds only until the next AddValue, which may move the pool;
// callers copy the text out. Null means no such setting, while an empty value gives "".
const char* FindValue(uint32 hash)
{
    for (const Setting& s : s_Store.m_Settings) {
        if (s.m_Hash == hash)
            return &s_Store.m_Values[(size_t)s.m_Offset];
    }
    return nullptr;
}

bool StartsWithNoCase(const char* text, const char* word)
{
    return strncasecmp(text, word, strlen(word)) == 0;
}

}

uint32 s3eConfigHash(const char* group, const char* key)
{
    return HashText(HashText(5381u, group ? group : ""), key ? key : "");
}

// Keeps at most one entry for a hash. Without overwrite the first value stays and the new one is
// dropped. Whether the store exists is not tested here; s3eConfigSetString and s3eConfigReadText
// test it before they get this far.
void s3eConfigStoreHash(uint32 hash, const char* value, bool overwrite)
{
    const int32 offset = AddValue(value);
    for (Setting& s : s_Store.m_Settings) {
        if (s.m_Hash == hash) {
            if (overwrite)
                s.m_Offset = offset;
            return;
        }
    }
    s_Store.m_Settings.push_back(Setting{hash, offset});
}

s3eResult s3eConfigGetIntFromString(const char* text, int32* value)
{
    if (!text || !value)
        return S3E_RESULT_ERROR;
    while (isspace((unsigned char)*text))
        ++text;
    // Only the beginning is compared, so "TRUE" and "on " both give 1.
    if (StartsWithNoCase(text, "true") || StartsWithNoCase(text, "on")) {
        *value = 1;
        return S3E_RESULT_SUCCESS;
    }
    if (StartsWithNoCase(text, "false") || StartsWithNoCase(text, "off")) {
        *value = 0;
        return S3E_RESULT_SUCCESS;
    }
    char* end = nullptr;
    // Base 0 takes "0x10" as 16 and "010" as 8. Text after the number is ignored, and a number too
    // wide for 32 bits keeps its low bits: "4294967295" gives -1.
    const long long number = strtoll(text, &end, 0);
    if (end == text)
        return S3E_RESULT_ERROR;
    *value = (int32)number;
    return S3E_RESULT_SUCCESS;
}

// The buffer must hold S3E_CONFIG_STRING_MAX bytes even for a short value, because strncpy fills
// the rest with zeros. Longer values are cut, and on failure the buffer is left as it was.
s3eResult s3eConfigGetStringHash(uint32 hash, char* value)
{
    if (!Started())
        return S3E_RESULT_ERROR;
    if (!value) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    const char* found = FindValue(hash);
    if (!found) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_NOT_FOUND, S3E_ERROR_PRI_MINOR);
        return S3E_RESULT_ERROR;
    }
    strncpy(value, found, S3E_CONFIG_STRING_MAX - 1);
    // strncpy writes no terminator when the text fills its limit.
    value[S3E_CONFIG_STRING_MAX - 1] = 0;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eConfigGetIntHash(uint32 hash, int32* value)
{
    if (!Started())
        return S3E_RESULT_ERROR;
    if (!value) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_NORMAL);
        return S3E_RESULT_ERROR;
    }
    char text[S3E_CONFIG_STRING_MAX];
    if (s3eConfigGetStringHash(hash, text) != S3E_RESULT_SUCCESS)
        return S3E_RESULT_ERROR;
    // Converted into a local first, so that the caller's value is untouched when the text is no
    // number.
    int32 number = 0;
    if (s3eConfigGetIntFromString(text, &number) != S3E_RESULT_SUCCESS) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_NOT_A_NUMBER, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    *value = number;
    return S3E_RESULT_SUCCESS;
}

s3eResult s3eConfigGetString(const char* group, const char* key, char* value)
{
    if (!Started())
        return S3E_RESULT_ERROR;
    if (!group || !key || !value) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    return s3eConfigGetStringHash(s3eConfigHash(group, key), value);
}

s3eResult s3eConfigGetInt(const char* group, const char* key, int32* value)
{
    if (!Started())
        return S3E_RESULT_ERROR;
    if (!group || !key) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    return s3eConfigGetIntHash(s3eConfigHash(group, key), value);
}

s3eResult s3eConfigGetStringS3E(const char* key, char* value)
{
    return s3eConfigGetString("s3e", key, value);
}

s3eResult s3eConfigGetIntS3E(const char* key, int32* value)
{
    return s3eConfigGetInt("s3e", key, value);
}

// A missing setting and one that is not a number both end in the default, so a caller can't tell
// them apart by the result.
int32 s3eConfigGet(const char* key, int32 defaultValue)
{
    int32 value = defaultValue;
    if (s3eConfigGetInt("s3e", key, &value) != S3E_RESULT_SUCCESS)
        return defaultValue;
    return value;
}

s3eBool s3eConfigGetBool(const char* key, s3eBool defaultValue)
{
    // Only the low byte counts: a setting of 256 reads as false.
    return (s3eBool)(s3eConfigGet(key, defaultValue) & 0xff);
}

namespace {

// Step k tries the k-th group (or the last) with the k-th key (or the
// last), until both lists have ended.
template <typename Get>
s3eResult GetMany(const char* const* groups, const char* const* keys, Get get, int32 uid)
{
    // Groups {A, B} with keys {x, y} give the pairs A:x and B:y, not A:y; with the single key x
    // they give A:x and B:x.
    if (!Started())
        return S3E_RESULT_ERROR;
    if (!groups || !keys || !groups[0] || !keys[0]) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_PARAM, S3E_ERROR_PRI_MAJOR);
        return S3E_RESULT_ERROR;
    }
    int gi = 0, ki = 0;
    for (int step = 0;; ++step) {
        // Nothing advances on step 0, so the first pair is tried before the ends of the lists are
        // looked at.
        const bool groupEnded = step > 0 && !groups[gi + 1];
        const bool keyEnded = step > 0 && !keys[ki + 1];
        if (step > 0) {
            if (groupEnded && keyEnded)
                return S3E_RESULT_ERROR;
            if (!groupEnded)
                ++gi;
            if (!keyEnded)
                ++ki;
        }
        s3eInternalCallBegin();
        const s3eResult found = get(groups[gi], keys[ki]);
        s3eInternalCallEnd();
        if (found == S3E_RESULT_SUCCESS) {
            // The pair's place in the lists, from 1: only the first pair is current.
            const int i = gi + 1, j = ki + 1;
            // One index has moved by now, so the asserted condition is false and the old name is
            // reported. The value found is still returned.
            if (step > 0) {
                if (uid == 21)
                    IwAssertMsgUID(DEPRECATED, i == 1 && j == 1, 21, ("ICF setting '%s:%s' is depricated.  Please use '%s:%s' in future",
                                                            groups[gi], keys[ki], groups[0], keys[0]));
                else
                    IwAssertMsgUID(DEPRECATED, i == 1 && j == 1, 22, ("ICF setting '%s:%s' is depricated.  Please use '%s:%s' in future",
                                                            groups[gi], keys[ki], groups[0], keys[0]));
            }
            return S3E_RESULT_SUCCESS;
        }
    }
}

}

s3eResult s3eConfigGetStringMany(const char* const* groups, const char* const* keys, char* value)
{
    return GetMany(groups, keys, [&](const char* g, const char* k) { return s3eConfigGetString(g, k, value); }, 21);
}

s3eResult s3eConfigGetIntMany(const char* const* groups, const char* const* keys, int32* value)
{
    return GetMany(groups, keys, [&](const char* g, const char* k) { return s3eConfigGetInt(g, k, value); }, 22);
}

s3eResult s3eConfigGetString2(const char* group, const char* altGroup, const char* key, char* value)
{
    // A null altGroup ends the list early, and then only the first group is tried.
    const char* groups[] = {group, altGroup, nullptr};
    const char* keys[] = {key, nullptr};
    return s3eConfigGetStringMany(groups, keys, value);
}

s3eResult s3eConfigGetInt2(const char* group, const char* altGroup, const char* key, int32* value)
{
    const char* groups[] = {group, altGroup, nullptr};
    const char* keys[] = {key, nullptr};
    return s3eConfigGetIntMany(groups, keys, value);
}

s3eResult s3eConfigSetString(const char* group, const char* key, const char* value, s3eBool overwrite)
{
    if (!s_Store.m_Exists || !group || !key || !value)
        return S3E_RESULT_ERROR;
    s3eConfigStoreHash(s3eConfigHash(group, key), value, overwrite != 0);
    return S3E_RESULT_SUCCESS;
}

int32 s3eConfigGetError()
{
    return s3eErrorGet(S3E_MODULE_CONFIG);
}

const char* s3eConfigGetErrorString()
{
    return s3eErrorGetString(S3E_MODULE_CONFIG);
}

s3eResult s3eConfigInit()
{
    // A second call empties the store, so settings made before it are lost.
    s_Store.m_Settings.clear();
    s_Store.m_Values.clear();
    s_Store.m_Exists = true;
    return S3E_RESULT_SUCCESS;
}

void s3eConfigTerminate()
{
    s_Store.m_Settings.clear();
    // clear() alone keeps the memory reserved; this asks for it to be given back.
    s_Store.m_Settings.shrink_to_fit();
    s_Store.m_Values.clear();
    s_Store.m_Values.shrink_to_fit();
    s_Store.m_Exists = false;
}

bool s3eConfigStoreExists()
{
    return s_Store.m_Exists;
}
