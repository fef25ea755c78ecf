/*
 * Expands the constant list into a static array, so the returned span stays valid for the whole
 * run.
 */
#include "data/constants/GameConst.h"

namespace DLL_Datatables {

#define STARHOLD_GAMECONST_ENTRY_(name, value) GameConst::Entry{#name, GameConst::name},

std::span<const GameConst::Entry> GameConst::Entries() {
    static const Entry entries[] = {GameConst_LIST(STARHOLD_GAMECONST_ENTRY_, STARHOLD_GAMECONST_ENTRY_)};
    return entries;
}

}  // namespace DLL_Datatables
