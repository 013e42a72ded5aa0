#pragma once
// The framework's card visual: a front and a back image and a facing. A
// change of facing made inside an animation transaction turns the card
// about its vertical axis when it changes what this device's player may
// see; other changes of facing only swap the drawn side. Game messages
// name a card by its message name.
//
// CompositeCard: a two-sided card whose sides are areas that hold further
// components; exactly one side is shown at a time.
#include "QORArea.h"

namespace QOR {

class Card : public Component {
public:
    static const char* const CLASS_NAME; // "Card"
    // The turn animation's channel; compared by address.
    static const char* const ANIM_FACING_HASH;

    enum Facing : int32_t { FACE_UP = 0, FACE_DOWN = 1, FACE_OWNER = 2 };

    Card();
    Card(Brask::Texture* front, Brask::Texture* back);
    ~Card() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void SetFrontTexture(Brask::Texture* texture);
    // The texture of that name from the resource manager.
    virtual void SetFrontTexture(const char* name);
    virtual void SetBackTexture(Brask::Texture* texture);
    virtual void SetBackTexture(const char* name);
    // Stores the facing; starts no animation by itself.
    // A new facing outside a transaction is shown on the next frame.
    virtual void SetFacing(Facing value) {
        facing = value;
        MarkForUpdate();
    }
    virtual void SetAnimFacing(Facing value) { animFacing = value; }
    // How much of the card's width, from its left edge and in its own
    // units, the card laid over it in a hand leaves in sight; 0 or less
    // when nothing covers it. Cards that write on their face fit their
    // words to it; the base keeps no record.
    virtual void SetUncoveredWidth(float) {}

    Facing GetFacing() const { return facing; }
    Facing GetAnimFacing() const { return animFacing; }
    // The side shown while a turn runs, else the facing.
    Facing GetDisplayedFacing() const;
    bool IsFaceUp() const { return facing == FACE_UP; }
    bool IsFaceDown() const { return facing == FACE_DOWN; }
    bool IsOwnerVisible() const { return facing == FACE_OWNER; }
    // Whether a facing shows the front to this device's player.
    bool IsVisibleToThisPlayer(Facing value) const;

    // Up to down, down to up, owner-visible to up; returns the facing.
    Facing Flip();
    // The same inside an animation transaction of the usual duration.
    Facing FlipAnimated();

    Brask::Texture* GetFrontTexture() const { return frontTexture.get(); }
    Brask::Texture* GetBackTexture() const { return backTexture.get(); }

    void DrawContent(DrawParams params) override;
    void WarpAnimation() override;
    // Nothing while a saved game replays without animation.
    void BeginAnimation() override;
    void CommitAnimation(float duration, Brask::AnimEaseType ease) override;
    void UpdateFromAnimation(Brask::AnimInstance* instance) override;
    // A turn cut off with the animations ends at once: the card lies flat
    // with the side it now has.
    void clearAnimations() override;

protected:
    Brask::Ptr<Brask::Texture> frontTexture;
    Brask::Ptr<Brask::Texture> backTexture;
    Facing facing = FACE_DOWN;
    Facing startFacing = FACE_DOWN;
    Facing animFacing = FACE_DOWN;
};

class CompositeCard : public Card {
public:
    // Both sides are image areas; a new card shows its back.
    CompositeCard();
    ~CompositeCard() override;

    Brask::Ptr<Area> GetFrontArea() const { return frontArea; }
    Brask::Ptr<Area> GetBackArea() const { return backArea; }
    void AddToFront(Component* component);
    void AddToFront(Component* component, float x, float y);
    void AddToBack(Component* component);

    // The textures go to the side areas.
    void SetFrontTexture(Brask::Texture* texture) override;
    void SetFrontTexture(const char* name) override;
    void SetBackTexture(Brask::Texture* texture) override;
    void SetBackTexture(const char* name) override;
    // The card and both sides.
    void SetSize(float width, float height) override;

    // Shows the side that faces this device's player, hides the other.
    void UpdateSidesVisibility();
    void DrawContent(DrawParams params) override;

private:
    Brask::Ptr<Area> frontArea;
    Brask::Ptr<Area> backArea;
};

} // namespace QOR
