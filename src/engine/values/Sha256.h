#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits: the fingerprint a battle trace gives of the save
// document it left, so two runs can be compared without storing the whole text.
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace engine
