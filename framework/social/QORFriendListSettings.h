#pragma once
// The style and size record of the friend list panel and of everything it
// shows (rows, chat window, chat lines, the hosting scene). The game builds
// one at start-up, usually from FriendList::CreateDefaultSettings() plus
// its own values, and hands it to the panel; nobody changes it afterwards.
// Images and fonts are resource names, empty for none.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "IwColour.h"
#include "QORFriendlistDialog.h"
#include "QORStringManager.h"

#include <cstdint>

namespace QOR {

class FriendListSettings : public Brask::RefCount {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct Cuts {
        float u0 = 1.0f / 3, u1 = 2.0f / 3, v0 = 1.0f / 3, v1 = 2.0f / 3;
    };
    struct Padding {
        float a = 0, b = 0, c = 0, d = 0;
    };

    FriendListSettings() = default;
    ~FriendListSettings() override = default;

    bool tournamentsButton = false;
    // The tournaments button's height before the interface scale (0: the
    // input's), and its width beyond the input's: at least as wide as the
    // input and the add button together.
    float tournamentsHeight = 0;
    float tournamentsWidthAdjust = 0;
    bool showOnlineFriendsCount = true;
    float listWidth = 640;
    float listMargin = 20;
    bool chatWindowEnabled = true;
    CIwColour headerColour{255, 255, 255, 255};
    CIwColour windowColour{255, 255, 255, 255};
    CIwColour selectedTabColour{255, 255, 255, 255};
    CIwColour rowHighlightColour{255, 255, 255, 255};
    CIwColour chatListColour{255, 255, 255, 255};
    CIwColour friendNameColour{255, 255, 255, 255};
    CIwColour friendNameOfflineColour{255, 255, 255, 255};
    CIwColour rowSubtextColour{255, 255, 255, 255};
    CIwColour rowSubtextOfflineColour{255, 255, 255, 255};
    CIwColour tabTextColour{255, 255, 255, 255};
    CIwColour ownChatNameColour{255, 255, 255, 255};
    CIwColour otherChatNameColour{255, 255, 255, 255};
    CIwColour buttonTextColour{255, 255, 255, 255};
    CIwColour inputTextColour{255, 255, 255, 255};
    CIwColour hintColour{255, 255, 255, 255}; // drawn opaque
    CIwColour gameColour1{255, 255, 255, 255}; // for games; the panel reads neither
    CIwColour gameColour2{255, 255, 255, 255};
    CIwColour nameColour{255, 255, 255, 255};
    CIwColour onlineStatusColour{255, 255, 255, 255};
    CIwColour nameOfflineColour{255, 255, 255, 255};
    CIwColour offlineStatusColour{255, 255, 255, 255};
    float nameOffsetX = 0, nameOffsetY = 0;
    float gameFloat1 = 0;
    bool showOnlineStatus = false;
    int32_t chatNameMaxLength = 8;
    int32_t gameInt1 = 0;
    float avatarOffsetY = 0;
    float rowAvatarOffset = 100;
    int32_t nameFontSize = 35;
    int32_t statusFontHeight = 20;
    float closeButtonSize = 110, closeButtonOffsetX = 0, closeButtonOffsetY = 0;
    float chatLineAvatarTop = 0;
    Rect friendsTabRect;
    Rect gameChatTabRect;
    Brask::String circleImage;
    Brask::String predefinedButtonImage;
    Brask::String listWindowImage;
    Cuts listWindowImageCuts;
    Brask::String listImage;
    float shownX = 0;
    float listRightInset = 0;
    float sceneTopMargin = 0, sceneBottomMargin = 0;
    Padding listScissorPadding;
    int32_t rowNameFontHeight = 38;
    float rowNameOffset = 0;
    Brask::String rowOfflineImage;
    Brask::String rowOnlineImage;
    int32_t rowSubtextFontHeight = 26;
    Brask::String headerImage;
    Brask::String rowSelectedImage;
    Brask::String shadowImage;
    float chatWindowOffsetX = -65;
    float chatWindowRightInset = 0;
    float chatLineHeight = 160;
    float rowHeightAdjust = 0;
    Brask::String chatWindowImage;
    Cuts chatWindowImageCuts;
    Brask::String inputImage;
    int32_t inputBgType = 4; // 4 nine-patch, 3 three-patch
    Brask::String chatListImage;
    float rowNameTopFactor = 24, rowSubtextGap = 0;
    Brask::String nameFont;
    Brask::String rowSubtextFont;
    Brask::String tabFont;
    Brask::String chatLineFont;
    int32_t chatLineFontHeight = 25;
    Brask::String gameFont;
    Brask::String buttonImage;
    Brask::String closeButtonImage;
    Brask::String sendButtonImage;
    float inputPaddingLeft = 0, inputPaddingTop = 0, inputPaddingRight = 0, inputPaddingBottom = 0;
    FriendlistDialog::Settings dialogSettings;
    Brask::Ptr<StringManager> stringManager;
    Brask::String gameText1;
    int32_t gameInt2 = 3000;
    Brask::String gameText2;
    int64_t gameNumber = 0;
    Brask::String gameText3;
    float avatarSize = 150;
    float rowAvatarSize = 140;
    float rowAppIconTop = 0;
    float inputHeight = 90;
    float listHeightAdjust = 0;
    float inputWidthAdjust = 0;
    float inputOffsetY = 0;
    float inputOffsetX = 0;
    float addButtonOffsetX = 0, addButtonOffsetY = 0, addButtonWidthAdjust = 0, addButtonHeightAdjust = 0;
    float headerHeightAdjust = 0;
    float nameHeightAdjust = 0;
    float listOffsetY = 0;
    float chatListTopOffset = 16;
    float profileButtonWidth = 200;
    int32_t chatInputFontSize = 22;
    float chatTextColumn = 0.33f;
    float chatListWidthAdjust = 0, chatListHeightAdjust = -20;
    float chatInputWidthAdjust = 0;
    float gameFloat2 = 0;
    float chatInputPaddingLeft = 0, chatInputPaddingTop = 0, chatInputPaddingRight = 0, chatInputPaddingBottom = 0;
    float chatInputOffsetX = 0, chatInputOffsetY = 0;
    float sendButtonOffsetX = 0, sendButtonOffsetY = 0;

    // The text of `key` in the string table; the key itself without one.
    Brask::String Text(const Brask::String& key) const;
};

} // namespace QOR
