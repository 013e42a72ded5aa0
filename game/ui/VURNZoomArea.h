#pragma once
// The enlarged view of one kind of a player's cards, a full-screen panel of
// the game scene. Here: the panel with its view type, player and shown
// flag; the views that take the cards out of the tableau come with the
// tableau.
#include "QORArea.h"

namespace VURN {

class Player;

class ZoomArea : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "ZoomArea"

    enum ViewType : int32_t {
        VTArmy = 0,
        VTBuildings = 1,
        VTSpecTechs = 2,
        VTWonders = 4,
        VTColonies = 5,
        VTPacts = 6,
        VTNone = 7,
    };

    ZoomArea();
    ~ZoomArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Opens the panel on a view of a player, or switches the open panel.
    void Show(Player* player, int viewType);
    void Hide();
    // Forgets the view: the view type becomes VTNone.
    void ClearZoomArea();
    // True for the views a swipe can reach.
    bool CanSwipe() const;

    bool IsShown() const { return shown; }
    int GetViewType() const { return viewType; }
    Player* GetPlayer() const { return player; }

private:
    int32_t viewType = VTNone;
    // The session owns its seats; the scene clears the panel before a seat goes.
    Player* player = nullptr;
    bool shown = false;
};

} // namespace VURN
