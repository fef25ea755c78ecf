#pragma once
// The templates of the framework's popups, their item icon and its effects, built in code and
// registered by resource path. The catalogue (assets/catalog/ObjectPathData.tsv) names each path.
#include <string_view>

namespace popup_templates {

inline constexpr std::string_view kCommon = "UI/Popup/PopupCommon";
inline constexpr std::string_view kAlarm = "UI/Popup/PopupAlarm";
inline constexpr std::string_view kSetting = "UI/Popup/PopupSetting";
inline constexpr std::string_view kReview = "UI/Popup/PopupReview";
inline constexpr std::string_view kSystemCheck = "UI/Popup/PopupSystemCheck";
inline constexpr std::string_view kPauseLoading = "UI/Popup/PopupPauseLoading";
inline constexpr std::string_view kShowReward = "UI/Popup/PopupShowReward";
inline constexpr std::string_view kIconEtc = "UI/List/Icon_ETC";
inline constexpr std::string_view kOpenEffect = "UI/Prefab/Icon_ETC_Open_Effect";
// Followed by the rarity's name: "UI/Prefab/Icon_ETC_BG_Effect_RT_4".
inline constexpr std::string_view kGlowEffectPrefix = "UI/Prefab/Icon_ETC_BG_Effect_";

// Design size of every popup root.
inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;
// The notice draws above the stacked popups and below the reward toast.
inline constexpr float kAlarmCameraDepth = 90.0f;

}  // namespace popup_templates

// Registers every template above (calling it again replaces the registrations).
void RegisterPopupTemplates();
