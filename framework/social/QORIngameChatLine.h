#pragma once
// The chat line of the friend list: the author's picture, the author's
// name and the wrapped text, coloured by author and kind, growing in
// height to fit the text.
#include "QORChatLine.h"
#include "QORUITextArea.h"

namespace QOR {

class FriendListSettings;

class IngameChatLine : public ChatLine {
public:
    IngameChatLine() = default;
    ~IngameChatLine() override;

    void SetSize(float width, float height) override;
    float GetLineHeight() override;
    void SetVisuals(FriendChatAdapter::Item* item, FriendList* panel) override;

    Area* GetPicture() const { return picture.get(); }
    UITextArea* GetName() const { return name.get(); }
    UITextArea* GetText() const { return text.get(); }

    // Lines without an author (information, system lines) are written in this.
    static const CIwColour kPlainTextColour; // (232, 220, 192, 255)

private:
    Brask::Ptr<Area> MakePicture(FriendChatAdapter::Item* item, FriendList* panel) const;
    Brask::String BodyOf(FriendChatAdapter::Item* item) const;
    Brask::Ptr<UITextArea> MakeTextArea(const Brask::String& value, UITextArea::TextfitType fit,
                                        const Brask::String& font);

    Brask::Ptr<Area> picture;
    Brask::Ptr<UITextArea> name;
    Brask::Ptr<UITextArea> text;
    Brask::Ptr<FriendListSettings> settings;
};

} // namespace QOR
