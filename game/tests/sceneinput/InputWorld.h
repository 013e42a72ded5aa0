#pragma once
// The board of the pause tests with keys pressed as the device sends them,
// the game log filled and opened, and a closable dialog to show and hide.
#include "PauseWorld.h"

#include "BraskGestureEvent.h"
#include "VURNDialog.h"
#include "s3eKeyboard.h"

#include <algorithm>
#include <string>

namespace SceneInputTest {

class InputWorld : public PauseTest::PauseWorld {
public:
    using PauseTest::PauseWorld::PauseWorld;

    // The key pressed and released through the game's keyboard handling.
    void Key(s3eKey key) {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent event{key, pressed};
            game->HandleKeyboardEvent(&event);
        }
    }
    // Fills the log with numbered lines, shows it and puts line `middle`
    // at y = 300, so that it can move both ways.
    QOR::LogArea& OpenLog(int lines = 400, int middle = 200) {
        QOR::LogArea& log = *scene->GetLogArea();
        for (int i = 0; i < lines; ++i)
            log.AddLogEntry(Brask::String(("line " + std::to_string(i)).c_str()));
        log.SetVisible(true);
        Tick();
        log.ArrangeComponents(log.GetScrollItem(middle), CIwFVec2(0, 300));
        Tick(); // the lines take their places on the screen
        return log;
    }
    // A dialog of the board that the back key closes, shown.
    Brask::Ptr<VURN::Dialog> ShowDialog() {
        Brask::Ptr<VURN::Dialog> dialog(new VURN::Dialog());
        dialog->SetSize(600, 400);
        dialog->SetClosedWithEsc(true);
        scene->GetRootArea()->Add(dialog);
        dialog->Show();
        return dialog;
    }
    // A finger pressed at `from`, moved to `to` in ten frames, lifted there.
    void Drag(CIwFVec2 from, CIwFVec2 to) {
        Pointer(true, from);
        Tick();
        for (int step = 1; step <= 10; ++step) {
            s3ePointerMotionEvent move{int(from.x + (to.x - from.x) * step / 10), int(from.y + (to.y - from.y) * step / 10), 0};
            Brask::GestureEngine::singleTouchMotionCB(&move, &engine);
            Tick();
        }
        Pointer(false, to);
        Ticks(5);
    }
    // A tap, or the start of a drag, on the component handed to the board's
    // gesture entry, as the game hands it the gestures the engine recognised.
    bool TapOnBoard(QOR::Component& component) { return Hand<Brask::TapGestureEvent>(component); }
    bool DragOnBoard(QOR::Component& component) { return Hand<Brask::DragStartGestureEvent>(component); }
    SceneTest::RecordingSeat* AddSeat(int id) { return Join(new SceneTest::RecordingSeat(session.get()), id, false); }
    void UseSurface(int width, int height) { game->UseSurface(width, height); }
    int Tagged(const std::string& code) const {
        return (int)std::count_if(analytics.events.begin(), analytics.events.end(),
                                  [&](const std::string& line) { return line == code || line.rfind(code + " ", 0) == 0; });
    }

private:
    template <typename Event> bool Hand(QOR::Component& component) {
        Event event;
        const CIwFVec2 at = component.GetWorldPosOfCenter2();
        event.x = at.x;
        event.y = at.y;
        return scene->ProcessGesture(&component, &event);
    }
    void Pointer(bool pressed, CIwFVec2 at) {
        s3ePointerEvent e{S3E_POINTER_BUTTON_SELECT, pressed ? 1 : 0, int(at.x), int(at.y), 0};
        Brask::GestureEngine::singleTouchButtonCB(&e, &engine);
    }
};

} // namespace SceneInputTest
