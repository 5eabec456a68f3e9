// Clock and travel times: minutes in memory, hhmm in files and dialogs
// ("0903" for 9:03). Neither conversion wraps at 24 hours.
#pragma once

#include <string>

// The hour part rounds towards minus infinity, so -130 gives -50.
double ConvertitHhmmEnMinutes(double hhmm);
// A text argument: an empty text reads 0 and the caller's text becomes "0".
double ConvertitHhmmEnMinutes(std::string& hhmm);
double ConvertitMinutesEnHhmm(double minutes);
