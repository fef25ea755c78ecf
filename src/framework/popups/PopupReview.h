#pragma once
// The store-review request: its button opens the store page; closing it lets the lobby show its next
// automatic popup. Each of its two entries, once set, stays set.
#include <string>

#include "framework/startup/GameStarter.h"
#include "framework/popups/PopupBase.h"

class PopupReview : public PopupBase {
  public:
    std::string SaveOpenKey;
    std::string SaveCloseKey;

    // No opening block.
    void InitPopup() override;
    // Names the two entries for the chapter count.
    void InitReview(int count);
    // Opens the store, marks SaveOpenKey and closes without the close steps below.
    void OnClickReviewButton();
    // Marks SaveCloseKey, closes and announces that the lobby may show its next automatic popup.
    void ClosePopup() override;

    // The store page of the market, or the empty text for markets without one.
    static std::string StoreAddress(::MarketType market);
};
