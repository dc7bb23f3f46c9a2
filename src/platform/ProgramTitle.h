#pragma once

#include <QString>

// The title of every window caption and message box: "Vernubo 3.0" alone, or "Vernubo 3.0 - "
// and the subject. The version is the project's own, major and minor.
QString programTitle(const QString& subject = {});
