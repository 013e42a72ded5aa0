#pragma once
// Captions: localised pictures of a word ("Politics", "Actions", ...) that
// pop up in the middle of the board for a moment to announce a phase of the
// round, then remove themselves.
#include "BraskRefCount.h"
#include "QORArea.h"

namespace QOR {
class Scene;
}

namespace VURN {

class Caption : public QOR::Area {
public:
    // The picture of the current language, else the English one.
    explicit Caption(const char* name);
    // "Captions_" + language + "/" + name + ".png".
    static Brask::String PicturePath(const Brask::String& language, const char* name);
};

class CaptionManager : public Brask::RefCount {
public:
    explicit CaptionManager(QOR::Scene* scene);

    // Grows from 30 % while fading in (0.4 s), stays 1.2 s, grows to 120 %
    // while fading out (0.2 s), then leaves the board. Returns the caption.
    Brask::Ptr<Caption> AddCaption(const char* name);

private:
    // The scene owns its caption manager.
    QOR::Scene* scene;
};

} // namespace VURN
