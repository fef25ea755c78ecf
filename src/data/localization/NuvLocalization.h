#pragma once
// The localisation asset and the game's single entry point for visible texts: a sheet name and an
// integer row key, resolved in the current language. The language and its lookup are process-wide.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cGameOption_DataTable.h"
#include "engine/values/DotNetMap.h"
#include "engine/values/Format.h"

// One sheet's texts in one language; the row key is the position in TextList.
class cLocalData {
  public:
    std::string FileName;  // the sheet name, lower case ("ui_lobby")
    std::vector<std::string> TextList;
    // Per position, whether the asset holds a text there; empty means every position does. A key the
    // sheet files skip is missing, not empty.
    std::vector<bool> Written;
};

// Every sheet of one language.
class cLocalizeData {
  public:
    DLL_Datatables::eLanguageType LangType = DLL_Datatables::eLanguageType::LT_None;
    std::vector<cLocalData> LocalData;
};

using LocalizeArgs = std::vector<engine::FormatArg>;

class NuvLocalization {
  public:
    std::vector<cLocalizeData> LocalizeData;

    // The asset, read from the shipped localisation files on first use and kept.
    static NuvLocalization* Instance();
    // Replaces the asset (tests, tools); the language must be set up again before the next text.
    static void SetInstance(std::unique_ptr<NuvLocalization> asset);
    // Builds an asset from a folder of sheet files; problems are logged, the rest is kept.
    static std::unique_ptr<NuvLocalization> LoadFromFolder(const std::filesystem::path& folder);
    // The localisation folder of the asset folder in use (AssetRoot).
    static std::filesystem::path DefaultFolder();

    static void SetSupportLangugaList(const std::vector<DLL_Datatables::cLanguageInfoList>& list);
    static void SetSupportLangugaList(const std::vector<const DLL_Datatables::cLanguageInfoList*>& list);
    static void SetLanguage(DLL_Datatables::eLanguageType type);

    static std::string Format(std::string_view fileName, int key);
    static std::string Format(std::string_view fileName, int key, const LocalizeArgs& str);
    // Format with the arguments written out: Format("ui_lobby", 5, gold).
    template <typename First, typename... Rest>
    static std::string Format(std::string_view fileName, int key, const First& first, const Rest&... rest) {
        return Format(fileName, key, LocalizeArgs{engine::FormatArg(first), engine::FormatArg(rest)...});
    }

    // The initial static state (language LT_KR, nothing set up, no supported languages).
    static void ResetState();

    static inline DLL_Datatables::eLanguageType curLanguage = DLL_Datatables::eLanguageType::LT_KR;
    static inline engine::DotNetMap<std::string, cLocalData> curLangData;
    static inline bool isSetup = false;
    static inline std::vector<DLL_Datatables::eLanguageType> SupportLangList;

  private:
    static std::string MissingText(std::string_view fileName, int key);
    static const std::string* Find(std::string_view fileName, int key);
    static void SetSupportLanguages(std::vector<DLL_Datatables::eLanguageType> languages);
};
