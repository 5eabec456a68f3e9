#include "timetables/correspondances.h"

#include "model/modele.h"

// Until the missions window lands, no run is listed.
std::vector<int32_t> ArcsMissionListee(TModele&) { return {}; }
