#pragma once
// The games service's answer to a cloud-copy request; its values come with the cloud-save client.
#include <cstdint>

enum class eSavedGameStatus : int32_t;
