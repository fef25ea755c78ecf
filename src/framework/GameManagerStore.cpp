/*
 * Reads and writes single values in the engine's preferences store. Each operation first passes
 * its key through KeyOf, which binds it to the player's token when isConvert is true. A value must
 * therefore be loaded and deleted with the same isConvert, and under the same token, that it was
 * saved with.
 */
#include <string>

#include "engine/Format.h"
#include "engine/Prefs.h"
#include "framework/GameManager.h"

std::string GameManager::ConvertKey(std::string_view key) const {
    if (!player) return std::string();
    // Key "Stage" with token "42" becomes "myGameData_Stage_42".
    return engine::Format("myGameData_{0}_{1}", std::string(key), player->token);
}

namespace {

std::string KeyOf(const GameManager& manager, std::string_view key, bool isConvert) {
    return isConvert ? manager.ConvertKey(key) : std::string(key);
}

}  // namespace

void GameManager::SaveString(std::string_view key, std::string_view data, bool isConvert) {
    engine::Prefs::SetString(KeyOf(*this, key, isConvert), data);
}

void GameManager::SaveInt(std::string_view key, int32_t data, bool isConvert) {
    engine::Prefs::SetInt(KeyOf(*this, key, isConvert), data);
}

std::string GameManager::LoadString(std::string_view key, std::string_view initializeStr,
                                    bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    return engine::Prefs::HasKey(k) ? engine::Prefs::GetString(k, initializeStr) : std::string(initializeStr);
}

int32_t GameManager::LoadInt(std::string_view key, int32_t initializeInt, bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    return engine::Prefs::HasKey(k) ? engine::Prefs::GetInt(k, initializeInt) : initializeInt;
}

void GameManager::DeleteString(std::string_view key, bool isConvert) {
    const std::string k = KeyOf(*this, key, isConvert);
    if (engine::Prefs::HasKey(k)) engine::Prefs::DeleteKey(k);
}

void GameManager::DeleteInt(std::string_view key, bool isConvert) {
    // Entries are deleted by key alone, whatever the value's type, so the text version serves here
    // too.
    DeleteString(key, isConvert);
}

void GameManager::DeleteDateTime(std::string_view key, bool isConvert) {
    DeleteString(key, isConvert);
}

void GameManager::SaveDateTime(std::string_view key, const engine::DateTime& data, bool isConvert) {
    // Dates are kept as text in the "O" format, which LoadDateTime parses back.
    engine::Prefs::SetString(KeyOf(*this, key, isConvert), data.ToString("O"));
}

engine::DateTime GameManager::LoadDateTime(std::string_view key, bool isConvert) const {
    const std::string k = KeyOf(*this, key, isConvert);
    if (!engine::Prefs::HasKey(k)) return engine::DateTime::MinValue();
    // Unparsable text gives the same minimum date as an absent key, so callers cannot tell the two
    // apart.
    return engine::DateTime::Parse(engine::Prefs::GetString(k)).value_or(engine::DateTime::MinValue());
}
