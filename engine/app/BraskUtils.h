#pragma once
// Device facts, enumeration names, colours, folders on ram://, time and
// number formatting, small geometry. Brask::Utils is a namespace that other
// modules extend in their own headers (the zlib helpers live with the data
// code).
#include "BraskString.h"
#include "BraskUtilsData.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

class CIwFMat;

namespace Brask {

enum Color {
    COLOR_NONE = 0, COLOR_RED, COLOR_BLUE, COLOR_GREEN, COLOR_YELLOW, COLOR_ORANGE,
    COLOR_VIOLET, COLOR_BLACK, COLOR_WHITE, COLOR_GREY, COLOR_PINK, COLOR_CYAN,
};

enum Gender { GENDER_MALE = 0, GENDER_FEMALE = 1, GENDER_UNKNOWN = 2 };

namespace BraskOnlineState {
enum OnlineState { IN_LOBBY = 0, IN_SESSION = 1, IN_GAME = 2, OFFLINE = 3 };
}

enum StoreName { STORE_APPSTORE = 0, STORE_GOOGLE_PLAY, STORE_AMAZON, STORE_WINDOWS, STORE_STEAM, STORE_GOG, STORE_HUMBLE };

enum HttpError { HTTP_SUCCESS = 0, HTTP_ERROR = 1 };

extern const char* const BRASK_UNKNOWN_LANGUAGE;

const char* httpErrorToString(HttpError error);

class Logger {
public:
    // The text as it stands to the platform's debug output.
    static void log(const char* text);
};

namespace Utils {

String GetStoreAsString(StoreName store);
String GetGenderAsStr(Gender gender);
Gender GetStrAsGender(String text);
String GetOnlineStateAsStr(BraskOnlineState::OnlineState state);
BraskOnlineState::OnlineState GetStrAsOnlineState(String text);
String GetColorAsString(Color color);
Color GetStrAsColor(String text);

int getDeviceType();
String getDeviceTypeAsStr();
bool IsIPhone();
bool IsIOS();
bool IsAndroid();
String getDeviceModelNameAsStr();
String getDeviceOsVersionAsStr();
String getDeviceLocaleAsStr();
String getDeviceNameAsStr();
String getDeviceTimezoneAsStr();
int getDeviceRam();
String GetDeviceUniqueID();
String getAppVersion();
// The store package of the build; empty on the desktop.
String getPackageName();
String GetDeviceLanguage();
String getDeviceLanguageAsStr();
const char* getGraphicModeName(int width, int height);
int getGraphicModeIndex(int width, int height);

bool IsIPhoneXLayout();
void SetForceAndroidCutouts(bool force);
bool IsDisplayWithScreenCutouts();
// Test seam, for every device: 0 a plain screen, 1 the notched iPhone
// layout (both questions answer true), 2 cut-outs without that layout (an
// Android phone with forced cut-outs); -1 (the default) asks the device.
void SetScreenCutoutsOverride_internal(int value);
bool IsUltraWideScreen();

// Red in the lowest byte, then green, blue, alpha.
uint32_t GetColorAsIwColour(Color color);
String GetColorAsHexadecimal(Color color);
String GetColorAsHex(uint32_t colour);
uint32_t GetColorFromHex(String text);

bool CopyFileTo(const char* from, const char* to);
// False when any entry could not be copied.
bool CopyDirectoryContent(const String& from, const String& to);
int DeleteDirectory(const char* dir);
// Copies, then deletes the source only when the whole copy succeeded;
// -1 when the copy failed (the source is kept).
int RenameDirectory(const char* from, const char* to);
std::vector<String> GetDirectoryFilesList(const char* dir);
String GetDirectoryFilesString(const char* dir);
std::string GetFileSuffix(std::string name);
void SaveStreamToFile(std::stringstream& stream, const String& path, const String& mode);
std::stringstream LoadStreamFromFile(const String& path, const String& mode);

long long GetTimeSinceEpochMS();
long long GetTimeSinceEpochSec();
long long GetLocalTimeOffsetInMS();
String FormatTimestampDMY(unsigned long long timestamp, String language);
String HumanReadable(int value, String language);
int countDigits(int value);
float GetAngle(float x1, float y1, float x2, float y2);
float GetDistance(float x1, float y1, float x2, float y2);
CIwFMat InvertMatrix(const CIwFMat& matrix);
void GetMat4x4(const CIwFMat& matrix, float out[16]);
bool AreEqual(float a, float b, float epsilon);
bool AreEqualLD(long double a, long double b, long double epsilon);

char GetRandomChar();
String GetRandomString(size_t length);

} // namespace Utils
} // namespace Brask
