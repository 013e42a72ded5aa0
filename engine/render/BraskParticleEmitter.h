#pragma once
// The engine's own particle emitter: a fixed pool of particles spawned at
// the emitter's position (optionally over a line, rectangle or ellipse),
// living a drawn number of milliseconds, moving along a travel angle with
// velocity, wind and gravity, and changing scale, rotation, colour and
// transparency along curves over their life. Configured by value objects
// (a random range plus, for most, a curve) read from and written to a
// line-oriented text block. Random numbers come from the C library's
// rand(), never seeded here. Main thread only.
#include "BraskRefCount.h"
#include "BraskTexture.h"
#include "IwColour.h"
#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

struct s3eFile;

namespace Brask {

class Renderer;

class ParticleEmitter : public RefCount {
public:
    // Limits on what a text block may ask for.
    static constexpr int kMaxCurvePoints = 256;
    static constexpr int kMaxParticles = 10000;
    // The largest magnitude a number of a text block may have: larger ones
    // (and infinities) read as this bound with their sign, NaN as 0.
    static constexpr float kMaxTextValue = 1.0e7f;

    // Reads the lines of one block; a missing line (end of file) or one too
    // long for the line buffer marks the reader failed, after which every
    // read yields an empty value.
    struct LineReader {
        explicit LineReader(s3eFile* file) : file(file) {}
        // The trimmed text after the last ':' of the next line.
        const char* value();
        bool line(); // skips a heading line
        int readInt() { return atoiValue(value()); }
        float readFloat();
        bool readBoolean();
        static int atoiValue(const char* text);
        s3eFile* file;
        bool ok = true;
        char buffer[256] = {0};
    };

    class ParticleValue {
    public:
        bool active = false;
        bool alwaysActive = false;
        bool isActive() const { return alwaysActive || active; }
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
    };
    class NumericValue : public ParticleValue {
    public:
        float value = 0;
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
        void load(const NumericValue& other) { *this = other; }
    };
    class RangedNumericValue : public ParticleValue {
    public:
        float lowMin = 0, lowMax = 0;
        float newLowValue() const;
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
        void load(const RangedNumericValue& other) { *this = other; }
    };
    class ScaledNumericValue : public RangedNumericValue {
    public:
        std::vector<float> scaling{1.0f};
        std::vector<float> timeline{0.0f};
        float highMin = 0, highMax = 0;
        bool relative = false;
        float newHighValue() const;
        // The curve at p; lists of unequal length use the shorter.
        float getScale(float p) const;
        // An empty list restores the default (one point).
        void setScaling(const std::vector<float>& values);
        void setTimeLine(const std::vector<float>& values);
        size_t pointCount() const { return std::min(scaling.size(), timeline.size()); }
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
        void load(const ScaledNumericValue& other) { *this = other; }
    };
    class GradientColorValue : public ParticleValue {
    public:
        GradientColorValue() { alwaysActive = true; }
        std::vector<CIwColour> colors{CIwColour(255, 255, 255, 255)};
        std::vector<float> timeline{0.0f};
        CIwColour getColor(float p) const;
        void setColors(const std::vector<CIwColour>& values);
        void setTimeline(const std::vector<float>& values);
        size_t pointCount() const { return std::min(colors.size(), timeline.size()); }
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
        void load(const GradientColorValue& other) { *this = other; }
    };
    enum SpawnShape { SHAPE_POINT = 0, SHAPE_LINE = 1, SHAPE_SQUARE = 2, SHAPE_ELLIPSE = 3 };
    enum SpawnEllipseSide { SIDE_BOTH = 0, SIDE_TOP = 1, SIDE_BOTTOM = 2 };
    class SpawnShapeValue : public ParticleValue {
    public:
        SpawnShapeValue() { alwaysActive = true; }
        int32_t shape = SHAPE_POINT;
        bool edges = false;
        int32_t side = SIDE_BOTH;
        void save(s3eFile* file) const;
        bool load(s3eFile* file);
        void load(LineReader& in);
        void load(const SpawnShapeValue& other) { *this = other; }
    };

    enum UpdateFlags { UPDATE_SCALE = 1, UPDATE_ANGLE = 2, UPDATE_ROTATION = 4, UPDATE_VELOCITY = 8,
                       UPDATE_WIND = 16, UPDATE_GRAVITY = 32, UPDATE_TINT = 64 };

    struct Particle {
        float x = 0, y = 0;
        float originX = 0, originY = 0;
        float scaleX = 1, scaleY = 1;
        float spriteRotation = 0; // radians
        CIwColour color{255, 255, 255, 255};
        glm::mat4x3 transform{1.0f};
        bool dirty = true;
        int32_t life = 0, currentLife = 0;
        float scale = 0, scaleDiff = 0;
        float rotation = 0, rotationDiff = 0;
        float velocity = 0, velocityDiff = 0;
        float angle = 0, angleDiff = 0;
        float angleCos = 0, angleSin = 0;
        float transparency = 0, transparencyDiff = 0;
        float wind = 0, windDiff = 0;
        float gravity = 0, gravityDiff = 0;
        CIwColour tint{255, 255, 255, 255};

        void updateFromSprite(Texture* sprite);
        void rebuildTransform();
        void draw(Renderer* renderer, CIwFVec3* positions, CIwFVec2* uvs);
    };

    ParticleEmitter();
    explicit ParticleEmitter(s3eFile* file);
    // A configured copy that shares the sprite; it has no texture path, no
    // live particle and must be started.
    ParticleEmitter(const ParticleEmitter& other);
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;
    ~ParticleEmitter() override;

    // ---- The text block ----
    void save(s3eFile* file) const;
    // False when the block was cut short or held a line too long to read;
    // what was read before stays.
    bool load(s3eFile* file);
    bool load(LineReader& in);
    void initialize();

    // Static helpers of the text form: the trimmed value of the next line
    // (a new[] copy the caller deletes; null at the end of the file).
    static char* readString(s3eFile* file, const char* key);
    static int readInt(s3eFile* file, const char* key);
    static float readFloat(s3eFile* file, const char* key);
    static bool readBoolean(s3eFile* file, const char* key);
    // Trims space, line feed, carriage return and BEL at both ends, in place.
    static char* strtrim(char* text);
    // Writes `text` and a line feed whole (formatted lines are cut at the
    // platform's print buffer, which would lose the line end).
    static void writeLine(s3eFile* file, const char* text);
    // The integer part of `value`, saturated to the 32-bit range; NaN is 0.
    static int32_t toInt(double value);

    // ---- Life cycle ----
    void start();
    void reset();
    void restart();
    void update(float seconds);
    void draw(Renderer* renderer);
    void draw(Renderer* renderer, float seconds);
    void setAllowCompletion();
    bool isComplete() const;
    float getPercentComplete() const;

    // ---- Particles ----
    void addParticle();
    void addParticles(int count);
    void activateParticle(int slot);
    bool updateParticle(Particle& particle, float seconds, int milliseconds);
    Particle* newParticle(Texture* sprite) const;
    int getActiveCount() const { return activeCount; }
    const std::vector<Particle*>& getParticles() const { return particles; }
    bool isParticleActive(int slot) const { return activeFlags[size_t(slot)]; }
    void drawBegin(Renderer* renderer, CIwFVec3* positions, CIwFVec2* uvs);

    void setPosition(float newX, float newY);
    float getX() const { return x; }
    float getY() const { return y; }
    void setSprite(Texture* texture);
    Texture* getSprite() const { return sprite.get(); }
    // Capped at kMaxParticles; a negative count gives no slots.
    void setMaxParticleCount(int count);
    int getMaxParticleCount() const { return maxParticleCount; }
    void setMinParticleCount(int count) { minParticleCount = count; }
    int getMinParticleCount() const { return minParticleCount; }

    // ---- Configuration ----
    RangedNumericValue& getDelay() { return delayValue; }
    RangedNumericValue& getDuration() { return durationValue; }
    ScaledNumericValue& getEmission() { return emissionValue; }
    ScaledNumericValue& getLife() { return lifeValue; }
    ScaledNumericValue& getLifeOffset() { return lifeOffsetValue; }
    ScaledNumericValue& getXOffset() { return xOffsetValue; }
    ScaledNumericValue& getYOffset() { return yOffsetValue; }
    SpawnShapeValue& getSpawnShape() { return spawnShapeValue; }
    ScaledNumericValue& getSpawnWidth() { return spawnWidthValue; }
    ScaledNumericValue& getSpawnHeight() { return spawnHeightValue; }
    ScaledNumericValue& getScale() { return scaleValue; }
    ScaledNumericValue& getVelocity() { return velocityValue; }
    ScaledNumericValue& getAngle() { return angleValue; }
    ScaledNumericValue& getRotation() { return rotationValue; }
    ScaledNumericValue& getWind() { return windValue; }
    ScaledNumericValue& getGravity() { return gravityValue; }
    GradientColorValue& getTint() { return tintValue; }
    ScaledNumericValue& getTransparency() { return transparencyValue; }

    bool isAttached() const { return attached; }
    void setAttached(bool v) { attached = v; }
    bool isContinuous() const { return continuous; }
    void setContinuous(bool v) { continuous = v; }
    bool isAligned() const { return aligned; }
    void setAligned(bool v) { aligned = v; }
    bool isAdditive() const { return additive; }
    void setAdditive(bool v) { additive = v; }
    bool isBehind() const { return behind; }
    void setBehind(bool v) { behind = v; }

    const char* getName() const { return name; }
    void setName(const char* text);
    const char* getTexturePath() const { return texturePath; }
    void setTexturePath(const char* text);

    // Cycle timing, in milliseconds (the effect sets them directly).
    float delay = 0, delayTimer = 0;
    float duration = 1, durationTimer = 0;

private:
    // durationTimer / duration, with a zero-length cycle counting as done.
    float cycleProgress() const;
    // Steps of an update after the particles aged: delay, cycle, emission.
    void advanceCycle(int ms);
    void activate(size_t slot);

    RangedNumericValue delayValue, durationValue;
    ScaledNumericValue emissionValue, lifeValue, lifeOffsetValue, xOffsetValue, yOffsetValue;
    SpawnShapeValue spawnShapeValue;
    ScaledNumericValue spawnWidthValue, spawnHeightValue, scaleValue, velocityValue, angleValue, rotationValue,
        windValue, gravityValue;
    GradientColorValue tintValue;
    ScaledNumericValue transparencyValue;

    bool attached = false, continuous = false, aligned = false, additive = true, behind = false;
    int32_t minParticleCount = 0, maxParticleCount = 4;
    char* name = nullptr;
    char* texturePath = nullptr;

    Ptr<Texture> sprite;
    float x = 0, y = 0;
    std::vector<Particle*> particles;
    std::vector<bool> activeFlags;
    int32_t activeCount = 0;
    float accumulator = 0;
    int32_t emissionDelta = 0;
    int32_t emission = 0, emissionDiff = 0, life = 0, lifeDiff = 0, lifeOffset = 0, lifeOffsetDiff = 0;
    int32_t xOffset = 0, xOffsetDiff = 0, yOffset = 0, yOffsetDiff = 0;
    float spawnWidth = 0, spawnWidthDiff = 0, spawnHeight = 0, spawnHeightDiff = 0;
    uint32_t updateFlags = 0;
    bool firstUpdate = false, allowCompletion = false;
};

} // namespace Brask
