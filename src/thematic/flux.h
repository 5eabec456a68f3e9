// The records of arc-value file 1 drawn as segments between their nodes:
// in the colours of their value classes, as flows whose width grows with
// the value (on the axis, or one direction beside the other), and in the
// colours of the transport modes that join their nodes. The drawings go
// over whatever the picture shows and into the vector image while it is
// current.
#pragma once

#include <cstdint>
#include <string>

struct TModele;
class TSurface;

void AfficheClassesArcs(TModele& m);
void AfficheFluxNonOrientes(TModele& m);
void AfficheFluxOrientes(TModele& m);
void AfficheFluxEtModes(TModele& m);

// Clears the one-way flag of every record whose reverse pair is also in
// the file; never sets one back.
void MarqueFluxReciproques(TModele& m);
// Ascending absolute value, equal ones in their order, so that the largest
// are drawn last and on top. Width, colour and pairing stay in place.
void TrieArcVal1(TModele& m);

// The plain forms the fast ones above must match record for record.
void MarqueFluxReciproquesSimple(TModele& m);
void TrieArcVal1Simple(TModele& m);
void AfficheFluxEtModesSimple(TModele& m);

// Width of the flow tables for a percentage; 0 outside the table.
int LargeurFlux(double pourcentage, bool oriente);
// The maximum rounded down to its first significant digit: 347.8 gives 300.
double ArrondiPremierChiffre(double maximum);

inline const std::string kAucuneValeurPositive =
    "Aucune valeur positive dans le fichier arc-valeur 1 : rien n'est tracé.";

// The drawing position of a node; false for an index of no node and for a
// position on the line x + y = 0, where index 0 (a code of no node) sits.
bool PositionDessinable(const TModele& m, int32_t noeud, double& x, double& y);
// The picture's pen takes whole widths of one pixel at least.
int LargeurPlume(double largeur);
// Shown once when a drawing finds no maximum to scale against.
void SignaleAucuneValeurPositive(TModele& m);

// Segments on the picture, mirrored into the vector image while it is
// current, the recording opened for one drawing.
struct TTraceFlux {
  TModele& m;
  TSurface& ima;
  bool vectoriel;
  explicit TTraceFlux(TModele& mo);
  void Segment(double x1, double y1, double x2, double y2);
  void Fin();
};
