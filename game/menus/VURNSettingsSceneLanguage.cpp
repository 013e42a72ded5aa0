// The settings scene's language tab: the built-in languages, and the OK
// buttons' decision to switch the language and rebuild the main menu.
#include "VURNSettingsScene.h"

#include "BraskConsoleLog.h"
#include "BraskOptions.h"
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
    ShowTab(TAB_LANGUAGE);
    if (languageList)
        languageList->ScrollToPos(languageAdapter->GetLangPosition(currentLanguage));
}

void SettingsScene::BuildLanguagePanel() {
    BuildPanel(TAB_LANGUAGE, 0, true);
    QOR::Component& content = *panelContents[TAB_LANGUAGE];
    languageList = new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false);
    languageList->SetSize(kListWidth, content.GetHeight());
    languageList->SetPivot(0.5f, 0.5f);
    languageList->DisableRescrollAfterChange(false);
    languageAdapter = new LanguagesAdapter();
    languageList->SetAdapter(languageAdapter.get());
    languageList->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    languageList->Enable();
    content.Add(languageList, content.GetWidth() * 0.5f, 0.5f * languageList->GetHeight() + 30);
    currentLanguage = StoredLanguage();
    languageList->SetSelected(languageAdapter->GetLangPosition(currentLanguage), true);
    pendingLanguage = currentLanguage;
}

void SettingsScene::SelectLanguageRow() {
    const Brask::String code = languageAdapter->GetCode(languageList->GetSelectedIndex());
    if (code != "unknown")
        pendingLanguage = code;
}

void SettingsScene::ApplyLanguageOrClose() {
    Game* game = GetVURNGame();
    if (!languageTabOffered || !languageList || !game) {
        SetSceneActive(false, false);
        return;
    }
    const Brask::String code = languageAdapter->GetCode(languageList->GetSelectedIndex());
    if (code == "unknown" || code == currentLanguage) {
        SetSceneActive(false, false);
        return;
    }
    // Only a built-in language code is ever written to the options.
    if (!LanguagesAdapter::IsBuiltIn(code)) {
        Brask::ConsoleLog::Error("Settings", "a language outside the built-in ones was refused");
        SetSceneActive(false, false);
        return;
    }
    game->SetAndSaveLanguage(code);
    TagOptionsExit();
    // The new main menu replaces the menu and this overlay.
    game->GoToMainMenu();
}

} // namespace VURN
