#pragma once
// The request server of a connected build; the offline game sends nothing to it.
#include <string>

#include "data/records/RequestRecords.h"
#include "framework/gamemanager/SingletonManager.h"

class TestServerManager : public SingletonManager<TestServerManager> {
  public:
    void InitManager() override {}
    // Never answers: the callback is not called.
    void Server_NewDataReceived(LobbyProtocolType pn, const std::string& datajson, RevCallBack callback) {
        (void)pn;
        (void)datajson;
        (void)callback;
    }
};
