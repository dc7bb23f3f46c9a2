#pragma once

class Windows;

// The converter "frmEuro" and the euro information window "frmInfoEuro".
void registerEuroWindows(Windows& windows);
