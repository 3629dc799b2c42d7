// Reads a model's file. A part is a shape, a group of parts or another model. Each is built once, in its own space,
// as a Piece, and then added to its group once for every copy, so a thousand trees cost one tree and a thousand moves.

#include "platform/render/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/named_file.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/part_reading.h"

namespace platform {
namespace {

// The outermost file has depth 0, so twelve nested inclusions pass and the thirteenth throws.
// Without a limit, a file that includes itself would recurse without end.
constexpr int kDeepestInclusion = 12;

/// What a part takes over from its group, unless it says otherwise.
struct Style {
    Finish finish;
    ShapeStyle shape;
};

/// What holds for one file.
struct File {
    // The file's own colours with the overrides laid on top.
    Palette palette;
    /// Colours that the models above have put in the place of this file's own.
    Palette overrides;
    NamedLines lines;
    int depth = 0;
};

/// How much a move enlarges what it moves, on average over its three directions.
float sizeOf(const Mat4& move) {
    // The determinant is the change in volume, so its cube root is the mean scale: stretching one
    // direction by 8 counts as 2. The absolute value lets mirroring moves through.
    return std::cbrt(std::abs(glm::determinant(glm::mat3(move))));
}

/// "arm_r" for "arm_l" and the other way round; any other name stays.
std::string otherHand(std::string name) {
    if (name.ends_with("_r") || name.ends_with("_l")) name.back() = name.back() == 'r' ? 'l' : 'r';
    return name;
}

// Walks a model's file recursively and returns a Piece at each level. Style goes by value, so what
// a part sets reaches the parts within it but not its neighbours. Joints instead collect in the
// one `mesh_` that all included files share, which is why their pivots are moved separately from
// the vertices.
class ModelReader {
public:
    ModelReader(Assets& assets, float detail, float size) : assets_(assets), detail_(detail), size_(size) {
        // The root must be joint 0, since jointNamed falls back on that index and a Finish may
        // leave its joint unset.
        mesh_.joints.push_back({"root"});
    }

    // Gives `mesh_` away, so a reader serves for one model only.
    Mesh read(const std::string& name) && {
        Style style;
        style.shape.detail = detail_;
        style.shape.scale = size_;
        readFile(name, style, {}, 0).sortInto(mesh_);
        return std::move(mesh_);
    }

private:
    Piece readFile(const std::string& name, Style style, const Palette& overrides, int depth) {
        if (depth > kDeepestInclusion) throw Error("\"{}\" includes itself", name);
        return readNamedFile(assets_, "models", name, [&](const Json& content) {
            Fields fields(content);
            File file{.overrides = overrides, .depth = depth};
            file.palette.add(assets_, fields.take("palette"));
            // Added after the file's own palette, so that the including model's colours win.
            file.palette.add(overrides);
            readLines(fields.take("lines"), file);
            // Must come before the joints and parts, because reading those depends on
            // `mesh_.scenery`.
            const Vec2 shadow = readWhole(fields, depth == 0);
            if (float detail = 1; fields.read("detail", detail)) style.shape.detail *= detail;
            const Mat4 move = readMove(fields);
            style.shape.scale *= sizeOf(move);

            // Joints from here on were declared by this file or its parts, and they move with it.
            // Joints that were there before belong to an outer or earlier part and stay.
            const std::size_t jointsBefore = mesh_.joints.size();
            for (const Json& joint : fields.take("joints").items()) readJoint(joint);
            Piece parts = readParts(fields.take("parts"), style, file);
            // Scenery has its shadows built into the mesh, also those of included models. Any
            // other model only records the radii of the outermost file.
            if (mesh_.scenery && shadow.x > 0) parts.add(Piece::shadow(shadow), Mat4(1));
            fields.rejectUnread();

            if (depth == 0 && !mesh_.scenery) mesh_.shadowRadii = shadow * glm::length(Vec3(move[0]));
            movePivots(jointsBefore, move);
            // Spares a copy of all vertices and a second rounding of their packed normals.
            if (move == Mat4(1)) return parts;
            Piece moved;
            moved.add(parts, move);
            return moved;
        });
    }

    /// The fields that count only for the model as a whole. Returns the radii of its shadow.
    Vec2 readWhole(Fields& fields, bool isOutermost) {
        // An included model's scenery and outline settings land in this mesh and are thrown away.
        // They are still read, so that rejectUnread does not complain about them.
        Mesh ofIncludedModel;
        Mesh& whole = isOutermost ? mesh_ : ofIncludedModel;
        fields.read("scenery", whole.scenery);
        fields.read("outline", whole.outlineWidth);
        Vec2 shadow(0);
        fields.read("shadow", shadow);
        return shadow;
    }

    static void readLines(const Json& lines, File& file) {
        for (const auto& [name, value] : lines.members()) {
            Fields fields(value);
            int steps = 0;
            bool closed = false;
            fields.read("smooth", steps);
            fields.read("closed", closed);
            // A line is either an object with `points` or the bare list itself. The lines read so
            // far are passed along with it.
            const curves::Points points = readPoints(value.isObject() ? fields.take("points") : value, file.lines);
            fields.rejectUnread();
            file.lines[name] = curves::smoothed(points, steps, closed);
        }
    }

    void readJoint(const Json& values) {
        Fields fields(values);
        std::string name, parent = "root";
        Vec3 pivot(0);
        bool mirrored = false;
        fields.read("name", name);
        fields.read("parent", parent);
        fields.read("at", pivot);
        fields.read("mirror", mirrored);
        fields.rejectUnread();
        addJoint(name, parent, pivot);
        // With "hand_l" under "arm_l" at x = 1, this adds "hand_r" under "arm_r" at x = -1. A name
        // without a hand stays the same, and addJoint then ignores it.
        if (mirrored) addJoint(otherHand(name), otherHand(parent), pivot * Vec3(-1, 1, 1));
    }

    /// The first to declare a joint places it, so a model can move a joint of one that it includes.
    void addJoint(const std::string& name, const std::string& parent, const Vec3& pivot) {
        // Scenery has no joint but the root, so its models may declare as many as they like
        // without reaching the limit.
        if (mesh_.scenery || findJoint(name)) return;
        if (mesh_.joints.size() == Mesh::kMaxJoints) throw Error("more than {} joints", Mesh::kMaxJoints);
        // The parent is looked up before the joint is added, so it must have been declared
        // already. This keeps every parent's index below its child's.
        mesh_.joints.push_back({name, jointNamed(parent), pivot});
    }

    std::optional<std::uint8_t> findJoint(const std::string& name) const {
        const auto found = std::ranges::find(mesh_.joints, name, &Mesh::Joint::name);
        if (found == mesh_.joints.end()) return std::nullopt;
        return static_cast<std::uint8_t>(found - mesh_.joints.begin());
    }

    std::uint8_t jointNamed(const std::string& name) const {
        const auto joint = findJoint(name);
        // In scenery an unknown joint means the root, so that models made to move can be included
        // there.
        if (!joint && !mesh_.scenery) throw Error("unknown joint \"{}\"", name);
        return joint.value_or(0);
    }

    void movePivots(std::size_t firstJoint, const Mat4& move) {
        for (Mesh::Joint& joint : std::span(mesh_.joints).subspan(firstJoint))
            joint.pivot = move * Vec4(joint.pivot, 1);
    }

    Piece readParts(const Json& parts, Style style, const File& file) {
        if (!parts.isArray()) throw Error("\"parts\" must be a list");
        Piece group;
        for (int i = 0; i < parts.size(); ++i) {
            try {
                // Each part is roughened and mottled in its own way.
                style.shape.seed += 3;
                addPart(group, parts[i], style, file);
            } catch (const Error& failure) {
                // Nested groups each add their own number, counted from 1, as in "part 2: part 5:
                // ...".
                throw Error("part {}: {}", i + 1, failure.what());
            }
        }
        return group;
    }

    void addPart(Piece& group, const Json& values, Style style, const File& file) {
        Fields part(values);
        readStyle(part, style, file.palette);
        bool mirrored = false;
        bool fine = false;
        part.read("mirror", mirrored);
        part.read("fine", fine);
        // Only the detail asked of the reader counts here, not a file's own `detail`. The seed has
        // already moved on in readParts, so leaving out a fine part does not change the look of
        // those after it.
        if (fine && detail_ <= 1) return;

        const std::size_t jointsBefore = mesh_.joints.size();
        const Mat4 move = readMove(part);
        style.shape.scale *= sizeOf(move);
        Piece piece = readContent(part, style, file);
        // Read before scenery is tested, so that the field counts as read in other models too.
        if (Vec2 shadow; part.read("shadow", shadow) && mesh_.scenery) {
            // The piece is still in the part's own space and gets `move` later through its copies,
            // so the inverse cancels it beforehand. A part at (3, 2, 5) gets its shadow at (3, 0,
            // 5).
            Piece standing = Piece::shadow(shadow);
            // On the ground under the part, however that is lifted or tilted.
            piece.add(standing, glm::inverse(move) * glm::translate(Mat4(1), Vec3(move[3].x, 0, move[3].z)));
        }
        // A joint has one pivot however many copies its part has, so the copies do not move it.
        movePivots(jointsBefore, move);
        const std::vector<Mat4> copies = readCopies(part, move, file.lines);
        part.rejectUnread();

        for (const Mat4& copy : copies) group.add(piece, copy);
        if (!mirrored) return;
        // Changes the piece in place, so the unmirrored copies must be in the group by now.
        swapHands(piece);
        // The mirroring comes after the copy's own move and so reflects across the group's x = 0:
        // a copy at x = 2 appears again at x = -2.
        for (const Mat4& copy : copies) group.add(piece, glm::scale(Mat4(1), {-1, 1, 1}) * copy);
    }

    Piece readContent(Fields& part, Style style, const File& file) {
        if (std::string included; part.read("model", included)) {
            Palette overrides;
            for (const auto& [name, colour] : part.take("palette").members())
                overrides.set(name, file.palette.paint(colour));
            // Added last, so colours set by models farther out win over those that this part
            // names.
            overrides.add(file.overrides);
            return readFile(included, style, overrides, file.depth + 1);
        }
        if (part.has("parts")) return readParts(part.take("parts"), style, file);
        const std::optional<Skin> skin = readShape(part, style.shape, file.lines);
        if (!skin) throw Error("names no shape, \"model\" or \"parts\"");
        // The mottling follows the final seed of the shape, whether counted or given, so
        // neighbouring parts do not share their blotches.
        style.finish.seed = style.shape.seed;
        return Piece::painted(*skin, style.finish);
    }

    void readStyle(Fields& part, Style& style, const Palette& palette) const {
        Finish& finish = style.finish;
        if (const auto paint = palette.read(part, "color")) {
            finish.paint = *paint;
            // A new colour drops the fade, cap and mottle taken over from the group. The part's
            // own are read below, so this must come first.
            finish.fade = finish.cap = finish.mottle = std::nullopt;
        }
        if (const auto paint = palette.read(part, "fade")) finish.fade = paint;
        if (const auto paint = palette.read(part, "cap")) finish.cap = paint;
        if (const auto paint = palette.read(part, "mottle")) finish.mottle = paint;
        part.read("mottleSize", finish.mottleSize);
        part.read("opacity", finish.opacity);
        part.read("glow", finish.glow);
        part.read("sway", finish.sway);
        part.read("water", finish.water);
        part.read("flat", finish.faceted);
        part.read("outline", finish.outlined);
        if (std::string joint; part.read("joint", joint)) finish.joint = jointNamed(joint);
        part.read("sides", style.shape.sides);
        part.read("rough", style.shape.rough);
        // Replaces the counted seed for this part and what it contains. Its neighbours go on
        // counting from the group's.
        if (int seed = 0; part.read("seed", seed)) style.shape.seed = static_cast<std::uint32_t>(seed);
    }

    void swapHands(Piece& piece) const {
        std::vector<std::uint8_t> opposite;
        for (const Mesh::Joint& joint : mesh_.joints) {
            // A joint without a counterpart maps to itself, so a mirrored part on the root stays
            // on the root.
            opposite.push_back(findJoint(otherHand(joint.name)).value_or(jointNamed(joint.name)));
        }
        for (MeshVertex& vertex : piece.vertices) vertex.joint = opposite[vertex.joint];
    }

    Assets& assets_;
    float detail_;
    float size_;
    Mesh mesh_;
};

}  // namespace

Mesh Mesh::load(Assets& assets, const std::string& name, float detail, float size) {
    return ModelReader(assets, detail, size).read(name);
}

}  // namespace platform
