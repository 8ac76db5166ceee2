/*
 * Keeps a list of liquid particles and moves it once in each physics phase, unless the flow is
 * paused or the list is empty. A step runs the solver, reads new contacts from its walls, erases
 * the particles whose time is up, and tells the listeners last. The solver's walls name particles
 * by index, so nothing may be added to or erased from the list between the solving and the reading
 * of contacts.
 */
#include "engine/particles/liquid_system.h"

#include <limits>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

// Serves both as a lifetime that no subtraction shortens and as a radius that no offset exceeds.
constexpr double ENDLESS = std::numeric_limits<double>::infinity();
constexpr double MIN_RADIUS = 0.5;
/// Rows of touching discs, each set half a stride aside, lie this many strides apart.
constexpr double ROW_HEIGHT = 0.866;

// A radius of 0 would make the stride 0, and fill divides by the stride.
LiquidSettings withUsableRadius(LiquidSettings settings) {
    settings.radius = std::max(settings.radius, MIN_RADIUS);
    return settings;
}

}  // namespace

LiquidSystem::LiquidSystem(const LiquidSettings& settings, TextureRef image, double imageRadius)
    : solver_(withUsableRadius(settings)), paint_{.picture = {std::move(image)}}, imageRadius_(imageRadius) {
    // The world is asked for first, so that its bodies have moved when the liquid does.
    physics();
    engine().onPhase(Phase::Physics).connect(*this, [this] { step(); });
}

void LiquidSystem::createParticle(const LiquidParticle& particle) {
    if (!particle.position.isFinite() || !particle.velocity.isFinite()) return;
    // Testing for equality is enough because particles are added nowhere else, one at a time.
    if (particles_.size() == MAX_PARTICLES) particles_.erase(particles_.begin());
    particles_.push_back(particle);
    if (particle.lifetime <= 0) particles_.back().lifetime = ENDLESS;
}

void LiquidSystem::createBoxGroup(const LiquidParticle& pattern, Vec2 halfSize) {
    fill(pattern, halfSize, ENDLESS);
}

void LiquidSystem::createCircleGroup(const LiquidParticle& pattern, double radius) {
    fill(pattern, {radius, radius}, radius);
}

void LiquidSystem::fill(const LiquidParticle& pattern, Vec2 halfSize, double radius) {
    const Vec2 pitch = Vec2{1, ROW_HEIGHT} * solver_.settings().stride();
    const auto fitting = [](double half, double gap) {
        // The cap is applied before the cast, since a huge half size would not fit an int. A
        // negative one counts as positive.
        return static_cast<int>(std::min<double>(std::abs(half) / gap, MAX_PARTICLES));
    };
    const int columns = fitting(halfSize.x, pitch.x), rows = fitting(halfSize.y, pitch.y);
    int made = 0;
    // The lowest row on screen comes first, so a group that hits the limit is filled from the
    // bottom.
    for (int row = rows; row >= -rows; --row) {
        const bool isShifted = row % 2 != 0;
        for (int column = -columns; column <= columns - isShifted; ++column) {
            const Vec2 offset = Vec2(column + (isShifted ? 0.5 : 0), row) * pitch;
            if (offset.length() > radius) continue;
            LiquidParticle particle = pattern;
            particle.position += offset;
            createParticle(particle);
            // One more would push out the first particles of this same group.
            if (++made == MAX_PARTICLES) return;
        }
    }
}

int LiquidSystem::destroyParticles(const Rect& box) {
    return static_cast<int>(
        std::erase_if(particles_, [&](const LiquidParticle& p) { return box.contains(p.position); }));
}

std::vector<Vec2> LiquidSystem::rayCast(Vec2 from, Vec2 to) const {
    const Vec2 direction = (to - from).normalized();
    const double length = from.distanceTo(to), reach = solver_.settings().stride();
    std::vector<Vec2> hits;
    for (const LiquidParticle& particle : particles_) {
        const Vec2 offset = particle.position - from;
        // Clamping finds the nearest point of the segment itself, so particles beyond its ends are
        // measured from the end. A centre within one stride counts, which is 7.5 for a radius of
        // 5.
        const Vec2 aside = offset - direction * std::clamp(offset.dot(direction), 0.0, length);
        if (aside.lengthSquared() <= reach * reach) hits.push_back(particle.position);
    }
    return hits;
}

bool LiquidSystem::isFlowing() const {
    return !isPaused_ && !physics().isPaused();
}

void LiquidSystem::step() {
    if (!isFlowing() || particles_.empty()) return;
    const double seconds = toSeconds(FRAME_TIME);
    solver_.advance(particles_, physics().settings().gravity * Physics::UNITS_PER_METRE, seconds);
    const auto contacts = takeNewContacts();

    for (LiquidParticle& particle : particles_) particle.lifetime -= seconds;
    std::erase_if(particles_, [](const LiquidParticle& particle) { return particle.lifetime <= 0; });
    for (const LiquidContact& contact : contacts) {
        // The contacts are a local list, so listeners may add or destroy particles. Both tests are
        // repeated for each contact, as an earlier listener may have removed this system or the
        // object.
        if (isAlive() && contact.object) onContact.emit(contact);
    }
}

// Compares each object met with the one that the particle remembered from the step before. A
// particle resting on one object is thus reported in the first step and stays silent in the next.
// The memory travels inside the particle, so erasures between steps do not mix it up.
std::vector<LiquidContact> LiquidSystem::takeNewContacts() {
    std::vector<const DisplayObject*> before;
    before.reserve(particles_.size());
    for (LiquidParticle& particle : particles_) before.push_back(std::exchange(particle.touched, nullptr));

    std::vector<LiquidContact> contacts;
    for (const LiquidWall& wall : solver_.walls()) {
        LiquidParticle& particle = particles_[wall.particle];
        // Several walls can belong to one object, such as the edges of a chain; those that follow
        // each other count once.
        if (!wall.wasTouched || !particle.flags.fixtureContactListener || particle.touched == wall.object) continue;
        particle.touched = wall.object;
        if (before[wall.particle] != wall.object) contacts.push_back({wall.object, particle.position});
    }
    return contacts;
}

void LiquidSystem::draw(Painter& painter, const Placement& placement) const {
    for (const LiquidParticle& particle : particles_) {
        quads_.add(particle.position, Vec2{2, 2} * imageRadius_, 0, particle.color);
    }
    quads_.flush(painter, paint_, placement);
}

}  // namespace dz
