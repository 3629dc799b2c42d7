/*
 * Ends an effect through one named pending call, which is either a single timer or a repeated
 * check for living particles. Both lead to f_Public_Deactivate, which runs the callback and hands
 * the node to cResourceController. Enabling the node again starts a new count.
 */
#include "shell/particle_controller.h"

#include "platform/render/particle_system.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

constexpr float k_CheckSeconds = 0.5f;
/// The name of the one pending call: the check, or the end of the life time.
constexpr const char* k_Ending = "ending";

}  // namespace

void cParticleController::configure(Fields& fields) {
    fields.read("m_LifeTime", m_LifeTime);
    fields.read("m_IsNeedUnparent", m_IsNeedUnparent);
}

void cParticleController::onEnable() {
    m_IsDone = false;
    cancel(k_Ending);
    if (m_LifeTime < 0) {
        every(k_Ending, k_CheckSeconds, k_CheckSeconds, [this] { f_Private_CheckIfAlive(); });
    } else {
        after(k_Ending, m_LifeTime, [this] { f_Public_Deactivate(); });
    }
}

void cParticleController::f_Public_SetLifeTime(float lifeTime) {
    cancel(k_Ending);
    m_LifeTime = lifeTime;
    if (lifeTime > 0) after(k_Ending, lifeTime, [this] { f_Public_Deactivate(); });
}

void cParticleController::f_Private_CheckIfAlive() {
    const auto* particles = node().tryGet<platform::ParticleSystem>();
    if (!particles) return cancel(k_Ending);
    if (!particles->isAliveWithChildren()) f_Public_Deactivate();
}

void cParticleController::f_Public_Deactivate() {
    // Set before the callback runs, so a callback that deactivates the effect again returns here.
    if (std::exchange(m_IsDone, true)) return;
    cancel(k_Ending);
    if (m_CallBack) m_CallBack();
    if (m_IsNeedUnparent) {
        // Under a parent named "effect" it is that parent that is detached, and this node stays
        // attached to it.
        const NodeRef parent = node().parent();
        (parent && parent->name() == "effect" ? *parent : node()).setParentInPlace({});
    }
    cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node());
}

}  // namespace duskwend
