/*
 * Installs a tick that slides the projectile along its direction, and on touching an enemy takes
 * it out of play and puts the explosion in its place.
 */
#include "forces/bullets/Attack_NormalBullet_2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/pooling/ObjectPoolReturn.h"

void Attack_NormalBullet_2D::Awake() {
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    // A speed of 10 and a step of 0.02 seconds move it 0.2 units.
    OnUpdateTic = [this](float sec) { transform()->Translate(direction * speed * sec, engine::Space::Self); };
}

void Attack_NormalBullet_2D::OnActivate() {
    AttackBase::OnActivate();
}

void Attack_NormalBullet_2D::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Enemy")) return;
    // Read first, because the object is handed back or destroyed before the explosion is placed.
    const engine::Vector3 pos = transform()->position();
    const engine::Quaternion rot = transform()->rotation();
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        engine::Destroy(gameObject());
    }
    if (engine::GameObject* prefab = explosionPrefab.Get())
        if (engine::GameObject* fx = engine::Instantiate(prefab))
            fx->transform()->SetPositionAndRotation(pos, rot);
}
