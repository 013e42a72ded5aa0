#pragma once
// The challenges screen of one card set: a scrolling list of tiles (one row
// per group) on the left; the selected challenge's title, picture,
// opponents, description, difficulty and best result with a play button on
// the right; three tabs that switch between the base, expansion and mixed
// challenges. Right after a won challenge it plays a win effect on its tile
// and then an unlock effect on the tile the win opened.
#include "BraskDataModules.h"
#include "QORBMLabel.h"
#include "QORUIScrollArea.h"
#include "QORUITextArea.h"
#include "VURNBaseScene.h"
#include "VURNButton.h"
#include "VURNChallenges.h"
#include "VURNConfirmDialog.h"
#include "VURNLabel.h"
#include "VURNSessionConfig.h"

#include <cstdint>

namespace VURN {

// Listens to the profiles cloud: a finished merge brings new progress.
class ChallengesScene : public BaseScene, public Brask::DataListener {
public:
    static const char* const CLASS_NAME; // "ChallengesScene"
    // Milliseconds after the list is shown before the win and unlock effects.
    static constexpr float kWinEffectMs = 100.0f;
    static constexpr float kUnlockEffectMs = 3200.0f;

    explicit ChallengesScene(int cardSet);
    ~ChallengesScene() override;

    // The screen of a card set (0 base, 2 expansion, 3 mix) as the game's
    // current scene: the one opener the menus call.
    static void Open(int cardSet);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    bool update(float dt) override;
    void loadResources() override;
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;
    void SetSceneActive(bool active) override;
    // A finished cloud merge refills the list.
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider* source) override;

    void LoadScenarios(bool reload);
    void LoadScenariosToScrollArea(bool reload);
    void UpdateDescription(bool scrollToSelected);
    void Resize(float scale);
    // Resize's scale for the interface scale `scale`.
    float LayoutScale(float scale) const;
    // The window over the whole canvas, then Resize at the game's scale.
    void LayOut() override;
    void UpdateVictoryEffects(float dt);

    void DialogLoadLastGame();
    // False, with an error notice, when the challenge's scenario gives no
    // game that can start.
    bool StartNewChallenge();
    // The selected challenge's game; null without a selection.
    Brask::Ptr<SessionConfig> GetSessionConfig();
    // A challenge's scenario of a card set with the active profile seated as
    // the local player; null when the scenario file is missing or does not
    // seat 2 to 4 players in the four seat colours.
    static Brask::Ptr<SessionConfig> MakeSessionConfig(const Challenge& challenge, int cardSet);

    Brask::Ptr<Challenge> GetChallengeByImage(Brask::GestureAccepter* accepter) const;
    Challenges::Groups GetChallSet() const;
    void SetDetailDifficultyText(const Brask::String& text);
    void SetDetailDominationText(const Brask::String& text);
    static Brask::String GetDifficulty(int difficulty);
    // "total_dominance" and the total: on two lines, or on one line when the
    // interface scale is below 0.89.
    static Brask::String DominationText(int total, float uiScale);

    int GetCardSet() const { return cardSet; }
    Challenges* GetCatalogue() const { return catalogue.get(); }
    Challenge* GetSelected() const { return selected.get(); }
    Button* GetPlayButton() const { return playButton.get(); }
    Label* GetPlayLabel() const { return playLabel.get(); }
    Label* GetTitleLabel() const { return titleLabel.get(); }
    Label* GetDominationLabel() const { return dominationLabel.get(); }
    QOR::Area* GetDominationSlot() const { return dominationSlot.get(); }
    QOR::Area* GetTab(int cardSet) const;
    QOR::Area* GetTabHighlight() const { return tabHighlight.get(); }
    QOR::Area* GetLargePicture() const { return largePicture.get(); }
    QOR::UIScrollArea* GetListArea() const { return listArea.get(); }
    QOR::UIScrollArea* GetDescriptionArea() const { return descriptionArea.get(); }
    ConfirmDialog* GetContinueDialog() const { return continueDialog.get(); }
    QOR::BMLabel* GetDescriptionLabel() const { return descriptionLabel.get(); }
    // The fades over the description's top and bottom edges.
    QOR::Area* GetTopFade() const { return topGradient.get(); }
    QOR::Area* GetBottomFade() const { return bottomGradient.get(); }
    QOR::Area* GetScrollHint() const { return scrollHint.get(); }
    QOR::UITextArea* GetDetailText() const { return detailText.get(); }
    const Brask::String& GetDifficultyText() const { return difficultyText; }
    const Brask::String& GetDominationText() const { return dominationText; }
    Challenge* GetJustWon() const { return justWon; }
    Challenge* GetJustOpened() const { return justOpened; }
    bool IsWinEffectStarted() const { return winEffectStarted; }
    bool IsOpenEffectStarted() const { return openEffectStarted; }

private:
    // The picture's scale for the scene's `scale`, the play slot's `s` and
    // the picture's top.
    float PictureScale(float scale, float s, float top) const;
    // The bottom fade and the scroll hint while the description's place is
    // lower than its text and 50 more.
    void ShowScrollSigns();
    void FitFades();
    void BuildPages(float width, float height);
    void BuildDescription(float width, float height);
    // The three bookmarks, the front one highlighted, as high as the screen allows.
    void BuildBookmarks();
    Brask::Ptr<QOR::Area> MakeSwitchBut(const char* image, const char* text);
    void ArrangeFlags(bool animated);
    void HighlightFlag(QOR::Area* tab);
    void ShowDomination();
    void FillOpponents();
    void Select(const Brask::Ptr<Challenge>& challenge);
    void AddEffect(Challenge* challenge, const char* effect, float scale, float down);
    // The card set's table when it has the key, else the base table when
    // that has it; null when neither has it.
    Brask::Ptr<QOR::StringManager> ChallengeTexts(const Brask::String& key) const;
    // The key's text from ChallengeTexts; empty when neither table has it.
    Brask::String ChallengeText(const Brask::String& key) const;
    // The challenge's name; without the key, what the card set's table
    // answers for a key it does not have.
    Brask::String ChallengeTitle(const Brask::String& id) const;
    static Brask::String commonText(const char* key);
    void StartSession(const Brask::Ptr<SessionConfig>& config);

    int cardSet = 0;
    Brask::Ptr<Challenges> catalogue;
    Brask::Ptr<QOR::UIScrollArea> listArea;
    Brask::Ptr<QOR::Component> listContainer;
    Brask::Ptr<QOR::UIScrollArea> descriptionArea;
    Brask::Ptr<Challenge> selected;
    Brask::Ptr<QOR::Area> playSlot;
    Brask::Ptr<Button> playButton;
    Brask::Ptr<Label> playLabel;
    Brask::Ptr<QOR::Area> titleSlot;
    Brask::Ptr<QOR::Area> titleBanner;
    Brask::Ptr<QOR::UITextArea> detailText;
    Brask::String difficultyText;
    Brask::String dominationText;
    Brask::Ptr<QOR::BMLabel> descriptionLabel;
    Brask::Ptr<Label> titleLabel;
    Brask::Ptr<QOR::Area> largePicture;
    Brask::Ptr<QOR::Area> opponentPanel;
    Brask::Ptr<Label> dominationLabel;
    Brask::Ptr<QOR::Area> dominationSlot;
    Brask::Ptr<QOR::Area> dominationPlate;
    Brask::Ptr<QOR::Area> bottomGradient;
    Brask::Ptr<QOR::Area> topGradient;
    Brask::Ptr<QOR::Area> scrollHint;
    bool ignoreNextScroll = false;
    Brask::Ptr<QOR::Area> baseTab;
    Brask::Ptr<QOR::Area> mixTab;
    Brask::Ptr<QOR::Area> expansionTab;
    Brask::Ptr<QOR::Area> tabHighlight;
    Brask::Ptr<ConfirmDialog> continueDialog;
    Challenge* justWon = nullptr;
    Challenge* justOpened = nullptr;
    bool winEffectStarted = false;
    bool openEffectStarted = false;
    float effectClock = 0.0f;
    int32_t effectFrameCount = 0;
    float descriptionHeight = 0.0f;
    bool fillingSuspended = false;
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace VURN
