#pragma once

class Windows;

// Registers the declaration windows by name (frmNascita, frmResidenz, frmVita, frmPolitici,
// frmPenale, frmAssolvo, frmTutore).
void registerDeclarationWindows(Windows& windows);
