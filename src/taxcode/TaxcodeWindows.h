#pragma once

class Windows;

// The tax-code calculator "frmBrimol" and its record picker "FindCode".
void registerTaxcodeWindows(Windows& windows);
