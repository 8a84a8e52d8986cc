#pragma once
// Gives a window loading in German or French its catalogue captions.

class QWidget;

namespace tavrock {

// Called by a window's load step. Finds the window's rules by its
// objectName and each control among its descendants by objectName, then
// sets the captions of the current language (2 German, 3 French); with any
// other language the designed captions stay. A control the window lacks is
// passed over.
void ApplyCatalogueCaptions(QWidget* window, int language);

}  // namespace tavrock
