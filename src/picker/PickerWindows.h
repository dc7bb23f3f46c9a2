#pragma once

class Windows;

// Registers the declarations' record picker "FindCity".
void registerPickerWindows(Windows& windows);
