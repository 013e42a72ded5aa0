#pragma once
// A particle effect drawn through a mask picture: what it draws is weighted
// by the mask's alpha at each point, so water glitter shows on the water
// only. Without a mask it draws as a plain particle effect.
#include "QORArea.h"
#include "QORParticle.h"

namespace VURN {

class MaskedParticle : public QOR::Particle {
public:
    MaskedParticle() = default;
    ~MaskedParticle() override;

    void DrawContent(DrawParams params) override;

    // The mask area; it lives in the component tree (invisible) so that it
    // follows the same movements as the particle.
    void SetMask(const Brask::Ptr<QOR::Area>& area) { mask = area; }
    QOR::Area* GetMask() const { return mask.get(); }

private:
    Brask::Ptr<QOR::Area> mask;
};

} // namespace VURN
