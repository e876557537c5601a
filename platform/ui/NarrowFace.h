#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace platform {

// Narrows the widget's face, keeping its height, where the text would not fit the width (the
// fallback faces are wider than the ones a window was drawn for).
void narrowToFit(QWidget* w, const QString& text, int width);

// Fits the label's text to the width again after its text has changed: from its face's own
// width, narrowed only as far as the new text needs.
void refitLabel(QLabel* label, int width);

}  // namespace platform
