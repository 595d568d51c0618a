/*
 * Ages, retires and creates particles frame by frame, then works out where one stands and how it
 * is tinted. advance() moves the clock and calls emit() for the births that fell inside the frame.
 * emit() fixes a particle's random values once, and placeOf() and colorOf() later combine them
 * with its age without changing any state.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// With three stops, a particle a quarter through its life has place 0.5 and gets the mean of stops
// 0 and 1. A lone stop is returned as it is. The list must not be empty, or size() - 1 wraps
// round.
template <typename Value>
Value overLife(const std::vector<Value>& stops, const Emitter::Particle& particle) {
    using std::lerp;
    const std::size_t last = stops.size() - 1;
    const float place = particle.age / particle.lifetime * static_cast<float>(last);
    const std::size_t index = std::min(static_cast<std::size_t>(place), last);
    return lerp(stops[index], stops[std::min(index + 1, last)], place - static_cast<float>(index));
}

Vec2 direction(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

}  // namespace

Emitter::Emitter(const EmitterStyle& style, std::uint32_t seed)
    : style_(&style), random_(seed), serial_(seed) {
    restart();
}

void Emitter::restart() {
    particles_.reserve(static_cast<std::size_t>(style_->mostAlive()) + 1);
    // A negative clock counts the delay down; births begin once it reaches 0.
    clock_ = -style_->delay;
    burstDue_ = emitting_ = true;
}

void Emitter::advance(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    // Runs before the births below, which come with an age of their own and must not be aged
    // twice.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Assigning a new vector gives the memory back, which clear() would keep. restart() reserves
    // it again.
    if (isFinished()) particles_ = std::vector<Particle>();  // games leave spent bursts on stage
    if (!emitting_) return;

    const double before = clock_;
    clock_ += seconds;
    if (clock_ < 0) return;
    if (std::exchange(burstDue_, false)) {
        for (int i = 0; i < static_cast<int>(style_->burst); ++i) emit(clock_);
    }
    // The nth particle of the stream is born at n / rate. Those that a long frame has outlived are skipped.
    const double rate = style_->rate;
    // At rate 10, a frame from 0.25 to 0.5 emits n = 3, 4 and 5, aged 0.2, 0.1 and 0. A birth
    // exactly at `from` belonged to the frame before, hence floor + 1.
    const double from = std::max({before, clock_ - style_->lifetime.most, 0.0});
    const double to = std::min<double>(clock_, style_->duration);
    for (double n = std::floor(from * rate) + 1; n <= to * rate; ++n) emit(std::max(clock_ - n / rate, 0.0));
    // With a rate of 0 emission ends right after the burst, so the emitter can finish.
    emitting_ = rate > 0 && clock_ < style_->duration;
}

void Emitter::emit(double age) {
    const EmitterStyle& style = *style_;
    const auto frames = static_cast<std::size_t>(style.frame.most - style.frame.least) + 1;
    // One step per particle: the three spread() calls below share this number and differ by stride
    // alone. The order of the draws matters too, as changing it alters what a given seed produces.
    ++serial_;
    Particle particle;
    particle.age = static_cast<float>(age);
    particle.lifetime = draw(style.lifetime);
    particle.frame = static_cast<int>(style.frame.least) + static_cast<int>(random_() % frames);
    particle.start = {spread(style.x, std::numbers::sqrt2), spread(style.y, std::numbers::sqrt3)};
    particle.velocity = direction(spread(style.angle, std::numbers::phi)) * draw(style.speed);
    particle.sway = draw(style.sway);
    particle.swayRate = draw(style.swayRate);
    particle.size = draw(style.size);
    particle.rotation = draw(style.rotation);
    particle.spin = draw(style.spin);
    particle.flutter = draw(style.flutter);
    particle.phase = draw({0, 1});
    particle.tint = style.tints[serial_ % style.tints.size()];
    if (particle.age < particle.lifetime) particles_.push_back(particle);
}

// Not a standard distribution, whose numbers differ from one library to the next.
float Emitter::draw(Range range) {
    // minstd_rand yields 1 to 2^31 - 2, so the quotient lies between 0 and 1.
    return std::lerp(range.least, range.most, static_cast<float>(random_()) / 0x1p31f);
}

// Pure chance leaves clumps and gaps. Irrational strides round the range cover it evenly, with no pattern to
// see.
float Emitter::spread(Range range, double stride) const {
    // For stride sqrt 2, serials 1, 2 and 3 land at 0.414, 0.828 and 0.243 of the range.
    return std::lerp(range.least, range.most, static_cast<float>(std::fmod(serial_ * stride, 1)));
}

Transform Emitter::placeOf(const Particle& particle) const {
    // Under drag, the first speed and gravity each carry a particle as far as they would in a shorter time.
    const double age = particle.age;
    const double drag = style_->drag;
    constexpr double kNoDrag = 1e-4;
    // At drag 1 and age 1, coasting is 0.632 and falling 0.368. Near zero drag the formulas
    // approach 0 / 0, so the plain ones take over.
    const double coasting = drag < kNoDrag ? age : -std::expm1(-drag * age) / drag;
    const double falling = drag < kNoDrag ? age * age / 2 : (age - coasting) / drag;

    const auto wave = [&](float rate) {
        return std::sin(radians(360 * (particle.phase + rate * particle.age)));
    };
    // Subtracting wave(0) makes the sway begin at the particle's start, whatever its phase.
    const Vec2 drift{particle.sway * (wave(particle.swayRate) - wave(0)),
                     -style_->gravity * static_cast<float>(falling)};
    const Vec2 position = particle.start + particle.velocity * static_cast<float>(coasting) + drift;
    const float size = particle.size * overLife(style_->sizeOverLife, particle);
    // The sine squeezes the height and turns it negative, which shows the square flipped over.
    // Without flutter it stays at full height.
    const float tumble = particle.flutter == 0 ? 1 : wave(particle.flutter);
    return Transform::placing(position, particle.rotation + particle.spin * particle.age,
                              {size, size * tumble});
}

Color Emitter::colorOf(const Particle& particle) const {
    return particle.tint * overLife(style_->colorOverLife, particle);
}

}  // namespace engine
