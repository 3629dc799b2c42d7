#pragma once

#include <string>
#include <vector>

#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace platform {
class Renderer;
}

namespace duskwend {

/// Body parts that wear the side's colour. Materials go by their names in assets/materials.
struct SKIN_COLOR_BODY_DATA {
    std::string m_MaterialBlue;
    std::string m_MaterialBlueInvisible;
    std::string m_MaterialRed;
    std::string m_MaterialRedInvisible;
    std::vector<Handle<platform::Renderer>> m_MaterialMeshRendererArray;
};

/// Body parts that are the same for both sides, except while hiding.
struct SKIN_NORMAL_BODY_DATA {
    std::string m_MaterialNormal;
    std::string m_MaterialBlueInvisible;
    std::string m_MaterialRedInvisible;
    std::vector<Handle<platform::Renderer>> m_MaterialMeshRendererArray;
};

/// Whether the local player sees this side in red: everyone is blue to themselves.
bool f_IsShownRed(JOB_TYPE side);

/// Dresses a troop in its side's colour, and makes it see-through or unseen while it hides. Templates come in red.
class cAPSkinSupporter : public Component {
public:
    void configure(Fields& fields) override;
    void OnInit(JOB_TYPE charJobType, bool isServer);

    void f_Public_ChangeToNormalMaterial();
    void f_Public_ChangeToInvisibleMaterial();
    void f_Public_EnableRenderers(bool isTrue);
    /// Lights the body up for an instant, to show a wound.
    void f_Public_Flash();

private:
    std::vector<SKIN_COLOR_BODY_DATA> m_SkinColorDataArray;
    std::vector<SKIN_NORMAL_BODY_DATA> m_SkinNormalDataArray;
    std::vector<Handle<platform::Renderer>> m_RenderComponents;
    bool m_IsServer = false;
    bool m_IsRed = false;
};

}  // namespace duskwend
