#pragma once
// The ReadMe menu's command: rme_0 .. rme_29 open the help window at their
// chapter.

class WindowHost;

// The Click step of ReadMe item `index` (0..29). Loads the help window when
// it is not open, fills its list when the list is empty, and scrolls the
// list to the chapter's heading.
void ReadMeCommand(WindowHost& host, int index);
