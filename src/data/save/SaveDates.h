#pragma once
// The minimum date stands for "no date" throughout the save document.
#include "engine/values/DateTime.h"

inline bool IsMinDate(const engine::DateTime& date) {
    return date.Ticks() == 0;
}
