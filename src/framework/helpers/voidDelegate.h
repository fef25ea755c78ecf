#pragma once
// The plain callback without arguments used for button and close callbacks.
#include <functional>

using voidDelegate = std::function<void()>;
