// The rescaling of the drawing when the reference speed of the relief
// changes: drawn distances follow the new speed, and the user is told by
// how much space contracts or dilates.
#pragma once

struct TModele;

// Finds the new CoeffZoom on two sample nodes, redraws the nodes and
// writes the text in status panel 5. False, the zoom unchanged and nothing
// said, when the sample nodes give no distance to scale (fewer than four
// nodes, or both at one place).
bool PrevoitContractionEspace(TModele& m, double vitessePrecedente);
