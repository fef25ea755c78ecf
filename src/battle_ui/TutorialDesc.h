#pragma once
// One tutorial's entry in the save document: which one, and whether it has been played to its end.
#include "data/save/SaveFields.h"
#include "data/tables/TableEnums.h"

class TutorialDesc {
  public:
#define TutorialDesc_SAVE_FIELDS(X) \
    X(DLL_Datatables::eTutorialType, tutoType, DLL_Datatables::eTutorialType::TT_None) X(bool, isEnd, false)
    STARHOLD_SAVE_FIELDS(TutorialDesc_SAVE_FIELDS)
};
