#pragma once
// The authentication service, offline: a dependency check, a default instance with a state-changed
// event and its current user, a sign-in with a games-service credential and the user's token. Each
// call answers on the main thread in the next frame as sdk.json's "games" map says ("dependency":
// a status number, "signIn" and "token": "ok", "cancel" or "fail"); the defaults succeed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

struct AuthUser {
    std::string userId;
};

// A task's ending: done with a value, cancelled, or failed with a message.
struct AuthResult {
    bool cancelled = false;
    bool faulted = false;
    std::string message;
    std::string value;
};

class AuthService {
  public:
    static void CheckDependencies(std::function<void(int32_t status)> onDone);
    // The default instance's state-changed event: raised when its current user changes.
    static void SetStateChanged(std::function<void()> handler);
    static std::optional<AuthUser> CurrentUser();
    // Signs in with a credential made from the games service's server auth code; the value is the user id.
    static void SignInWithServerAuthCode(const std::string& code,
                                         std::function<void(const AuthResult&)> onDone);
    // The current user's token; the value is its text.
    static void GetToken(bool forceRefresh, std::function<void(const AuthResult&)> onDone);
    static void SignOut();

    static void Reset();
    static void Poll();
};

}  // namespace sdk
