/*
 * Turns a table of keys, files and pixel sizes into font resources in two passes: registration
 * gives each key its main face, then the script fallback appends one more face to the fonts that
 * have one. The fallback has to run second, as it skips a key whose font has no files yet. Both
 * passes look a font up by the hash of its key without the '#', so they meet at the same resource.
 */
#include "VURNInterfaceFonts.h"

#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "VURNFontKeys.h"

namespace VURN {

namespace {

const InterfaceFont kDefaultFonts[] = {
    {FontKeys::kTitle, "fonts/dejavuserifcondensed-bold.ttf", 64, 0},
    {FontKeys::kCost, "fonts/dejavusanscondensed.ttf", 64, 0},
    {FontKeys::kScore, "fonts/dejavuserif.ttf", 64, 0},
};

} // namespace

const char* const kScriptFontFile = "fonts/wqy-microhei.ttc";

std::span<const InterfaceFont> DefaultInterfaceFonts() { return kDefaultFonts; }

int RegisterInterfaceFonts(Brask::ResourceManager& resources, std::span<const InterfaceFont> fonts,
                           bool distanceField) {
    int registered = 0;
    for (const InterfaceFont& font : fonts) {
        const char* name = font.key[0] == '#' ? font.key + 1 : font.key;
        // A key asked for before this (an empty font) gets its face too.
        Brask::Resource* found = resources.Get(Brask::ResourceManager::Hash(name), name);
        // Two cases are skipped: a font that already has files, and a resource of another type
        // under this name, which is left untouched.
        Brask::ResFontFT* existing = dynamic_cast<Brask::ResFontFT*>(found);
        if (found && !(existing && existing->GetFont()->GetFiles().empty()))
            continue;
        const bool present = Brask::File::fileExists(font.file);
        if (!present)
            Brask::ConsoleLog::Error("Fonts", Brask::String::Format("font file %s is missing; %s stays without a face",
                                                                    font.file, font.key));
        if (!existing) {
            existing = Brask::ResFontFT::Create(name, distanceField);
            resources.Add(existing);
        }
        if (!present)
            continue;
        existing->AddFont(font.file, font.pixelSize, font.yOffset);
        ++registered;
    }
    // Skipped keys and missing files do not count: of three fonts, one already filled and one
    // without its file, the result is 1.
    return registered;
}

int AddScriptFallbackFont(Brask::ResourceManager& resources, std::span<const InterfaceFont> fonts) {
    if (!Brask::File::fileExists(kScriptFontFile)) {
        Brask::ConsoleLog::Info("Fonts", "no face for the Chinese and Korean scripts; their glyphs stay empty");
        return 0;
    }
    int added = 0;
    for (const InterfaceFont& font : fonts) {
        const char* name = font.key[0] == '#' ? font.key + 1 : font.key;
        auto* registered = dynamic_cast<Brask::ResFontFT*>(resources.Get(Brask::ResourceManager::Hash(name), name));
        if (!registered || registered->GetFont()->GetFiles().empty())
            continue;
        registered->AddFont(kScriptFontFile, font.pixelSize, font.yOffset);
        ++added;
    }
    return added;
}

} // namespace VURN
