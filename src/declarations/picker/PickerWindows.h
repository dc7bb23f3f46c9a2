#pragma once

class ImportTarget;
class QString;
class Windows;

// Registers the declarations' record picker "FindCity".
void registerPickerWindows(Windows& windows);

// Opens a fresh picker for the form `target` under its caller tag and returns when it has closed.
// Without the picker in the program it does nothing.
void showDeclarationPicker(Windows& windows, const QString& callerTag, ImportTarget& target);
