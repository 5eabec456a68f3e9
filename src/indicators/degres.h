// Degree d, out half-degree d-, in half-degree d+ and valence v = (d+) - (d-)
// of every working node, counted or valued in km or minutes by the choice
// of the nodal indicators dialog. Only the arcs of selected modes take part,
// and a mode, not the arc, decides whether its arcs are one-way. Each
// procedure fills ValeursIndicateur anew.
#pragma once

#include <cstdint>
#include <string>

struct TArc;
struct TModele;
enum class TValuationNodale;

enum class TGenreDegre { Degre, DemiDegreExterieur, DemiDegreInterieur };

// The kind by its name: "Degré", "Demi-degré extérieur", "Demi-degré
// intérieur"; the progress reads "Calcul du " followed by the name.
void CalculeDegreOuDemiDegre(TModele& m, const std::string& genre);
void CalculeDegre(TModele& m);
void CalculeDemiDegreExterieur(TModele& m);
void CalculeDemiDegreInterieur(TModele& m);
// Also keeps the rounded half-degrees in DemiDegresInterieurs and
// DemiDegresExterieurs.
void CalculeValence(TModele& m);

// The same by a scan of every arc for every node: the reference the fast
// forms above are held to, bit for bit.
void CalculeDegreSimple(TModele& m, TGenreDegre genre, const std::string& message);
// With the message of the fixed-kind procedure of that kind.
void CalculeDegreSimple(TModele& m, TGenreDegre genre);
void CalculeValenceSimple(TModele& m);

// What an arc attached to a node adds to it: 1, the length or the time
// (twice that for the degree of a two-way mode); 0 when it does not count.
double TermeDegre(TGenreDegre genre, TValuationNodale valuation, const TArc& arc, bool oriente, bool origine,
                  bool destination);

// To the nearest integer, halves to the even one, within the 32-bit range.
int32_t ArrondiEntier(double valeur);
