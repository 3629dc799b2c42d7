/*
 * Works out one particle from its emitter, seed, number and age alone, then turns it into
 * something to draw. Particle's constructor fills in place, velocity, size and angles, and leaves
 * early once life reaches 1. ParticlePainter is made for one emitter and frame; paint takes the
 * colour for that moment, drops what cannot be seen, and either adds flat figures to a batch, set
 * up by frameOf, or hands over to paintModel. No state is kept from one frame to the next.
 */
#include "platform/render/particle.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/assets.h"
#include "platform/render/noise.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// Turning by this from each particle to the next spreads any number of them evenly round the centre.
constexpr float kGoldenAngle = 137.508f;

// Blends between the two values on either side of life, which must lie from 0 to below 1. With {1,
// 3, 2} and a life of 0.75, place is 1.5, so the result is halfway from 3 to 2, or 2.5. A list of
// one gives that value throughout; an empty list would make size() - 1 wrap round.
template <class T>
T overLife(const std::vector<T>& values, float life) {
    using glm::mix;
    // The unqualified mix below lets a type such as Paint bring its own, while glm::mix serves
    // plain numbers.
    const float place = life * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return mix(values[before], values[std::min(before + 1, values.size() - 1)], glm::fract(place));
}

// A heading of 0 points along +z and one of 90 along +x.
Vec3 level(float heading) {
    return {std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading))};
}

// The outlines are built on the first call and live until the program ends, so the reference stays
// valid. A new shape needs an entry in kOutlines at the same position as in the enum.
const std::vector<Vec2>& outlineOf(Emitter::Shape shape) {
    constexpr float kWaist = 0.27f, kArm = 0.34f;
    static const std::vector<Vec2> kRound = circleOutline(12);
    static const std::vector<Vec2> kRing = circleOutline(32);
    static const std::vector<Vec2> kStar{{0, 1},  {kWaist, kWaist},   {1, 0},  {kWaist, -kWaist},
                                         {0, -1}, {-kWaist, -kWaist}, {-1, 0}, {-kWaist, kWaist}};
    static const std::vector<Vec2> kPlus{{kArm, 1},     {kArm, kArm}, {1, kArm},     {1, -kArm},
                                         {kArm, -kArm}, {kArm, -1},   {-kArm, -1},   {-kArm, -kArm},
                                         {-1, -kArm},   {-1, kArm},   {-kArm, kArm}, {-kArm, 1}};
    static const std::vector<Vec2> kStreak{{0, 1}, {0.17f, 0.6f}, {0, -1}, {-0.17f, 0.6f}};
    static const std::vector<Vec2> kLeaf{{0, 1},  {0.45f, 0.3f},   {0.45f, -0.4f},
                                         {0, -1}, {-0.45f, -0.4f}, {-0.45f, 0.3f}};
    // In the order of Emitter::Shape.
    static const std::array kOutlines{&kRound, &kRound, &kStar, &kRing, &kPlus, &kStreak, &kLeaf};
    return *kOutlines[static_cast<std::size_t>(shape)];
}

}  // namespace

Particle::Particle(const Emitter& emitter, std::uint32_t seed, int number, float age) {
    // The same seed and number give the same picks in every frame, so only age moves the particle.
    // The order of the picks matters: one put in between changes all the later ones.
    Dice dice(seed + static_cast<std::uint32_t>(number));
    const auto pick = [&](const Vec2& range) { return dice.between(range.x, range.y); };
    life = age / pick(emitter.life);
    if (life >= 1) return;

    // The first term is one random start angle shared by the whole emitter, the last a small
    // scatter for each particle. The remainder keeps the product small enough for a float to hold
    // fractions of a degree.
    heading = Dice(seed).unit() * 360 + kGoldenAngle * static_cast<float>(number % 1000) + pick({-15, 15});
    const Vec3 outward = level(heading + emitter.swirl * age);
    // The square root spreads them evenly over a disc; they would crowd its centre otherwise.
    const float distance = std::sqrt(pick(emitter.radius * emitter.radius));
    Vec3 inBox;
    for (int axis = 0; axis < 3; ++axis) inBox[axis] = pick({-0.5f, 0.5f}) * emitter.box[axis];
    Vec3 launch = emitter.velocity + outward * pick(emitter.speed);
    launch.y += pick(emitter.rise);

    // Drag makes the launch speed decay exponentially, and coasted is that decay summed over the
    // age. With a drag of 2 and an age of 1, slowing is about 0.135 and coasted about 0.432.
    // Without drag the division would be 0 by 0, so the age itself is used.
    const float slowing = std::exp(-emitter.drag * age);
    const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
    place = emitter.at + inBox + outward * distance + launch * coasted - kUp * emitter.gravity * age * age / 2.0f;
    velocity = launch * slowing - kUp * emitter.gravity * age;
    // Only the place is held at the floor; the velocity goes on as if falling, and a streak still
    // points along it.
    if (emitter.floor) place.y = std::max(place.y, *emitter.floor);
    size = overLife(emitter.sizes, life) * pick(emitter.scale);
    // Without spin the turn stays 0, so the shape stands upright and does not take on its random
    // heading. This pick comes last, so leaving it out shifts no other.
    if (emitter.spin != Vec2(0)) turn = heading + pick(emitter.spin) * age;
}

// Keeps references to the list and the emitter, so both must outlive the painter. The mesh is
// fetched here once instead of for each particle.
ParticlePainter::ParticlePainter(DrawList& list, const Emitter& emitter, const Vec3& side, const Color& tint)
    : list_(list), emitter_(emitter), side_(side), tint_(tint) {
    if (!emitter.model.empty()) mesh_ = world().assets().load<Mesh>(emitter.model);
}

void ParticlePainter::paint(const Particle& particle, const Mat4& toWorld) const {
    // The length of the first column is the node's scale along x, which stands for its scale in
    // all directions.
    const float radius = particle.size / 2 * glm::length(Vec3(toWorld[0]));
    Color colour = overLife(emitter_.paints, particle.life).on(side_) * tint_;
    colour.a *= overLife(emitter_.opacities, particle.life);
    // Twice the radius leaves room for what stands out past it: the edge of a plus reaches 1.2
    // times a corner at about 1.06, or 1.27.
    if (radius <= 0 || colour.a <= 0 || !list_.view.sees(toWorld * Vec4(particle.place, 1), radius * 2)) return;
    if (mesh_) return paintModel(particle, toWorld, colour);

    FlatBatch& batch = emitter_.onGround ? list_.groundMarks : list_.particles;
    const FlatBatch::Frame frame = frameOf(particle, toWorld, radius);
    const std::vector<Vec2>& outline = outlineOf(emitter_.shape);
    // Keeps the red, green and blue, so that a fade to it loses opacity without shifting towards
    // black.
    const Color clear = colour * Color(1, 1, 1, 0);
    if (emitter_.shape == Emitter::Shape::Glow) {
        batch.addFigure(frame, outline, {{0, colour}, {0.45f, glm::mix(colour, clear, 0.5f)}, {1, clear}},
                        emitter_.glow);
    } else if (emitter_.shape == Emitter::Shape::Ring) {
        batch.addFigure(frame, outline, {{0.72f, clear}, {0.94f, colour}, {1, clear}}, emitter_.glow);
    } else if (emitter_.shape == Emitter::Shape::Puff) {
        // Lit from the top left like everything else, which makes a heap of discs read as a cloud.
        const Color shade = colour * Color(list_.light.ambient * 0.5f + 0.45f, 1);
        const Vec3 lit = frame.centre + (list_.view.up * 0.16f - list_.view.right * 0.1f) * radius;
        batch.addFigure(frame, outline, {{0, shade}, {1, shade}}, emitter_.glow);
        // The lit disc is moved by about 0.19 of the radius and is 0.8 as large. Facing the camera
        // it reaches 0.99, just within the shade.
        batch.addFigure({lit, frame.x, frame.y}, outline, {{0, colour}, {0.8f, colour}}, emitter_.glow);
    } else if (emitter_.shape == Emitter::Shape::Plus) {
        const Color edge = colour * Color(0.3f, 0.45f, 0.3f, 1);
        batch.addFigure(frame, outline, {{0, colour}, {0.9f, colour}, {1, edge}, {1.2f, edge}}, emitter_.glow);
    } else {
        batch.addFigure(frame, outline, {{0, colour}, {1, colour}}, emitter_.glow);
    }
}

FlatBatch::Frame ParticlePainter::frameOf(const Particle& particle, const Mat4& toWorld, float radius) const {
    const View& view = list_.view;
    const Vec3 right = emitter_.onGround ? kRight : view.right;
    const Vec3 up = emitter_.onGround ? kForward : view.up;
    float angle = glm::radians(particle.turn);
    if (emitter_.shape == Emitter::Shape::Streak) {
        // The 0 leaves out the node's position, since a direction only turns and scales.
        const Vec3 travel = toWorld * Vec4(particle.velocity, 0);
        // Measured from up towards right, to match the axes returned below: travel straight to the
        // right gives 90 degrees, and the figure's y axis then points right. So the wide end of a
        // streak leads.
        angle = std::atan2(glm::dot(travel, right), glm::dot(travel, up));
    }
    const float cosine = std::cos(angle) * radius, sine = std::sin(angle) * radius;
    // Brought forward by its own size, so that the ground does not cut off its lower half. The view has no
    // perspective, so it stays at the same place on the screen.
    const Vec3 centre = Vec3(toWorld * Vec4(particle.place, 1)) - view.forward * (radius + emitter_.nearer);
    return {centre, right * cosine - up * sine, right * sine + up * cosine};
}

void ParticlePainter::paintModel(const Particle& particle, const Mat4& toWorld, const Color& colour) const {
    Mat4 turned = glm::translate(toWorld, particle.place);
    if (emitter_.facing) {
        const View& view = list_.view;
        // Built afresh from the camera's axes and the node's scale. Of the matrix above only the
        // position is kept, so heading and turn have no effect on a facing model.
        const Mat4 towardsViewer(glm::mat3(-view.right, view.up, -view.forward) * glm::length(Vec3(toWorld[0])));
        turned = glm::translate(Mat4(1), Vec3(turned[3])) * towardsViewer;
    } else {
        turned *= glm::mat4_cast(fromEuler({particle.turn, particle.heading, 0}));
    }
    // The joint count is taken before the insertion below, as it is the index of this model's
    // first matrix. With 40 in the list and a mesh of 3, the model starts at 40 and the list grows
    // to 43.
    list_.models.push_back({mesh_, list_.joints.size(), side_, colour, Color(0), mesh_->outlineWidth});
    // Each joint gets the same matrix, so the model moves as one rigid piece.
    list_.joints.insert(list_.joints.end(), mesh_->joints.size(), glm::scale(turned, Vec3(particle.size)));
}

}  // namespace platform
