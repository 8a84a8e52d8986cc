#pragma once
// Some button captions were laid out for buttons that wrapped them into two
// lines: " &Save and         exit" fills the first line with blanks so that
// "exit" lands on the second. Such a button shows the two lines itself.

#include <QString>

class QAbstractButton;

// The caption with its first run of two or more blanks made a line break
// and its outer blanks trimmed; a caption without such a run as it is.
QString TwoLineCaption(const QString& caption);

// Marks the button as one that wraps its caption, and sets the caption. The
// catalogue's captions in other languages keep the mark's rule.
void SetTwoLineCaption(QAbstractButton* button, const QString& caption);
bool WrapsCaption(const QAbstractButton* button);
