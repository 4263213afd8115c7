#pragma once

#include <QString>

namespace elements {

// The horizontal rule tag from the dialog's texts as typed ("Left", "Center" or "Right"); no line end.
QString RuleTag(const QString& width, const QString& size, const QString& color, const QString& align);

}  // namespace elements
