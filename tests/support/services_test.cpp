/*
 * Loads the start scene, disables cMain, then calls OnInit by hand on the resource, language and
 * data singletons, in that order.
 */
#include "support/services_test.h"

#include "shell/language_controller.h"
#include "shell/main.h"
#include "shell/resource_controller.h"

namespace duskwend {

void startServices() {
    world().loadSceneNow("start");
    cMain::Instance()->setEnabled(false);
    cResourceController::Instance()->OnInit();
    cLanguageController::Instance()->OnInit();
    cDataManager::Instance()->OnInit();
}

}  // namespace duskwend
