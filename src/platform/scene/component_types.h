#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/type_name.h"
#include "platform/scene/component.h"

namespace platform {

/// The components that content may name. Each goes by its class name, without namespaces.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class... Types>
    void add() {
        (factories_.emplace(typeName(typeid(Types)), &make<Types>), ...);
    }

    /// Null for an unknown name.
    Factory find(std::string_view name) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second;
    }

private:
    template <class T>
    static std::unique_ptr<Component> make() {
        return std::make_unique<T>();
    }

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
