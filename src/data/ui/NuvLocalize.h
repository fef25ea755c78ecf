#pragma once
// Shows a fixed localised text on the label of its object, and shows it again in the new language when
// the object is next activated after a language change.
#include <optional>
#include <string>

#include "data/localization/NuvLocalization.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Widget.h"

class NuvLocalize : public engine::Component {
  public:
    std::string LocalFileName;
    engine::Ref<engine::ui::Label> mLabel;
    int Key = -1;  // -1: no text
    std::optional<LocalizeArgs> StringArgs;
    DLL_Datatables::eLanguageType curLanguage = DLL_Datatables::eLanguageType::LT_KR;
    bool isLocalized = false;
    bool mStarted = false;

    // Remembers the sheet, key, arguments and the current language and shows the text; key -1 does
    // nothing.
    void SetLocalize(std::string filename, int key, std::optional<LocalizeArgs> arg = std::nullopt);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    void SetValue(const std::string& value);
};
