/*
 * Keeps a configuration tree in one enciphered file whose name v2Name derives from the path. Load
 * and Save both go through that name and the same storage mode.
 */
#include "BraskConfigLoader.h"

#include "BraskFile.h"
#include "BraskUtilsData.h"

namespace Brask {

static String v2Name(const char* path) { return String::Format("%s.v2", path ? path : ""); }

Ptr<Config> ConfigLoader::Load(const char* path, const char*, Config::Compression) {
    return Config::LoadFromBinaryFile(v2Name(path).c_str(), Config::COMPRESSION_ZLIB_TWOFISH);
}

bool ConfigLoader::Save(Config* tree, const char* path, const char*) {
    if (!tree)
        return false;
    String name = v2Name(path);
    Utils::CreateDirectories(name.c_str());
    return tree->SaveAsBinaryFile(name.c_str(), Config::COMPRESSION_ZLIB_TWOFISH);
}

bool ConfigLoader::FileExist(const char* path, const char* extension) {
    if (File::fileExists(v2Name(path).c_str()))
        return true;
    bool hasExtension = extension && *extension;
    // For path "a/b" and extension "json" the second try is "a/b.json"; without an extension it is
    // "a/b".
    String other = String::Format("%s%s%s", path ? path : "", hasExtension ? "." : "", hasExtension ? extension : "");
    return File::fileExists(other.c_str());
}

} // namespace Brask
