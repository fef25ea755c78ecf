#include "content/MissionData.h"

#include <string>

#include "engine/Debug.h"

void MissionData::AddMissionCount(DLL_Datatables::eUserActionType uAT, int32_t v1, int32_t v2,
                                  bool needNoti) {
    (void)needNoti;  // no daily mission or achievement exists yet that a notice could refresh
    engine::Debug::LogWarning("AddMissionCount " + engine::EnumName(uAT) + " v1 = " + std::to_string(v1) +
                              " v2 = " + std::to_string(v2));
}
