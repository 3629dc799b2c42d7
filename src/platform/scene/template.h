#pragma once

#include <string>
#include <vector>

#include "platform/scene/component_types.h"
#include "platform/scene/node.h"

namespace platform {

class Assets;
class Scene;

/// A tree of nodes described in content, ready to be copied into the scene. docs/content.md has the format.
class Template {
public:
    /// The file of that name below `templates/`. Use `assets.load<Template>(name)` to share it.
    static Template load(Assets& assets, const std::string& name);
    /// A scene is a template whose children become the top-level nodes.
    static Template loadScene(Assets& assets, const std::string& name);
    /// From a description that lies in no file.
    static Template parse(Assets& assets, const std::string& name, std::string_view text);

    /// Also the name of its copies.
    const std::string& name() const { return root_.name; }

private:
    friend class World;

    struct ComponentPlan {
        std::string type;
        ComponentTypes::Factory make = nullptr;
        bool enabled = true;
        Json fields;
    };
    struct NodePlan {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
        std::vector<ComponentPlan> components;
        std::vector<NodePlan> children;
    };

    Template(Assets& assets, const std::string& name, std::string source, const Json& description);

    NodePlan plan(const std::string& name, const Json& description, const std::string& place) const;
    /// Both leave the new nodes dormant.
    Node& build(Scene& scene, Node& parent) const;
    std::vector<NodeRef> buildChildren(Scene& scene) const;
    static Node& create(const NodePlan& plan, Scene& scene, Node& parent);
    void configure(const NodePlan& plan, Node& node, Node* root) const;

    std::string source_;
    NodePlan root_;
};

}  // namespace platform
