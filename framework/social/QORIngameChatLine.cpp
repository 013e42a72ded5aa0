/*
 * Fills one chat row with a picture, a name and a text, and works out how tall the row has to be.
 * SetVisuals rebuilds the three parts for an item, choosing picture, wording and colours by the
 * item's kind and author; SetSize then places them and grows the row to fit the wrapped text.
 * SetSize only arranges the parts that exist, so it has to run again after each SetVisuals.
 * Without a panel, default sizes and colours apply.
 */
#include "QORIngameChatLine.h"

#include "BraskGameIds.h"
#include "QORAvatar.h"
#include "QORFriendList.h"
#include "QORGame.h"
#include "QORSocialResourceGroup.h"

#include <algorithm>

namespace QOR {

const CIwColour IngameChatLine::kPlainTextColour(232, 220, 192, 255);

IngameChatLine::~IngameChatLine() {
    picture = nullptr;
    name = nullptr;
    text = nullptr;
}

// A null result is normal and means a row without a picture. The item itself must not be null;
// SetVisuals has checked it.
Brask::Ptr<Area> IngameChatLine::MakePicture(FriendChatAdapter::Item* item, FriendList* panel) const {
    if (!panel)
        return nullptr;
    // Authors of game chat are looked up as players of the game, not as online accounts, so this
    // comes before the id test below.
    if (item->kind == FriendChatAdapter::Item::GAME_CHAT)
        return Brask::Ptr<Area>(panel->GeneratePlayerAvatar(item->authorId, true, nullptr).get());
    if (item->authorId < 1)
        return nullptr;
    Brask::Ptr<Brask::OnlineAccount> account = panel->GetOAinfoById(item->authorId);
    // The account must carry the id that was asked for, otherwise the row could show someone
    // else's picture.
    if (!account || account->userId != item->authorId)
        return nullptr;
    const Brask::QORApp app = Brask::GetAppId(account->gameId);
    Brask::BaseGame* game = Brask::GetGame();
    // An avatar is made only for an account of the running game; a friend from another game gets
    // that game's icon.
    if (game && app == game->GetAppID()) {
        Brask::Ptr<Avatar> avatar =
            panel->GenerateUserAvatar(account.get(), nullptr, false, FriendList::AvatarStyle(2));
        if (avatar)
            avatar->ShowRank(false);
        return Brask::Ptr<Area>(avatar.get());
    }
    return panel->CreateAppIcon(app);
}

Brask::String IngameChatLine::BodyOf(FriendChatAdapter::Item* item) const {
    Game* game = GetQORGame();
    // Only game chat goes through the game's translation; other kinds show their stored text.
    if (item->kind != FriendChatAdapter::Item::GAME_CHAT || !game)
        return item->text;
    // Server notices of a session arrive as keys of the game's own texts.
    NetChatMessage record;
    record.authorId = item->authorId;
    record.text = item->text;
    record.customData = item->customData;
    Brask::String localised = game->LocalizeServerMsg(record);
    // A text the game did not translate is the item's own, escaped when it was added.
    return localised == item->text ? item->text : localised;
}

Brask::Ptr<UITextArea> IngameChatLine::MakeTextArea(const Brask::String& value, UITextArea::TextfitType fit,
                                                    const Brask::String& font) {
    Brask::Ptr<UITextArea> area(new UITextArea(value, fit, font.isEmpty() ? nullptr : font.c_str()));
    // Without settings the font height is 25. Height and line offset both grow with lineScale: at
    // 2 they are 50 and 46. The offset is cut to a whole number, so 0.75 gives 17, not 17.25.
    const int32_t fontHeight = settings ? settings->chatLineFontHeight : 25;
    area->GetTextLabel()->SetFontScaleToHeight(lineScale * float(fontHeight));
    area->GetTextLabel()->SetHAlign(Brask::TextStyle::H_LEFT);
    area->GetTextLabel()->SetVAlign(Brask::TextStyle::V_TOP);
    area->GetTextLabel()->SetLinesOffset(int(lineScale * 23));
    // The area is attached to the row here, so callers only store the pointer.
    Add(Brask::Ptr<Component>(area.get()));
    return area;
}

void IngameChatLine::SetVisuals(FriendChatAdapter::Item* item, FriendList* panel) {
    if (!item)
        return;
    SetUIScale(panel);
    settings = panel ? panel->GetSettings() : nullptr;
    SocialPermanentGroup permanent;

    // A row can be filled again for another item; parts left attached would show through under the
    // new ones.
    for (Brask::Ptr<Component> old : {Brask::Ptr<Component>(picture.get()), Brask::Ptr<Component>(name.get()),
                                      Brask::Ptr<Component>(text.get())})
        if (old)
            old->RemoveFromParent();
    picture = nullptr;
    name = nullptr;
    text = nullptr;

    picture = MakePicture(item, panel);
    if (picture)
        Add(Brask::Ptr<Component>(picture.get()));

    const int32_t nameLength = settings ? settings->chatNameMaxLength : 8;
    Brask::String login = panel ? panel->GetLogin(item->authorId) : Brask::String();
    Brask::String shownName = FriendList::GetLoginMaxLength(login, nameLength, ".");
    // An information line has no author: its name would be a stray colon
    // standing before every notice.
    if (item->kind != FriendChatAdapter::Item::INFO)
        shownName.Append(":");
    name = MakeTextArea(shownName, UITextArea::FIT_SHRINK_IF_OVERFLOW,
                        settings ? settings->nameFont : Brask::String());
    name->SetHtml(false); // a login is shown as it stands

    text = MakeTextArea(BodyOf(item), UITextArea::FIT_NONE, settings ? settings->chatLineFont : Brask::String());
    text->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);

    // The order matters: game chat is coloured by player, then any item with an author id of 1 or
    // more by friend, and only then notices. The last two branches leave the name's colour as it
    // was created.
    if (item->kind == FriendChatAdapter::Item::GAME_CHAT) {
        name->SetTextColor(panel ? panel->GetIngameChatNameColor(item->authorId) : kPlainTextColour);
        text->SetTextColor(panel ? panel->GetIngameChatTextColor(item->authorId) : kPlainTextColour);
    } else if (item->authorId >= 1 && panel) {
        name->SetTextColor(panel->GetFriendChatNameColor(item->authorId));
        text->SetTextColor(panel->GetFriendChatTextColor(item->authorId));
    } else if (item->kind == FriendChatAdapter::Item::INFO && settings) {
        // The game's own lines, in the ink of the chat window's notices:
        // the plain light text fades into its parchment.
        text->SetTextColor(settings->nameColour);
    } else {
        text->SetTextColor(kPlainTextColour);
    }
}

void IngameChatLine::SetSize(float width, float height) {
    const float s = lineScale;
    float d = s * height;
    if (picture) {
        picture->SetPivot(0, 0);
        const float pictureHeight = picture->GetHeight();
        // At lineScale 1 and height 100, a picture 160 high is scaled by 80 / 160 = 0.5. A picture
        // with no height keeps scale 1, which avoids a division by zero.
        const float scale = pictureHeight > 0 ? (d - 20 * s) / pictureHeight : 1;
        picture->SetScaleXY(scale, scale);
        picture->SetPosition(12, (settings ? settings->chatLineAvatarTop : 0) + 2);
        if (name) {
            // The name starts 32 past the scaled width, with its text ending 2 below the picture's
            // middle: for a scaled height of 80 and text 25 high, y is 40 + 2 - 25 = 17.
            name->SetPosition(picture->GetWidth() * picture->GetScaleX() + 32,
                              picture->GetHeight() * picture->GetScaleY() / 2 + 2 -
                                  name->GetTextLabel()->GetTextHeight());
            name->SetSize(200, d);
        }
    }
    if (text) {
        const float column = settings ? settings->chatTextColumn : 0.33f;
        // At lineScale 1 this is just the column: 0.33 of 1200 is 396. Smaller scales move it
        // left, so 0.5 gives 196.
        const float left = column * width - 400 + 400 * s;
        text->SetPosition(left, name ? name->GetY() : 2);
        text->SetSize(width - left - 40 * s, d);
        const float textHeight = text->GetTextLabel()->GetTextHeight();
        // The height follows the text, which is measured after the width is set because wrapping
        // depends on it. With d at 100 and text 130 high, d becomes 150; the step below raises it
        // to 17 + 130 + 30 = 177 for text starting at y 17.
        if (textHeight > d) {
            d = textHeight + 20;
            text->SetSize(text->GetWidth(), d);
        }
        d = std::max(d, text->GetY() + text->GetTextLabel()->GetTextHeight() + 30);
    }
    // The row may end up taller than the height passed in, so callers stacking rows should read
    // the height back.
    Component::SetSize(width, d);
}

// Returns the number of text lines, not a height in pixels, and 0 while the row has no text.
float IngameChatLine::GetLineHeight() {
    if (!text)
        return 0;
    return float(text->GetTextLabel()->GetTextObject()->GetLinesCount());
}

} // namespace QOR
