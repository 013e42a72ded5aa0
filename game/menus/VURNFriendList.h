#pragma once
// The framework's friends and chat panel in the game's look: its settings
// record (pictures, colours, texts, layout numbers), the game's tabs,
// friend-request buttons and avatars, and the chat colours by player
// colour. The game object creates one and puts it in the corner scene of
// the menu, the lobby and the board. Main thread only.
#include "BraskUtils.h"
#include "QORFriendList.h"

#include <cstdint>

namespace VURN {

class FriendList : public QOR::FriendList {
public:
    explicit FriendList(bool dragOutEnabled);
    ~FriendList() override;

    static Brask::Ptr<QOR::FriendListSettings> CreateDefaultSettings();

    using QOR::FriendList::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    using QOR::FriendList::GeneratePlayerAvatar;
    Brask::Ptr<QOR::Avatar> GeneratePlayerAvatar(QOR::Player* player, bool hideOnlineMark,
                                                 QOR::Avatar* avatar) override;
    Brask::Ptr<QOR::Avatar> GenerateUserAvatar(Brask::OnlineAccount* account, QOR::Avatar* avatar, bool,
                                               AvatarStyle) override;
    Brask::Ptr<QOR::UITextButton> GenerateFRapproveButton(QOR::UITextButton* button) override;
    Brask::Ptr<QOR::UITextButton> GenerateFRrejectButton(QOR::UITextButton* button) override;
    Brask::Ptr<QOR::UITextButton> GenerateMyFriendsTab() override;
    Brask::Ptr<QOR::UITextButton> GenerateInGameChatTab() override;
    CIwColour GetIngameChatTextColor(int userId) override;
    CIwColour GetIngameChatNameColor(int userId) override;
    CIwColour GetFriendChatTextColor(int userId) override;
    CIwColour GetFriendChatNameColor(int userId) override { return GetIngameChatNameColor(userId); }
    float GetUIScaling() override;
    void OnLanguageChanged() override;
    void InitComponents() override;

    // The account's avatar as the online profile window shows it.
    Brask::Ptr<QOR::Avatar> ProfileGenerateUserAvatar(Brask::OnlineAccount* account);

    // A player colour's chat text colour and its name colour (one dark
    // ink), as 32-bit values with red in the lowest byte; black for any
    // colour but the four seat colours.
    uint32_t GetCIwColor(Brask::Color colour) const;
    uint32_t GetCIwColorHighlight(Brask::Color colour) const;

    static constexpr float kRequestButtonWidth = 96;
    static constexpr float kRequestButtonHeight = 64;

private:
    // The chat colour of the current session's player with that user id.
    CIwColour SeatColour(int userId) const;
    bool IsChatInput(Brask::GestureAccepter* accepter) const;
};

} // namespace VURN
