#pragma once
// The games service's answer to a cloud-copy request: Success, or the reason it failed.
#include "engine/values/Enum.h"

#define eSavedGameStatus_LIST(X) \
    X(Success, 1) X(TimeoutError, -1) X(InternalError, -2) X(AuthenticationError, -3) X(BadInputError, -4)
STARHOLD_ENUM(eSavedGameStatus, eSavedGameStatus_LIST)
