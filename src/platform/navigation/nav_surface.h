#pragma once

#include <memory>
#include <string>

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"

namespace platform {

/// Makes one navigation mesh, such as "ground" or "air", from the colliders that the scene has on some layers when
/// this component starts. Agents name the surface they move on.
class NavSurface : public Component {
public:
    const std::string& name() const { return name_; }
    /// Null before the start.
    const NavMesh* mesh() const { return mesh_.get(); }

    void configure(Fields& fields) override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    std::string name_ = "ground";
    LayerMask floorLayers_ = 0;
    LayerMask obstacleLayers_ = 0;
    NavMeshSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace platform
