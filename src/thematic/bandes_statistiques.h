// The frame "Classes" of the statistics dialog: the distribution strip (one
// vertical line per value between the minimum and the maximum, written into
// Text1 and Text2), the class strip (the same lines in the colour of each
// value's class), and the class counts that the chart shows.
#pragma once

struct TModele;

void DessineDistributionArcVal1(TModele& m);
void DessineDistributionArcVal2(TModele& m);
// Node values, sorted by decreasing absolute value: the scale runs from the
// value of smallest to that of largest absolute value.
void DessineDistributionNoeuds(TModele& m);
// Source: arc values 1 when ArcVale1 is chosen, else arc values 2 when
// ArcVale2 is, else the node values. Ends with the chart and, when "Aperçu
// de la carte" is ticked, the redraw of the node circles.
void DessineClasses(TModele& m);
