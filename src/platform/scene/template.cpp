/*
 * Turns a description into a tree of plans once, and copies that tree into a scene as often as
 * asked. The constructor expands the description and plans it, so an unknown component type fails
 * at loading and not at copying. A copy takes two passes: `create` makes the whole dormant tree,
 * and `configure` then walks plan and nodes side by side, matching them by index. If configuring
 * throws, the new nodes are discarded and the error goes on to the caller.
 */
#include "platform/scene/template.h"

#include "platform/assets/named_file.h"
#include "platform/core/error.h"
#include "platform/scene/fields.h"
#include "platform/scene/template_expansion.h"
#include "platform/scene/world.h"

namespace platform {

Template Template::load(Assets& assets, const std::string& name) {
    const std::string path = requireFile(assets, "templates", name);
    return {assets, name, path, assets.readJson(path)};
}

Template Template::loadScene(Assets& assets, const std::string& name) {
    const std::string path = requireFile(assets, "scenes", name);
    return {assets, name, path, assets.readJson(path)};
}

// With no file behind it, the name also serves as the source in error messages.
Template Template::parse(Assets& assets, const std::string& name, std::string_view text) {
    return {assets, name, name, Json::parseDocument(text, name)};
}

Template::Template(Assets& assets, const std::string& name, std::string source, const Json& description)
    : source_(std::move(source)) {
    try {
        root_ = plan(name, expandTemplate(assets, description, name), name);
    } catch (const Error& error) {
        throw Error("{}: {}", source_, error.what());
    }
}

Template::NodePlan Template::plan(const std::string& name, const Json& description, const std::string& place) const {
    NodePlan node{.name = name};
    try {
        Fields fields(description);
        fields.read("tag", node.tag);
        fields.read("layer", node.layer);
        fields.read("active", node.active);
        fields.read("position", node.position);
        fields.read("rotation", node.rotation);
        fields.read("scale", node.scale);
        fields.take("children");
        for (const auto& [key, value] : description.members()) {
            // Any member with an object for its value is taken as a component, its key being the
            // type. Other keys that were not read above are left to `rejectUnread`.
            if (!value.isObject() || key == "children") continue;
            ComponentPlan component{key, world().componentTypes().find(key), value["enabled"].asBool(true), value};
            if (!component.make) throw Error("unknown component \"{}\"", key);
            // Already kept in the plan; left in, it would reach the component's own `Fields` as a
            // key to account for.
            component.fields.erase("enabled");
            node.components.push_back(std::move(component));
            fields.take(key);
        }
        fields.rejectUnread();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
    // Stands outside the try block, so an error from a child carries the child's place once and
    // not again for every ancestor.
    for (const auto& [childName, child] : description["children"].members()) {
        // What follows a '#' only tells apart siblings that share a name.
        node.children.push_back(plan(childName.substr(0, childName.find('#')), child, place + '/' + childName));
    }
    return node;
}

Node& Template::build(Scene& scene, Node& parent) const {
    Node& node = create(root_, scene, parent);
    try {
        configure(root_, node, &node);
    } catch (...) {
        scene.discard(node);
        throw;
    }
    return node;
}

// Uses nothing of the root plan but its children. All of them exist before the first is
// configured, and one failure discards them all.
std::vector<NodeRef> Template::buildChildren(Scene& scene) const {
    std::vector<NodeRef> nodes;
    for (const NodePlan& child : root_.children) nodes.emplace_back(create(child, scene, scene.root()));
    try {
        for (std::size_t i = 0; i < nodes.size(); ++i) configure(root_.children[i], *nodes[i], nullptr);
    } catch (...) {
        for (const NodeRef& node : nodes) scene.discard(*node);
        throw;
    }
    return nodes;
}

Node& Template::create(const NodePlan& plan, Scene& scene, Node& parent) {
    // The fields are written directly, without the setters: a new node's matrix starts out stale,
    // so there is nothing to invalidate.
    Node& node = scene.createDormant(plan.name, parent);
    node.tag_ = plan.tag;
    node.layer_ = plan.layer;
    node.active_ = plan.active;
    node.localPosition_ = plan.position;
    node.localRotation_ = fromEuler(plan.rotation);
    node.localScale_ = plan.scale;
    for (const ComponentPlan& component : plan.components) node.attach(component.make()).setEnabled(component.enabled);
    for (const NodePlan& child : plan.children) create(child, scene, node);
    return node;
}

// Relies on components and children standing in the order in which `create` made them. Something
// inserted ahead of them before this pass is through would give a node the fields of its
// neighbour.
void Template::configure(const NodePlan& plan, Node& node, Node* root) const {
    for (std::size_t i = 0; i < plan.components.size(); ++i) {
        try {
            Fields fields(plan.components[i].fields, &node, root);
            node.components_[i]->configure(fields);
            fields.rejectUnread();
        } catch (const Error& error) {
            throw Error("{}: {}: {}: {}", source_, node.path(), plan.components[i].type, error.what());
        }
    }
    for (std::size_t i = 0; i < plan.children.size(); ++i) configure(plan.children[i], *node.children_[i], root);
}

}  // namespace platform
