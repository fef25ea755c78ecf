/*
 * Turns a sheet name and row key into a text in two stages. The asset groups the sheets by
 * language, and SetLanguage fills a lookup by sheet name from the one language chosen. A text
 * request that comes before any set-up triggers both stages: Find calls SetLanguage, which loads
 * the asset through Instance. Replacing the asset or resetting the state clears the lookup and the
 * set-up flag together, so the next request builds the lookup again. All of this state is static
 * and has no locking here.
 */
#include "data/localization/NuvLocalization.h"

#include <algorithm>

#include "data/localization/LocalizationSheetReader.h"
#include "data/tables/AssetRoot.h"
#include "engine/platform/Debug.h"

using DLL_Datatables::eLanguageType;

namespace {

std::unique_ptr<NuvLocalization>& Asset() {
    static std::unique_ptr<NuvLocalization> asset;
    return asset;
}

const cLocalizeData* FindLanguage(const NuvLocalization* asset, eLanguageType type) {
    if (!asset) return nullptr;
    for (const auto& data : asset->LocalizeData)
        if (data.LangType == type) return &data;
    return nullptr;
}

}  // namespace

std::filesystem::path NuvLocalization::DefaultFolder() {
    return AssetRoot::Localization();
}

NuvLocalization* NuvLocalization::Instance() {
    auto& asset = Asset();
    // A null asset means "load on the next call", so SetInstance with null leads back to the
    // default folder.
    if (!asset) asset = LoadFromFolder(DefaultFolder());
    return asset.get();
}

void NuvLocalization::SetInstance(std::unique_ptr<NuvLocalization> asset) {
    Asset() = std::move(asset);
    // The lookup holds the previous asset's texts.
    curLangData.Clear();
    isSetup = false;
}

std::unique_ptr<NuvLocalization> NuvLocalization::LoadFromFolder(const std::filesystem::path& folder) {
    auto asset = std::make_unique<NuvLocalization>();
    for (auto& sheet : localization::ReadSheetFolder(folder)) {
        for (auto& column : sheet.languages) {
            // The files are laid out by sheet and the asset by language, so each column goes to
            // its language's entry, which is created when first met.
            auto it = std::find_if(asset->LocalizeData.begin(), asset->LocalizeData.end(),
                                   [&](const cLocalizeData& d) { return d.LangType == column.language; });
            if (it == asset->LocalizeData.end()) {
                asset->LocalizeData.push_back(cLocalizeData{column.language, {}});
                // The push_back may have moved the vector's storage, so the iterator is taken
                // again.
                it = std::prev(asset->LocalizeData.end());
            }
            // The sheet name is copied because the sheet's other columns still need it; the texts
            // are used once and can be moved.
            it->LocalData.push_back(
                cLocalData{sheet.sheetName, std::move(column.texts), std::move(column.written)});
        }
    }
    return asset;
}

void NuvLocalization::SetSupportLanguages(std::vector<eLanguageType> languages) {
    SupportLangList = std::move(languages);
}

void NuvLocalization::SetSupportLangugaList(const std::vector<DLL_Datatables::cLanguageInfoList>& list) {
    std::vector<eLanguageType> languages;
    languages.reserve(list.size());
    for (const auto& row : list) languages.push_back(row.LanguageType);
    SetSupportLanguages(std::move(languages));
}

void NuvLocalization::SetSupportLangugaList(
    const std::vector<const DLL_Datatables::cLanguageInfoList*>& list) {
    std::vector<eLanguageType> languages;
    languages.reserve(list.size());
    for (const auto* row : list)
        if (row) languages.push_back(row->LanguageType);
    SetSupportLanguages(std::move(languages));
}

void NuvLocalization::SetLanguage(eLanguageType type) {
    // With an empty support list no type is found, so each request becomes LT_US.
    if (std::find(SupportLangList.begin(), SupportLangList.end(), type) == SupportLangList.end())
        type = eLanguageType::LT_US;

    const NuvLocalization* asset = Instance();
    const cLocalizeData* data = FindLanguage(asset, type);
    if (!data) {
        engine::Debug::Log(engine::Format("{0} is not set.", type));
        // This second search can fail as well. The lookup then stays empty but counts as set up,
        // and requests give the missing-text form.
        type = eLanguageType::LT_US;
        data = FindLanguage(asset, type);
    }

    curLangData.Clear();
    curLanguage = type;
    if (data) {
        // A sheet listed twice keeps its first texts.
        for (const auto& sheet : data->LocalData) curLangData.Add(sheet.FileName, sheet);
    }
    isSetup = true;
}

const std::string* NuvLocalization::Find(std::string_view fileName, int key) {
    if (!isSetup) SetLanguage(curLanguage);
    const cLocalData* sheet = curLangData.Find(localization::ToLowerInvariant(fileName));
    // A negative key must be turned away before the cast, which would make it a huge position.
    if (!sheet || key < 0) return nullptr;
    const auto position = static_cast<size_t>(key);
    if (position >= sheet->TextList.size()) return nullptr;
    // For a sheet with rows 1 and 3 only, key 2 lies inside TextList but its flag is false, so it
    // counts as missing; key 4 already failed the size test.
    if (!sheet->Written.empty() && (position >= sheet->Written.size() || !sheet->Written[position]))
        return nullptr;
    // The pointer leads into the lookup and is good only until the lookup is next cleared.
    return &sheet->TextList[position];
}

std::string NuvLocalization::MissingText(std::string_view fileName, int key) {
    return std::string(fileName) + " - " + std::to_string(key);
}

std::string NuvLocalization::Format(std::string_view fileName, int key) {
    const std::string* text = Find(fileName, key);
    return text ? *text : MissingText(fileName, key);
}

std::string NuvLocalization::Format(std::string_view fileName, int key, const LocalizeArgs& str) {
    const std::string* text = Find(fileName, key);
    // The missing-text form is shown as it is, whatever the sheet name holds.
    if (!text) return MissingText(fileName, key);
    return engine::FormatArgs(*text, str);
}

// The loaded asset stays in place; only the language state returns to its start.
void NuvLocalization::ResetState() {
    curLanguage = eLanguageType::LT_KR;
    curLangData.Clear();
    isSetup = false;
    SupportLangList.clear();
}
