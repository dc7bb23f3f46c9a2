#pragma once

#include "shell/ProgramEnd.h"

class Windows;

// Registers the start screen, the main window and the two information screens. The start screen
// and the main window end the program through endProgram.
void registerShellWindows(Windows& windows, ProgramEnd endProgram = quitApplication);
