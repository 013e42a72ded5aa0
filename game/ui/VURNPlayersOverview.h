#pragma once
// The panel at the right edge of the board: a column of the players'
// avatars with a marker at the player on turn, and an arrow button that
// slides out a window with one summary row per player still in the game.
// It reads the players' rules models and never changes game state.
#include "BraskSoftLink.h"
#include "QORArea.h"
#include "VURNAvatar.h"
#include "VURNButton.h"
#include "VURNPlayerOverview.h"
#include "VURNWindow.h"

#include <vector>

namespace VURN {

class GameScene;
class Player;

class PlayersOverview : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "PlayersOverview"

    PlayersOverview();
    ~PlayersOverview() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Avatars for every seat of the session, rows for those still in the game.
    void CreateAvatarsAndInfos();
    // Rebuilds every row from the players' models and lays out the window.
    void Actualize();
    void Show();
    void Hide();
    void SetVisibleArrowButton(bool visible, bool animated);
    void SetVisibleStrength(bool visible, bool);
    void SetTurnPlayer(Player* player);
    Player* GetTurnPlayer() const { return turnPlayer.get(); }
    // The widest avatar's scaled width, at least 150.
    float GetAvatarsWidth() const;
    void RegisterAvatarGestures(GameScene* scene);
    Brask::Ptr<Button> GetButton() const { return arrowButton; }

    float GetAvatarScale() const { return avatarScale; }
    float GetPanelWidth() const { return panelWidth; }
    QOR::Area* GetAvatarColumn() const { return avatarColumn.get(); }
    QOR::Area* GetArrowSlot() const { return arrowSlot.get(); }
    QOR::Area* GetTurnMarker() const { return turnMarker.get(); }
    Window* GetInformationWindow() const { return window.get(); }
    const std::vector<Brask::Ptr<Avatar>>& GetAvatars() const { return avatars; }
    const std::vector<Brask::Ptr<PlayerOverview>>& GetRows() const { return rows; }
    const std::vector<Brask::Ptr<QOR::Area>>& GetRowBackgrounds() const { return rowBackgrounds; }
    // The width of the cards column found by the last Actualize.
    float GetCardsColumnWidth() const { return cardsColumnWidth; }

    // The x of the button's slot as the overview places it, and as
    // SetVisibleArrowButton shows it again.
    float PlacedArrowSlotX() const;
    float ShownArrowSlotX() const;

private:
    void KeepNamePlateInPanel(Avatar& avatar) const;
    void Slide(float windowX, float rotation);

    float panelWidth = 0;
    float panelHeight = 0;
    Brask::Ptr<QOR::Area> holderTop;
    Brask::Ptr<QOR::Area> avatarColumn;
    Brask::Ptr<QOR::Area> holderBottom;
    std::vector<Brask::Ptr<Avatar>> avatars;
    Brask::Ptr<QOR::Area> arrowSlot;
    Brask::Ptr<Button> arrowButton;
    Brask::Ptr<Window> window;
    std::vector<Brask::Ptr<QOR::Area>> rowBackgrounds;
    std::vector<Brask::Ptr<PlayerOverview>> rows;
    float avatarScale = 0.7f;
    Brask::Ptr<QOR::Area> turnMarker;
    bool strengthVisible = true;
    float cardsColumnWidth = 0;
    // The session owns its seats.
    Brask::SoftLinkPtr<Player> turnPlayer;
};

} // namespace VURN
