#pragma once
// The second no-ads package offer.
#include <cstdint>

#include "framework/popups/PopupBase.h"

class PopupADPackageSale : public PopupBase {
  public:
    // Shows the offer for that chapter.
    void InitADPackageSale(int32_t chapter) { (void)chapter; }
};
