/*
 * Reads which renderers make up a troop's body parts and swaps their materials between normal and
 * hidden looks. configure fills the part lists, and OnInit fixes the colour and gathers all
 * renderers below the node. Material changes go through the part lists, while enabling and
 * flashing go through the wider renderer list and are skipped on the server.
 */
#include "battle/units/skin_supporter.h"

#include "battle/session/battle_context.h"
#include "platform/render/model.h"

namespace duskwend {
namespace {

template <class Part>
void f_Dress(const Part& part, const std::string& material) {
    for (const auto& renderer : part.m_MaterialMeshRendererArray) renderer->setMaterial(material);
}

// Works for both kinds of part because they share the names of the invisible materials; even parts
// with one normal material take the side's colour while hiding.
template <class Part>
void f_DressInvisible(const std::vector<Part>& parts, bool isRed) {
    for (const Part& part : parts) f_Dress(part, isRed ? part.m_MaterialRedInvisible : part.m_MaterialBlueInvisible);
}

// The two overloads read the only fields that differ between the kinds of part, so a single
// f_ReadParts can serve both.
void f_ReadNormalMaterials(Fields& fields, SKIN_COLOR_BODY_DATA& part) {
    fields.read("m_MaterialBlue", part.m_MaterialBlue);
    fields.read("m_MaterialRed", part.m_MaterialRed);
}

void f_ReadNormalMaterials(Fields& fields, SKIN_NORMAL_BODY_DATA& part) {
    fields.read("m_MaterialNormal", part.m_MaterialNormal);
}

template <class Part>
void f_ReadParts(const Json& list, const Node& owner, std::vector<Part>& parts) {
    for (const Json& entry : list.items()) {
        Fields fields(entry);
        // The reference stays valid because the vector does not grow again until the next entry.
        Part& part = parts.emplace_back();
        f_ReadNormalMaterials(fields, part);
        fields.read("m_MaterialBlueInvisible", part.m_MaterialBlueInvisible);
        fields.read("m_MaterialRedInvisible", part.m_MaterialRedInvisible);
        // Each path stands for all the renderers at and below it.
        for (const Json& path : fields.take("m_MaterialMeshRendererArray").items()) {
            // The path must lead to an existing node below the owner, as the result is
            // dereferenced at once. A path to an arm that holds a blade collects the renderers of
            // both.
            const auto renderers = owner.find(path.asString())->getAllBelow<platform::Renderer>();
            std::ranges::copy(renderers, std::back_inserter(part.m_MaterialMeshRendererArray));
        }
        // Has to come after all the reads of the entry, or fields not yet read would be rejected.
        fields.rejectUnread();
    }
}

}  // namespace

bool f_IsShownRed(JOB_TYPE side) {
    return side != f_Battle_PlayerSide();
}

void cAPSkinSupporter::configure(Fields& fields) {
    f_ReadParts(fields.take("m_SkinColorDataArray"), node(), m_SkinColorDataArray);
    f_ReadParts(fields.take("m_SkinNormalDataArray"), node(), m_SkinNormalDataArray);
}

void cAPSkinSupporter::OnInit(JOB_TYPE charJobType, bool isServer) {
    m_IsServer = isServer;
    // The colour is decided once, from the local player's view, and the material changes rely on
    // it. Before this call the flag is false and parts would be dressed in blue.
    m_IsRed = f_IsShownRed(charJobType);
    m_RenderComponents = node().getAllBelow<platform::Renderer>();
}

void cAPSkinSupporter::f_Public_ChangeToNormalMaterial() {
    for (const auto& part : m_SkinColorDataArray) f_Dress(part, m_IsRed ? part.m_MaterialRed : part.m_MaterialBlue);
    for (const auto& part : m_SkinNormalDataArray) f_Dress(part, part.m_MaterialNormal);
}

void cAPSkinSupporter::f_Public_ChangeToInvisibleMaterial() {
    f_DressInvisible(m_SkinColorDataArray, m_IsRed);
    f_DressInvisible(m_SkinNormalDataArray, m_IsRed);
}

void cAPSkinSupporter::f_Public_EnableRenderers(bool isTrue) {
    if (m_IsServer) return;
    for (const auto& renderer : m_RenderComponents) {
        // Effects remove themselves.
        if (renderer) renderer->setEnabled(isTrue);
    }
}

void cAPSkinSupporter::f_Public_Flash() {
    if (m_IsServer) return;
    for (const auto& renderer : m_RenderComponents) {
        // Only renderers that are models can flash; for the others the cast gives nothing and they
        // are passed over.
        if (const auto model = renderer.as<platform::Model>()) model->flash();
    }
}

}  // namespace duskwend
