#pragma once

#include "shell/ProgramEnd.h"

class Windows;

// Registers every window the program has, folder by folder. The start screen and the main window
// end the program through endProgram.
void registerAllWindows(Windows& windows, ProgramEnd endProgram = quitApplication);
