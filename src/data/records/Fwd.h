#pragma once
// Names of the lobby request protocol for headers that only pass them on (RequestRecords.h has them
// whole).
#include <cstdint>
#include <functional>
#include <string>

enum class LobbyProtocolType : int32_t;
struct CommonErrorResponse;

// Receives the response text and, on failure, the error record (null on success).
using RevCallBack = std::function<void(const std::string& json, const CommonErrorResponse* error)>;
