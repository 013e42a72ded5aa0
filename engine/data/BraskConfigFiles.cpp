// Loading and saving configuration trees as files on the platform's drives.
#include "BraskConfig.h"
#include "BraskFile.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <strings.h>

namespace Brask {

namespace {

// Larger files are refused rather than read into memory whole.
constexpr int kMaxConfigFileSize = 256 * 1024 * 1024;

// False means a null path, a file that does not open or a size outside the limit. An empty file is
// a success and leaves `out` empty, so callers must expect empty text.
bool readWholeFile(const char* path, const char* mode, String& out) {
    s3eFile* file = path ? s3eFileOpen(path, mode) : nullptr;
    if (!file)
        return false;
    int32 size = s3eFileGetSize(file);
    if (size < 0 || size > kMaxConfigFileSize) {
        IwTraceChannel("CONFIG", "cannot read %s: size %d", path, (int)size);
        s3eFileClose(file);
        return false;
    }
    // Text mode may deliver fewer bytes than the size (CR LF reads as LF).
    uint32 got = size > 0 ? s3eFileRead(out.setLength((unsigned long)size), 1, (uint32)size, file) : 0;
    s3eFileClose(file);
    // The buffer was sized for the whole file, so it is cut to what arrived: 100 bytes with 4 CR
    // LF pairs read as LF leave 96.
    if (got == 0)
        out.reset();
    else
        out.setLength(got);
    return true;
}

// Ignores case and asks for no dot, so "a.JSON" and "myjson" both end with "json". A null path
// counts as length 0 and matches none of the endings used here.
bool endsWith(const char* path, const char* ending) {
    size_t length = path ? std::strlen(path) : 0, n = std::strlen(ending);
    return length >= n && strcasecmp(path + length - n, ending) == 0;
}

std::mutex& mutexForSaving() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

// Opened in text mode, unlike the XML and binary loaders, which need the bytes as they are stored.
Ptr<Config> Config::LoadFromYaml(const char* path) {
    String text;
    if (!readWholeFile(path, "r", text)) {
        IwTraceChannel("CONFIG", "cannot open %s", path ? path : "(null)");
        return nullptr;
    }
    return LoadFromYamlString(text);
}

Ptr<Config> Config::LoadFromYamlMultiDoc(const char* path) {
    String text;
    if (!readWholeFile(path, "r", text))
        return nullptr;
    return LoadFromYamlMultiDocString(text.c_str(), text.getLength());
}

Ptr<Config> Config::LoadFromXML(const char* path) {
    String text;
    if (!readWholeFile(path, "rb", text)) {
        IwTraceChannel("CONFIG", "cannot open %s", path ? path : "(null)");
        return nullptr;
    }
    return LoadFromXMLString(text.c_str(), text.getLength());
}

// The ending alone picks the reader, and `compression` matters only to the binary one. A null path
// matches no ending and falls through to the binary loader, which returns null for it.
Ptr<Config> Config::LoadFromFile(const char* path, Compression compression) {
    if (endsWith(path, "json")) {
        String text;
        if (!readWholeFile(path, "r", text)) {
            IwTraceChannel("CONFIG", "cannot open %s", path);
            return nullptr;
        }
        return LoadFromJsonString(text);
    }
    if (endsWith(path, "yaml"))
        return LoadFromYaml(path);
    if (endsWith(path, "xml"))
        return LoadFromXML(path);
    return LoadFromBinaryFile(path, compression);
}

// The text is built in full before the file is touched, so a tree that cannot be written leaves an
// existing file as it was.
bool Config::SaveAsYamlFile(const char* path) const {
    String text;
    if (!SaveAsYamlString(text))
        return false;
    return File::saveAtomically(path, text.c_str(), text.getLength());
}

bool Config::SaveAsJsonFile(const char* path, bool pretty) const {
    String text;
    if (!SaveAsJsonString(text, pretty))
        return false;
    return File::saveAtomically(path, text.c_str(), text.getLength());
}

bool Config::SaveAsFile(const char* path, Compression compression) const {
    // JSON has no compression, so the argument picks the layout instead: COMPRESSION_NONE gives
    // the pretty form, any other mode the compact one.
    if (endsWith(path, "json"))
        return SaveAsJsonFile(path, compression == COMPRESSION_NONE);
    if (endsWith(path, "yaml"))
        return SaveAsYamlFile(path);
    // There is no XML writer: any other name, an XML one too, takes the
    // binary form.
    return SaveAsBinaryFile(path, compression);
}

bool Config::SaveAsBinaryFile(const char* path, Compression mode) const {
    String data;
    if (!SaveAsBinaryString(data, mode)) {
        IwTraceChannel("CONFIG", "cannot save %s: the tree could not be encoded", path ? path : "(null)");
        return false;
    }
    // Taken only after encoding, so a large tree does not hold up another thread's save while it
    // is being encoded.
    std::lock_guard<std::mutex> lock(mutexForSaving());
    return File::saveAtomically(path, data.c_str(), data.getLength());
}

Ptr<Config> Config::LoadFromBinaryFile(const char* path, Compression mode) {
    String data;
    // A file that does not open gives null without the trace below, which is for data that was
    // read but could not be decoded.
    if (!readWholeFile(path, "rb", data))
        return nullptr;
    Ptr<Config> tree = LoadFromBinaryString(data, mode);
    if (!tree)
        IwTraceChannel("CONFIG", "cannot load %s: not a readable binary configuration", path);
    return tree;
}

// Writes the node's string form at the file's current position, without a terminator or a length
// in front.
bool Config::AsFile(File& file) const {
    String text = AsString();
    return file.write(text.c_str(), text.getLength());
}

// The base starts as a string with empty text, so the scalar is valid even when the file yields
// nothing.
ConfigScalar::ConfigScalar(File& file) : Config(TYPE_STRING), text() {
    SetValue(file);
}

// Takes the rest of the file from its current position: at 40 in a file of 100 bytes it reads 60.
// A scalar that is not settable keeps its old value. Otherwise the old text is dropped first, so
// an empty or oversized file, a position at the end or a failed read leaves an empty string.
void ConfigScalar::SetValue(File& file) {
    if (!settable())
        return;
    setKind(TYPE_STRING);
    text.reset();
    int size = file.getFileSize();
    if (size <= 0 || size > kMaxConfigFileSize)
        return;
    // A negative position is taken as the start of the file, which keeps `count` from exceeding
    // the file size.
    int start = std::max(file.tell(), 0);
    int count = size - start;
    if (count <= 0)
        return;
    char* buffer = text.setLength((unsigned long)count);
    if (!file.read(buffer, count))
        text.reset();
}

} // namespace Brask
