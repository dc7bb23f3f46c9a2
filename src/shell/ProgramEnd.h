#pragma once

#include <functional>

// Ends the program. The program quits the application; tests count the calls.
using ProgramEnd = std::function<void()>;

void quitApplication();
