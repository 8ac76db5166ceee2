/*
 * Fills a particle emitter's settings from a JSON file and derives the path of its picture. Plain
 * numbers go through a table of keys and fields, while the particle count, points and colours are
 * read one by one.
 */
#include "graphics/emitter_file.h"

#include "foundation/storage/assets_manager.h"

namespace dz {
namespace {

// Pointers to members let one loop read all these fields. Only fields of type double fit here;
// another one needs just a row of its own.
constexpr std::pair<std::string_view, double EmitterParams::*> NUMBERS[] = {
    {"particleLifespan", &EmitterParams::particleLifespan},
    {"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
    {"duration", &EmitterParams::duration},
    {"angle", &EmitterParams::angle},
    {"angleVariance", &EmitterParams::angleVariance},
    {"speed", &EmitterParams::speed},
    {"speedVariance", &EmitterParams::speedVariance},
    {"startParticleSize", &EmitterParams::startParticleSize},
    {"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
    {"finishParticleSize", &EmitterParams::finishParticleSize},
    {"finishParticleSizeVariance", &EmitterParams::finishParticleSizeVariance},
    {"rotationStart", &EmitterParams::rotationStart},
    {"rotationStartVariance", &EmitterParams::rotationStartVariance},
    {"rotationEnd", &EmitterParams::rotationEnd},
    {"rotationEndVariance", &EmitterParams::rotationEndVariance},
};

Color readColor(const JsonReader& json) {
    return {json[0].number(1), json[1].number(1), json[2].number(1), json[3].number(1)};
}

}  // namespace

EmitterParams readEmitterFile(std::string_view path) {
    const JsonReader file = readPackagedJson(path);
    EmitterParams params;
    // The value that the field already has is passed as the fallback, so the defaults of
    // EmitterParams must be in place before this loop.
    for (const auto& [key, field] : NUMBERS) params.*field = file[key].number(params.*field);
    params.maxParticles = file["maxParticles"].integer(params.maxParticles);
    params.sourcePositionVariance = file["sourcePositionVariance"].vec2({});
    params.gravity = file["gravity"].vec2({});
    params.startColor = readColor(file["startColor"]);
    params.finishColor = readColor(file["finishColor"]);
    return params;
}

// Cuts at the last ".json": "a/fire.json" gives "a/fire.png". Without one, rfind returns npos, the
// whole path is kept and ".png" is added to it.
std::string emitterTexturePath(std::string_view path) {
    return std::string(path.substr(0, path.rfind(".json"))) + ".png";
}

}  // namespace dz
