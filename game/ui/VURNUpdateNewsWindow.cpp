/*
 * Reads the news items and the record of what was seen, and shows the items above the seen version
 * in a window built from a layout. ShowUnseenNews drives the whole path: TakeUnseenItems filters,
 * WriteSeenVersion stores the new mark before the window exists, then the constructor fills the
 * layout's parts and SetSize fits the window to its text. The parts are looked up by name, and one
 * that is absent is passed over. Taps on the layout's two buttons come back through
 * ProcessGesture, which closes the window.
 */
#include "VURNUpdateNewsWindow.h"

#include "BraskFile.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORStringManager.h"
#include "QORUIScrollArea.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNWindow.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

const char* const UINewsMoreEvent::CLASS_NAME = "UINewsMoreEvent";
const char* const UpdateNewsWindow::LAYOUT = "ComponentsConf/MainMenuScene/news_update_dialog_new.yaml";
const char* const UpdateNewsWindow::NEWS_FILE = "rom://updateNews.yaml";
const char* const UpdateNewsWindow::SEEN_FILE = "ram://seenNews.yaml";

namespace {

// The class name is tested before the static cast, so a component of another type under that name
// gives null, just like an absent one. Callers must test the result.
template <typename T> T* Part(const QOR::ComponentsLoader& loader, const char* name) {
    QOR::Component* component = loader.GetComponent(name);
    return component && component->Is(T::CLASS_NAME) ? static_cast<T*>(component) : nullptr;
}

// CreateText looks the localizations up by lower-case keys such as "en", so the code is lowered
// here; without a game the answer is "en".
Brask::String LowerLanguage() {
    Game* game = GetVURNGame();
    Brask::String code = game ? game->GetCurrentLanguage() : Brask::String("EN");
    code.toLower();
    return code;
}

// A record that is absent, does not load or is not a map counts as version 257, the default, so a
// first start shows items from 258 on.
int SeenVersion(const char* seenPath) {
    Brask::Ptr<Brask::Config> seen = Brask::File::fileExists(seenPath) ? Brask::Config::LoadFromYaml(seenPath)
                                                                        : nullptr;
    if (!seen || !seen->IsMap())
        return UpdateNewsWindow::DEFAULT_SEEN_VERSION;
    return seen->AsMapping().GetValueAsInt("version", UpdateNewsWindow::DEFAULT_SEEN_VERSION);
}

bool WriteSeenVersion(int version) {
    Brask::Ptr<Brask::ConfigMapping> seen(new Brask::ConfigMapping());
    seen->Set("version", version);
    Brask::String text;
    // Turning the record into text and saving it can each fail; either failure is traced and gives
    // false.
    if (!seen->SaveAsYamlString(text) ||
        !Brask::File::saveAtomically(UpdateNewsWindow::SEEN_FILE, text.c_str(), text.getLength())) {
        IwTrace(GAME, ("cannot write %s", UpdateNewsWindow::SEEN_FILE));
        return false;
    }
    return true;
}

} // namespace

UpdateNewsWindow::UpdateNewsWindow(std::vector<Brask::Ptr<Brask::Config>> newsItems) : items(std::move(newsItems)) {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // The texts and the root panel are set before Load, so that they are in place when the layout
    // is read.
    loader.SetStringManager(texts.get());
    loader.SetRootComponent(panel.get());
    loader.Load(LAYOUT);

    if (QOR::UITextArea* title = Part<QOR::UITextArea>(loader, "title"))
        title->SetText(Window::commonText("update_news_title").c_str());
    if (QOR::UITextArea* text = Part<QOR::UITextArea>(loader, "text")) {
        text->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        text->SetText(CreateText().c_str());
    }
    // The layout's close button stands in for the window's own.
    if (QOR::UITextButton* close = Part<QOR::UITextButton>(loader, "closeButton")) {
        // Hidden only once the layout's button is found, so a layout without one still leaves the
        // window its own close button.
        closeButton->SetVisible(false);
        close->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    }
    if (QOR::UITextButton* more = Part<QOR::UITextButton>(loader, "moreBtn"))
        more->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
}

UpdateNewsWindow::~UpdateNewsWindow() = default;

Brask::String UpdateNewsWindow::CreateText() const {
    const Brask::String language = LowerLanguage();
    Brask::String text;
    for (size_t i = 0; i < items.size(); ++i) {
        // The break depends on the item's position alone: two items give one break, whether or not
        // both have a text.
        if (i > 0)
            text.Append("<br />");
        const Brask::Config& item = *items[i];
        if (!item.IsMap() || !item.HasKey("localizations") || !item["localizations"].IsMap())
            continue;
        const Brask::ConfigMapping& texts = item["localizations"].AsMapping();
        if (texts.HasScalar(language.c_str()))
            text.Append(texts.GetValueAsString(language.c_str(), ""));
        else if (texts.HasScalar("en"))
            text.Append(texts.GetValueAsString("en", ""));
    }
    return text;
}

// The given height serves only for a first layout pass when both parts exist; the final one comes
// from the text. On a screen 1536 high at scale 1, not ultra-wide, the room is 1336: a text of 400
// gives a window of 1260, while one of 700 would need 1560 and is held at 1336, the rest being
// scrolled.
void UpdateNewsWindow::SetSize(float width, float height) {
    QOR::UITextArea* text = Part<QOR::UITextArea>(loader, "text");
    QOR::UIScrollArea* scroll = Part<QOR::UIScrollArea>(loader, "scrollArea");
    if (!text || !scroll) {
        QOR::UIWindow::SetSize(width, height);
        return;
    }
    // The text is measured as the laid-out window shows it.
    QOR::UIWindow::SetSize(width, height);
    loader.Resize(true);
    QOR::BMLabel* label = text->GetTextLabel();
    const float textHeight = label ? label->GetTextHeight() : 0.0f;
    Game* game = GetVURNGame();
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // Without a screen, the 200 added here offsets the margin taken off below, so at scale 1 a
    // height of 1000 leaves a room of 1000.
    const float screenHeight = screen ? screen->canvasHeight : height + 200;
    // A scale of zero or less would break the division below, which turns screen units into the
    // window's own: 1336 at scale 2 is a room of 668.
    const float scale = GetScaleY() > 0 ? GetScaleY() : 1.0f;
    const float room = (screenHeight - (Brask::Utils::IsUltraWideScreen() ? 0.0f : 200.0f)) / scale;
    // The window is 30 taller than text + 830: the scroll area takes what the
    // column leaves, so it holds the whole text area, which is 30 taller than
    // its text with the text centred in it. Sized by the text alone, the
    // window would cut the last line in half until the player scrolls (the
    // what's-new texts are to be shown whole, never cut by their frame).
    QOR::UIWindow::SetSize(width, std::min(textHeight + 30 + 830, room));
    // Laid out again because the height has changed; the text area and the canvas then take their
    // widths from this pass.
    loader.Resize(true);
    text->SetSize(text->GetWidth(), textHeight + 30);
    // The canvas was made before the layout gave the scroll area its width:
    // a canvas of no width draws nothing of the text on it.
    scroll->SetCanvasSize(std::max(text->GetWidth(), scroll->GetWidth()), textHeight + 30);
}

bool UpdateNewsWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (sender == static_cast<Brask::GestureAccepter*>(loader.GetComponent("moreBtn"))) {
            // A listener may drop the last outside reference to the window while it handles the
            // event; this one keeps the window alive until CloseWindow has run.
            Brask::Ptr<UpdateNewsWindow> hold(this);
            InvokeListeners(UINewsMoreEvent::CLASS_NAME, &moreEvent);
            CloseWindow(true);
            return true;
        }
        if (sender == static_cast<Brask::GestureAccepter*>(loader.GetComponent("closeButton"))) {
            CloseWindow(true);
            return true;
        }
    }
    return QOR::UIWindow::ProcessGesture(sender, event);
}

std::vector<Brask::Ptr<Brask::Config>> UpdateNewsWindow::TakeUnseenItems(const char* newsPath, const char* seenPath,
                                                                         int seenAtLeast, int* newest) {
    std::vector<Brask::Ptr<Brask::Config>> unseen;
    Brask::Ptr<Brask::Config> news = Brask::File::fileExists(newsPath) ? Brask::Config::LoadFromYaml(newsPath) : nullptr;
    if (!news || !news->IsSeq())
        return unseen;
    const int seen = std::max(SeenVersion(seenPath), seenAtLeast);
    for (const Brask::Ptr<Brask::Config>& item : news->AsSequence().GetItems()) {
        // An item that is null, not a map or without a version counts as 0. The seen version is at
        // least 0 with the default `seenAtLeast`, so such an item is then left out.
        const int itemVersion = item && item->IsMap() ? item->AsMapping().GetValueAsInt("version", 0) : 0;
        if (itemVersion <= seen)
            continue;
        // Raised before the limit of two is applied: with 257 seen and items 260, 259 and 261, the
        // first two are returned and `newest` becomes 261. The caller's starting value takes part
        // in the maximum, so it must be initialised.
        if (newest)
            *newest = std::max(*newest, itemVersion);
        if ((int)unseen.size() < MAX_ITEMS)
            unseen.push_back(item);
    }
    return unseen;
}

Brask::Ptr<UpdateNewsWindow> UpdateNewsWindow::ShowUnseenNews(QOR::Component* parent, QOR::UIListener* listener,
                                                              int version, const char* newsPath, int* shownThisRun) {
    int newest = 0;
    std::vector<Brask::Ptr<Brask::Config>> unseen =
        TakeUnseenItems(newsPath, SEEN_FILE, shownThisRun ? *shownThisRun : 0, &newest);
    // Leaving here without a parent comes before the record is written, so the news stay unseen
    // for a later call.
    if (unseen.empty() || !parent)
        return nullptr;
    // The application's version marks its news seen; an item numbered above
    // it would otherwise come again at every return to the menu.
    const int seen = std::max(version, newest);
    // With `version` 260 and a newest item of 262, 262 is recorded. This happens before the window
    // opens, so closing it has nothing left to store.
    WriteSeenVersion(seen);
    if (shownThisRun)
        *shownThisRun = std::max(*shownThisRun, seen);
    Brask::Ptr<UpdateNewsWindow> window(new UpdateNewsWindow(std::move(unseen)));
    window->SetName("updateNews");
    if (listener)
        window->RegisterListener(UINewsMoreEvent::CLASS_NAME, listener);
    window->SetBackdrop(255, 255, 255, 0, true);
    window->removeOnClose = true;
    window->closeOnTap = true;
    window->SetDrawLayerToAll(7);
    window->SetAnimLayerToAll(7);
    parent->Add(window);
    // Only the width is final here; SetSize replaces the height by what the text needs when the
    // layout has its text and scroll area.
    window->SetSize(1400, 1000);
    if (QOR::Component* title = window->GetPart("title")) {
        Game* game = GetVURNGame();
        const float u = game ? game->GetUIScaling() : 1.0f;
        title->SetScaleXY(u, u);
    }
    // Centred after SetSize, since the height is not known before it.
    window->Center();
    window->OpenWindow(true);
    return window;
}

} // namespace VURN
