/*
 * Returns the engine's shared state to its start by resetting scenes, objects, templates, clocks
 * and limit reports in turn, then calling the registered hooks.
 */
#include "engine/core/Engine.h"

#include <vector>

#include "engine/core/PassLimits.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Hook {
    int id;
    std::function<void()> fn;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

int g_nextHookId = 1;

}  // namespace

void Engine::Reset() {
    detail::ResetScenes();
    detail::World::Reset();
    Resources::ForgetBuiltTemplates();
    detail::ResetClocks();
    detail::ResetLimitReports();
    // A copy: a hook may add or remove hooks.
    std::vector<Hook> hooks = Hooks();
    // A hook removed by an earlier one still runs this time, and one added waits for the next
    // Reset.
    for (auto& h : hooks) h.fn();
}

int Engine::AddResetHook(std::function<void()> hook) {
    int id = g_nextHookId++;
    Hooks().push_back({id, std::move(hook)});
    return id;
}

void Engine::RemoveResetHook(int id) {
    std::erase_if(Hooks(), [id](const Hook& h) { return h.id == id; });
}

}  // namespace engine
