// The settings' language tab and the community language packs: the rows
// the pack provider's list gives, its events (a new list, a download
// started, installed or failed), the information and download popups, and
// the tab's marker of an update for the language in use.
#include "VURNSettingsScene.h"

#include "BraskOptions.h"
#include "QORLanguageDownloader.h"
#include "QORNotifCircle.h"
#include "QORUIEvents.h"
#include "QORUIScrollList.h"
#include "VURNGame.h"
#include "VURNLangDownloadPopup.h"
#include "VURNLangPopup.h"
#include "VURNLanguagesAdapter.h"
#include "VURNMenuScene1.h"
#include "VURNSettingsTab.h"

namespace VURN {

namespace {

// The null test comes first because a popup is null until first shown. The cast to the base class
// makes both pointers name the same part of the object, so the comparison holds under multiple
// inheritance.
bool IsSender(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

// Made once per scene, centred over a dark backdrop, closed until opened.
template <typename Popup>
void Prepare(Popup& popup, QOR::Area& root, QOR::UIListener* scene, float widthShare) {
    popup.SetUnmovableAndCentered();
    popup.SetSize(widthShare * root.GetWidth(), 0.6f * root.GetHeight());
    popup.SetBackdrop(0, 0, 0, 150, true);
    // Closed before the scene is registered, so that this first close is not answered by
    // HandlePackPopups as if the player had shut the window.
    popup.CloseWindow(false);
    popup.RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, scene);
    popup.SetDrawLayerToAll(8);
    popup.SetAnimLayerToAll(8);
    root.Add(Brask::Ptr<QOR::Component>(&popup));
}

} // namespace

// Runs at every visit to the language tab. ProcessDataEvent drops a failure while the adapter or
// the list is null, so the rows have to stand before this asks for the packs. Without a provider
// nothing is requested, and the loading row remains.
void SettingsScene::ListenToPacks() {
    QOR::LanguageDownloader* provider = LangPopup::Provider();
    if (!provider)
        return;
    // Listening first: a list that fails at once (no host) says so at once.
    provider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
    provider->DownloadLangList();
}

// Builds a whole new adapter instead of changing the old one, so row indices and LangData pointers
// from before the call no longer count. Callers carry a choice across as a language code and
// select it again afterwards. afterListEvent is true only when a list has just arrived; it matters
// only if that list is empty.
void SettingsScene::BuildLanguageRows(bool afterListEvent) {
    Brask::Ptr<LanguagesAdapter> adapter(new LanguagesAdapter());
    adapter->AddCommunityDivider();
    QOR::LanguageDownloader* provider = LangPopup::Provider();
    const bool listed = provider && !provider->GetLanguages().empty();
    if (listed) {
        for (const Brask::Ptr<QOR::DownloadedLanguage>& pack : provider->GetLanguages())
            adapter->AddCustomLang(pack);
        // The info row is left out when the stored language is itself a listed pack. A built-in
        // language, whose row has no pack, or a stored code without a row brings it in.
        const LangData* inUse = adapter->GetRow(adapter->GetLangPosition(StoredLanguage()));
        if (!inUse || !inUse->pack)
            adapter->AddCustomInfo();
    } else {
        adapter->AddCommunityLoading(!afterListEvent, provider && provider->HasListFailed());
    }
    languageAdapter = adapter;
    if (languageList)
        languageList->SetAdapter(languageAdapter.get());
}

// Selects by code, since positions change with each new list. A code without a row gives a
// negative position: with orEnglish it becomes the row of "EN", otherwise it goes to the list as
// it is. pendingLanguage is not touched here, so after a fallback it still holds the code asked
// for.
void SettingsScene::SelectLanguage(const Brask::String& code, bool orEnglish) {
    if (!languageList || !languageAdapter)
        return;
    int position = languageAdapter->GetLangPosition(code);
    if (position < 0 && orEnglish)
        position = languageAdapter->GetLangPosition("EN");
    languageList->SetSelected(position, true);
}

// Null for a built-in language's row, and also while the list or its adapter does not exist.
QOR::DownloadedLanguage* SettingsScene::SelectedPack() const {
    const LangData* row = languageAdapter && languageList ? languageAdapter->GetRow(languageList->GetSelectedIndex())
                                                          : nullptr;
    return row ? row->pack.get() : nullptr;
}

void SettingsScene::BuildLanguageMarker() {
    // A tab that is not offered has a negative index, which as size_t would reach far beyond the
    // tabs, hence the test before any access.
    const int tab = TabIndex(TAB_LANGUAGE);
    if (tab < 0)
        return;
    languageMarker = new QOR::NotifCircle(Brask::String("Friendlist/redcircle.png"));
    languageMarker->SetSize(60, 60);
    languageMarker->SetPivot(0.5f, 0.5f);
    tabs[size_t(tab)]->Add(languageMarker, tabs[size_t(tab)]->GetWidth() - 20, 40);
    QOR::LanguageDownloader* provider = LangPopup::Provider();
    // The circle is a yes or no: 1 for an update of the language in use, 0 otherwise, however many
    // other packs have updates.
    languageMarker->SetNumber(provider && provider->HasUpdateFor(currentLanguage) ? 1 : 0, false);
}

void SettingsScene::SetLanguageMarker(int count) {
    if (TabIndex(TAB_LANGUAGE) < 0)
        return;
    if (languageMarker)
        languageMarker->SetNumber(count, true);
    // Only a zero is passed on to the main menu; a count of 1 leaves the menu's own marker alone.
    // The class test has to precede the cast, as the parent may be another scene, such as the
    // pause menu's.
    if (count == 0 && parentScene && parentScene->Is(MenuScene1::CLASS_NAME))
        static_cast<MenuScene1*>(parentScene)->SetSettingsNotif(0);
}

// The popup is made at the first call and refilled at later ones, so Prepare registers the scene
// as its listener just once.
void SettingsScene::DisplayLangPopup(QOR::DownloadedLanguage* pack) {
    if (langPopup) {
        langPopup->UpdateWith(pack);
    } else {
        langPopup = new LangPopup(pack);
        Prepare(*langPopup, *GetRootArea(), this, 0.6f);
    }
    langPopup->OpenWindow(true);
}

void SettingsScene::DisplayLangDownloadPopup(QOR::DownloadedLanguage* pack) {
    if (langDownloadPopup) {
        langDownloadPopup->UpdateWith(pack);
    } else {
        langDownloadPopup = new LangDownloadPopup(pack);
        Prepare(*langDownloadPopup, *GetRootArea(), this, 0.5f);
    }
    langDownloadPopup->OpenWindow(true);
}

// Returns true when the closed window was one of the two pack popups. What follows the information
// popup depends on the selected row: a running request opens the download popup, a pack neither
// installed nor requested loses the selection to the stored language, and an installed pack stays
// selected.
bool SettingsScene::HandlePackPopups(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event->Is(QOR::UIWindowCloseEvent::CLASS_NAME))
        return false;
    if (IsSender(accepter, langPopup.get())) {
        QOR::DownloadedLanguage* pack = SelectedPack();
        if (pack && pack->packRequest)
            DisplayLangDownloadPopup(pack);
        else if (pack && !pack->downloaded)
            SelectLanguage(StoredLanguage()); // the choice is dropped
        return true;
    }
    if (IsSender(accepter, langDownloadPopup.get())) {
        if (languageAdapter) {
            SelectLanguage(StoredLanguage());
            languageAdapter->NotifyDataSetChanged();
        }
        return true;
    }
    return false;
}

void SettingsScene::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event)
        return;
    Game* game = GetVURNGame();
    // A failed list changes the loading row's text alone: the rows stay,
    // and so do the choice and the list's scroll.
    if (event->Is("LangListFailedEvent")) {
        if (languageAdapter && languageList && languageAdapter->MarkCommunityUnreachable()) {
            const int selected = languageList->GetSelectedIndex();
            languageAdapter->NotifyDataSetChanged();
            languageList->SetSelected(selected, true);
        }
        return;
    }
    if (event->Is("LangListDownloadEvent")) {
        if (!languageAdapter)
            return;
        // The chosen code is stored before BuildLanguageRows replaces the adapter, because the
        // same index may hold another pack in the new list. A row with the code "unknown" is no
        // choice, so the stored language stands in for it.
        const LangData* selected = languageList ? languageAdapter->GetRow(languageList->GetSelectedIndex()) : nullptr;
        pendingLanguage = selected && selected->code != "unknown" ? selected->code : StoredLanguage();
        BuildLanguageRows(true);
        SelectLanguage(pendingLanguage, true); // a new list falls back to English
        QOR::LanguageDownloader* provider = LangPopup::Provider();
        const bool update = provider && game && provider->HasUpdateFor(game->GetCurrentLanguageAsString());
        const int tab = TabIndex(TAB_LANGUAGE);
        const bool onTab = tab >= 0 && tabs[size_t(tab)]->IsActive();
        // With the tab open the update is already in view, so the marker goes to 0, which clears
        // the main menu's marker too.
        SetLanguageMarker(update && !onTab ? 1 : 0);
        return;
    }
    if (event->Is("LangDownloadedEvent")) {
        if (langDownloadPopup && langDownloadPopup->IsShown())
            langDownloadPopup->CloseWindow(true);
        if (languageAdapter) {
            languageAdapter->NotifyDataSetChanged();
            // Selected last: closing the download popup makes HandlePackPopups select the stored
            // language, and this puts the row of the pack just installed back.
            SelectLanguage(pendingLanguage);
        }
        // The code in use stays the same while its files are new. The flag lets
        // ApplyLanguageOrClose go through with the switch although the chosen code equals
        // currentLanguage.
        if (game && static_cast<QOR::LangDownloadedEvent*>(event.get())->id == game->GetCurrentLanguageAsString())
            currentPackReloaded = true;
        return;
    }
    // A failed download leaves its row too: it no longer says "downloading".
    if (event->Is("FlagDownloadedEvent") || event->Is("LangDownloadingEvent") || event->Is("LangDownloadError")) {
        if (languageAdapter && languageList) {
            // The index is read before the refresh and set after it, so the choice lasts whatever
            // the refresh does to the selection.
            const int selected = languageList->GetSelectedIndex();
            languageAdapter->NotifyDataSetChanged();
            languageList->SetSelected(selected, true);
        }
    }
}

} // namespace VURN
