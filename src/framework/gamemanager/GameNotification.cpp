/*
 * Ties a listener's life cycle to GameManager's list: Awake registers it, Start registers it only
 * if isInit is still false and then runs Init(), and OnDestroy removes it.
 */
#include "framework/gamemanager/GameNotification.h"

#include "framework/gamemanager/GameManager.h"

void GameNotification::Awake() {
    InitGameNotification();
    isInit = true;
}

void GameNotification::Start() {
    if (!isInit) {
        InitGameNotification();
        isInit = true;
    }
    Init();
}

void GameNotification::InitGameNotification() {
    GameManager::Instance()->AttachGameNotification(this);
}

void GameNotification::AttachGameNotification(GameNotification* node) {
    GameManager::Instance()->AttachGameNotification(node);
}

void GameNotification::DetachGameNotification(GameNotification* node) {
    // Existing() can return null, so detaching without a manager does nothing, while attaching
    // goes through Instance().
    if (GameManager* manager = GameManager::Existing()) manager->DetachGameNotification(node);
}

void GameNotification::OnDestroy() {
    // Whatever state the manager is in, a destroyed listener must not stay in its list.
    if (GameManager* manager = GameManager::Existing()) manager->RemoveDestroyedNotification(this);
}
