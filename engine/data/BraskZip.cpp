// Unpacking zip archives from memory and files, and zipping files and
// folders, on minizip.
#include "BraskZip.h"

#include "BraskFile.h"
#include "BraskUtils.h"
#include "BraskUtilsData.h"
#include "BraskZipUtils.h"
#include "s3eDebug.h"
#include "s3eFile.h"

#include <minizip/unzip.h>

#include <cstring>
#include <deque>
#include <memory>

namespace Brask {

namespace {

// minizip reads archives through file functions; these serve a block of
// memory. The "path" handed to unzOpen2_64 is the block itself.
struct MemoryArchive {
    const char* data;
    unsigned long long size;
    unsigned long long position;
};

voidpf ZCALLBACK memoryOpen(voidpf, const void* path, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_WRITE) || !path)
        return nullptr;
    const MemoryArchive* source = static_cast<const MemoryArchive*>(path);
    return new MemoryArchive{source->data, source->size, 0};
}

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
    MemoryArchive* archive = static_cast<MemoryArchive*>(stream);
    unsigned long long left = archive->size - archive->position;
    uLong count = size < left ? size : (uLong)left;
    std::memcpy(buffer, archive->data + archive->position, count);
    archive->position += count;
    return count;
}

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) {
    return static_cast<MemoryArchive*>(stream)->position;
}

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    MemoryArchive* archive = static_cast<MemoryArchive*>(stream);
    unsigned long long base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = archive->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = archive->size; break;
    default: return -1;
    }
    if (offset > archive->size || base + offset > archive->size)
        return -1;
    archive->position = base + offset;
    return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf stream) {
    delete static_cast<MemoryArchive*>(stream);
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) {
    return 0;
}

unzFile openMemoryArchive(MemoryArchive& source) {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = memoryOpen;
    functions.zread_file = memoryRead;
    functions.zwrite_file = memoryWrite;
    functions.ztell64_file = memoryTell;
    functions.zseek64_file = memorySeek;
    functions.zclose_file = memoryClose;
    functions.zerror_file = memoryError;
    functions.opaque = nullptr;
    return unzOpen2_64(&source, &functions);
}

// Reads the current entry's name; false when it is longer than allowed.
bool currentEntry(unzFile archive, unz_file_info64& info, String& name, int& result) {
    char buffer[Unzip::kMaxNameLength + 1];
    result = unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0);
    if (result != UNZ_OK)
        return false;
    if (info.size_filename > (uLong)Unzip::kMaxNameLength) {
        IwTraceChannel("ZIP", "entry refused: name longer than %d bytes", Unzip::kMaxNameLength);
        result = Unzip::kRefused;
        return false;
    }
    name = String(buffer, (int)info.size_filename);
    return true;
}

// Checks every entry before anything is written.
bool archiveIsAcceptable(unzFile archive, unsigned long long& declared, unsigned long long cap) {
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive, &global) != UNZ_OK)
        return false;
    if (global.number_entry > Unzip::kMaxEntries) {
        IwTraceChannel("ZIP", "archive refused: %llu entries", (unsigned long long)global.number_entry);
        return false;
    }
    declared = 0;
    unsigned long entries = 0;
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
        if (++entries > Unzip::kMaxEntries) {
            IwTraceChannel("ZIP", "archive refused: more than %lu entries", Unzip::kMaxEntries);
            return false;
        }
        unz_file_info64 info;
        String name, normalised;
        int result;
        if (!currentEntry(archive, info, name, result))
            return false;
        if (!Unzip::NormaliseEntryName(name, normalised)) {
            IwTraceChannel("ZIP", "archive refused: entry name '%s' may not be written", name.c_str());
            return false;
        }
        declared += info.uncompressed_size;
        if (declared > cap) {
            IwTraceChannel("ZIP", "archive refused: unpacks to more than %llu bytes", cap);
            return false;
        }
    }
    return true;
}

} // namespace

bool Unzip::NormaliseEntryName(const String& name, String& normalised) {
    normalised.reset();
    // A NUL would cut the path handed to the file system short of the name
    // that was checked.
    if (name.isEmpty() || (int)std::strlen(name.c_str()) != name.getLength() || name[0] == '/' ||
        name.contains('\\') || name.contains(':') || name.indexOf("://") >= 0)
        return false;
    bool folder = name[name.getLength() - 1] == '/';
    for (const String& segment : name.Explode(String("/"))) {
        if (segment.isEmpty() || segment == ".")
            continue;
        if (segment == "..")
            return false;
        if (!normalised.isEmpty())
            normalised.Append('/');
        normalised.Append(segment);
    }
    if (normalised.isEmpty())
        return false;
    if (folder)
        normalised.Append('/');
    return true;
}

bool Unzip::Unpack(const char* data, unsigned long size, const String& folder, unsigned long long maxUnpacked) {
    if (!data || size == 0)
        return false;
    MemoryArchive source{data, size, 0};
    unzFile archive = openMemoryArchive(source);
    if (!archive) {
        IwTraceChannel("ZIP", "not a zip archive (%lu bytes)", size);
        return false;
    }
    unsigned long long declared = 0;
    const unsigned long long cap = maxUnpacked < kMaxUnpackedSize ? maxUnpacked : kMaxUnpackedSize;
    bool complete = archiveIsAcceptable(archive, declared, cap);
    if (complete) {
        unsigned long long budget = cap;
        for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
            if (ExtractBudgeted(archive, false, nullptr, folder, budget) != UNZ_OK) {
                complete = false;
                break;
            }
        }
    }
    unzClose(archive);
    return complete;
}

bool Unzip::IsAcceptable(const char* data, unsigned long size, unsigned long long maxUnpacked) {
    if (!data || size == 0)
        return false;
    MemoryArchive source{data, size, 0};
    unzFile archive = openMemoryArchive(source);
    if (!archive)
        return false;
    unsigned long long declared = 0;
    const bool acceptable =
        archiveIsAcceptable(archive, declared, maxUnpacked < kMaxUnpackedSize ? maxUnpacked : kMaxUnpackedSize);
    unzClose(archive);
    return acceptable;
}

bool Unzip::Unpack(File& file) {
    if (!file.isOpen()) {
        IwTraceChannel("ZIP", "cannot unpack a file that is not open");
        return false;
    }
    int size = file.getFileSize();
    if (size <= 0)
        return false;
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[(size_t)size]);
    if (!bytes || !file.seek(0, S3E_FILESEEK_SET) || !file.read(bytes.get(), size))
        return false;
    return Unpack(bytes.get(), (unsigned long)size, String());
}

int Unzip::Extract(void* archive, bool withoutPath, bool, const char* password, const String& folder) {
    unsigned long long budget = kMaxUnpackedSize;
    return ExtractBudgeted(archive, withoutPath, password, folder, budget);
}

int Unzip::ExtractBudgeted(void* handle, bool withoutPath, const char* password, const String& folder,
                           unsigned long long& budget) {
    unzFile archive = static_cast<unzFile>(handle);
    unz_file_info64 info;
    String name, normalised;
    int result;
    if (!currentEntry(archive, info, name, result))
        return result;
    if (!NormaliseEntryName(name, normalised)) {
        IwTraceChannel("ZIP", "entry '%s' refused", name.c_str());
        return kRefused;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[1024]);
    if (!buffer)
        return UNZ_INTERNALERROR;

    if (normalised[normalised.getLength() - 1] == '/') {
        if (!withoutPath)
            Utils::CreateDirectories((folder + normalised).c_str());
        return UNZ_OK;
    }
    int slash = normalised.rfind('/');
    String target = folder + (withoutPath && slash >= 0 ? normalised.getSubString(slash + 1) : normalised);

    result = unzOpenCurrentFilePassword(archive, password);
    if (result != UNZ_OK) {
        unzCloseCurrentFile(archive);
        return result;
    }
    File out;
    bool opened = out.open(target.c_str(), "wb", true);
    if (!opened && !withoutPath && slash >= 0) {
        Utils::CreateDirectories(target.c_str());
        opened = out.open(target.c_str(), "wb", true);
    }
    if (!opened) {
        IwTraceChannel("ZIP", "cannot write %s", target.c_str());
        return unzCloseCurrentFile(archive);
    }

    int copyError = UNZ_OK;
    for (;;) {
        int got = unzReadCurrentFile(archive, buffer.get(), 1024);
        if (got < 0) {
            copyError = got;
            break;
        }
        if (got == 0)
            break;
        if ((unsigned long long)got > budget) {
            // The sizes in the archive lied; stop at the cap.
            IwTraceChannel("ZIP", "entry '%s' refused: unpacked size over the cap", name.c_str());
            copyError = kRefused;
            break;
        }
        budget -= (unsigned long long)got;
        if (!out.write(buffer.get(), got)) {
            copyError = -1;
            break;
        }
    }
    out.close();
    int closed = unzCloseCurrentFile(archive);
    if (copyError == UNZ_OK && closed != UNZ_OK)
        copyError = closed;
    if (copyError != UNZ_OK)
        File::fileDelete(target.c_str()); // no half-written file stays behind
    return copyError;
}

void Zipper::AddFile(const String& name) {
    entries.emplace_back(name, root + name);
}

void Zipper::AddDir(const String& folder, bool recursive) {
    String listed = root + folder;
    s3eFileList* list = s3eFileListDirectory(listed.c_str());
    if (!list)
        return;
    std::deque<String> queued;
    char name[S3E_FILE_MAX_PATH];
    while (s3eFileListNext(list, name, (int32)sizeof name) == S3E_RESULT_SUCCESS) {
        String relative = folder + String(name);
        String full = root + relative;
        if (recursive && s3eFileGetFileInt(full.c_str(), S3E_FILE_ISDIR) == 1)
            queued.push_back(relative + String("/"));
        else
            entries.emplace_back(relative, full);
    }
    s3eFileListClose(list);
    for (const String& sub : queued)
        AddDir(sub, recursive);
}

bool Zipper::CreateZipFile(const String& path) {
    ziputils::zipper zip;
    if (!zip.open(path.c_str(), false)) {
        IwTraceChannel("ZIP", "cannot create archive %s", path.c_str());
        return false;
    }
    bool complete = true;
    for (const auto& [name, source] : entries) {
        if (source.isEmpty())
            continue;
        std::stringstream stream = Utils::LoadStreamFromFile(source, "rb");
        if (!zip.addEntry(name.c_str())) {
            complete = false;
            continue;
        }
        zip << stream;
    }
    zip.close();
    return complete;
}

} // namespace Brask
