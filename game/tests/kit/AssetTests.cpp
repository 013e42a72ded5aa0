// Every picture the kit's sources name, every interface font file and the
// texts the kit reads are in the built rom tree and the "common" table.
#include "KitWorld.h"

#include "BraskResFontFT.h"
#include "BraskResourceManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Checks the kit against what is really on disk and what the running game has loaded. The picture
// test scans source files as plain text and looks each name up as a file in the rom folder. The
// font and text tests ask the live resource manager and the game's common table instead, which the
// fixture has to have set up first.
class KitAssets : public KitTest::World {};

const char* const kKitSources[] = {
    "game/ui/VURNButton.cpp",         "game/ui/VURNButtonRound.cpp",       "game/ui/VURNButtonWithCost.cpp",
    "game/ui/VURNFancyArea.cpp",      "game/ui/VURNFancyLabel.cpp",        "game/ui/VURNBaseScene.cpp",
    "game/ui/VURNConfirmDialog.cpp",  "game/ui/VURNSimplePopupMessage.cpp", "game/ui/VURNWindow.cpp",
    "game/scene/VURNLabel.cpp",       "game/scene/VURNLabelInput.cpp",     "game/scene/VURNLabelInput.h",
};

// The quoted "*.png" names of a source file.
std::set<std::string> PicturesNamedIn(const std::string& file) {
    // A source that cannot be opened gives an empty text and so no names, without an error at this
    // point; the minimum count in the picture test is what notices a broad loss.
    std::ifstream in(std::string(KIT_SOURCE_DIR) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::set<std::string> found;
    // Group 1 is the path without its quotes. A name with a space, a hyphen or a second dot does
    // not match, nor does one pieced together at run time.
    const std::regex quoted(R"(["']([A-Za-z0-9_/]+\.png)["'])");
    for (std::sregex_iterator it(all.begin(), all.end(), quoted), end; it != end; ++it)
        found.insert((*it)[1]);
    return found;
}

bool InRom(std::string path) {
    // The lookup is in lower case, so "common/inputLabel_left.png" is sought as
    // "common/inputlabel_left.png". The unsigned char parameter matters, as tolower is undefined
    // for negative values.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return std::filesystem::is_regular_file(std::filesystem::path(VURN_ROM_DIR) / path);
}

TEST_F(KitAssets, EveryPictureTheKitNamesIsDrawn) {
    std::set<std::string> pictures;
    for (const char* file : kKitSources) {
        const std::set<std::string> named = PicturesNamedIn(file);
        pictures.insert(named.begin(), named.end());
    }
    // Built from a stem in code.
    for (const char* piece : {"left", "center", "right"})
        pictures.insert(std::string("common/inputLabel_") + piece + ".png");
    // Without this floor an empty set would pass the loop below with nothing checked. Three names
    // come from the list above, so at least twelve must come from the scan.
    EXPECT_GE(pictures.size(), 15u) << "the source list or the pattern is wrong";
    for (const std::string& picture : pictures)
        EXPECT_TRUE(InRom(picture)) << picture;
}

TEST_F(KitAssets, InterfaceFontsAreInTheRomAndRegistered) {
    for (const VURN::InterfaceFont& font : VURN::DefaultInterfaceFonts())
        EXPECT_TRUE(InRom(font.file)) << font.file;
    // The key is registered with its leading character but looked up without it, as "#kit_missing"
    // and "kit_missing" are further down; the hash is taken of the shortened name too.
    const char* name = VURN::FontKeys::kTitle + 1;
    auto* title = dynamic_cast<Brask::ResFontFT*>(Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash(name), name));
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(1u, title->GetFont()->GetFiles().size());
    EXPECT_EQ(0, VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(), KitTest::kFixedFonts, false))
        << "registered keys keep their files";
    const VURN::InterfaceFont missing[] = {{"#kit_missing", "fonts/none.ttf", 20, 0}};
    EXPECT_EQ(0, VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(), missing, false))
        << "a missing file gives no face";
    auto* placeholder = dynamic_cast<Brask::ResFontFT*>(
        Brask::ResourceManager::GetInstance()->Get(Brask::ResourceManager::Hash("kit_missing"), "kit_missing"));
    ASSERT_NE(nullptr, placeholder) << "the key stays, empty";
    EXPECT_TRUE(placeholder->GetFont()->GetFiles().empty());
    const VURN::InterfaceFont found[] = {{"#kit_missing", "fonts/dejavusansmono.ttf", 20, 0}};
    EXPECT_EQ(1, VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(), found, false));
    // Read through the pointer fetched before this registration, so the file must have gone into
    // the same font object; users already holding the placeholder get the face.
    EXPECT_EQ(1u, placeholder->GetFont()->GetFiles().size()) << "a later registration fills the placeholder";
}

TEST_F(KitAssets, TextsTheKitReadsAreInTheCommonTable) {
    Brask::Ptr<QOR::StringManager> common = game->GetCommonTexts();
    ASSERT_TRUE(common);
    for (const char* key : {"yes", "no", "ok"})
        EXPECT_EQ(std::string::npos, std::string(common->GetText(key).c_str()).find("There is no string")) << key;
}

} // namespace
