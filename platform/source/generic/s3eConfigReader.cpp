// The ".icf" reader: sections, condition lines on settings and on the
// device, plain, quoted and arithmetic assignments.
#include <ctype.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "s3eConfig_internal.h"

namespace {

// These limits count characters without the terminator, so buffers are declared one larger. A
// longer line is split, while an assignment with a longer key or value is reported and not stored.
const size_t kMaxLine = 1023;
const size_t kMaxName = 127;
const size_t kMaxValue = 887;
const size_t kMaxDeviceValue = 893;

// State of the one read in progress, reset by s3eConfigReadText for each text. Since it is shared
// by the whole reader, reads must not be nested.
struct ReaderState {
    // The hash of the current group's name, used as the starting value for its keys; the name
    // itself is not kept.
    uint32 m_Group;
    bool m_HasGroup;
    // Result of the last condition line. Assignments are still parsed while it is false, but not
    // stored.
    bool m_Active;
    s3eConfigDeviceIdentity m_Identity;
    const char* m_FileName;
    int32 m_Lines;
};

ReaderState s_Reader;

const char* const kClasses[] = {
    "ANY", "SYMBIAN_GENERIC", "SYMBIAN_SERIES60", "SYMBIAN_UIQ", "BREW_GENERIC", "BREW_QCIF_3G",
    "BREW_QCIF_25G", "BREW_SQCIF_25G", "BREW_QVGA_3G", "WINDOWS_GENERIC", "WINMOBILE_GENERIC",
    "WINMOBILE_PPC", "WINMOBILE_SP", "LINUX_GENERIC", "LINUX_DESKTOP", "LINUX_EMBED", "WIPI_GENERIC", nullptr};
const char* const kArchs[] = {"ANY", "ARM", "AARCH64", "X86", "X86_64", nullptr};
const char* const kRuntimes[] = {"ANY", "ART", "DALVIK", nullptr};
const char* const kOSNames[] = {
    "SYMBIAN", "BREW", "WINDOWS", "WINMOBILE", "LINUX", "WIPI", "NDS", "ARM_SEMIH", "NUCLEUS", "NGI",
    "WINCE", "SHARPEMP", "OSX", "IPHONE", "UIQ", "ANDROID", "WEBOS", "PSP", "MEEGO", "QNX", "WP8", "WS8",
    "WS81", "WP81", "WIN10", "LGTV_NC40", "TIZEN", "TIZEN_X86", "NACL", "TVOS", nullptr};

// Compares with case, so callers pass names already put in upper case by DeviceTest.
bool InList(const char* const* list, const char* value)
{
    for (; *list; ++list) {
        if (strcmp(*list, value) == 0)
            return true;
    }
    return false;
}

// The file reader adds bytes above 127 as signed values.
uint32 HashFileText(uint32 hash, const char* text, size_t len)
{
    // Takes a length because keys are hashed in place within the line. For ASCII text the result
    // must equal that of s3eConfigHash, or the getters would not find what the reader stored.
    for (size_t i = 0; i < len; ++i) {
        int32 c = (int32)(signed char)text[i];
        if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 'a';
        hash = hash * 33u + (uint32)c;
    }
    return hash;
}

const char* SkipSpace(const char* p)
{
    while (*p && isspace((unsigned char)*p))
        ++p;
    return p;
}

void TrimRight(char* text)
{
    size_t len = strlen(text);
    while (len > 0 && isspace((unsigned char)text[len - 1]))
        text[--len] = 0;
}

void UpperCase(char* text)
{
    for (; *text; ++text)
        *text = (char)toupper((unsigned char)*text);
}

// Registered as the assert text callback during a read. It writes no more than the given space,
// terminator included.
void AppendFilePosition(char* position, int32 space)
{
    if (space <= 0)
        return;
    if (s_Reader.m_FileName)
        snprintf(position, (size_t)space, "In icf file: %s\nLine: %d", s_Reader.m_FileName, s_Reader.m_Lines);
    else
        snprintf(position, (size_t)space, "Parsing icf file Line %d", s_Reader.m_Lines);
}

void ParseError(const char* afterBrace)
{
    IwAssertMsgUID(S3E, false, 28, ("Error parsing line {%s", afterBrace));
}

// "[group]key OP value}": a test on a setting.
bool SettingTest(const char* body, bool* active)
{
    // The result says whether the line could be read; the outcome of the test goes to active. For
    // "[game]level >= 3}" with the setting at 5, group is "game", key "level", op ">=" and value
    // "3", so active becomes true.
    const char* p = SkipSpace(body);
    if (*p != '[')
        return false;
    const char* close = strchr(p + 1, ']');
    if (!close || close == p + 1 || (size_t)(close - p - 1) > kMaxName)
        return false;
    char group[kMaxName + 1];
    memcpy(group, p + 1, (size_t)(close - p - 1));
    group[close - p - 1] = 0;
    p = SkipSpace(close + 1);
    const char* keyStart = p;
    while (*p && !strchr("=<>!}", *p) && !isspace((unsigned char)*p))
        ++p;
    if (p == keyStart || (size_t)(p - keyStart) > kMaxName)
        return false;
    char key[kMaxName + 1];
    memcpy(key, keyStart, (size_t)(p - keyStart));
    key[p - keyStart] = 0;
    p = SkipSpace(p);
    char op[3] = {0, 0, 0};
    int opLen = 0;
    // Takes at most two operator characters, so "==" and ">=" are whole operators and a third one
    // would become part of the value.
    while (opLen < 2 && *p && strchr("=<>!", *p))
        op[opLen++] = *p++;
    if (opLen == 0)
        return false;
    p = SkipSpace(p);
    char value[kMaxDeviceValue + 1];
    size_t vlen = 0;
    // Quotes allow spaces and a closing brace in the value; without them it ends at either.
    if (*p == '"') {
        ++p;
        while (*p && *p != '"' && vlen < kMaxDeviceValue)
            value[vlen++] = *p++;
    } else {
        while (*p && *p != '}' && !isspace((unsigned char)*p) && vlen < kMaxDeviceValue)
            value[vlen++] = *p++;
    }
    value[vlen] = 0;

    char setting[S3E_CONFIG_STRING_MAX];
    s3eInternalCallBegin();
    const bool found = s3eConfigGetString(group, key, setting) == S3E_RESULT_SUCCESS;
    s3eInternalCallEnd();
    // A missing setting fails the test whatever the operator, so "!=" is false for it too.
    if (!found) {
        *active = false;
        return true;
    }
    if (strcmp(op, "==") == 0) {
        *active = strcasecmp(setting, value) == 0;
        return true;
    }
    if (strcmp(op, "!=") == 0) {
        *active = strcasecmp(setting, value) != 0;
        return true;
    }
    const bool ordered = !strcmp(op, "<") || !strcmp(op, "<=") || !strcmp(op, ">") || !strcmp(op, ">=");
    // Operators such as a single "=" get here. They make the condition false without a parse
    // error.
    if (!ordered) {
        *active = false;
        return true;
    }
    int32 wanted = 0;
    // Words count as numbers here as well: "> off" compares with 0. A wanted value that is no
    // number makes the line unreadable, while a setting that is no number only fails the test.
    if (s3eConfigGetIntFromString(value, &wanted) != S3E_RESULT_SUCCESS)
        return false;   // a parse error
    int32 have = 0;
    if (s3eConfigGetIntFromString(setting, &have) != S3E_RESULT_SUCCESS) {
        s3eErrorSet_internal(S3E_MODULE_CONFIG, S3E_ERROR_NOT_A_NUMBER, S3E_ERROR_PRI_MAJOR);
        *active = false;
        return true;
    }
    if (!strcmp(op, "<"))
        *active = have < wanted;
    else if (!strcmp(op, "<="))
        *active = have <= wanted;
    else if (!strcmp(op, ">"))
        *active = have > wanted;
    else
        *active = have >= wanted;
    return true;
}

// A null device value matches nothing but "ANY".
bool NameMatches(const char* value, const char* deviceValue)
{
    return strcmp(value, "ANY") == 0 || (deviceValue && strcasecmp(value, deviceValue) == 0);
}

// "OS = NAME [op major.minor]".
bool OSTest(const char* value, bool* active)
{
    // With "ANDROID >= 4.1" and a device at 4.4, want is 0x40001 and have is 0x40004, so the
    // version part holds. The name must match as well. A false result means the line can't be
    // read.
    if (strcmp(value, "ANY") == 0) {
        *active = true;
        return true;
    }
    const char* p = value;
    char name[kMaxName + 1];
    size_t n = 0;
    while (*p && !isspace((unsigned char)*p) && !strchr("=<>", *p) && n < kMaxName)
        name[n++] = *p++;
    name[n] = 0;
    if (n == 0)
        return false;
    if (!InList(kOSNames, name))
        IwAssertMsgUID(S3E, false, 26, ("Unknown OS %s", name));
    p = SkipSpace(p);
    bool versionOk = true;
    // Anything after the name must be a version test: "ANDROID 4" has no operator and is refused
    // below.
    if (*p) {
        char op[3] = {0, 0, 0};
        int opLen = 0;
        while (opLen < 2 && *p && strchr("=<>", *p))
            op[opLen++] = *p++;
        // The minor part stays 0 when it is left out, so "== 4" matches 4.0 but not 4.4, while ">
        // 4" does match 4.4.
        int major = 0, minor = 0;
        p = SkipSpace(p);
        char* end = nullptr;
        major = (int)strtol(p, &end, 10);
        if (end == p)
            return false;
        p = end;
        if (*p == '.') {
            minor = (int)strtol(p + 1, &end, 10);
            p = end;
        }
        const int32 v = s_Reader.m_Identity.m_OSVersion;
        // The OS version holds the major number in its upper 16 bits and the minor in its lower
        // 16. The wanted version is packed the same way, so one comparison orders both parts.
        const long have = ((long)((v >> 16) & 0xffff) << 16) | (v & 0xffff);
        const long want = ((long)major << 16) | (minor & 0xffff);
        if (!strcmp(op, "=="))
            versionOk = have == want;
        else if (!strcmp(op, ">="))
            versionOk = have >= want;
        else if (!strcmp(op, "<="))
            versionOk = have <= want;
        else if (!strcmp(op, ">"))
            versionOk = have > want;
        else if (!strcmp(op, "<"))
            versionOk = have < want;
        else
            return false;
    }
    *active = versionOk && s_Reader.m_Identity.m_OSName && strcasecmp(name, s_Reader.m_Identity.m_OSName) == 0;
    return true;
}

// "ID = NAME a-b" or "ID = NAME item, item, ..." (integers or "texts").
void IDTest(const char* value, bool* active)
{
    *active = false;
    // There is no result to tell a bad line from a failed test: both leave active false, and bad
    // lines are reported here.
    if (strcmp(value, "ANY") == 0) {
        *active = true;
        return;
    }
    const char* p = SkipSpace(value);
    char name[kMaxName + 1];
    size_t n = 0;
    while (*p && (isalnum((unsigned char)*p) || *p == '_') && n < kMaxName)
        name[n++] = *p++;
    name[n] = 0;
    if (n == 0) {
        IwAssertMsgUID(S3E, false, 25, ("Can't read OS"));
        return;
    }
    if (!InList(kOSNames, name))
        IwAssertMsgUID(S3E, false, 26, ("Unknown OS %s", name));
    const bool nameOk = s_Reader.m_Identity.m_OSName && strcasecmp(name, s_Reader.m_Identity.m_OSName) == 0;
    const uint32 id = (uint32)s_Reader.m_Identity.m_DeviceId;
    p = SkipSpace(p);
    bool any = false;
    bool match = false;
    char* end = nullptr;
    // A range is tried first, without moving p, so that "100, 200" can be read again from its
    // start as a list. For "100-200" a device id of 150 matches, and so do both ends.
    if (isdigit((unsigned char)*p)) {
        const unsigned long first = strtoul(p, &end, 0);
        const char* q = SkipSpace(end);
        if (*q == '-') {
            q = SkipSpace(q + 1);
            const unsigned long last = strtoul(q, &end, 0);
            if (end != q) {
                *active = nameOk && id >= first && id <= last;
                return;
            }
        }
    }
    // Numbers and quoted texts may be mixed: 7, "abc" matches id 7 or a model named abc. Reading
    // stops at the first thing that is no item, but matches found before it still count.
    for (;;) {
        p = SkipSpace(p);
        if (*p == '"') {
            const char* close = strchr(p + 1, '"');
            if (!close || (size_t)(close - p - 1) > kMaxName)
                break;
            char text[kMaxName + 1];
            memcpy(text, p + 1, (size_t)(close - p - 1));
            text[close - p - 1] = 0;
            any = true;
            // The case must be ignored, since DeviceTest has already put the quoted text in upper
            // case.
            match = match || (s_Reader.m_Identity.m_Model && strcasecmp(text, s_Reader.m_Identity.m_Model) == 0);
            p = close + 1;
        } else {
            const long number = strtol(p, &end, 0);
            if (end == p)
                break;
            any = true;
            // A negative number is compared by its 32-bit pattern, like the device id.
            match = match || (uint32)number == id;
            p = end;
        }
        p = SkipSpace(p);
        if (*p != ',')
            break;
        ++p;
    }
    // The flag tells an empty list, which is an error, from a list in which nothing matched.
    if (!any) {
        IwAssertReportUID(S3E, "res == S3E_RESULT_SUCCESS", 27, ("Error parsing ID line"));
        return;
    }
    *active = nameOk && match;
}

// "NAME = VALUE}": a test on the device.
bool DeviceTest(const char* body, bool* active)
{
    // For "os = android >= 4.1}" the name becomes "OS" and the value "ANDROID >= 4.1", which goes
    // to OSTest. A false result makes ConditionLine report the line.
    const char* p = SkipSpace(body);
    char name[kMaxName + 1];
    size_t n = 0;
    while (*p && *p != '=' && *p != ' ' && n < kMaxName)
        name[n++] = *p++;
    name[n] = 0;
    while (*p == ' ')
        ++p;
    if (n == 0 || *p != '=')
        return false;
    ++p;
    while (*p == ' ')
        ++p;
    // The closing brace is required here, and the first one ends the value even inside quotes.
    const char* close = strchr(p, '}');
    if (!close || (size_t)(close - p) > kMaxDeviceValue)
        return false;
    char value[kMaxDeviceValue + 1];
    memcpy(value, p, (size_t)(close - p));
    value[close - p] = 0;
    UpperCase(name);
    // The loop above stops at a blank but not at a tab, so a tab before the "=" is removed here.
    TrimRight(name);
    UpperCase(value);

    const s3eConfigDeviceIdentity& id = s_Reader.m_Identity;
    if (strcmp(name, "CLASS") == 0) {
        IwTrace(CONFIG_VERBOSE, ("ReadDeviceClass %s", value));
        // An unknown name is only reported; the comparison with the device still decides, here and
        // for ARCH and RUNTIME.
        if (!InList(kClasses, value))
            IwAssertMsgUID(S3E, false, 23, ("Unknown device class %s", value));
        *active = NameMatches(value, id.m_DeviceClass);
        return true;
    }
    if (strcmp(name, "ARCH") == 0) {
        IwTrace(CONFIG_VERBOSE, ("ReadDeviceArchitecture %s", value));
        if (!InList(kArchs, value))
            IwAssertMsgUID(S3E, false, 23, ("Unknown device arch %s", value));
        *active = NameMatches(value, id.m_ArchFamily);
        return true;
    }
    if (strcmp(name, "RUNTIME") == 0) {
        IwTrace(CONFIG_VERBOSE, ("ReadDeviceRuntime %s", value));
        if (!InList(kRuntimes, value))
            IwAssertMsgUID(S3E, false, 23, ("Unknown device runtime %s", value));
        *active = NameMatches(value, id.m_Runtime);
        return true;
    }
    if (strcmp(name, "OS") == 0)
        return OSTest(value, active);
    if (strcmp(name, "ID") == 0) {
        IDTest(value, active);
        return true;
    }
    return false;
}

// Each condition line replaces the one before, so conditions don't nest, and "{}" makes the
// following lines count again. A group line leaves the condition in force.
void ConditionLine(const char* body)
{
    const char* p = SkipSpace(body);
    if (*p == '}') {
        s_Reader.m_Active = true;
        return;
    }
    bool active = false;
    // The setting form is tried first. A body that starts with "[" can't pass DeviceTest, as none
    // of its names starts so.
    if (SettingTest(body, &active) || DeviceTest(body, &active)) {
        s_Reader.m_Active = active;
        return;
    }
    // After an unreadable condition, assignments are skipped until the next condition line that
    // holds.
    ParseError(body);
    s_Reader.m_Active = false;
}

void Store(const char* key, size_t keyLen, const char* value)
{
    // Tested before the group, so a skipped assignment gives no warning about a missing group.
    if (!s_Reader.m_Active)
        return;
    if (!s_Reader.m_HasGroup) {
        IwAssertMsgUID(S3E, false, 34, ("Warning: Variable assignment with no group set reading config file"));
        return;
    }
    // Overwrites, so the last active assignment wins, both within a file and from one file to the
    // next.
    s3eConfigStoreHash(HashFileText(s_Reader.m_Group, key, keyLen), value, true);
}

// An integer read like %i into a 32-bit int: the low 32 bits of the number.
bool ReadInt(const char*& p, uint32* value)
{
    // Works on a copy, so p and value change only when a number was read. Signs, hex and octal are
    // accepted.
    const char* q = SkipSpace(p);
    char* end = nullptr;
    const long long v = strtoll(q, &end, 0);
    if (end == q)
        return false;
    *value = (uint32)(unsigned long long)v;
    p = end;
    return true;
}

// N + M * referenced in 32 bits. Done unsigned so that a result beyond an
// int wraps around instead of overflowing a signed int.
int32 ArithmeticValue(uint32 n, uint32 m, int32 referenced)
{
    // With n = 5, m = 2 and a referenced value of 10 this gives 25. With n = 1, m = 1 and
    // 2147483647 it wraps to -2147483648.
    return (int32)(n + m * (uint32)referenced);
}

// "[group] name": a reference to another setting.
bool ReadReference(const char*& p, char* group, char* name, bool* nameTooLong)
{
    // Moves p only after a complete reference. When the name is too long it answers true with name
    // not written and p not moved, so callers must test nameTooLong before they use either.
    const char* q = SkipSpace(p);
    if (*q != '[')
        return false;
    const char* close = strchr(q + 1, ']');
    if (!close || close == q + 1 || (size_t)(close - q - 1) > kMaxName)
        return false;
    memcpy(group, q + 1, (size_t)(close - q - 1));
    group[close - q - 1] = 0;
    q = SkipSpace(close + 1);
    const char* start = q;
    // The name ends at "+" and "*" too, so "[game]base+5" needs no spaces.
    while (*q && !isspace((unsigned char)*q) && *q != '+' && *q != '*')
        ++q;
    if (q == start)
        return false;
    if ((size_t)(q - start) > kMaxValue) {
        *nameTooLong = true;
        return true;
    }
    memcpy(name, start, (size_t)(q - start));
    name[q - start] = 0;
    p = q;
    return true;
}

bool ReadSymbol(const char*& p, char symbol)
{
    const char* q = SkipSpace(p);
    if (*q != symbol)
        return false;
    p = q + 1;
    return true;
}

// Tries the three arithmetic forms. Answers false when the value is no
// arithmetic form (it is then a plain value).
bool Arithmetic(const char* line, const char* key, size_t keyLen, const char* valueStart)
{
    // The forms are "[g]k + N", "[g]k * M" with an optional "+ N", and "N + [g]k" with an optional
    // "* M". With base at 10 in group game, "[game]base * 2 + 5" and "5 + [game]base * 2" both
    // store 25. True means the line is dealt with, including when an error was reported and
    // nothing stored.
    char group[kMaxName + 1];
    char name[kMaxValue + 1];
    bool nameTooLong = false;
    // These defaults leave the value unchanged, so a form without a factor or a summand needs no
    // special case.
    uint32 n = 0, m = 1;
    const char* p = valueStart;
    bool matched = false;

    // Each attempt reads through its own pointer, and p moves only on a match, so a failed attempt
    // leaves the start intact for the next one.
    const char* a = p;
    if (ReadReference(a, group, name, &nameTooLong) && !nameTooLong) {
        const char* b = a;
        // The number may carry a sign, so "[game]base + -3" subtracts 3.
        if (ReadSymbol(b, '+') && ReadInt(b, &n)) {
            p = b;
            matched = true;
        } else if (b = a, ReadSymbol(b, '*') && ReadInt(b, &m)) {
            const char* c = b;
            // The summand is read with a further copy: when no number follows the "+", the sign
            // stays unread and is reported below as unexpected text.
            if (ReadSymbol(c, '+') && ReadInt(c, &n))
                b = c;
            p = b;
            matched = true;
        }
    }
    if (!matched && !nameTooLong) {
        const char* b = p;
        if (ReadInt(b, &n) && ReadSymbol(b, '+') && ReadReference(b, group, name, &nameTooLong) && !nameTooLong) {
            const char* c = b;
            if (ReadSymbol(c, '*') && ReadInt(c, &m))
                b = c;
            p = b;
            matched = true;
        }
    }
    if (nameTooLong) {
        IwAssertMsgUID(S3E, false, 33, ("Parse error in config file: value name is too long parsing:\n%128s", line));
        return true;
    }
    // A lone "[g]k" without an operator ends here and is stored as plain text, not looked up.
    if (!matched)
        return false;
    if (keyLen > kMaxName) {
        IwAssertMsgUID(S3E, false, 32, ("Parse error in config file: setting name is too long parsing:\n%128s", line));
        return true;
    }
    if (*SkipSpace(p)) {
        IwAssertMsgUID(S3E, false, 29, ("Parse error in config file: Unexpected text after arithmetic assignment parsing:\n%128s", line));
        return true;
    }
    // The reference must have been stored earlier. The computed number is stored, so a later
    // change of the referenced setting has no effect on it. The look-up comes before Store tests
    // the condition, so a missing reference is reported even for lines that are being skipped.
    int32 referenced = 0;
    s3eInternalCallBegin();
    const bool found = s3eConfigGetInt(group, name, &referenced) == S3E_RESULT_SUCCESS;
    s3eInternalCallEnd();
    if (!found) {
        IwAssertMsgUID(S3E, false, 30, ("Parse error in config file: Couldn't get value for [%s]%s in arithmetic expression", group, name));
        return true;
    }
    char value[32];
    snprintf(value, sizeof value, "%d", (int)ArithmeticValue(n, m, referenced));
    Store(key, keyLen, value);
    return true;
}

void Unescape(char* value)
{
    // Works in place: out can't overtake in, because two characters become one. A backslash before
    // anything but "n" or "t" is kept, as in "C:\dir".
    char* out = value;
    for (const char* in = value; *in; ++in) {
        if (in[0] == '\\' && in[1] == 'n') {
            *out++ = '\n';
            ++in;
        } else if (in[0] == '\\' && in[1] == 't') {
            *out++ = '\t';
            ++in;
        } else {
            *out++ = *in;
        }
    }
    *out = 0;
}

void AssignmentLine(char* line)
{
    // The key ends at "=" or at white space. It is not terminated, so it is passed on together
    // with its length.
    char* key = line;
    char* keyEnd = key;
    while (*keyEnd && *keyEnd != '=' && !isspace((unsigned char)*keyEnd))
        ++keyEnd;
    const size_t keyLen = (size_t)(keyEnd - key);
    const char* r = SkipSpace(keyEnd);
    // A line without "=" stores its first word with an empty value; the text after that word is
    // ignored.
    const bool hasEquals = *r == '=';
    if (hasEquals)
        r = SkipSpace(r + 1);

    char value[kMaxValue + 4];
    // Quoted value: nothing is cut from the line; needs one character.
    if (hasEquals && r[0] == '"' && r[1] && r[1] != '"') {
        // "#" and "//" are kept inside the quotes, and text after the closing quote is ignored.
        // Without a closing quote the value runs to the end of the line.
        const char* start = r + 1;
        const char* close = strchr(start, '"');
        const size_t len = close ? (size_t)(close - start) : strlen(start);
        if (keyLen == 0 || keyLen > kMaxName || len > kMaxValue) {
            IwAssertMsgUID(S3E, false, 31, ("Warning: parse error reading config file"));
            return;
        }
        memcpy(value, start, len);
        value[len] = 0;
    } else {
        // Comments end a plain line.
        const size_t valueOffset = (size_t)(r - line);
        // The cut is made at the first mark anywhere in the line, so an unquoted value of "a//b"
        // becomes "a"; such values need quotes.
        if (char* hash = strchr(line, '#'))
            *hash = 0;
        if (char* slashes = strstr(line, "//"))
            *slashes = 0;
        // When the cut falls before the value, r would point into the text that was cut off; it is
        // moved to the end, which gives an empty value.
        if (valueOffset > strlen(line))
            r = line + strlen(line);
        if (hasEquals && keyLen > 0 && Arithmetic(line, key, keyLen, r))
            return;
        const size_t len = hasEquals ? strlen(r) : 0;
        if (keyLen == 0 || keyLen > kMaxName || len > kMaxValue) {
            IwAssertMsgUID(S3E, false, 31, ("Warning: parse error reading config file"));
            return;
        }
        memcpy(value, r, len);
        value[len] = 0;
    }
    // Trimming comes before unescaping, so blanks at the end go, even from a quoted value, while a
    // line break written as an escape at the end survives.
    TrimRight(value);
    Unescape(value);
    Store(key, keyLen, value);
}

void ParseLine(char* line)
{
    char* p = (char*)SkipSpace(line);
    if (!*p || *p == '#' || (p[0] == '/' && p[1] == '/'))
        return;
    if (*p == '[') {
        // Text after the closing bracket is ignored.
        const char* close = strchr(p + 1, ']');
        const size_t len = close ? (size_t)(close - p - 1) : 0;
        if (close && len >= 1 && len <= kMaxName) {
            // The starting value must be the same as in s3eConfigHash.
            s_Reader.m_Group = HashFileText(5381u, p + 1, len);
            s_Reader.m_HasGroup = true;
            return;
        }
        // A group line that can't be read drops the former group, so that the settings after it
        // are not filed under the wrong name. The line then goes on as an assignment.
        s_Reader.m_HasGroup = false;
    } else if (*p == '{') {
        ConditionLine(p + 1);
        return;
    }
    AssignmentLine(p);
}

}

s3eResult s3eConfigReadText(const char* text, size_t length, const s3eConfigDeviceIdentity& identity,
                            const char* icfName)
{
    // A missing name is reported but doesn't stop the read; positions then give the line number
    // alone.
    if (!icfName)
        IwAssertReportUID(S3E_INTERNAL, "icfName", 20, ("Please set the icfName when calling s3eConfigReadFile to make nice error msgs"));
    if (!s3eConfigStoreExists()) {
        IwAssertReportUID(S3E_INTERNAL, "((s3eConfigGlobals*)&g_s3eConfigGlobals)->g_ConfigState", 19,
                          ("attempt access config state before s3eConfigInit()"));
        return S3E_RESULT_ERROR;
    }
    // Group and condition start afresh, so neither carries over from one file to the next, and
    // lines before the first condition count.
    s_Reader = ReaderState{};
    s_Reader.m_Active = true;
    s_Reader.m_Identity = identity;
    s_Reader.m_FileName = icfName;
    // The former callback is put back after the last line. No return lies between the two calls,
    // and one added there would have to restore it as well.
    IwAssertTextCallback previous = IwAssertRegisterTextCallback(AppendFilePosition);

    char line[kMaxLine + 1];
    size_t len = 0;
    bool pending = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        // Dropped wherever it stands, so files with CR LF line ends read like those with LF alone.
        if (c == '\r')
            continue;
        if (c == '\n') {
            line[len] = 0;
            ParseLine(line);
            s_Reader.m_Lines++;
            len = 0;
            pending = false;
            continue;
        }
        line[len++] = c;
        pending = true;
        // A full buffer is parsed as a line of its own and the rest starts a new one: 2000
        // characters become lines of 1023 and 977 and count as two.
        if (len == kMaxLine) {
            line[len] = 0;
            ParseLine(line);
            s_Reader.m_Lines++;
            len = 0;
            pending = false;
        }
    }
    // Handles a last line that has no line end.
    if (pending) {
        line[len] = 0;
        ParseLine(line);
        s_Reader.m_Lines++;
    }
    IwAssertRegisterTextCallback(previous);
    // The name belongs to the caller and may be gone after the return.
    s_Reader.m_FileName = nullptr;
    return S3E_RESULT_SUCCESS;
}
