/*
 * Saves the state of one time-box slot; it is plain data with no logic of its own.
 */
#pragma once
// One time-box slot: the box it holds and its timer.
#include <cstdint>

#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"

#define BoxActiveState_LIST(X) X(None, 0) X(Active, 1) X(Finish, 2)
STARHOLD_ENUM(BoxActiveState, BoxActiveState_LIST)

class BoxSlot {
  public:
// A new slot holds no box (IT_None) and is in state None. The two are separate fields, so code
// that fills or empties a slot has to set both.
#define BoxSlot_SAVE_FIELDS(X)                                                \
    X(int32_t, slotIdx)                                                       \
    X(DLL_Datatables::eItemType, boxType, DLL_Datatables::eItemType::IT_None) \
    X(BoxActiveState, state, BoxActiveState::None)                            \
    X(engine::DateTime, saveDateTime)
    STARHOLD_SAVE_FIELDS(BoxSlot_SAVE_FIELDS)
};
