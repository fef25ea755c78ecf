#pragma once
// The scratch folders and process runs live in the gtest-free boot library, shared with the tools.
#include "testkit/core/Process.h"
