/*
 * Starts the sound and the clip together on enable; without an animation only the sound plays.
 */
#include "battle_ui/Tuto_MissionCenterOpen.h"

#include "framework/sound/SoundPlay.h"

void Tuto_MissionCenterOpen::OnEnable() {
    SoundPlay::instance()->Play(true, "MissionCenterOpen", Sound_Type::Not_Overlap);
    if (engine::Animation* anim = Anim.Get()) anim->Play("Open");
}
