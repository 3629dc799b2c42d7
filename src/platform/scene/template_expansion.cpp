/*
 * Flattens a description into plain JSON that needs no further lookups. `Expander::apply` lays the
 * bases and then the description itself over one node, repeating, reaching into and removing
 * children on the way. `fillValues` then replaces the "$name" strings. It has to come second: by
 * then an overlay's definition has replaced that of its base, and so reaches the places where the
 * base uses it.
 */
#include "platform/scene/template_expansion.h"

#include <algorithm>
#include <map>

#include "platform/assets/assets.h"
#include "platform/core/error.h"

namespace platform {
namespace {

// Turns a circle of "extends" into an error instead of endless recursion. Each level of children
// counts towards it as well as each base.
constexpr int kDeepestExtension = 64;

using Values = std::map<std::string, Json, std::less<>>;

/// What "extends" can name: the entries of `styles/`, then the files of `templates/`. Also the $values of `styles/`.
class Bases {
public:
    static Bases load(Assets& assets, const std::string&) {
        Bases bases;
        for (const std::string& path : assets.list("styles")) {
            const Json file = assets.readJson(path);
            for (const auto& [name, entry] : file.members()) {
                Values& table = name.starts_with('$') ? bases.values_ : bases.bases_;
                // `emplace` refuses a name that is already there, so two style files cannot
                // silently override each other.
                if (!table.emplace(name, entry).second) throw Error("{}: \"{}\" is already defined", path, name);
            }
        }
        return bases;
    }

    const Values& values() const { return values_; }

    /// Null for an unknown name.
    const Json* find(Assets& assets, const std::string& name) const {
        // A style hides a template file of the same name. A file is read when it is first asked
        // for and then kept.
        if (const auto found = bases_.find(name); found != bases_.end()) return &found->second;
        const std::string path = assets.locate("templates", name);
        return path.empty() ? nullptr : &bases_.emplace(name, assets.readJson(path)).first->second;
    }

private:
    // Grows inside the const `find`. A std::map does not move its entries, so the pointer that
    // `apply` holds to a base survives the loading of further bases.
    mutable Values bases_;
    Values values_;
};

std::string withIndex(std::string text, int index) {
    for (std::size_t at; (at = text.find("{i}")) != std::string::npos;) text.replace(at, 3, std::to_string(index));
    return text;
}

/// Puts the index in place of every "{i}". A repeat further in keeps its own.
void substituteIndex(Json& value, int index) {
    // A string that is just "{i}" becomes a number, and others stay text: for index 3, "{i}" gives
    // 3 and "row{i}" gives "row3".
    if (value.isString()) value = value == "{i}" ? Json(index) : Json(withIndex(value.asString(), index));
    for (Json& item : value.editItems()) substituteIndex(item, index);
    for (auto& [key, member] : value.editMembers()) {
        // Key and content both stay untouched, so that the inner repeat can fill in its own index
        // when its turn comes.
        if (member.has("repeat")) continue;
        key = withIndex(key, index);
        substituteIndex(member, index);
    }
}

/// Adds `step` to the numbers of `target` so many times.
void addSteps(Json& target, const Json& step, int times) {
    // Whole numbers stay whole: 10 with step 5 taken twice is 20, whereas step 1.5 makes it the
    // floating-point 13.
    if (step.isInteger() && (target.isInteger() || target.isNull())) {
        target = target.asInt() + step.asInt() * times;
    } else if (step.isNumber()) {
        target = target.asDouble() + step.asDouble() * times;
    }
    for (int i = 0; i < std::ssize(step.items()); ++i) {
        // A target shorter than the step is filled up with zeros: [1] with step [0, 2] taken three
        // times becomes [1, 6].
        if (i >= std::ssize(target.items())) target.push(0);
        addSteps(target.editItems()[i], step[i], times);
    }
    for (const auto& [key, member] : step.members()) addSteps(target.edit(key), member, times);
}

class Expander {
public:
    explicit Expander(Assets& assets) : assets_(assets), bases_(assets.load<Bases>("")) {}

    /// Lays a description over what `node` holds so far.
    void apply(Json& node, const Json& description, const std::string& place, int depth = 0) const {
        if (!description.isObject()) throw Error("{}: a node is described by an object", place);
        if (depth > kDeepestExtension) throw Error("{}: a template extends itself", place);
        if (node.isNull()) node = Json::object();

        // Bases are laid in the order listed and the description last, so the later wins: if the
        // first base has layer 1 and the second layer 2, the node gets 2 unless it sets its own.
        for (const std::string& name : baseNames(description)) {
            const Json* base = bases_->find(assets_, name);
            if (!base) throw Error("{}: no style or template is named \"{}\"", place, name);
            apply(node, *base, place, depth + 1);
        }
        for (const auto& [key, value] : description.members()) {
            // Children are not merged like other keys, because their names may be paths and their
            // descriptions may repeat or extend.
            if (key == "children") {
                if (!value.isObject()) throw Error("{}: \"children\" is an object from name to node", place);
                for (const auto& [path, child] : value.members()) applyChildren(node, path, child, place, depth);
            } else if (value.isNull()) {
                // Null takes away what a base has set.
                node.erase(key);
            } else if (key != "extends" && key != "before") {
                mergeJson(node.edit(key), value);
            }
        }
    }

    /// Replaces every "$name" in the tree and removes the definitions.
    void fillValues(Json& node, const Values& outer, const std::string& place) const {
        Values own;
        for (auto& [key, value] : node.editMembers()) {
            if (!key.starts_with('$')) continue;
            // Definitions see the outer values but not each other: in a node with "$a": "$b", the
            // "$b" is the one from further out, even if the node defines its own.
            fill(value, outer, place);
            own.emplace(key, value);
        }
        // Done after the loop, as erasing would disturb the members being walked.
        for (const auto& [key, value] : own) node.erase(key);
        // `insert` leaves existing keys alone, so the node's own definitions hide outer ones of
        // the same name, for itself and for its children.
        own.insert(outer.begin(), outer.end());

        for (auto& [key, value] : node.editMembers()) {
            if (key != "children") {
                fill(value, own, place);
                continue;
            }
            for (auto& [name, child] : value.editMembers()) fillValues(child, own, place + '/' + name);
        }
    }

private:
    void applyChildren(Json& node, const std::string& path, const Json& child, const std::string& place,
                       int depth) const {
        const Json& repeat = child["repeat"];
        if (repeat.isNull()) {
            applyChild(node, path, child, place, depth);
            return;
        }
        if (repeat.size() != 2) throw Error("{}/{}: \"repeat\" is [first, last]", place, path);

        // Both ends count: [1, 3] makes three copies and [3, 1] none.
        for (int index = repeat[0].asInt(); index <= repeat[1].asInt(); ++index) {
            Json copy = child;
            // Both are instructions to this loop; `apply` would copy them into the node like
            // ordinary keys.
            copy.erase("repeat");
            copy.erase("step");
            substituteIndex(copy, index);
            if (Json* made = applyChild(node, withIndex(path, index), copy, place, depth)) {
                // Comes after the bases are laid, so the step also adds to numbers that a base
                // supplied. With "repeat" [1, 3], x at 1 and a step of 2, the copies stand at 1, 3
                // and 5.
                addSteps(*made, child["step"], index - repeat[0].asInt());
            }
        }
    }

    /// Returns the child, or null when the description removed it.
    Json* applyChild(Json& node, const std::string& path, const Json& child, const std::string& place,
                     int depth) const {
        Json& children = node.edit("children");
        // "door/handle" needs a "door" that an earlier layer or sibling entry has made; only the
        // last name of a path may be new.
        if (const std::size_t slash = path.find('/'); slash != std::string::npos) {
            const std::string first = path.substr(0, slash);
            if (!children.has(first)) throw Error("{}: there is no \"{}\" to reach into", place, first);
            return applyChild(children.edit(first), path.substr(slash + 1), child, place + '/' + first, depth);
        }
        if (child.isNull()) {
            children.erase(path);
            return nullptr;
        }
        apply(children.edit(path), child, place + '/' + path, depth + 1);
        if (child.has("before")) moveBefore(children.editMembers(), path, child["before"].asString(), place);
        // Looked up afresh, because the move shifts the members and an earlier reference could now
        // show a sibling.
        return &children.edit(path);
    }

    static void moveBefore(std::span<Json::Member> siblings, const std::string& name, const std::string& other,
                           const std::string& place) {
        const auto moved = std::ranges::find(siblings, name, &Json::Member::first);
        const auto target = std::ranges::find(siblings, other, &Json::Member::first);
        if (target == siblings.end()) throw Error("{}/{}: there is no \"{}\" to go before", place, name, other);
        // Moves one member and keeps the order of the rest: in a, b, c, d, putting d before b
        // gives a, d, b, c. One that already stands anywhere ahead of the target stays put.
        if (target < moved) std::rotate(target, moved, moved + 1);
    }

    void fill(Json& value, const Values& values, const std::string& place) const {
        for (Json& item : value.editItems()) fill(item, values, place);
        for (auto& [key, member] : value.editMembers()) fill(member, values, place);
        if (!value.isString()) return;
        const std::string name = value.asString();
        // The whole string is the name, so a '$' further in is plain text. The node's values are
        // asked before those of the styles, and what is put in is not searched again.
        if (!name.starts_with('$')) return;
        for (const Values* table : {&values, &bases_->values()}) {
            if (const auto found = table->find(name); found != table->end()) {
                value = found->second;
                return;
            }
        }
        throw Error("{}: {} has no value", place, name);
    }

    Assets& assets_;
    std::shared_ptr<const Bases> bases_;
};

}  // namespace

std::vector<std::string> baseNames(const Json& description) {
    const Json& extends = description["extends"];
    std::vector<std::string> names;
    // A lone string is viewed as a list of one, so both spellings share the loop.
    for (const Json& name : extends.isString() ? std::span(&extends, 1) : extends.items())
        names.push_back(name.asString());
    return names;
}

// Objects merge key by key, and anything else, arrays included, is replaced whole. {"x": 1, "y":
// 2} overlaid with {"y": null, "z": 3} becomes {"x": 1, "z": 3}.
void mergeJson(Json& target, const Json& overlay) {
    if (!target.isObject() || !overlay.isObject()) {
        target = overlay;
        return;
    }
    for (const auto& [key, value] : overlay.members()) {
        value.isNull() ? target.erase(key) : mergeJson(target.edit(key), value);
    }
}

Json expandTemplate(Assets& assets, const Json& description, const std::string& name) {
    const Expander expander(assets);
    Json node;
    expander.apply(node, description, name);
    expander.fillValues(node, {}, name);
    return node;
}

}  // namespace platform
