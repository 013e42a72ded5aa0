#pragma once
// The crash report screen, built in code: a black panel with a title, an
// explanation, a text box and three buttons. Send posts the typed message
// through the game's report uploader (without the profiles archive: no box
// asks for it) and closes once the upload succeeded; a failed upload shows
// the failure and leaves the screen open. Delete removes the files the
// creator listed, Ignore closes. Closing plays the scene below again.
#include "BraskSavedFilesUploader.h"
#include "QORScene.h"

#include <vector>

namespace QOR {

class Area;
class BMLabel;
class Button;
class UIInputBox;

class CrashReportScene : public Scene {
public:
    static const char* const CLASS_NAME; // "CrashReportScene"
    enum ButtonId { SEND = 0, CLOSE = 1, IGNORE = 2, DELETE = 3 };
    enum State { EDITING, SENDING, FAILED };

    // `uploader` may be null (no report address): Send then only shows the failure.
    CrashReportScene(Brask::SavedFilesUploader* uploader, std::vector<Brask::String> files);
    ~CrashReportScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void releaseResources() override;
    void OnButtonTapped(int id) override;
    bool OnBackButtonTapped() override;

    void Send();
    void Delete();
    void Close();
    void OnUploaded(bool success);

    State GetState() const { return state; }
    UIInputBox* GetInputBox() const { return inputBox.get(); }
    BMLabel* GetExplanation() const { return explanation.get(); }
    Button* GetButton(ButtonId id) const;

private:
    Brask::SavedFilesUploader* uploader;
    std::vector<Brask::String> files;
    Brask::Ptr<Area> panel;
    Brask::Ptr<BMLabel> title;
    Brask::Ptr<BMLabel> explanation;
    Brask::Ptr<UIInputBox> inputBox;
    Brask::Ptr<Button> sendButton;
    Brask::Ptr<Button> deleteButton;
    Brask::Ptr<Button> ignoreButton;
    State state = EDITING;
};

} // namespace QOR
