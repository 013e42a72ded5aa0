/*
 * Collects stateless helpers over the platform's s3e calls: device queries, conversions between
 * enumerations and text, folder work, formatting and small matrix maths. Several conversions are
 * lookups in constant tables whose row position is itself the key, so table order is part of the
 * behaviour. The folder functions build on one another: a rename is a recursive copy followed by a
 * recursive delete. Little state is kept between calls, namely two screen cut-out settings and one
 * random generator, and nothing here locks them.
 */
#include "BraskUtils.h"

#include "BraskBaseGame.h"
#include "BraskFile.h"
#include "BraskRandom.h"
#include "BraskTime.h"
#include "BraskVirtualScreen.h"

#include "IwGeomFMat.h"
#include "s3eConfig.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eHWUDID.h"
#include "s3eFile.h"
#include "s3eSurface.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>

namespace Brask {

const char* const BRASK_UNKNOWN_LANGUAGE = "unknown";

const char* httpErrorToString(HttpError error) {
    switch (error) {
    case HTTP_SUCCESS: return "Success";
    case HTTP_ERROR: return "Error";
    }
    return "<unknown_http_error>";
}

void Logger::log(const char* text) { s3eDebugOutputString(text ? text : ""); }

namespace Utils {

namespace {

// One row of the colour table: the lower-case name used for text conversion and the red, green and
// blue bytes.
struct ColorRow {
    const char* name;
    uint8_t r, g, b;
};
// Indexed directly by the Color value, so the rows must stay in the order of that enumeration. Row
// 0 supplies only a name: the functions that return colour values answer white for COLOR_NONE.
const ColorRow kColors[12] = {
    {"none", 0, 0, 0},         {"red", 0xfa, 0x14, 0x28},    {"blue", 0x00, 0x82, 0xc8},
    {"green", 0x32, 0xc8, 0x00}, {"yellow", 0xff, 0xdc, 0x00}, {"orange", 0xfa, 0x82, 0x00},
    {"violet", 0xba, 0x48, 0xfa}, {"black", 0x48, 0x48, 0x48}, {"white", 0xfa, 0xfa, 0xfa},
    {"grey", 0xa1, 0xa1, 0xa1},  {"pink", 0xfa, 0x48, 0xbd},   {"cyan", 0x48, 0xfa, 0xd4},
};

struct LanguageRow {
    const char* code;
    const char* name;
};
// The row position plus one is the platform's language number, so 1 is EN and 24 is ZH-CN;
// inserting or sorting rows would shift every later language. Codes are not unique: NL and RO each
// occur twice, under different names, so a code cannot be turned back into one row.
const LanguageRow kLanguages[78] = {
    {"EN", "ENGLISH"}, {"FR", "FRENCH"}, {"DE", "GERMAN"}, {"SP", "SPANISH"}, {"IT", "ITALIAN"},
    {"PT", "PORTUGUESE"}, {"NL", "DUTCH"}, {"TR", "TURKISH"}, {"HR", "CROATIAN"}, {"CS", "CZECH"},
    {"DA", "DANISH"}, {"FI", "FINNISH"}, {"HU", "HUNGARIAN"}, {"NO", "NORWEGIAN"}, {"PL", "POLISH"},
    {"RU", "RUSSIAN"}, {"SR", "SERBIAN"}, {"SK", "SLOVAK"}, {"SL", "SLOVENIAN"}, {"SV", "SWEDISH"},
    {"UK", "UKRAINIAN"}, {"EL", "GREEK"}, {"JA", "JAPANESE"}, {"ZH-CN", "SIMPL_CHINESE"},
    {"ZH-HK", "TRAD_CHINESE"}, {"KO", "KOREAN"}, {"IS", "ICELANDIC"}, {"NL", "FLEMISH"}, {"TH", "THAI"},
    {"AF", "AFRIKAANS"}, {"SQ", "ALBANIAN"}, {"AM", "AMHARIC"}, {"AR", "ARABIC"}, {"HY", "ARMENIAN"},
    {"AZ", "AZERBAIJANI"}, {"TL", "TAGALOG"}, {"BE", "BELARUSSIAN"}, {"BN", "BENGALI"},
    {"BG", "BULGARIAN"}, {"MY", "BURMESE"}, {"CA", "CATALAN"}, {"ET", "ESTONIAN"}, {"FA", "FARSI"},
    {"GD", "GAELIC"}, {"KA", "GEORGIAN"}, {"GU", "GUJARATI"}, {"HE", "HEBREW"}, {"HI", "HINDI"},
    {"ID", "INDONESIAN"}, {"GA", "IRISH"}, {"KN", "KANNADA"}, {"KK", "KAZAKH"}, {"KM", "KHMER"},
    {"LO", "LAO"}, {"LV", "LATVIAN"}, {"LT", "LITHUANIAN"}, {"MK", "MACEDONIAN"}, {"MS", "MALAY"},
    {"ML", "MALAYALAM"}, {"MR", "MARATHI"}, {"RO", "MOLDOVIAN"}, {"MN", "MONGOLIAN"},
    {"PA", "PUNJABI"}, {"RO", "ROMANIAN"}, {"SI", "SINHALESE"}, {"SO", "SOMALI"}, {"SW", "SWAHILI"},
    {"TG", "TAJIK"}, {"TA", "TAMIL"}, {"TE", "TELUGU"}, {"BO", "TIBETAN"}, {"TI", "TIGRINYA"},
    {"TK", "TURKMEN"}, {"UR", "URDU"}, {"UZ", "UZBEK"}, {"VI", "VIETNAMESE"}, {"CY", "WELSH"},
    {"ZU", "ZULU"},
};

struct ModeRow {
    const char* name;
    int width, height;
};
// getGraphicModeIndex returns positions in this table, so moving a row changes the index its
// callers get. A name may stand for two sizes, as WSVGA does, which makes the index more precise
// than the name.
const ModeRow kModes[37] = {
    {"QQVGA", 160, 120},   {"HQVGA", 240, 160},   {"QVGA", 320, 240},    {"WQVGA", 400, 240},
    {"HVGA", 480, 320},    {"VGA", 640, 480},     {"WVGA", 800, 480},    {"FWVGA", 854, 480},
    {"SVGA", 800, 600},    {"DVGA", 960, 640},    {"WSVGA", 1024, 576},  {"WSVGA", 1024, 600},
    {"XVGA", 1024, 768},   {"WXVGA", 1280, 768},  {"XVGA+", 1152, 864},  {"WXVGA+", 1440, 900},
    {"SXVGA", 1280, 1024}, {"SXVGA+", 1400, 1050}, {"WSXVGA+", 1680, 1050}, {"UXVGA", 1600, 1200},
    {"WUXVGA", 1920, 1200}, {"QWXGA", 2048, 1152}, {"QXGA", 2048, 1536},  {"WQXGA", 2560, 1600},
    {"QSXGA", 2560, 2048}, {"WQSXGA", 3200, 2048}, {"QUXGA", 3200, 2400}, {"WQUXGA", 3840, 2400},
    {"HXGA", 4096, 3072},  {"WHXGA", 5120, 3200}, {"HSXGA", 5120, 4096}, {"WHSXGA", 6400, 4096},
    {"HUXGA", 6400, 4800}, {"WHUXGA", 7680, 4800}, {"nHD", 640, 360},     {"qHD", 960, 540},
    {"WQHD", 2560, 1440},
};

// Exact model identifiers, compared as whole strings by IsIPhoneXLayout; a model that is not
// listed counts as having no notch.
const char* const kNotchedModels[] = {
    "iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8", "iPhone12,1",
    "iPhone12,3", "iPhone12,5", "iPhone13,1", "iPhone13,2", "iPhone13,3", "iPhone13,4", "iPhone14,2",
    "iPhone14,3", "iPhone14,4", "iPhone14,5", "iPhone14,6", "iPhone14,7", "iPhone14,8", "iPhone15,2",
    "iPhone15,3", "iPhone15,4", "iPhone15,5", "iPhone16,1", "iPhone16,2", "iPhone17,1", "iPhone17,2",
    "iPhone17,3", "iPhone17,4", "iPhone17,5", "iPhone18,3", "iPhone18,1", "iPhone18,2", "iPhone18,4",
};

// 62 characters plus the terminating zero. GetRandomChar relies on that count for its scale and
// its upper limit.
const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool g_ForceAndroidCutouts = false;
int g_ScreenCutoutsOverride = -1;

// A property the platform answers with null becomes an empty String, so the getters built on this
// never pass on a null pointer.
String deviceString(int property) {
    const char* text = s3eDeviceGetString(property);
    return text ? String(text) : String();
}

int osId() { return s3eDeviceGetInt(S3E_DEVICE_OS); }

// True only when a game is running, has a virtual screen and that screen applies the insets. The
// cut-out checks then report nothing to avoid, since the canvas already stays clear of the edges.
bool canvasInsideSafeArea() {
    BaseGame* game = GetGame();
    return game && game->GetVirtualScreen() && game->GetVirtualScreen()->applyInsets;
}

String joinPath(const String& folder, const char* name) {
    String path = folder;
    if (path.getLength() == 0 || path[path.getLength() - 1] != '/')
        path.Append('/');
    path.Append(name);
    return path;
}

// Any answer other than 1 counts as not a directory, so callers then treat the entry as a file.
bool isDirectory(const char* path) { return s3eFileGetFileInt(path, S3E_FILE_ISDIR) == 1; }

// Every level of `path` below ram:// (or the path's own drive).
void makeLevels(const String& path) {
    bool hasDrive = path.find("://") >= 0;
    String full = hasDrive ? path : String("ram://") + path;
    int start = hasDrive ? full.find("://") + 3 : 6;
    for (int i = start; i < full.getLength(); ++i)
        if (full[i] == '/' || full[i] == '\\')
            s3eFileMakeDirectory(full.getSubString(0, i).c_str());
}

} // namespace

String GetStoreAsString(StoreName store) {
    // In the order of StoreName, whose value is the index; the range check below has to grow with
    // the list.
    static const char* const names[] = {"Appstore", "GooglePlay", "Amazon", "WindowsStore", "Steam", "GOG", "Humble"};
    return (store >= 0 && store <= 6) ? names[store] : "unknown";
}

String GetGenderAsStr(Gender gender) {
    if (gender == GENDER_MALE)
        return "Male";
    if (gender == GENDER_FEMALE)
        return "Female";
    return "Unknown";
}

Gender GetStrAsGender(String text) {
    // The text is a by-value copy, so lowering it leaves the caller's string alone and makes the
    // match independent of case.
    text.toLower();
    if (text == "male")
        return GENDER_MALE;
    if (text == "female")
        return GENDER_FEMALE;
    return GENDER_UNKNOWN;
}

String GetOnlineStateAsStr(BraskOnlineState::OnlineState state) {
    switch (state) {
    case BraskOnlineState::IN_LOBBY: return "in_lobby";
    case BraskOnlineState::IN_SESSION: return "in_session";
    case BraskOnlineState::IN_GAME: return "in_game";
    default: return "offline";
    }
}

BraskOnlineState::OnlineState GetStrAsOnlineState(String text) {
    text.toLower();
    if (text == "in_lobby")
        return BraskOnlineState::IN_LOBBY;
    if (text == "in_game")
        return BraskOnlineState::IN_GAME;
    if (text == "in_session")
        return BraskOnlineState::IN_SESSION;
    return BraskOnlineState::OFFLINE;
}

String GetColorAsString(Color color) { return (color >= 0 && color <= 11) ? kColors[color].name : "none"; }

Color GetStrAsColor(String text) {
    text.toLower();
    // Starts at 1 because "none" and unknown text both end in COLOR_NONE anyway.
    for (int i = 1; i <= 11; ++i)
        if (text == kColors[i].name)
            return (Color)i;
    return COLOR_NONE;
}

// Turns the platform's OS number into this code's own device number, which getDeviceTypeAsStr then
// names. OS 14 covers two kinds of device, so the model name decides between 0 (iphone) and 1
// (ipad). Unlisted systems give -1, named "unsupported".
int getDeviceType() {
    switch (osId()) {
    case 3: return 8;
    case 4:
    case 11: return 6;
    case 13: return 9;
    case 14: return getDeviceModelNameAsStr().find("iPhone") >= 0 ? 0 : 1;
    case 18: return 2;
    case 19: return 7;
    case 23: return 4;
    default: return -1;
    }
}

String getDeviceTypeAsStr() {
    switch (getDeviceType()) {
    case 8: return "windows";
    case 6: return "windows phone";
    case 9: return "OSX";
    case 0: return "iphone";
    case 1: return "ipad";
    case 2: return "android";
    case 7: return "webOS";
    case 4: return "qnx";
    default: return "unsupported";
    }
}

bool IsIOS() { return osId() == 14; }
bool IsAndroid() { return osId() == 18; }
bool IsIPhone() { return IsIOS() && getDeviceModelNameAsStr().find("iPhone") >= 0; }

String getDeviceModelNameAsStr() { return deviceString(S3E_DEVICE_ID); }
String getDeviceOsVersionAsStr() { return deviceString(S3E_DEVICE_OS_VERSION); }
String getDeviceLocaleAsStr() { return deviceString(S3E_DEVICE_LOCALE); }
String getDeviceNameAsStr() { return deviceString(S3E_DEVICE_NAME); }
String getDeviceTimezoneAsStr() { return deviceString(S3E_DEVICE_TIMEZONE); }
int getDeviceRam() { return s3eDeviceGetInt(S3E_DEVICE_MEM_TOTAL); }

// The installation identifier when the platform keeps one, else the
// platform's device id. Never logged.
String GetDeviceUniqueID() {
    if (!hwudidAvailable())
        return deviceString(S3E_DEVICE_UNIQUE_ID);
    // Zeroed first, so the text reads as empty if the call writes nothing.
    char buffer[512] = {0};
    int32 size = sizeof buffer;
    GetHWUDID(buffer, size);
    return String(buffer);
}

// A desktop build has no store package name.
String getPackageName() { return String(); }

String getAppVersion() {
    char buffer[S3E_CONFIG_STRING_MAX] = {0};
    // A setting that cannot be read gives an empty version instead of an error.
    if (s3eConfigGetString("S3E", "SysAppVersion", buffer) != S3E_RESULT_SUCCESS)
        return String();
    return String(buffer);
}

String GetDeviceLanguage() {
    int language = s3eDeviceGetInt(S3E_DEVICE_LANGUAGE);
    // The platform counts languages from 1 and the table from 0. Numbers outside 1 to 78 give
    // BRASK_UNKNOWN_LANGUAGE here, while getDeviceLanguageAsStr answers "UNKNOWN" in capitals.
    return (language >= 1 && language <= 78) ? kLanguages[language - 1].code : BRASK_UNKNOWN_LANGUAGE;
}

String getDeviceLanguageAsStr() {
    int language = s3eDeviceGetInt(S3E_DEVICE_LANGUAGE);
    return (language >= 1 && language <= 78) ? kLanguages[language - 1].name : "UNKNOWN";
}

// Matches either orientation: 480 x 320 and 320 x 480 both give 4, the HVGA row. Only exact sizes
// count; 1920 x 1080 has no row and gives -1.
int getGraphicModeIndex(int width, int height) {
    for (int i = 0; i < 37; ++i)
        if ((kModes[i].width == width && kModes[i].height == height) ||
            (kModes[i].width == height && kModes[i].height == width))
            return i;
    return -1;
}

// Returns null for a size that is not in the table, so callers must check before using the text.
const char* getGraphicModeName(int width, int height) {
    int index = getGraphicModeIndex(width, height);
    return index < 0 ? nullptr : kModes[index].name;
}

bool IsIPhoneXLayout() {
    // The override is asked before the device and the canvas, so a forced layout holds everywhere.
    // Only 1 means this layout; 2 answers false here but true in IsDisplayWithScreenCutouts.
    if (g_ScreenCutoutsOverride >= 0)
        return g_ScreenCutoutsOverride == 1;
    if (canvasInsideSafeArea() || osId() != 14)
        return false;
    String model = getDeviceModelNameAsStr();
    for (const char* notched : kNotchedModels)
        if (model == notched)
            return true;
    return false;
}

void SetForceAndroidCutouts(bool force) { g_ForceAndroidCutouts = force; }

void SetScreenCutoutsOverride_internal(int value) { g_ScreenCutoutsOverride = value; }

bool IsDisplayWithScreenCutouts() {
    if (g_ScreenCutoutsOverride >= 0)
        return g_ScreenCutoutsOverride != 0;
    if (canvasInsideSafeArea())
        return false;
    if (IsIPhoneXLayout())
        return true;
    // Android cut-outs are not detected here; they count only after SetForceAndroidCutouts(true).
    return osId() == 18 && g_ForceAndroidCutouts;
}

bool IsUltraWideScreen() {
    float width = (float)s3eSurfaceGetInt(S3E_SURFACE_WIDTH);
    float height = (float)s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
    // Portrait surfaces answer false whatever their ratio, and a height of zero is caught before
    // the division.
    if (height <= 0 || width < height)
        return false;
    // 1920 x 1080 is about 1.78 and stays below the limit; 2160 x 1080 is 2.0 and passes.
    return width / height >= 1.8f;
}

uint32_t GetColorAsIwColour(Color color) {
    // COLOR_NONE and values out of range become opaque white, not the black bytes of row 0.
    if (color < 1 || color > 11)
        return 0xffffffffu;
    const ColorRow& row = kColors[color];
    // Red has the bytes fa, 14, 28 and packs to 0xff2814fa; the alpha byte is always full.
    return (uint32_t)row.r | ((uint32_t)row.g << 8) | ((uint32_t)row.b << 16) | 0xff000000u;
}

String GetColorAsHexadecimal(Color color) {
    if (color < 1 || color > 11)
        return "ffffff";
    const ColorRow& row = kColors[color];
    return String::Format("%02x%02x%02x", row.r, row.g, row.b);
}

// Reads the packed layout of GetColorAsIwColour, lowest byte first, so 0xff2814fa gives "fa1428".
// Alpha is dropped, and GetColorFromHex puts back full alpha.
String GetColorAsHex(uint32_t colour) {
    return String::Format("%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

uint32_t GetColorFromHex(String text) {
    const char* s = text.c_str();
    if (*s == '#')
        ++s;
    // Fields that sscanf cannot fill keep 255: "fa1428" gives 0xff2814fa, "fa" alone gives red fa
    // with green and blue at full, and text that is not hexadecimal gives white.
    unsigned int fields[3] = {255, 255, 255};
    std::sscanf(s, "%02x%02x%02x", &fields[0], &fields[1], &fields[2]);
    return 0xff000000u | ((fields[2] & 0xff) << 16) | ((fields[1] & 0xff) << 8) | (fields[0] & 0xff);
}

// Reads the source whole into memory before the target is opened, so a source that cannot be
// opened or read leaves an existing target untouched. Files must therefore fit in memory.
bool CopyFileTo(const char* from, const char* to) {
    File source;
    if (!source.open(from, "rb", true))
        return false;
    int size = source.getFileSize();
    std::vector<char> bytes(size > 0 ? (size_t)size : 0);
    if (size > 0 && !source.read(bytes.data(), size))
        return false;
    source.close();
    File target;
    if (!target.open(to, "wb", true))
        return false;
    // An empty source has nothing to write but still succeeds, because opening the target in "wb"
    // mode has already made an empty file.
    bool ok = size <= 0 || target.write(bytes.data(), size);
    target.close();
    return ok;
}

bool CopyDirectoryContent(const String& from, const String& to) {
    // The trailing slash is needed twice: makeLevels creates the last folder only when a slash
    // follows it, and entry names are appended to this string directly.
    String target = to;
    if (target.getLength() == 0 || target[target.getLength() - 1] != '/')
        target.Append('/');
    makeLevels(target);
    s3eFileList* list = s3eFileListDirectory(from.c_str());
    if (!list)
        return false;
    bool ok = true;
    char name[1024];
    while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS) {
        String source = joinPath(from, name);
        String destination = target + name;
        // The copy stands before `&& ok` so that it runs even after an earlier failure. One bad
        // entry makes the result false, but the remaining entries are still copied.
        if (isDirectory(source.c_str()))
            ok = CopyDirectoryContent(source, destination) && ok;
        else
            ok = CopyFileTo(source.c_str(), destination.c_str()) && ok;
    }
    s3eFileListClose(list);
    return ok;
}

// Deletes a folder with everything in it, children first. -1 means the folder could not be listed;
// 0 says only that it was listed, as the results of the single deletions are not collected.
int DeleteDirectory(const char* dir) {
    s3eFileList* list = s3eFileListDirectory(dir);
    if (!list)
        return -1;
    String folder(dir);
    char name[1024];
    // Names are gathered and the listing closed before anything is deleted, so the folder does not
    // change while it is being enumerated. Skipping "." and ".." keeps the recursion from entering
    // the folder itself or its parent.
    std::vector<String> entries;
    while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS)
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            entries.push_back(joinPath(folder, name));
    s3eFileListClose(list);
    for (const String& entry : entries) {
        if (isDirectory(entry.c_str()))
            DeleteDirectory(entry.c_str());
        else
            s3eFileDelete(entry.c_str());
    }
    s3eFileDeleteDirectory(dir);
    return 0;
}

int RenameDirectory(const char* from, const char* to) {
    // Deleting after a partial copy would lose the files that did not copy.
    if (!CopyDirectoryContent(from, to)) {
        s3eDebugTraceLinef("RenameDirectory: copying %s to %s failed; source kept", from, to);
        return -1;
    }
    // By now the copy is complete, so -1 from here means that the source could not be listed for
    // deletion while the target already exists.
    return DeleteDirectory(from);
}

std::vector<String> GetDirectoryFilesList(const char* dir) {
    std::vector<String> names;
    s3eFileList* list = s3eFileListDirectory(dir);
    // A folder that cannot be listed gives the same empty result as an empty one.
    if (!list)
        return names;
    char name[1024];
    while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS)
        names.push_back(name);
    s3eFileListClose(list);
    return names;
}

// Walks the tree with a queue instead of recursion, so the files of a folder come before those of
// its subfolders. The result holds one path per line, each ended by a newline; folders get no line
// of their own.
String GetDirectoryFilesString(const char* dir) {
    String result;
    std::deque<String> folders;
    folders.push_back(dir);
    while (!folders.empty()) {
        String folder = folders.front();
        folders.pop_front();
        s3eFileList* list = s3eFileListDirectory(folder.c_str());
        if (!list)
            continue;
        char name[1024];
        while (s3eFileListNext(list, name, sizeof name) == S3E_RESULT_SUCCESS) {
            // Names are appended without a separator, so `dir` must end in a slash; queued
            // subfolders get theirs below.
            String path = folder + name;
            if (isDirectory(path.c_str())) {
                folders.push_back(path + "/");
            } else {
                result.Append(path.getLength() > 6 ? path.getSubString(6) : String());
                result.Append('\n');
            }
        }
        s3eFileListClose(list);
    }
    return result;
}

std::string GetFileSuffix(std::string name) {
    // Splits at the first dot, not the last: "a.tar.gz" gives "tar.gz". A name without a dot comes
    // back whole.
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void SaveStreamToFile(std::stringstream& stream, const String& path, const String& mode) {
    File file;
    if (!file.open(path.c_str(), mode.c_str(), true))
        return;
    std::string bytes = stream.str();
    // An empty stream skips the write, but the file has been opened by then, so a writing mode
    // such as "wb" still leaves an empty file.
    if (!bytes.empty())
        file.write(bytes.data(), (int)bytes.size());
    file.close();
}

// A file that cannot be opened, is empty or cannot be read gives an empty stream in each case; the
// caller cannot tell them apart from the result.
std::stringstream LoadStreamFromFile(const String& path, const String& mode) {
    std::stringstream stream;
    File file;
    if (!file.open(path.c_str(), mode.c_str(), true))
        return stream;
    int size = file.getFileSize();
    if (size > 0) {
        std::string bytes((size_t)size, '\0');
        if (file.read(bytes.data(), size))
            stream.write(bytes.data(), size);
    }
    file.close();
    return stream;
}

long long GetTimeSinceEpochMS() { return (long long)s3eTimerGetUTC(); }
long long GetTimeSinceEpochSec() { return GetTimeSinceEpochMS() / 1000; }
long long GetLocalTimeOffsetInMS() { return (long long)s3eTimerGetLocaltimeOffset(nullptr); }

String FormatTimestampDMY(unsigned long long timestamp, String language) {
    Time time;
    time.SetByTimestamp((int)timestamp);
    // German and Czech put the day first with dots; every other language gets month, day, year
    // with slashes.
    bool dayFirst = language == "DE" || language == "CS";
    return time.GetFormated(dayFirst ? "%d.%m.%y" : "%m/%d/%y");
}

String HumanReadable(int value, String language) {
    if (value == 0)
        return "0";
    const char separator = language == "CS" ? ' ' : ',';
    // Widened before negating, because the smallest int has no positive counterpart in int.
    long long magnitude = value < 0 ? -(long long)value : value;
    std::string reversed;
    int digits = 0;
    // Digits come out lowest first, so the text is built backwards and reversed at the end:
    // 1234567 grows as "765,432,1" and becomes "1,234,567". Zero would never enter this loop,
    // hence the early return above.
    while (magnitude > 0) {
        reversed.push_back((char)('0' + magnitude % 10));
        magnitude /= 10;
        // The test for remaining digits avoids a leading separator: 123 stays "123".
        if (++digits % 3 == 0 && magnitude > 0)
            reversed.push_back(separator);
    }
    if (value < 0)
        reversed.push_back('-');
    std::reverse(reversed.begin(), reversed.end());
    return String(reversed.c_str(), (int)reversed.size());
}

// Counts the digits without the sign: -1234 gives 4, and 0 gives 1 because the count starts at
// one.
int countDigits(int value) {
    long long magnitude = value < 0 ? -(long long)value : value;
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// Direction from the second point to the first, in radians from -pi to pi: (1, 1) seen from (0, 0)
// gives pi/4. Swapping the points turns the result by half a circle.
float GetAngle(float x1, float y1, float x2, float y2) { return std::atan2(y1 - y2, x1 - x2); }

float GetDistance(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

CIwFMat InvertMatrix(const CIwFMat& a) {
    const float (&m)[3][3] = a.m;
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    CIwFMat out;
    // A matrix that cannot be inverted yields an identity 3 x 3 part and returns before the
    // division. Only an exact zero is caught; a tiny determinant still goes through and gives very
    // large entries.
    if (det == 0.0f) {
        out.m[0][0] = out.m[1][1] = out.m[2][2] = 1.0f;
        return out;
    }
    float inv = 1.0f / det;
    // Each entry is a cofactor of the transposed matrix divided by the determinant, which is why
    // the row and column indices on the right look swapped.
    out.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    out.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    out.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    out.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    out.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    out.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    out.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    out.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    out.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Row vectors: p' = p * M + t, so the inverse translation is -t * M^-1.
    const CIwFVec3& t = a.t;
    // Uses the inverse entries just written to `out`, so it must follow all nine of them.
    out.t.x = -(t.x * out.m[0][0] + t.y * out.m[1][0] + t.z * out.m[2][0]);
    out.t.y = -(t.x * out.m[0][1] + t.y * out.m[1][1] + t.z * out.m[2][1]);
    out.t.z = -(t.x * out.m[0][2] + t.y * out.m[1][2] + t.z * out.m[2][2]);
    return out;
}

// Writes three rows of four with a zero at the end of each, then the translation in 12 to 14 and a
// 1 in 15. That fits the row-vector convention used by InvertMatrix.
void GetMat4x4(const CIwFMat& a, float out[16]) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            out[row * 4 + col] = a.m[row][col];
        out[row * 4 + 3] = 0.0f;
    }
    out[12] = a.t.x;
    out[13] = a.t.y;
    out[14] = a.t.z;
    out[15] = 1.0f;
}

// The tolerance scales with the larger magnitude: 100 and 101 are equal at an epsilon of 0.01,
// since 1 <= 1.01. Near zero it shrinks with the values, so with an epsilon below 1 zero equals
// only zero.
bool AreEqual(float a, float b, float epsilon) {
    return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * epsilon;
}

bool AreEqualLD(long double a, long double b, long double epsilon) {
    return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * epsilon;
}

namespace {
// One generator for every random character: a fresh clock-seeded generator
// per character gave runs of equal characters within one millisecond.
Random& randomCharGenerator() {
    // Created on the first call and kept for the rest of the run, so successive characters
    // continue one sequence.
    static Random generator;
    return generator;
}
} // namespace

char GetRandomChar() {
    int index = (int)(randomCharGenerator().GetRand() * 62.0f);
    // The limit of 61 matters if the scaled value reaches 62, where the index would hit the
    // terminating zero of the alphabet.
    return kAlphabet[std::min(index, 61)];
}

String GetRandomString(size_t length) {
    String out;
    for (size_t i = 0; i < length; ++i)
        out.Append(GetRandomChar());
    return out;
}

} // namespace Utils
} // namespace Brask
