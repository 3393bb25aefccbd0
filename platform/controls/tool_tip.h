#pragma once
// Tooltips with a title, as the bought controls show them: the title in bold above the text.

#include <QString>

namespace controls {

// Rich text for QWidget::setToolTip; empty when both parts are empty, so no tooltip shows.
QString titledToolTip(const QString& title, const QString& text);

}  // namespace controls
