#pragma once
// The statistics graph window shown after a game: up to six graphs of the
// game's series stacked on the left, and on the right one check box per
// player and a grid of six graph-type boxes, with a close button. The
// window is a scene: built once on its first loadResources and kept, so
// the chosen graphs and players survive between openings. Open() is the
// entry of the end-of-game dialog; closing removes the window from the
// scene stack and starts the scene it resumes again. Main thread only.
#include "QORScene.h"
#include "QORUICheckBox.h"
#include "QORUITextArea.h"
#include "VURNGraphPlayerCheckbox.h"
#include "VURNGraphStats.h"
#include "VURNGraphStatsCanvas.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace VURN {

class GraphStatsCanvasCulture;
class GraphStatsCanvasFood;
class GraphStatsCanvasLeaders;
class GraphStatsCanvasResources;
class GraphStatsCanvasScience;
class GraphStatsCanvasStrength;

class GraphStatsArea : public QOR::Scene {
public:
    // Nothing is built yet; with a null series the canvases draw their
    // axes only and there is a player box for each of four seats.
    explicit GraphStatsArea(const Brask::Ptr<GraphStats>& stats);
    ~GraphStatsArea() override;

    // The first call builds the window; every call ends with DrawGraphs.
    void loadResources() override;
    // Only the user-interface state: the window stays built.
    void releaseResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;

    // Puts the window on the game's scene stack, shows it with the scene
    // to resume and stops that scene until the window closes. False without
    // a running game.
    bool Open(QOR::Scene* sceneToResume);
    // Opening ("ST") remembers the scene; closing ("STX") hides the window,
    // removes it from the stack at the end of the update and starts the
    // remembered scene, or the scene below the window when that is gone.
    void SetActive(bool active, QOR::Scene* sceneToResume);
    void DrawGraphs();
    void ChangePlayerIdxToDraw(const Brask::Ptr<GraphPlayerCheckbox>& box);
    void SetUpPlayerCheckBox(const Brask::Ptr<GraphPlayerCheckbox>& box, float x, float y, float width, float height,
                             const Brask::String& checkIcon, bool checked, bool visible, int seatIndex);
    void SetUpGraphTypeCheckBox(const Brask::Ptr<QOR::UICheckBox>& box, float x, float y, float width, float height,
                                const Brask::String& icon, const Brask::String& checkedIcon, bool checked,
                                bool visible);
    void SetUpCheckBox(const Brask::Ptr<QOR::UICheckBox>& box, float x, float y, float width, float height,
                       const Brask::String& icon, const Brask::String& checkedIcon, bool checked, bool visible);
    // The name of the seat's player, escaped for the label's markup; empty
    // without a session or for a seat outside the game.
    Brask::String GetCheckBoxPlayerName(int seatIndex) const;

    // Read access for tests and the dialog that opens the window.
    const std::vector<Brask::Ptr<GraphStatsCanvas>>& GetCanvases() const { return canvases; }
    const std::vector<Brask::Ptr<QOR::UICheckBox>>& GetGraphTypeBoxes() const { return graphTypeBoxes; }
    const std::vector<Brask::Ptr<GraphPlayerCheckbox>>& GetPlayerBoxes() const { return playerBoxList; }
    const std::vector<int>& GetPlayersToDraw() const { return playersToDraw; }
    QOR::UITextButton* GetCloseButton() const { return closeButton.get(); }
    QOR::Area* GetFrame() const { return frame.get(); }
    bool IsBuilt() const { return !resourcesPending; }
    QOR::Scene* GetSceneToResume() const { return sceneToResume.get(); }

    // Layout constants.
    float graphLeft = 150;
    float graphWidth = 1570;
    float graphGap = 15;
    float playerBoxSizePhone = 200;
    float playerBoxWidthTablet = 175;
    float playerBoxHeightTablet = 175;
    float playerBoxSpacingTablet = 5;
    float playerBoxSpacingPhone = 10;
    float typeBoxGap = 20;
    float typeBoxOffsetTablet = 0;
    float typeBoxOffsetPhone = 10;
    float buttonSize = 80;

private:
    void BuildFrameAndCloseButton();
    // Steps 4 to 6: the player column; returns the y below it.
    float BuildPlayerBoxes(float& columnX);
    void BuildGraphTypeBoxes(float columnX, float top);
    void BuildCanvases();
    void LoadGraphFont();
    void PlayClick() const;
    // The scene to start again on closing.
    Brask::BaseScene* SceneBelow() const;

    Brask::Ptr<GraphStats> graphStats;
    Brask::String buttonTexturePrefix = "GameScene/statsGraph/buttons/vurn_graphs_button_";
    Brask::String buttonTextureSuffix = ".png";
    std::string fontName = "merriweather-bold";
    bool resourcesPending = true;
    Brask::Ptr<QOR::Area> frame;
    Brask::Ptr<QOR::UITextButton> closeButton;
    Brask::SoftLinkPtr<QOR::Scene> sceneToResume;
    Brask::Ptr<GraphStatsCanvasFood> foodCanvas;
    Brask::Ptr<GraphStatsCanvasResources> resourcesCanvas;
    Brask::Ptr<GraphStatsCanvasScience> scienceCanvas;
    Brask::Ptr<GraphStatsCanvasCulture> cultureCanvas;
    Brask::Ptr<GraphStatsCanvasStrength> strengthCanvas;
    Brask::Ptr<GraphStatsCanvasLeaders> leadersCanvas;
    std::vector<Brask::Ptr<GraphStatsCanvas>> canvases;
    Brask::Ptr<QOR::UICheckBox> foodBox, resourcesBox, scienceBox, cultureBox, strengthBox, leadersBox;
    std::array<Brask::Ptr<GraphPlayerCheckbox>, 4> playerBoxes;
    std::vector<Brask::Ptr<QOR::UICheckBox>> graphTypeBoxes;
    std::vector<Brask::Ptr<GraphPlayerCheckbox>> playerBoxList;
    std::map<QOR::UICheckBox*, Brask::Ptr<GraphStatsCanvas>> boxCanvases;
    std::vector<int> playersToDraw;
    std::map<GraphPlayerCheckbox*, int> playerBoxIndexes;
    std::vector<Brask::Ptr<GraphPlayerCheckbox>> checkedPlayerBoxes;
    // The graph font, shared by the six drawing contexts; freed after them.
    std::vector<std::unique_ptr<unsigned char[]>> fontBuffers;
};

} // namespace VURN
