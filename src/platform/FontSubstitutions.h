#pragma once

// "MS Sans Serif" has no metric twin on Linux; it is drawn with Liberation Sans. Needs Qt Gui only,
// so the page logic measures with the same fonts as the windows and the printer.
void installFontSubstitutions();
