// The rebuild of a train's run from the line chosen in the link timetable:
// by train number when the graph carries them, else by following the legs
// that meet end to start at the same minute.
#pragma once

struct TModele;

// Fills the missions list and its caption and shows the timetable windows.
// With no line chosen, or a line whose record is gone or runs at no set
// time, the list stays empty and the link timetable is listed again.
void ReconstitueMission(TModele& m);
// The same rebuild by plain scans of every arc and every listed line, which
// the indexed rebuild must match line for line.
void ReconstitueMissionParBalayage(TModele& m);
