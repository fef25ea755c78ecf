#pragma once
// One tutorial's entry in the save document: which one, and whether it has been played to its end.
#include <cstdint>

#include "data/tables/TableEnums.h"

class TutorialDesc {
  public:
    DLL_Datatables::eTutorialType tutoType{};
    bool isEnd = false;
};
