#pragma once
// The command runner serves the tests of every area and lives with the other test support.
#include "tests/support/command_runner.h"
