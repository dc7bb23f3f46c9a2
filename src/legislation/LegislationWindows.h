#pragma once

class Windows;

// Registers frmGuida, the legislation viewer.
void registerLegislationWindows(Windows& windows);
