// The settings scene's language tab: the built-in languages and the
// community packs, the choice of a row, and the OK buttons' decision to
// switch the language (with a pack's fonts) and rebuild the main menu.
#include "VURNSettingsScene.h"

#include "BraskConsoleLog.h"
#include "BraskOptions.h"
#include "QORLanguageDownloader.h"
#include "QORUIScrollList.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNLanguagesAdapter.h"
#include "VURNSettingsTab.h"
#include "VURNWindow.h"

namespace VURN {

namespace {

constexpr float kListWidth = 1100;

} // namespace

void SettingsScene::ShowLanguageSettings() {
    if (!languageTabOffered)
        return;
    // Back on the tab the list shows the language in use again. The last
    // choice is still remembered: chosen once more, an installed pack tells
    // about itself.
    const bool built = languageList != nullptr;
    ShowTab(TAB_LANGUAGE);
    if (built) {
        SelectLanguage(StoredLanguage());
        languageList->ScrollToPos(languageList->GetSelectedIndex());
    }
    ListenToPacks();
    SetLanguageMarker(0);
}

void SettingsScene::BuildLanguagePanel() {
    BuildPanel(TAB_LANGUAGE, 0, true);
    QOR::Component& content = *panelContents[TAB_LANGUAGE];
    languageList = new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false);
    languageList->SetSize(kListWidth, content.GetHeight());
    languageList->SetPivot(0.5f, 0.5f);
    languageList->DisableRescrollAfterChange(false);
    BuildLanguageRows(false);
    languageList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    languageList->Enable();
    content.Add(languageList, content.GetWidth() * 0.5f, 0.5f * languageList->GetHeight() + 30);
    currentLanguage = StoredLanguage();
    const int inUse = languageAdapter->GetLangPosition(currentLanguage);
    languageList->SetSelected(inUse, true);
    languageList->ScrollToPos(inUse);
    pendingLanguage = currentLanguage;
}

void SettingsScene::SelectLanguageRow() {
    const int index = languageList->GetSelectedIndex();
    const LangData* row = languageAdapter->GetRow(index);
    if (!row)
        return;
    QOR::DownloadedLanguage* pack = row->pack.get();
    if (!pack) {
        if (row->code != "unknown")
            pendingLanguage = row->code;
        return;
    }
    if (pack->packRequest)
        return; // downloading: the row waits
    if (pack->downloaded) {
        // A second choice of an installed pack (or one with an update) tells about it.
        if (pack->updateAvailable || pendingLanguage == pack->id)
            DisplayLangPopup(pack);
        pendingLanguage = pack->id;
        return;
    }
    DisplayLangPopup(pack);
    pendingLanguage = pack->id;
    languageList->SetSelected(index, true);
}

void SettingsScene::ApplyLanguageOrClose() {
    Game* game = GetVURNGame();
    if (!languageTabOffered || !languageList || !game) {
        SetSceneActive(false, false);
        return;
    }
    const LangData* row = languageAdapter->GetRow(languageList->GetSelectedIndex());
    const Brask::String code = row && languageAdapter->Select(languageList->GetSelectedIndex()) ? row->code
                                                                                               : Brask::String("unknown");
    if (code == "unknown" || (code == currentLanguage && !currentPackReloaded)) {
        SetSceneActive(false, false);
        return;
    }
    QOR::DownloadedLanguage* pack = row->pack.get();
    if (pack && !pack->downloaded) {
        SetSceneActive(false, false);
        return;
    }
    // Only a built-in code or an installed pack's valid id is ever written to the options.
    if (pack ? !QOR::LanguageDownloader::IsValidId(code) : !LanguagesAdapter::IsBuiltIn(code)) {
        Brask::ConsoleLog::Error("Settings", "a language outside the built-in ones and the installed packs was refused");
        SetSceneActive(false, false);
        return;
    }
    // A pack's fonts, each checked by the game (inside the pack's files, at most 8).
    if (pack)
        game->AddDownloadedLanguageFonts(pack->GetAsConfig().get());
    game->SetAndSaveLanguage(code);
    TagOptionsExit(false);
    // The new main menu replaces the menu and this overlay.
    game->GoToMainMenu();
}

} // namespace VURN
