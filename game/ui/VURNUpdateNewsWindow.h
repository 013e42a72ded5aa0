#pragma once
// The news of the versions the player has not seen yet, shown once when the
// main menu opens: a title, the news texts in a scroll area, a close button
// and a button that asks for the whole news page ("UINewsMoreEvent").
#include "BraskConfig.h"
#include "QORComponentsLoader.h"
#include "QORUIWindow.h"

#include <memory>
#include <vector>

namespace QOR {
class UIScrollArea;
} // namespace QOR

namespace VURN {

class UINewsMoreEvent : public QOR::UIEvent { QOR_UI_EVENT_IDENTITY };

class UpdateNewsWindow : public QOR::UIWindow {
public:
    static const char* const LAYOUT;       // "ComponentsConf/MainMenuScene/news_update_dialog_new.yaml"
    static const char* const NEWS_FILE;    // "rom://updateNews.yaml"
    static const char* const SEEN_FILE;    // "ram://seenNews.yaml"
    static const int DEFAULT_SEEN_VERSION = 257;
    static const int MAX_ITEMS = 2;

    explicit UpdateNewsWindow(std::vector<Brask::Ptr<Brask::Config>> items);
    ~UpdateNewsWindow() override;

    // The items' texts in the current language (else English, else
    // nothing), separated by line breaks.
    Brask::String CreateText() const;
    // As high as the text needs, within the screen; the layout follows.
    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // The items above the seen version (the recorded one, or `seenAtLeast`
    // when higher), in file order, at most two; none when the news file is
    // missing or unreadable. `newest`, when given, takes the highest version
    // of all the items above it, the ones left out after two among them.
    static std::vector<Brask::Ptr<Brask::Config>> TakeUnseenItems(const char* newsPath, const char* seenPath,
                                                                  int seenAtLeast = 0, int* newest = nullptr);
    // With unseen items: records `version` as seen, or the newest item's
    // version when an item is newer than it (atomically; a failure is
    // logged), then opens the window in `parent` for `listener`. Null when
    // there is nothing new. `shownThisRun` (the game's own memory of what it
    // showed since it started) counts as seen as well and takes what was
    // recorded, so that a record that could not be written or read never
    // brings the same news back at each return to the menu.
    static Brask::Ptr<UpdateNewsWindow> ShowUnseenNews(QOR::Component* parent, QOR::UIListener* listener,
                                                       int version, const char* newsPath = NEWS_FILE,
                                                       int* shownThisRun = nullptr);

    QOR::Component* GetPart(const char* name) const { return loader.GetComponent(name); }
    const std::vector<Brask::Ptr<Brask::Config>>& GetItems() const { return items; }

private:
    std::vector<Brask::Ptr<Brask::Config>> items;
    QOR::ComponentsLoader loader;
    UINewsMoreEvent moreEvent;
};

} // namespace VURN
