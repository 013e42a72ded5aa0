// The emitter's run-time side: emission cycles, the fixed particle pool
// aged in whole milliseconds, and one textured quad per live particle.
#include "BraskParticleEmitter.h"

#include "BraskRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Brask {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Dividing by 2^31 gives 0 to 1 where RAND_MAX is 2^31 - 1. The largest values round up in float,
// so the result can be exactly 1.
float drawRandom() { return float(rand()) / 2147483648.0f; }

// Null stays null. The caller owns the copy and must release it with delete[].
char* copyText(const char* text) {
    if (!text)
        return nullptr;
    char* copy = new char[strlen(text) + 1];
    strcpy(copy, text);
    return copy;
}

// These read the texture's pixel size, which the quad and the origin are built from; particle
// scale is divided by the virtual width instead.
int pixelWidth(Texture* t) { return t ? int(t->ref.resolve()->info.width) : 0; }
int pixelHeight(Texture* t) { return t ? int(t->ref.resolve()->info.height) : 0; }

} // namespace

ParticleEmitter::ParticleEmitter() { initialize(); }

ParticleEmitter::ParticleEmitter(s3eFile* file) : ParticleEmitter() { load(file); }

// Copies settings, not playback: the new emitter has its own idle particles and no running cycle
// until start. The particle count is set before the sprite because setSprite writes the origin
// into particles that already exist.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other) : ParticleEmitter() {
    setMaxParticleCount(other.maxParticleCount);
    setSprite(other.sprite.get());
    setName(other.name);
    minParticleCount = other.minParticleCount;
    delayValue.load(other.delayValue);
    durationValue.load(other.durationValue);
    emissionValue.load(other.emissionValue);
    lifeValue.load(other.lifeValue);
    lifeOffsetValue.load(other.lifeOffsetValue);
    xOffsetValue.load(other.xOffsetValue);
    yOffsetValue.load(other.yOffsetValue);
    spawnShapeValue.load(other.spawnShapeValue);
    spawnWidthValue.load(other.spawnWidthValue);
    spawnHeightValue.load(other.spawnHeightValue);
    scaleValue.load(other.scaleValue);
    velocityValue.load(other.velocityValue);
    angleValue.load(other.angleValue);
    rotationValue.load(other.rotationValue);
    windValue.load(other.windValue);
    gravityValue.load(other.gravityValue);
    tintValue.load(other.tintValue);
    transparencyValue.load(other.transparencyValue);
    attached = other.attached;
    continuous = other.continuous;
    aligned = other.aligned;
    behind = other.behind;
    additive = other.additive;
}

ParticleEmitter::~ParticleEmitter() {
    delete[] name;
    delete[] texturePath;
    for (Particle* particle : particles)
        delete particle;
}

// The other constructors delegate to the default one, so this runs for every emitter. The values
// listed are read by restart, activateParticle and updateParticle without a test of active.
void ParticleEmitter::initialize() {
    for (ParticleValue* value : std::initializer_list<ParticleValue*>{
             &durationValue, &emissionValue, &lifeValue, &scaleValue, &transparencyValue, &spawnShapeValue,
             &spawnWidthValue, &spawnHeightValue, &tintValue})
        value->alwaysActive = true;
}

void ParticleEmitter::setName(const char* text) {
    delete[] name;
    name = copyText(text);
}

void ParticleEmitter::setTexturePath(const char* text) {
    delete[] texturePath;
    texturePath = copyText(text);
}

// ---- Slots and sprite ----

void ParticleEmitter::setMaxParticleCount(int count) {
    // Rebuilds the whole pool, which drops live particles. particles and activeFlags must keep
    // equal lengths, since one index serves both. The new particles get their origin from the next
    // setSprite call.
    count = std::clamp(count, 0, kMaxParticles);
    maxParticleCount = count;
    for (Particle* particle : particles)
        delete particle;
    particles.assign(size_t(count), nullptr);
    for (Particle*& particle : particles)
        particle = new Particle();
    activeFlags.assign(size_t(count), false);
    activeCount = 0;
}

void ParticleEmitter::setSprite(Texture* texture) {
    sprite = texture;
    for (Particle* particle : particles) {
        if (!particle)
            break;
        particle->updateFromSprite(texture);
    }
}

void ParticleEmitter::setPosition(float newX, float newY) {
    if (attached) {
        // The shift has to be taken before x and y are overwritten. Without attached, live
        // particles stay where they are and only later ones start from the new position.
        const float dx = newX - x, dy = newY - y;
        for (size_t i = 0; i < particles.size(); ++i) {
            if (!activeFlags[i])
                continue;
            particles[i]->x += dx;
            particles[i]->y += dy;
            particles[i]->dirty = true;
        }
    }
    x = newX;
    y = newY;
}

ParticleEmitter::Particle* ParticleEmitter::newParticle(Texture* texture) const {
    Particle* particle = new Particle();
    particle->updateFromSprite(texture);
    return particle;
}

void ParticleEmitter::Particle::updateFromSprite(Texture* texture) {
    // The origin is the sprite's centre, so a 64x32 texture gives 32 and 16. The stored transform
    // depends on it and is marked for rebuilding.
    originX = float(pixelWidth(texture)) / 2.0f;
    originY = float(pixelHeight(texture)) / 2.0f;
    dirty = true;
}

// ---- Cycles ----

float ParticleEmitter::cycleProgress() const { return duration > 0 ? durationTimer / duration : 1.0f; }

void ParticleEmitter::start() {
    // Makes advanceCycle emit one particle as soon as the delay has passed, whatever the emission
    // rate. Particles still alive from an earlier run are kept.
    firstUpdate = true;
    allowCompletion = false;
    restart();
}

void ParticleEmitter::reset() {
    emissionDelta = 0;
    durationTimer = 0;
    start();
}

void ParticleEmitter::setAllowCompletion() {
    allowCompletion = true;
    // Ends the present cycle at once, and the flag stops advanceCycle from starting another. Live
    // particles still age to their end, and only then does isComplete turn true.
    durationTimer = duration;
}

void ParticleEmitter::restart() {
    delay = delayValue.active ? delayValue.newLowValue() : 0;
    delayTimer = 0;
    // Subtracts the old duration before a new one is drawn, so time past the end counts towards
    // the next cycle: a timer at 1016 of 1000 ms starts it at 16.
    durationTimer -= duration;
    duration = durationValue.newLowValue();

    // Turns a low and a high value into a base and a difference, so a curve scale of 0 gives low
    // and 1 gives high. Low 10 and high 30 give 10 and 20, thus 20 at scale 0.5. A relative high
    // is added to the base as it stands, reaching 40. The subtraction runs in double because two
    // int32 values can lie further apart than an int32 holds.
    auto drawPair = [](const ScaledNumericValue& value, bool useLow, int32_t& base, int32_t& diff) {
        base = useLow ? toInt(value.newLowValue()) : 0;
        diff = toInt(value.newHighValue());
        if (!value.relative)
            diff = toInt(double(diff) - double(base));
    };
    drawPair(emissionValue, true, emission, emissionDiff);
    drawPair(lifeValue, true, life, lifeDiff);
    drawPair(lifeOffsetValue, lifeOffsetValue.active, lifeOffset, lifeOffsetDiff);
    drawPair(xOffsetValue, xOffsetValue.active, xOffset, xOffsetDiff);
    drawPair(yOffsetValue, yOffsetValue.active, yOffset, yOffsetDiff);

    spawnWidth = spawnWidthValue.newLowValue();
    spawnWidthDiff = spawnWidthValue.newHighValue();
    if (!spawnWidthValue.relative)
        spawnWidthDiff -= spawnWidth;
    spawnHeight = spawnHeightValue.newLowValue();
    spawnHeightDiff = spawnHeightValue.newHighValue();
    if (!spawnHeightValue.relative)
        spawnHeightDiff -= spawnHeight;

    // The flags tell updateParticle what to recompute at each step. A curve with a single point
    // never changes, so its value is settled once in activateParticle. Velocity, wind and gravity
    // need no second point, because they move the particle at every step.
    updateFlags = 0;
    if (angleValue.active && angleValue.pointCount() > 1)
        updateFlags |= UPDATE_ANGLE;
    if (velocityValue.active)
        updateFlags |= UPDATE_VELOCITY;
    if (scaleValue.pointCount() > 1)
        updateFlags |= UPDATE_SCALE;
    if (rotationValue.active && rotationValue.pointCount() > 1)
        updateFlags |= UPDATE_ROTATION;
    if (windValue.active)
        updateFlags |= UPDATE_WIND;
    if (gravityValue.active)
        updateFlags |= UPDATE_GRAVITY;
    if (tintValue.pointCount() > 1)
        updateFlags |= UPDATE_TINT;
}

bool ParticleEmitter::isComplete() const {
    if (delayTimer < delay || durationTimer < duration)
        return false;
    // Particles that outlive the cycle hold completion back until the last one has died.
    return activeCount == 0;
}

float ParticleEmitter::getPercentComplete() const {
    if (delayTimer < delay)
        return 0;
    // The result is a fraction with 1 as the end, not a number up to 100. The cap is needed
    // because the timer advances in whole steps and can pass the duration.
    return std::min(cycleProgress(), 1.0f);
}

// ---- Advancing ----

namespace {

// Steps 1 and 2 of an update: whole milliseconds to age particles by, or 0.
int takeMilliseconds(float& accumulator, float seconds) {
    // One call adds at most 250 ms, so a long stall does not age particles by its full length. The
    // fraction waits for the next call: 10.5 ms returns 10 and leaves 0.5.
    accumulator += std::min(seconds * 1000.0f, 250.0f);
    // A NaN would stay in the accumulator through every later addition and stop the emitter for
    // good.
    if (std::isnan(accumulator))
        accumulator = 0;
    if (accumulator < 1)
        return 0;
    const int ms = int(accumulator);
    accumulator -= float(ms);
    return ms;
}

} // namespace

void ParticleEmitter::update(float seconds) {
    const int ms = takeMilliseconds(accumulator, seconds);
    if (ms == 0)
        return;
    // Particles age before the cycle advances, so those emitted by this call keep their full life
    // until the next one. A dead particle only loses its flag; its object stays in the slot for
    // reuse.
    for (size_t i = 0; i < particles.size(); ++i) {
        if (activeFlags[i] && !updateParticle(*particles[i], seconds, ms)) {
            activeFlags[i] = false;
            --activeCount;
        }
    }
    advanceCycle(ms);
}

void ParticleEmitter::advanceCycle(int ms) {
    // The call that completes the delay still returns here, so emission begins with the following
    // one.
    if (delayTimer < delay) {
        delayTimer += float(ms);
        return;
    }
    if (firstUpdate) {
        firstUpdate = false;
        addParticle();
    }
    if (durationTimer < duration) {
        durationTimer += float(ms);
    } else {
        // Returning here also skips the minimum count below, otherwise a finished emitter would be
        // refilled and never complete.
        if (!continuous || allowCompletion)
            return;
        restart();
    }

    emissionDelta += ms;
    const float rate = float(emission) + float(emissionDiff) * emissionValue.getScale(cycleProgress());
    // A rate of zero or less emits nothing and is kept out of the division.
    if (rate > 0) {
        const float interval = 1000.0f / rate;
        if (float(emissionDelta) >= interval) {
            int count = toInt(float(emissionDelta) / interval);
            // The count is cut to the free slots, and the fmod below then discards whole intervals
            // that found no room. At rate 50 an interval is 20 ms; with 60 ms gathered and one
            // free slot, one particle is emitted, 40 ms remain, and 40 modulo 20 leaves 0. A full
            // pool therefore causes no burst later.
            count = std::min(count, int(particles.size()) - activeCount);
            emissionDelta = toInt(std::fmod(float(emissionDelta) - float(toInt(interval * float(count))), interval));
            addParticles(count);
        }
    }
    // Tops up to the minimum regardless of the rate, still limited by the pool size in
    // addParticles.
    if (activeCount < minParticleCount)
        addParticles(minParticleCount - activeCount);
}

void ParticleEmitter::addParticle() { addParticles(1); }

void ParticleEmitter::addParticles(int count) {
    // Limits the request to the free slots; a count of zero or less skips the loop. The lowest
    // free slots are filled first.
    count = std::min(count, int(particles.size()) - activeCount);
    for (size_t i = 0; i < particles.size() && count > 0; ++i) {
        if (activeFlags[i])
            continue;
        activate(i);
        --count;
    }
}

void ParticleEmitter::activate(size_t slot) {
    // The flag and the counter must change together: free slots, completion and the early exit in
    // draw all rely on activeCount matching the flags.
    activeFlags[slot] = true;
    ++activeCount;
    activateParticle(int(slot));
}

// Gives one slot the random draws that last for its whole life, then its start position. It does
// not mark the slot as live, which is left to activate.
void ParticleEmitter::activateParticle(int slot) {
    if (slot < 0 || size_t(slot) >= particles.size())
        return;
    Particle*& record = particles[size_t(slot)];
    if (!record)
        record = newParticle(sprite.get());
    Particle& particle = *record;
    // Position within the emitter's cycle. It drives life, offsets and spawn size, whereas the
    // particle's own curves are read at 0 here and by its age later.
    const float p = cycleProgress();

    // With life 500, lifeDiff 1000 and a curve scale of 0.5, the particle lives 1000 ms. The sum
    // is formed in double so that it cannot overflow an int32.
    particle.life = particle.currentLife = toInt(double(life) + double(toInt(lifeValue.getScale(p) * float(lifeDiff))));

    // The same split into base and difference as in restart, but in float and drawn anew for each
    // particle.
    auto drawRange = [](const ScaledNumericValue& value, float& base, float& diff) {
        base = value.newLowValue();
        diff = value.newHighValue();
        if (!value.relative)
            diff -= base;
    };
    if (velocityValue.active)
        drawRange(velocityValue, particle.velocity, particle.velocityDiff);

    drawRange(angleValue, particle.angle, particle.angleDiff);
    float a = 0;
    // Without an angle curve the direction is fixed, so its sine and cosine are stored and
    // updateParticle can reuse them.
    if (!(updateFlags & UPDATE_ANGLE)) {
        a = particle.angle + particle.angleDiff * angleValue.getScale(0);
        particle.angle = a;
        particle.angleCos = std::cos(a * kDegToRad);
        particle.angleSin = std::sin(a * kDegToRad);
    }

    float w = sprite ? float(sprite->getVirtualWidth()) : 0.0f;
    if (w <= 0)
        w = 1; // no sprite: sizes count in units
    // Sizes are given as a width and become a factor of the sprite: 32 on a sprite of virtual
    // width 64 gives 0.5. Height uses the same factor, which keeps the proportions.
    particle.scale = scaleValue.newLowValue() / w;
    particle.scaleDiff = scaleValue.newHighValue() / w;
    if (!scaleValue.relative)
        particle.scaleDiff -= particle.scale;
    particle.scaleX = particle.scaleY = particle.scale + particle.scaleDiff * scaleValue.getScale(0);

    if (rotationValue.active) {
        drawRange(rotationValue, particle.rotation, particle.rotationDiff);
        float rotation = particle.rotation + particle.rotationDiff * rotationValue.getScale(0);
        // When the angle has a curve, a is still 0 here and updateParticle works out the direction
        // later.
        if (aligned)
            rotation += a;
        particle.spriteRotation = rotation * kDegToRad;
    }
    if (windValue.active)
        drawRange(windValue, particle.wind, particle.windDiff);
    if (gravityValue.active)
        drawRange(gravityValue, particle.gravity, particle.gravityDiff);

    particle.tint = tintValue.getColor(0);
    particle.transparency = transparencyValue.newLowValue();
    particle.transparencyDiff = transparencyValue.newHighValue() - particle.transparency;

    float px = x, py = y;
    if (xOffsetValue.active)
        px += float(xOffset) + float(xOffsetDiff) * xOffsetValue.getScale(p);
    if (yOffsetValue.active)
        py += float(yOffset) + float(yOffsetDiff) * yOffsetValue.getScale(p);

    const float W = spawnWidth + spawnWidthDiff * spawnWidthValue.getScale(p);
    const float H = spawnHeight + spawnHeightDiff * spawnHeightValue.getScale(p);
    switch (spawnShapeValue.shape) {
    case SHAPE_SQUARE:
        // The rectangle is centred on the start point: a width of 100 spreads particles from 50
        // left to 50 right of it.
        px += drawRandom() * W - W / 2;
        py += drawRandom() * H - H / 2;
        break;
    case SHAPE_LINE: {
        // One random number serves both axes, which keeps the point on the segment from the start
        // point to W, H away. For W 100, H 50 and r 0.5 it lies at 50, 25. A zero width is handled
        // apart because the slope divides by W.
        const float r = drawRandom();
        if (W != 0) {
            const float d = W * r;
            px += d;
            py += d * H / W;
        } else {
            py += H * r;
        }
        break;
    }
    case SHAPE_ELLIPSE: {
        // An ellipse without width or height leaves the particle at the centre; the ratio k below
        // would otherwise be zero or a division by zero.
        const float rx = W / 2, ry = H / 2;
        // (A curve can make the size infinite: no point would ever fall inside.)
        if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry))
            break;
        const float k = rx / ry;
        if (spawnShapeValue.edges) {
            const float r = drawRandom();
            // SIDE_TOP takes angles from -180 to 0, where the sine is not positive, and
            // SIDE_BOTTOM takes 0 to 180. Any other side uses the full turn.
            const float spawnAngle = spawnShapeValue.side == SIDE_TOP      ? -180.0f * r
                                     : spawnShapeValue.side == SIDE_BOTTOM ? 180.0f * r
                                                                           : 360.0f * r;
            const float c = std::cos(spawnAngle * kDegToRad), s = std::sin(spawnAngle * kDegToRad);
            px += c * rx;
            // Dividing rx by k gives ry, so the point lies on the outline.
            py += rx * s / k;
            // With no angle curve, the particle travels along the angle it was spawned at, outward
            // from the centre. This replaces the direction stored above.
            if (!(updateFlags & UPDATE_ANGLE)) {
                particle.angle = spawnAngle;
                particle.angleCos = c;
                particle.angleSin = s;
            }
        } else {
            // Draws points in a square of side W until one falls inside the circle of radius rx,
            // then squeezes y by k, which spreads particles evenly over the area. About 79 of 100
            // draws are accepted. For W 100 and H 50, k is 2 and a qy of 30 becomes 15.
            const float radius2 = rx * rx;
            for (;;) {
                const float qx = drawRandom() * W - rx;
                const float qy = drawRandom() * W - rx;
                if (qx * qx + qy * qy <= radius2) {
                    px += qx;
                    py += qy / k;
                    break;
                }
            }
        }
        break;
    }
    default:
        break;
    }
    particle.x = px;
    particle.y = py;
    particle.dirty = true;

    int offset = toInt(float(lifeOffset) + float(lifeOffsetDiff) * lifeOffsetValue.getScale(p));
    // A life offset ages the new particle in one step, so it appears partway through its course.
    // The limit leaves at least 1 ms: a life of 1000 with an offset of 1500 is aged by 999.
    // updateParticle therefore cannot report it dead, and its result needs no test.
    if (offset > 0 && particle.currentLife > 0) {
        if (offset >= particle.currentLife)
            offset = particle.currentLife - 1;
        updateParticle(particle, float(offset) / 1000.0f, offset);
    }
}

// Ages and moves one live particle. False means its life has run out; the particle is then left
// unchanged and the caller must free the slot.
bool ParticleEmitter::updateParticle(Particle& particle, float seconds, int milliseconds) {
    const int32_t remaining = toInt(double(particle.currentLife) - double(milliseconds));
    if (remaining <= 0)
        return false;
    particle.currentLife = remaining;
    // Age as a fraction of life, the position at which the particle's curves are read: 250 ms left
    // of 1000 gives 0.75.
    const float p = particle.life > 0 ? 1.0f - float(remaining) / float(particle.life) : 1.0f;

    if (updateFlags & UPDATE_SCALE) {
        particle.scaleX = particle.scaleY = particle.scale + particle.scaleDiff * scaleValue.getScale(p);
        particle.dirty = true;
    }
    auto rotationAt = [&](float p_) { return particle.rotation + particle.rotationDiff * rotationValue.getScale(p_); };
    bool rotated = false;
    float rotation = 0;
    if (updateFlags & UPDATE_VELOCITY) {
        // Already a distance for this step, not a speed, because it is multiplied by seconds.
        const float v = (particle.velocity + particle.velocityDiff * velocityValue.getScale(p)) * seconds;
        float c, s;
        if (updateFlags & UPDATE_ANGLE) {
            const float a = particle.angle + particle.angleDiff * angleValue.getScale(p);
            c = std::cos(a * kDegToRad);
            s = std::sin(a * kDegToRad);
            if (updateFlags & UPDATE_ROTATION) {
                rotation = rotationAt(p) + (aligned ? a : 0.0f);
                rotated = true;
            }
        } else {
            // Stored by activateParticle, either from the angle value or from the spawn point on
            // an ellipse's edge.
            c = particle.angleCos;
            s = particle.angleSin;
            if ((updateFlags & UPDATE_ROTATION) || aligned) {
                rotation = rotationAt(p) + (aligned ? particle.angle : 0.0f);
                rotated = true;
            }
        }
        // Wind and gravity add a distance for this step only; nothing builds up between steps.
        // They sit inside the velocity branch, so without an active velocity neither moves the
        // particle.
        float vx = v * c, vy = v * s;
        if (updateFlags & UPDATE_WIND)
            vx += (particle.wind + particle.windDiff * windValue.getScale(p)) * seconds;
        if (updateFlags & UPDATE_GRAVITY)
            vy += (particle.gravity + particle.gravityDiff * gravityValue.getScale(p)) * seconds;
        particle.x += vx;
        particle.y += vy;
        particle.dirty = true;
    } else if (updateFlags & UPDATE_ROTATION) {
        rotation = rotationAt(p);
        rotated = true;
    }
    if (rotated) {
        particle.spriteRotation = rotation * kDegToRad;
        particle.dirty = true;
    }

    CIwColour color = (updateFlags & UPDATE_TINT) ? tintValue.getColor(p) : particle.tint;
    const float alpha = (particle.transparency + particle.transparencyDiff * transparencyValue.getScale(p)) * 255.0f;
    // Clamped before narrowing because a curve may leave the range 0 to 1: a value of 2 gives 510,
    // which becomes 255, where a bare cast would wrap to 254.
    color.a = uint8_t(std::clamp(toInt(alpha), 0, 255));
    particle.color = color;
    return true;
}

// ---- Drawing ----

void ParticleEmitter::Particle::rebuildTransform() {
    const float c = std::cos(spriteRotation), s = std::sin(spriteRotation);
    transform[0] = glm::vec3(c * scaleX, -s * scaleX, 0);
    transform[1] = glm::vec3(s * scaleY, c * scaleY, 0);
    transform[2] = glm::vec3(0, 0, 1);
    // The translation subtracts the scaled and turned origin, so the sprite's centre lands on x,
    // y. Unrotated at scale 1, an origin of 16, 16 at position 100, 50 gives a translation of 84,
    // 34.
    transform[3] = glm::vec3(x - c * scaleX * originX - s * scaleY * originY,
                             y + s * scaleX * originX - c * scaleY * originY, 0);
    // The transform is reused until something sets the flag again, so code that changes position,
    // scale, rotation or origin must set it.
    dirty = false;
}

void ParticleEmitter::Particle::draw(Renderer* renderer, CIwFVec3* positions, CIwFVec2* uvs) {
    if (dirty)
        rebuildTransform();
    // Overwrites colour and transform in the shared render state; the emitter's draw functions
    // save and restore it around the loop.
    renderer->currentState.SetColor(color, false);
    renderer->currentState.SetModelTransform(transform);
    renderer->DrawQuad(positions, uvs, nullptr, false);
}

// Sets up what all particles of the emitter share, once per draw. The quad is in sprite pixels
// from its top left corner, and each particle's transform places it. Without a sprite, width and
// height are 0 and the quad covers nothing.
void ParticleEmitter::drawBegin(Renderer* renderer, CIwFVec3* positions, CIwFVec2* uvs) {
    renderer->currentState.blendMode = additive ? Video::BlendAdd : Video::BlendNormal;
    renderer->currentState.SetTexture(sprite.get(), nullptr);
    const float w = float(pixelWidth(sprite.get())), h = float(pixelHeight(sprite.get()));
    positions[0] = CIwFVec3(0, 0, 0);
    positions[1] = CIwFVec3(w, 0, 0);
    positions[2] = CIwFVec3(w, h, 0);
    positions[3] = CIwFVec3(0, h, 0);
    uvs[0] = CIwFVec2(0, 0);
    uvs[1] = CIwFVec2(1, 0);
    uvs[2] = CIwFVec2(1, 1);
    uvs[3] = CIwFVec2(0, 1);
}

void ParticleEmitter::draw(Renderer* renderer) {
    if (!renderer || activeCount == 0)
        return;
    // The whole state is copied and put back after the loop, so blend mode, texture, colour and
    // transform do not leak into later drawing.
    const RenderState saved = renderer->currentState;
    CIwFVec3 positions[4];
    CIwFVec2 uvs[4];
    drawBegin(renderer, positions, uvs);
    for (size_t i = 0; i < particles.size(); ++i)
        if (activeFlags[i])
            particles[i]->draw(renderer, positions, uvs);
    renderer->currentState = saved;
}

// Does the work of update and draw in a single pass over the pool. Use it in place of update for a
// frame, since both add their time to the same accumulator. Without a renderer the particles still
// advance.
void ParticleEmitter::draw(Renderer* renderer, float seconds) {
    const int ms = takeMilliseconds(accumulator, seconds);
    // Less than a whole millisecond has gathered, so the particles are drawn as they stand.
    if (ms == 0) {
        draw(renderer);
        return;
    }
    RenderState saved;
    CIwFVec3 positions[4];
    CIwFVec2 uvs[4];
    if (renderer) {
        saved = renderer->currentState;
        drawBegin(renderer, positions, uvs);
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        if (!activeFlags[i])
            continue;
        // A particle that dies in this step is not drawn any more.
        if (!updateParticle(*particles[i], seconds, ms)) {
            activeFlags[i] = false;
            --activeCount;
        } else if (renderer) {
            particles[i]->draw(renderer, positions, uvs);
        }
    }
    if (renderer)
        renderer->currentState = saved;
    // Runs after the loop and after the state is restored, so particles emitted now are first
    // drawn in the next frame.
    advanceCycle(ms);
}

} // namespace Brask
