/*
 * Builds the panel for reporting chat and fills it with other users' lines. The constructor lays
 * out the title and the list below it and leaves the panel hidden; LoadFromChatHistory then
 * replaces the entries, and Show changes visibility, scale and opacity together. Loading and
 * showing do not depend on each other, so either can come first.
 */
#include "QORReportChatHistoryArea.h"

#include "QORGame.h"
#include "QORScrollItem.h"
#include "QORUIManager.h"

namespace QOR {

ReportChatHistoryArea::ReportChatHistoryArea() : Area(BgNone) {
    SetSize(1000, 1400);
    // Without a UI manager there is no default font: the title gets an empty name and the list
    // keeps its own font.
    const char* font = UIManager::GetInstance() ? UIManager::GetInstance()->GetDefaultFont() : nullptr;

    title = new BMLabel(font ? font : "", 20, 30, GetWidth() - 100, 60, "What do you want to report?", false);
    title->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    title->SetTextAutoresizing(true);
    title->SetFontSize2Scale(60);
    title->SetColor(255, 204, 0, 255);
    title->SetHAlign(Brask::TextStyle::H_CENTER);
    title->SetVAlign(Brask::TextStyle::V_MIDDLE);
    Add(Brask::Ptr<Component>(title.get()));

    history = new TextScrollArea();
    if (font)
        history->SetFont(font);
    history->SetFontSize(45);
    history->UpdateAllScrollItems();
    history->lineHeight = 80;
    history->UpdateAllScrollItems();
    // Read after the title is styled, since its autoresizing may change its height. With a bottom
    // of 90 the list is 1275 high, starts at 110 and ends at 1385, 15 above the panel's edge.
    const float titleBottom = title->GetBottom();
    history->SetSize(GetWidth() - 40, GetHeight() - (titleBottom + 35));
    history->SetPosition(20, titleBottom + 20);
    history->AcceptTap(false);
    history->AcceptDrag(false);
    history->SetTextFormating(Brask::TextStyle::H_LEFT, Brask::TextStyle::V_MIDDLE);
    Add(Brask::Ptr<Component>(history.get()));

    SetVisible(false);
    SetScaleXY(0, 0);
    SetAlpha(0);
}

ReportChatHistoryArea::~ReportChatHistoryArea() {
    title = nullptr;
    history = nullptr;
}

void ReportChatHistoryArea::Show(bool show, bool animated, float delay) {
    // A show still animating would otherwise overrule a hide at once.
    clearAnimations();
    if (animated) {
        BeginAnimation();
        if (show)
            AddAnimationDelay(delay);
    }
    // These same setters serve both ways: at once when not animated, or as the target that the
    // keyframe below closes.
    SetVisible(show);
    SetScaleXY(show ? 1 : 0, show ? 1 : 0);
    SetAlpha(show ? 255 : 0);
    if (animated)
        AddAnimationKeyframe(ANIM_DURATION, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    // Changes immediately, so IsShown tells the requested state even while the animation runs.
    shown = show;
}

// The list is cleared before the account is checked, so lines loaded for an earlier account do not
// remain.
void ReportChatHistoryArea::LoadFromChatHistory(std::vector<Brask::Ptr<ChatMsg>> lines) {
    history->ClearScrollItems();
    Game* game = GetQORGame();
    Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
    if (!account)
        return;
    for (const Brask::Ptr<ChatMsg>& line : lines) {
        if (!line || line->senderId == account->userId)
            continue;
        // Names and texts come from other users: escaped before they enter the markup.
        Brask::String entry("<div c = '00ccff'>");
        entry.Append(Brask::String::escapeHTML(line->senderName.c_str()));
        entry.Append("</div>: ");
        entry.Append(Brask::String::escapeHTML(line->text.c_str()));
        Brask::Ptr<ScrollItem> item = history->AddAreaEntry(entry);
        if (!item)
            continue;
        // The entry's data keeps the text as written, unlike the markup: a "<" is stored as "<"
        // here but shown through its escaped form.
        item->GetData()->Set("senderID", (int)line->senderId);
        item->GetData()->Set("msg", line->text.c_str());
    }
}

} // namespace QOR
