/*
 * Reads the tab-separated catalogue into six path lists, answers lookups in them by name or popup
 * type, and puts the result into engine::Resources. RegisterFrameworkTemplates drives it: LoadFile
 * reads the bytes, Parse checks and sorts the rows, and the finished object is registered beside
 * the sample clips, atlases and templates. Loading reports a failure only through
 * LoadResult::error; it is logged by RegisterFrameworkTemplates.
 */
#include "framework/pooling/ObjectPathData.h"

#include <fstream>
#include <sstream>

#include "data/tables/AssetRoot.h"
#include "engine/core/Assets.h"
#include "engine/platform/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/values/Utf8.h"
#include "framework/helpers/NumberText.h"
#include "framework/sound/SoundPlayer.h"

namespace {

constexpr std::string_view kHeader = "List\tName\tPath";

// Empty cells are kept, so "a\t\tb" gives three cells with an empty middle one, and a line without
// tabs gives one cell. The cells are views into `line` and live no longer than its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string Where(std::string_view fileName, int line) {
    return std::string(fileName) + ":" + std::to_string(line) + ": ";
}

}  // namespace

// An exact, case-sensitive match from the front. Parse does not reject repeated names, so the
// order of rows in the file decides which one wins.
std::optional<std::string> ObjectPathData::Find(const std::vector<cObjectPath>& list, std::string_view name) {
    for (const cObjectPath& row : list)
        if (row.objName == name) return row.path;
    return std::nullopt;
}

std::optional<std::string> ObjectPathData::FindPopup(ePopupType type) const {
    for (const cPopupPath& row : UIPathList)
        if (row.type == type) return row.path;
    return std::nullopt;
}

// Rows gather in a local `data` that reaches the result only after the last row passes. Every
// early return therefore leaves result.data empty and ok() false, never a half-filled catalogue.
ObjectPathData::LoadResult ObjectPathData::Parse(std::string_view text, std::string_view fileName) {
    LoadResult result;
    ObjectPathData data;
    int lineNo = 0;
    size_t pos = 0;
    bool sawHeader = false;
    // A newline at the end of the text adds no row, but a blank line between or after rows does
    // count: it splits into one empty cell and is rejected with "expected 3 cells, found 1".
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // For a last line without a newline this is one past the end of the text, which also ends
        // the loop.
        pos = end + 1;
        ++lineNo;
        // With CRLF line ends the '\r' would otherwise spoil the header comparison and stay on the
        // end of each path.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!sawHeader) {
            line = engine::utf8::SkipBom(line);
            if (line != kHeader) {
                result.error = Where(fileName, lineNo) + "header must be \"List<TAB>Name<TAB>Path\"";
                return result;
            }
            sawHeader = true;
            continue;
        }
        const std::vector<std::string_view> cells = SplitTabs(line);
        if (cells.size() != 3) {
            result.error =
                Where(fileName, lineNo) + "expected 3 cells, found " + std::to_string(cells.size());
            return result;
        }
        const std::string_view list = cells[0];
        const std::string_view name = cells[1];
        const std::string_view path = cells[2];
        if (name.empty()) {
            result.error = Where(fileName, lineNo) + "column Name is empty";
            return result;
        }
        if (path.empty()) {
            result.error = Where(fileName, lineNo) + "column Path is empty";
            return result;
        }
        if (list == "UIPathList") {
            const std::optional<ePopupType> type = engine::EnumFromName<ePopupType>(name);
            if (!type) {
                result.error = Where(fileName, lineNo) + "column Name: \"" + std::string(name) +
                               "\" is not an ePopupType";
                return result;
            }
            data.UIPathList.push_back(cPopupPath{*type, std::string(path)});
            continue;
        }
        // Stays null when no list name matches, which is how an unknown list is noticed. A new
        // list needs its own line here.
        std::vector<cObjectPath>* target = nullptr;
        if (list == "ObjectPathList") target = &data.ObjectPathList;
        if (list == "ListPathList") target = &data.ListPathList;
        if (list == "UIPrefabPathList") target = &data.UIPrefabPathList;
        if (list == "TexturePathList") target = &data.TexturePathList;
        if (list == "SoundPathList") target = &data.SoundPathList;
        if (!target) {
            result.error =
                Where(fileName, lineNo) + "column List: unknown list \"" + std::string(list) + "\"";
            return result;
        }
        // The cells are copied into strings because the catalogue outlives the text they point
        // into.
        target->push_back(cObjectPath{std::string(name), std::string(path)});
    }
    // Reached only for text of zero length; a lone newline already fails the header check above.
    if (!sawHeader) {
        result.error = Where(fileName, 1) + "the file is empty";
        return result;
    }
    result.data = std::move(data);
    return result;
}

ObjectPathData::LoadResult ObjectPathData::LoadFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes on unchanged; Parse deals with the line ends itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LoadResult result;
        result.error = file.string() + ":0: cannot be read";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lasts until Parse returns, and the result holds its own copies.
    return Parse(text.str(), file.string());
}

std::filesystem::path ObjectPathData::DefaultFile() {
    return AssetRoot::Catalog() / "ObjectPathData.tsv";
}

namespace {

// The key gets the "Sound/" prefix while the clip keeps the bare name: "Hit" is registered as
// "Sound/Hit".
void RegisterClip(const std::string& name, float length) {
    engine::Resources::Register("Sound/" + name, engine::AudioClip{name, length});
}

void RegisterSampleClips() {
    // Lengths in seconds; the desktop view may sound them, headless runs only time them.
    RegisterClip("Touch", 0.3f);
    RegisterClip("Hit", 0.4f);
    RegisterClip("Warning", 1.5f);
    RegisterClip("BoxOpen1", 0.5f);
    RegisterClip("BoxOpen2", 0.8f);
    RegisterClip("BoxFinish", 1.2f);
    RegisterClip("GoldGet", 0.6f);
    RegisterClip("IT_Costume_G_Attack", 0.2f);
    RegisterClip("IT_Costume_L_Attack", 0.5f);
    RegisterClip("IT_Costume_M_Attack", 0.3f);
    RegisterClip("BGM_Lobby", 96.0f);
    RegisterClip("BGM_Ingame_00", 120.0f);
    RegisterClip("BGM_Ingame_Dungeon_00", 90.0f);
}

void RegisterSampleAtlases() {
    // Walks the enum itself, so an entry added to UIAtlasType_LIST gets its atlas without a change
    // here.
    for (const auto& entry : engine::EnumEntries<UIAtlasType>()) {
        engine::Atlas atlas;
        atlas.name = std::string(entry.name);
        engine::Resources::Register("UI/Atlases/" + atlas.name, atlas);
    }
}

// A short spark with its hit sound: the battle's most frequent pooled effect.
engine::GameObject* BuildHitEffect() {
    engine::GameObject* root = engine::GameObject::Create("HitEffect");
    auto* particles = root->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.3f;
    particles->startLifetime = 0.3f;
    particles->emissionRate = 40.0f;
    auto* look = root->AddComponent<engine::Renderer>();
    look->shape = engine::RenderShape::Sphere;
    look->color = engine::Color(1.0f, 0.8f, 0.3f, 1.0f);
    look->size = engine::Vector3(0.4f, 0.4f, 0.4f);
    auto* sound = root->AddComponent<SoundPlayer>();
    SoundSource hit;
    hit.SoundName = "Hit";
    hit.SoundType = Sound_Type::Can_Overlap_Two;
    sound->Sounds.push_back(hit);
    return root;
}

}  // namespace

bool RegisterFrameworkTemplates() {
    // Loaded first but checked last: the sample clips, atlases and templates are registered even
    // when the catalogue fails.
    ObjectPathData::LoadResult loaded = ObjectPathData::LoadFile(ObjectPathData::DefaultFile());
    RegisterSampleClips();
    RegisterSampleAtlases();
    engine::Resources::RegisterTemplate("Effect/HitEffect", BuildHitEffect);
    NumberText::RegisterTemplate("UI/Prefab/NumberText");
    if (!loaded.ok()) {
        engine::Debug::LogError("ObjectPathData: " + loaded.error);
        return false;
    }
    // Moves the catalogue out of `loaded`, which must not be read for its lists afterwards.
    engine::Resources::Register(ObjectPathData::kResourcePath, std::move(*loaded.data));
    return true;
}
