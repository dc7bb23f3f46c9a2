#pragma once

class Windows;

// Registers every window the program has, folder by folder.
void registerAllWindows(Windows& windows);
