#pragma once
// The resource catalogue: every template, texture, clip and popup the game creates is addressed by a
// short name (popups by their type) and resolved to a resource path through these six lists. It ships
// as assets/catalog/ObjectPathData.tsv, one row per line: list name, object name, resource path.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Enum.h"
#include "framework/popups/ePopupType.h"

// The resource kind of a created object.
#define LoadType_LIST(X) X(UIPopup, 0) X(Effect, 1) X(List, 2) X(UIPrefab, 3) X(Texture, 4) X(Sound, 5)
STARHOLD_ENUM(LoadType, LoadType_LIST)

// The UI atlases, loaded together from "UI/Atlases/{name}".
#define UIAtlasType_LIST(X) \
    X(QMR_UICommon, 0) X(UICommon, 1) X(UIEmblem, 2) X(UIIcon, 3) X(UIVornCommon, 4) X(UIEquipment, 5)
STARHOLD_ENUM(UIAtlasType, UIAtlasType_LIST)

struct cPopupPath {
    ePopupType type = ePopupType::None;
    std::string path;
};

struct cObjectPath {
    std::string objName;
    std::string path;
};

class ObjectPathData {
  public:
    static constexpr const char* kResourcePath = "ObjectPath/ObjectPathData";

    std::vector<cPopupPath> UIPathList;
    std::vector<cObjectPath> ObjectPathList;
    std::vector<cObjectPath> ListPathList;
    std::vector<cObjectPath> UIPrefabPathList;
    std::vector<cObjectPath> TexturePathList;
    std::vector<cObjectPath> SoundPathList;

    // The path of the first row of that name (several rows may share one); none when absent.
    static std::optional<std::string> Find(const std::vector<cObjectPath>& list, std::string_view name);
    std::optional<std::string> FindPopup(ePopupType type) const;

    struct LoadResult;
    // Strict: a wrong header, a row without exactly three cells, an unknown list or popup type, or an
    // empty name or path rejects the whole file.
    static LoadResult Parse(std::string_view text, std::string_view fileName);
    static LoadResult LoadFile(const std::filesystem::path& file);

    // The catalogue file of the asset folder in use (AssetRoot).
    static std::filesystem::path DefaultFile();
};

struct ObjectPathData::LoadResult {
    std::optional<ObjectPathData> data;
    // "<file>:<line>: <what is wrong>" when the file does not load.
    std::string error;
    bool ok() const { return data.has_value(); }
};

// Registers the shipped catalogue under ObjectPathData::kResourcePath together with the sample
// templates, clips and atlases its rows point at. Start-up and tests call it; calling it again
// replaces the registrations. False (with the loader's error logged) when the catalogue file does not
// load; the catalogue is then not registered and every lookup misses.
bool RegisterFrameworkTemplates();
