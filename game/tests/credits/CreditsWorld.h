#pragma once
// The main menu as the game's main scene, with the credits opened from its
// extras page the way a player opens them: a tap on the extras arrow, then
// on the credits button. A test may put its own credits file on "ram://"
// first; a drive-less read finds it before the shipped one.
#include "MenuWorld.h"

#include "QORUIScrollArea.h"
#include "VURNButtonRound.h"
#include "VURNSimplePopupMessage.h"
#include "VURNCreditsScene.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace CreditsTest {

class CreditsWorld : public MenuTest::MenuWorld {
protected:
    // Opens the menu, then the credits through its buttons.
    VURN::CreditsScene* OpenCredits() {
        if (!menu)
            OpenMenu();
        TapOn(menu->GetToExtrasButton());
        TapOn(menu->GetCreditsButton());
        return menu->GetCreditsScene();
    }
    // `language` in lower case, as the drive keeps file names.
    void WriteCreditsFile(const std::string& text, const std::string& language = "en") {
        const std::filesystem::path folder = root / "ram" / "localization_strings";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("credits_" + language + ".yaml")) << text;
    }
    static bool InRom(const Brask::String& picture) {
        std::string lower(picture.c_str());
        for (char& c : lower)
            c = char(std::tolower((unsigned char)c));
        return std::filesystem::exists(std::filesystem::path(VURN_ROM_DIR) / lower);
    }
    float PageTop(VURN::CreditsScene& credits) const { return credits.GetScrollArea()->GetCanvas()->GetY(); }
};

} // namespace CreditsTest
