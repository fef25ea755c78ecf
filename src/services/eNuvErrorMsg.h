#pragma once
// Sign-in errors carried by the sign-in error hook; 4, 7, 8 and 9 are never raised.
#include "engine/values/Enum.h"

#define eNuvErrorMsg_LIST(X)                                                                                 \
    X(GoogleDependencyStatusError, 1)                                                                        \
    X(PlayGameLogInFail, 2) X(PlayGameUserCancel, 3) X(PlayGameLogInError, 4) X(PlayGameLogInTokenCancel, 5) \
        X(PlayGameLogInTokenError, 6) X(GameCenterLogInFail, 7) X(GameCenterLoginTokenCancel, 8)             \
            X(GameCenterLoginTokenError, 9)
STARHOLD_ENUM(eNuvErrorMsg, eNuvErrorMsg_LIST)
