#pragma once
// Push messaging, offline: Initialize asks for a token, which arrives a short while later (real
// time, as a network answer would; sdk.json sets the wait or withholds it) through the callback, on the main
// thread between frames. Topics are only recorded. Nothing reaches the network.
#include <functional>
#include <set>
#include <string>

namespace sdk {

class PushMessaging {
  public:
    // How long the token takes to arrive unless sdk.json says otherwise.
    static constexpr double kTokenDelaySeconds = 0.5;

    // Once per process; later calls only replace the callback. The token is a GUID text.
    static void Initialize(std::function<void(const std::string& token)> onToken);
    static bool IsInitialized();
    // Empty until it has arrived.
    static const std::string& Token();

    // "/topics/{name}" as the service writes them.
    static void Subscribe(const std::string& topic);
    static void Unsubscribe(const std::string& topic);
    static const std::set<std::string>& Topics();

    // Delivers a token that is due; the frame loop calls it.
    static void Poll();
    // Forgets everything (the engine reset calls it).
    static void Reset();
};

}  // namespace sdk
