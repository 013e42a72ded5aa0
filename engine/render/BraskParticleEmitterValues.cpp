// The emitter's value objects and its text block: every value line is read
// positionally (the key before the colon is ignored) and written in the
// "key: value" form.
#include "BraskParticleEmitter.h"

#include "s3eFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Brask {

namespace {

float drawRandom() { return float(rand()) / 2147483648.0f; }

const char* boolText(bool v) { return v ? "true" : "false"; }

bool isTrimmed(char c) { return c == ' ' || c == '\n' || c == '\r' || c == 7; }

void saveList(s3eFile* file, const char* key, const std::vector<float>& values) {
    s3eFilePrintf(file, "%sCount: %d\n", key, int(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        s3eFilePrintf(file, "%s%d: %f\n", key, int(i), double(values[i]));
}

// A count line and that many value lines; counts beyond the limit fail the
// read, a count of 0 or less gives an empty list.
std::vector<float> loadList(ParticleEmitter::LineReader& in) {
    std::vector<float> values;
    const int count = in.readInt();
    if (count > ParticleEmitter::kMaxCurvePoints) {
        in.ok = false;
        return values;
    }
    for (int i = 0; i < count && in.ok; ++i)
        values.push_back(in.readFloat());
    return values;
}

} // namespace

// ---- Reading lines ----

bool ParticleEmitter::LineReader::line() {
    if (!ok)
        return false;
    buffer[0] = 0;
    if (!s3eFileReadString(buffer, 255, file)) {
        ok = false;
        buffer[0] = 0;
        return false;
    }
    // A full buffer without a line end is a line too long to read whole.
    const size_t length = strlen(buffer);
    if (length == 254 && buffer[253] != '\n') {
        ok = false;
        buffer[0] = 0;
        return false;
    }
    return true;
}

const char* ParticleEmitter::LineReader::value() {
    if (!line())
        return buffer;
    char* colon = strrchr(buffer, ':');
    return strtrim(colon ? colon + 1 : buffer);
}

// Numbers are bounded as they are read, so that nothing the simulation
// derives from them overflows.
float ParticleEmitter::LineReader::readFloat() {
    const double number = atof(value());
    if (std::isnan(number))
        return 0.0f;
    return float(std::clamp(number, -double(kMaxTextValue), double(kMaxTextValue)));
}

bool ParticleEmitter::LineReader::readBoolean() { return strcmp(value(), "true") == 0; }

int ParticleEmitter::LineReader::atoiValue(const char* text) {
    const long long number = strtoll(text, nullptr, 10);
    return int(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

int32_t ParticleEmitter::toInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(INT32_MAX))
        return INT32_MAX;
    if (value <= double(INT32_MIN))
        return INT32_MIN;
    return int32_t(value);
}

void ParticleEmitter::writeLine(s3eFile* file, const char* text) {
    if (text && *text)
        s3eFileWrite(text, 1, uint32(strlen(text)), file);
    s3eFileWrite("\n", 1, 1, file);
}

char* ParticleEmitter::strtrim(char* text) {
    if (!text)
        return text;
    char* start = text;
    while (*start && isTrimmed(*start))
        ++start;
    size_t length = strlen(start);
    while (length > 0 && isTrimmed(start[length - 1]))
        --length;
    memmove(text, start, length);
    text[length] = 0;
    return text;
}

char* ParticleEmitter::readString(s3eFile* file, const char* /*key*/) {
    LineReader in(file);
    const char* text = in.value();
    if (!in.ok)
        return nullptr;
    char* copy = new char[strlen(text) + 1];
    strcpy(copy, text);
    return copy;
}

int ParticleEmitter::readInt(s3eFile* file, const char* key) {
    LineReader in(file);
    (void)key;
    return in.readInt();
}

float ParticleEmitter::readFloat(s3eFile* file, const char* /*key*/) {
    LineReader in(file);
    return in.readFloat();
}

bool ParticleEmitter::readBoolean(s3eFile* file, const char* /*key*/) {
    LineReader in(file);
    return in.readBoolean();
}

// ---- Values ----

void ParticleEmitter::ParticleValue::save(s3eFile* file) const {
    if (!alwaysActive)
        s3eFilePrintf(file, "active: %s\n", boolText(active));
}

void ParticleEmitter::ParticleValue::load(LineReader& in) {
    active = alwaysActive ? true : in.readBoolean();
}

bool ParticleEmitter::ParticleValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

void ParticleEmitter::NumericValue::save(s3eFile* file) const {
    ParticleValue::save(file);
    if (isActive())
        s3eFilePrintf(file, "value: %f\n", double(value));
}

void ParticleEmitter::NumericValue::load(LineReader& in) {
    ParticleValue::load(in);
    if (active)
        value = in.readFloat();
}

bool ParticleEmitter::NumericValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

float ParticleEmitter::RangedNumericValue::newLowValue() const { return lowMin + (lowMax - lowMin) * drawRandom(); }

void ParticleEmitter::RangedNumericValue::save(s3eFile* file) const {
    ParticleValue::save(file);
    if (!isActive())
        return;
    s3eFilePrintf(file, "lowMin: %f\n", double(lowMin));
    s3eFilePrintf(file, "lowMax: %f\n", double(lowMax));
}

void ParticleEmitter::RangedNumericValue::load(LineReader& in) {
    ParticleValue::load(in);
    if (!active)
        return;
    lowMin = in.readFloat();
    lowMax = in.readFloat();
}

bool ParticleEmitter::RangedNumericValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

float ParticleEmitter::ScaledNumericValue::newHighValue() const {
    return highMin + (highMax - highMin) * drawRandom();
}

float ParticleEmitter::ScaledNumericValue::getScale(float p) const {
    const size_t n = pointCount();
    if (n < 2)
        return scaling[n - 1];
    for (size_t i = 1; i < n; ++i) {
        if (timeline[i] > p) {
            const float t0 = timeline[i - 1], s0 = scaling[i - 1];
            return s0 + (scaling[i] - s0) * ((p - t0) / (timeline[i] - t0));
        }
    }
    return scaling[n - 1];
}

// An empty curve (a count of 0 read from a file) would be read past its end
// by every lookup: the neutral one-point curve stands in for it.
void ParticleEmitter::ScaledNumericValue::setScaling(const std::vector<float>& values) {
    scaling = values.empty() ? std::vector<float>{1.0f} : values;
}

void ParticleEmitter::ScaledNumericValue::setTimeLine(const std::vector<float>& values) {
    timeline = values.empty() ? std::vector<float>{0.0f} : values;
}

void ParticleEmitter::ScaledNumericValue::save(s3eFile* file) const {
    RangedNumericValue::save(file);
    if (!isActive())
        return;
    s3eFilePrintf(file, "highMin: %f\n", double(highMin));
    s3eFilePrintf(file, "highMax: %f\n", double(highMax));
    s3eFilePrintf(file, "relative: %s\n", boolText(relative));
    saveList(file, "scaling", scaling);
    saveList(file, "timeline", timeline);
}

void ParticleEmitter::ScaledNumericValue::load(LineReader& in) {
    RangedNumericValue::load(in);
    if (!active)
        return;
    highMin = in.readFloat();
    highMax = in.readFloat();
    relative = in.readBoolean();
    setScaling(loadList(in));
    setTimeLine(loadList(in));
}

bool ParticleEmitter::ScaledNumericValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

CIwColour ParticleEmitter::GradientColorValue::getColor(float p) const {
    const size_t n = pointCount();
    if (n < 2)
        return colors[0];
    for (size_t i = 1; i < n; ++i) {
        if (timeline[i] > p) {
            const float t0 = timeline[i - 1];
            const float f = (p - t0) / (timeline[i] - t0);
            const CIwColour& c0 = colors[i - 1];
            const CIwColour& c1 = colors[i];
            auto mix = [f](uint8_t a, uint8_t b) {
                return uint8_t(std::clamp(toInt(float(a) + (float(b) - float(a)) * f), 0, 255));
            };
            return CIwColour(mix(c0.r, c1.r), mix(c0.g, c1.g), mix(c0.b, c1.b), 255);
        }
    }
    return colors[n - 1];
}

void ParticleEmitter::GradientColorValue::setColors(const std::vector<CIwColour>& values) {
    colors = values.empty() ? std::vector<CIwColour>{CIwColour(255, 255, 255, 255)} : values;
}

void ParticleEmitter::GradientColorValue::setTimeline(const std::vector<float>& values) {
    timeline = values.empty() ? std::vector<float>{0.0f} : values;
}

void ParticleEmitter::GradientColorValue::save(s3eFile* file) const {
    ParticleValue::save(file);
    if (!isActive())
        return;
    s3eFilePrintf(file, "colorsCount: %d\n", int(colors.size() * 3));
    int index = 0;
    for (const CIwColour& c : colors) {
        s3eFilePrintf(file, "colors%d: %f\n", index++, double(c.r) / 255.0);
        s3eFilePrintf(file, "colors%d: %f\n", index++, double(c.g) / 255.0);
        s3eFilePrintf(file, "colors%d: %f\n", index++, double(c.b) / 255.0);
    }
    saveList(file, "timeline", timeline);
}

void ParticleEmitter::GradientColorValue::load(LineReader& in) {
    ParticleValue::load(in);
    if (!active)
        return;
    const int count = in.readInt();
    if (count > kMaxCurvePoints * 3) {
        in.ok = false;
        return;
    }
    std::vector<CIwColour> read;
    // Whole triples while fewer than `count` components were consumed.
    for (int used = 0; used < count && in.ok; used += 3) {
        const float r = in.readFloat(), g = in.readFloat(), b = in.readFloat();
        // Truncated, after a tolerance for the writer's six decimals: a
        // byte written as b / 255 reads back as b.
        auto byte = [](float v) { return uint8_t(std::clamp(toInt(double(v) * 255.0 + 1e-3), 0, 255)); };
        read.emplace_back(byte(r), byte(g), byte(b), 255);
    }
    setColors(read);
    setTimeline(loadList(in));
}

bool ParticleEmitter::GradientColorValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

void ParticleEmitter::SpawnShapeValue::save(s3eFile* file) const {
    ParticleValue::save(file);
    if (!isActive())
        return;
    static const char* const shapes[] = {"point", "line", "square", "ellipse"};
    static const char* const sides[] = {"both", "top", "bottom"};
    s3eFilePrintf(file, "shape: %s\n", shape >= 0 && shape <= 3 ? shapes[shape] : "unknown");
    if (shape == SHAPE_ELLIPSE) {
        s3eFilePrintf(file, "edges: %s\n", boolText(edges));
        s3eFilePrintf(file, "side: %s\n", side >= 0 && side <= 2 ? sides[side] : "unknown");
    }
}

void ParticleEmitter::SpawnShapeValue::load(LineReader& in) {
    ParticleValue::load(in);
    if (!active)
        return;
    const char* word = in.value();
    shape = !strcmp(word, "line") ? SHAPE_LINE : !strcmp(word, "square") ? SHAPE_SQUARE
          : !strcmp(word, "ellipse") ? SHAPE_ELLIPSE : SHAPE_POINT;
    if (shape != SHAPE_ELLIPSE)
        return;
    edges = in.readBoolean();
    word = in.value();
    side = !strcmp(word, "top") ? SIDE_TOP : !strcmp(word, "bottom") ? SIDE_BOTTOM : SIDE_BOTH;
}

bool ParticleEmitter::SpawnShapeValue::load(s3eFile* file) {
    LineReader in(file);
    load(in);
    return in.ok;
}

// ---- The block ----

void ParticleEmitter::save(s3eFile* file) const {
    writeLine(file, name);
    s3eFilePrintf(file, "- Delay -\n");
    delayValue.save(file);
    s3eFilePrintf(file, "- Duration -\n");
    durationValue.save(file);
    s3eFilePrintf(file, "- Count -\n");
    s3eFilePrintf(file, "min: %d\n", minParticleCount);
    s3eFilePrintf(file, "max: %d\n", maxParticleCount);
    const struct {
        const char* heading;
        const ScaledNumericValue* value;
    } firstScaled[] = {{"- Emission -\n", &emissionValue}, {"- Life -\n", &lifeValue},
                       {"- Life offset -\n", &lifeOffsetValue}, {"- X Offset -\n", &xOffsetValue},
                       {"- Y Offset -\n", &yOffsetValue}};
    for (const auto& entry : firstScaled) {
        s3eFilePrintf(file, "%s", entry.heading);
        entry.value->save(file);
    }
    s3eFilePrintf(file, "- Spawn Shape -\n");
    spawnShapeValue.save(file);
    const struct {
        const char* heading;
        const ScaledNumericValue* value;
    } laterScaled[] = {{"- Spawn Width -\n", &spawnWidthValue}, {"- Spawn Height -\n", &spawnHeightValue},
                       {"- Scale -\n", &scaleValue}, {"- Velocity -\n", &velocityValue},
                       {"- Angle -\n", &angleValue}, {"- Rotation -\n", &rotationValue},
                       {"- Wind -\n", &windValue}, {"- Gravity -\n", &gravityValue}};
    for (const auto& entry : laterScaled) {
        s3eFilePrintf(file, "%s", entry.heading);
        entry.value->save(file);
    }
    s3eFilePrintf(file, "- Tint -\n");
    tintValue.save(file);
    s3eFilePrintf(file, "- Transparency -\n");
    transparencyValue.save(file);
    s3eFilePrintf(file, "- Options -\n");
    s3eFilePrintf(file, "attached: %s\n", boolText(attached));
    s3eFilePrintf(file, "continuous: %s\n", boolText(continuous));
    s3eFilePrintf(file, "aligned: %s\n", boolText(aligned));
    s3eFilePrintf(file, "additive: %s\n", boolText(additive));
    s3eFilePrintf(file, "behind: %s\n", boolText(behind));
}

bool ParticleEmitter::load(s3eFile* file) {
    LineReader in(file);
    return load(in);
}

bool ParticleEmitter::load(LineReader& in) {
    setName(in.value());
    if (!in.ok)
        return false;
    in.line();
    delayValue.load(in);
    in.line();
    durationValue.load(in);
    in.line();
    setMinParticleCount(in.readInt());
    const int maxCount = in.readInt();
    ScaledNumericValue* firstScaled[] = {&emissionValue, &lifeValue, &lifeOffsetValue, &xOffsetValue,
                                         &yOffsetValue};
    for (ScaledNumericValue* value : firstScaled) {
        in.line();
        value->load(in);
    }
    in.line();
    spawnShapeValue.load(in);
    ScaledNumericValue* laterScaled[] = {&spawnWidthValue, &spawnHeightValue, &scaleValue, &velocityValue,
                                         &angleValue, &rotationValue, &windValue, &gravityValue};
    for (ScaledNumericValue* value : laterScaled) {
        in.line();
        value->load(in);
    }
    in.line();
    tintValue.load(in);
    in.line();
    transparencyValue.load(in);
    in.line();
    attached = in.readBoolean();
    continuous = in.readBoolean();
    aligned = in.readBoolean();
    additive = in.readBoolean();
    behind = in.readBoolean();
    setMaxParticleCount(maxCount);
    return in.ok;
}

} // namespace Brask
