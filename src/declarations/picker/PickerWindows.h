#pragma once

class ImportTarget;
class Windows;
struct DeclarationEntry;

// Registers the declarations' record picker "FindCity".
void registerPickerWindows(Windows& windows);

// Opens a fresh picker for the form `target` of the declaration `caller`, whose import rule it
// follows, and returns when it has closed. Without the picker in the program it does nothing.
void showDeclarationPicker(Windows& windows, const DeclarationEntry& caller, ImportTarget& target);
