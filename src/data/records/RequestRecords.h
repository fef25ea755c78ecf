#pragma once
// The records and hook of the lobby request protocol. The game runs offline and sends none of them;
// they exist so that the protocol's shape stays declared. JSON uses the member names as field names
// and enums as integers, like the save document.
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/records/Fwd.h"
#include "engine/values/Enum.h"

#define LobbyProtocolType_LIST(X) \
    X(ErrorResponse, 1) X(ReqEnterLobby, 10) X(ResEnterLobby, 11) X(ReqLevelUp, 12) X(ResLevelUp, 13)
STARHOLD_ENUM(LobbyProtocolType, LobbyProtocolType_LIST)

#define ErrorCode_LIST(X) X(Success, 0) X(NotEnoughGold, 1)
STARHOLD_ENUM(ErrorCode, ErrorCode_LIST)

// Sent with every request: who asks, and the key issued at login.
struct Header_Req {
    int64_t uid = 0;
    std::string skey;
};

// Sent with every response: the result code.
struct Header_Res {
    int32_t rt = 0;
};

// Asks for Cnt levels at once.
struct LevelUpStatus_Req : Header_Req {
    int32_t Cnt = 0;
};

struct LevelUpStatus_Res : Header_Res {};

// The answer to a request that failed: which request, and why.
struct CommonErrorResponse {
    int32_t reqn = 0;
    int32_t rt = 0;
};

void to_json(nlohmann::ordered_json& j, const Header_Req& r);
void from_json(const nlohmann::ordered_json& j, Header_Req& r);
void to_json(nlohmann::ordered_json& j, const Header_Res& r);
void from_json(const nlohmann::ordered_json& j, Header_Res& r);
void to_json(nlohmann::ordered_json& j, const LevelUpStatus_Req& r);
void from_json(const nlohmann::ordered_json& j, LevelUpStatus_Req& r);
void to_json(nlohmann::ordered_json& j, const LevelUpStatus_Res& r);
void from_json(const nlohmann::ordered_json& j, LevelUpStatus_Res& r);
void to_json(nlohmann::ordered_json& j, const CommonErrorResponse& r);
void from_json(const nlohmann::ordered_json& j, CommonErrorResponse& r);

// Base of the local request handlers; none derives from it in the game.
class ClientRequest {
  public:
    virtual ~ClientRequest() = default;

    virtual void Process(RevCallBack cb, int ptype);
    virtual void MakeParameter(const std::string& dataJson);

    // Writes the result as compact JSON and hands it to the callback without an error.
    void SendResponse(int pn, const nlohmann::ordered_json& resultparam);
    template <typename Record>
    void SendResponse(int pn, const Record& resultparam) {
        SendResponse(pn, nlohmann::ordered_json(resultparam));
    }
    // Hands the callback an empty text and the error record.
    void SendCommonError(int reqpn, ErrorCode rt);

  protected:
    RevCallBack callback;
};
