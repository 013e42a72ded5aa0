#pragma once
// Files of the binary configuration form, named with ".v2" appended and
// always stored enciphered (compression mode 3).
#include "BraskConfig.h"

namespace Brask {

class ConfigLoader {
public:
    // The extension and mode are not used: the ".v2" file is always mode 3.
    static Ptr<Config> Load(const char* path, const char* extension, Config::Compression mode);
    // Creates the missing folders of the path first; false when the save failed.
    static bool Save(Config* tree, const char* path, const char* extension);
    static bool FileExist(const char* path, const char* extension);
};

} // namespace Brask
